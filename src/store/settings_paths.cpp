/*
 * Every function here passes paths through pathToSettingsText before they become keys or values,
 * and back through pathFromSettingsText when read, so a path written by rememberKnownFile or
 * rememberLastWorkFile reads back identical.
 */
#include "store/settings_paths.h"

#include "platform/clock.h"
#include "platform/settings_file.h"

namespace {

const QString knownFiles = QStringLiteral("Files");
constexpr QChar encodedMark = u'%';

} // namespace

QString pathToSettingsText(const QString& path) {
    // Encoding paths that begin with "%" keeps decoding unambiguous: a stored text starting with
    // "%" was always encoded.
    const bool holdsAsItStands =
        SettingsFile::canHoldKey(path) && !path.startsWith(encodedMark) && !path.startsWith(u"<<<");
    // Example: "C:/a=b" cannot be a key, so it becomes "%C:/a%3Db".
    if (path.isEmpty() || holdsAsItStands) return path;
    // Slashes, backslashes, colons and dots stay readable; everything else is encoded.
    return encodedMark + QString::fromLatin1(path.toUtf8().toPercentEncoding("/\\:._-~"));
}

QString pathFromSettingsText(const QString& text) {
    // Decoding keys on the mark alone relies on the encoding rule above.
    if (!text.startsWith(encodedMark)) return text;
    return QString::fromUtf8(QByteArray::fromPercentEncoding(text.mid(1).toLatin1()));
}

bool rememberKnownFile(SettingsFile& settings, const QString& path) {
    return settings.writeString(knownFiles, pathToSettingsText(path),
                                currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
}

bool isKnownFile(const SettingsFile& settings, const QString& path) {
    return settings.valueExists(knownFiles, pathToSettingsText(path));
}

bool forgetKnownFile(SettingsFile& settings, const QString& path) {
    return settings.deleteKey(knownFiles, pathToSettingsText(path));
}

QStringList knownFilePaths(const SettingsFile& settings) {
    QStringList paths;
    // Keys are decoded so each listed path matches what was passed to rememberKnownFile.
    for (const QString& key : settings.sectionKeys(knownFiles))
        paths.append(pathFromSettingsText(key));
    return paths;
}

QString lastWorkFile(const SettingsFile& settings) {
    // With no stored value the empty default passes through unchanged, giving an empty path.
    return pathFromSettingsText(settings.readString(QStringLiteral("FICHIER"), QStringLiteral("Path"), {}));
}

bool rememberLastWorkFile(SettingsFile& settings, const QString& path) {
    return settings.writeString(QStringLiteral("FICHIER"), QStringLiteral("Path"), pathToSettingsText(path));
}
