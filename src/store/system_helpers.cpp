#include "store/system_helpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

void lireVersionFichier(quint16& major, quint16& minor, quint16& release, quint16& build) {
    major = VELMORA_VERSION_MAJOR;
    minor = VELMORA_VERSION_MINOR;
    release = VELMORA_VERSION_PATCH;
    build = VELMORA_VERSION_TWEAK;
}

QString versionLogiciel() {
    quint16 major = 0, minor = 0, release = 0, build = 0;
    lireVersionFichier(major, minor, release, build);
    return QStringLiteral("%1.%2.%3.%4").arg(major).arg(minor).arg(release).arg(build);
}

QString dossierParent(const QString& path) {
    if (path.isEmpty()) return {};
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath() + QStringLiteral("/.."));
}

int versionWindowsMajeure() {
    // The program runs on Linux. Start-up uses this number only to choose between the folders of
    // old Windows releases and the current ones, so it reports a current release.
    return 10;
}

QString dossierSpecial(int csidl) {
    QStandardPaths::StandardLocation location;
    switch (csidl) {
    case 0:
        location = QStandardPaths::DesktopLocation;
        break;
    case 5:
        location = QStandardPaths::DocumentsLocation;
        break;
    case 26:
        location = QStandardPaths::GenericDataLocation;
        break;
    case 28:
        // Where the settings file goes: the user's configuration folder.
        location = QStandardPaths::GenericConfigLocation;
        break;
    case 39:
        location = QStandardPaths::PicturesLocation;
        break;
    case 40:
        location = QStandardPaths::HomeLocation;
        break;
    default:
        return {};
    }
    const QString path = QStandardPaths::writableLocation(location);
    return path.isEmpty() ? QString() : QDir::cleanPath(path);
}

bool copieFichier(const QString& source, const QString& destination, bool failIfExists) {
    const QFileInfo target(destination);
    if (target.isDir() || (failIfExists && target.exists())) return false;
    QFile input(source);
    if (!QFileInfo(source).isFile() || !input.open(QIODevice::ReadOnly)) return false;

    // QSaveFile writes beside the destination and renames over it only on commit; an uncommitted
    // copy is discarded, so the old destination survives any failure.
    QSaveFile output(destination);
    output.setDirectWriteFallback(false);
    if (!output.open(QIODevice::WriteOnly)) return false;
    constexpr qint64 chunkSize = 1 << 20;
    while (!input.atEnd()) {
        const QByteArray chunk = input.read(chunkSize);
        if (chunk.isEmpty() || output.write(chunk) != chunk.size()) return false;
    }
    return output.commit();
}

bool sameFile(const QString& first, const QString& second) {
    if (first.isEmpty() || second.isEmpty()) return false;
    const QString canonicalFirst = QFileInfo(first).canonicalFilePath();
    const QString canonicalSecond = QFileInfo(second).canonicalFilePath();
    if (!canonicalFirst.isEmpty() && !canonicalSecond.isEmpty()) return canonicalFirst == canonicalSecond;
    return QFileInfo(first).absoluteFilePath() == QFileInfo(second).absoluteFilePath();
}
