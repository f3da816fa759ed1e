/*
 * Registers a file extension with the freedesktop desktop by writing a shared-mime-info package, a
 * desktop entry, optionally a mimeapps.list default line, and a PNG icon, under the user's data
 * and config folders. associeExtension chooses the type, writes the package, then the entry, then
 * the default, and runs update-mime-database only when the package really changed.
 * dissocieExtension reads the type back from the package or the entry, deletes the entry and its
 * default line, and drops the package only when no other entry declares the type. Every write goes
 * through writeIfChanged, so repeating a call leaves the files untouched.
 */
#include "platform/desktop_association.h"

#include "platform/user_interaction.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QMimeDatabase>
#include <QPainter>
#include <QPolygonF>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>

namespace {

const QString writeFailure = QStringLiteral("erreur d'écriture dans la base de registre");
const QString ownTypePrefix = QStringLiteral("application/x-velmora-");
const QString defaultsSection = QStringLiteral("[Default Applications]");

QString dataHome() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString applicationsFolder() {
    return dataHome() + QStringLiteral("/applications");
}

QString packagesFolder() {
    return dataHome() + QStringLiteral("/mime/packages");
}

QString packagePath(const QString& extension) {
    // The extension is lower-cased so that "VL4" and "vl4" share one package, e.g.
    // ".../mime/packages/velmora-vl4.xml".
    return packagesFolder() + QStringLiteral("/velmora-") + extension.toLower() + QStringLiteral(".xml");
}

// A file name part made of the verb: letters and digits kept, anything else a "-".
QString verbSlug(const QString& verb) {
    QString slug;
    for (const QChar c : verb.toLower())
        slug += (c.isLetterOrNumber() && c.unicode() < 128) ? c : QChar(u'-');
    return slug;
}

QString desktopId(const QString& extension, const QString& verb) {
    // E.g. extension "VL4" and verb "Open" give "velmora-vl4-open.desktop". Removal and the
    // mimeapps.list edit rebuild the same id to find the entry again.
    return QStringLiteral("velmora-") + extension.toLower() + u'-' + verbSlug(verb) +
           QStringLiteral(".desktop");
}

QString entryPath(const QString& extension, const QString& verb) {
    return applicationsFolder() + u'/' + desktopId(extension, verb);
}

QString iconName(const QString& extension) {
    return QStringLiteral("application-x-velmora-") + extension.toLower();
}

constexpr int iconSize = 128;

QString iconPath(const QString& extension) {
    // Both %1 take 128, giving ".../icons/hicolor/128x128/mimetypes/application-x-velmora-vl4.png"
    // for "vl4".
    return dataHome() + QStringLiteral("/icons/hicolor/%1x%1/mimetypes/").arg(iconSize) + iconName(extension) +
           QStringLiteral(".png");
}

// How the desktop names the files: the program's work files, or those of its earlier version.
QString typeComment(const QString& extension) {
    return extension.compare(QStringLiteral("vl4"), Qt::CaseInsensitive) == 0
               ? QStringLiteral("Dossier Velmora")
               : QStringLiteral("Dossier de l'ancienne version");
}

// A sheet with a folded corner and a band bearing the extension, as a PNG; the program's own files in
// blue, the earlier version's in grey.
QByteArray iconContent(const QString& extension) {
    const bool own = extension.compare(QStringLiteral("vl4"), Qt::CaseInsensitive) == 0;
    QImage picture(iconSize, iconSize, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawing uses a 64-unit grid scaled by 2 to the 128-pixel image, so the coordinates below do
    // not depend on iconSize. The scale applies to the 11-pixel text too.
    painter.scale(iconSize / 64.0, iconSize / 64.0);
    const QPen outline(QColor(0x5A, 0x66, 0x72), 2);
    painter.setPen(outline);
    painter.setBrush(Qt::white);
    // The sheet's top-right corner is cut from (40,4) to (54,18), and the next triangle fills that
    // cut as the fold.
    painter.drawPolygon(QPolygonF({{12, 4}, {40, 4}, {54, 18}, {54, 60}, {12, 60}}));
    painter.setBrush(QColor(0xE8, 0xEC, 0xF0));
    painter.drawPolygon(QPolygonF({{40, 4}, {40, 18}, {54, 18}}));
    painter.setPen(QPen(QColor(0xC3, 0xCB, 0xD3), 2));
    painter.drawLine(QPointF(20, 26), QPointF(46, 26));
    painter.drawLine(QPointF(20, 32), QPointF(46, 32));
    painter.setPen(Qt::NoPen);
    painter.setBrush(own ? QColor(0x2B, 0x6C, 0xB0) : QColor(0x7A, 0x85, 0x91));
    const QRectF band(6, 38, 42, 16);
    painter.drawRoundedRect(band, 3, 3);
    QFont font;
    font.setBold(true);
    font.setPixelSize(11);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(band, Qt::AlignCenter, extension.toUpper());
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png;
}

QString xmlEscaped(const QString& text) {
    return text.toHtmlEscaped();
}

// Desktop entry values may not hold line breaks, and a backslash starts an escape.
QString entryValue(QString text) {
    // Backslashes are doubled first. Done after the other two replacements, this step would also
    // double the backslashes they add.
    text.replace(u'\\', QStringLiteral("\\\\"));
    text.replace(u'\n', QStringLiteral("\\n"));
    text.replace(u'\r', QStringLiteral("\\r"));
    return text;
}

std::optional<QByteArray> readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

// Writes the file unless it already holds `content`. Returns false on a failure; `changed` tells
// whether the file was written.
bool writeIfChanged(const QString& path, const QByteArray& content, bool* changed = nullptr) {
    if (changed) *changed = false;
    // A missing file reads as nullopt, which never equals the content, so the file is written. An
    // identical file keeps `changed` false and is not touched.
    if (readFile(path) == content) return true;
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    // QSaveFile replaces the target only on commit, so a failed write leaves the old file whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        return false;
    if (changed) *changed = true;
    return true;
}

// The MIME types a desktop entry declares.
QStringList declaredTypes(const QString& path) {
    const std::optional<QByteArray> content = readFile(path);
    if (!content) return {};
    // Only the first MimeType line counts. E.g. "MimeType=application/x-velmora-vl4;" gives one
    // type, and the empty part after the last ';' is dropped.
    for (const QString& line : QString::fromUtf8(*content).split(u'\n')) {
        if (line.startsWith(QStringLiteral("MimeType=")))
            return line.mid(9).trimmed().split(u';', Qt::SkipEmptyParts);
    }
    return {};
}

// The type of our package for the extension, read back from the package itself.
QString packageType(const QString& extension) {
    // Only the package file's existence is checked; the type is rebuilt from the extension, not
    // parsed from the file.
    return QFileInfo::exists(packagePath(extension)) ? ownTypePrefix + extension.toLower() : QString();
}

// The type the desktop already gives the extension's files, when it is not one of ours.
QString knownForeignType(const QString& extension) {
    // The name "x.<ext>" makes the database match on the extension alone. While our package is
    // installed it returns our own type, which is filtered out below.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(QStringLiteral("x.") + extension.toLower(),
                                                           QMimeDatabase::MatchExtension);
    if (!type.isValid() || type.isDefault() || type.name().startsWith(ownTypePrefix)) return {};
    return type.name();
}

void refreshMimeDatabase() {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
    if (tool.isEmpty()) return;
    QProcess process;
    process.start(tool, {dataHome() + QStringLiteral("/mime")});
    // The wait lasts at most 10 seconds, and the exit status is not read, so a failed refresh goes
    // unreported.
    process.waitForFinished(10000);
}

QByteArray packageContent(const QString& extension, const QString& type) {
    const QString lower = extension.toLower();
    // Every inserted value is escaped, so a quote or '<' in it cannot break the XML.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                          "  <mime-type type=\"%1\">\n"
                          "    <comment>%2</comment>\n"
                          "    <icon name=\"%3\"/>\n"
                          "    <glob pattern=\"*.%4\"/>\n"
                          "  </mime-type>\n"
                          "</mime-info>\n")
        .arg(xmlEscaped(type), xmlEscaped(typeComment(extension)), xmlEscaped(iconName(extension)),
             xmlEscaped(lower))
        .toUtf8();
}

QByteArray entryContent(const QString& programPath, const QString& name, const QString& verb,
                        const QString& type, const QString& iconPath) {
    QString text = QStringLiteral("[Desktop Entry]\nType=Application\n");
    text += QStringLiteral("Name=") + entryValue(name) + u'\n';
    text += QStringLiteral("Comment=") + entryValue(verb) + u'\n';
    // desktopExecLine escapes its own value for the entry, so entryValue is not applied to it.
    text += QStringLiteral("Exec=") + desktopExecLine(programPath) + u'\n';
    if (!iconPath.isEmpty()) text += QStringLiteral("Icon=") + entryValue(iconPath) + u'\n';
    // The type list ends with ';' as the entry format's lists do. NoDisplay keeps the entry out of
    // application menus.
    text += QStringLiteral("MimeType=") + type + QStringLiteral(";\nNoDisplay=true\nTerminal=false\n");
    return text.toUtf8();
}

QString mimeappsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/mimeapps.list");
}

// Puts `id` first among the default applications of `type` (add) or takes it out (remove), keeping
// every other line of the user's mimeapps.list.
bool editDefaultApplication(const QString& type, const QString& id, bool add) {
    const QString path = mimeappsPath();
    QStringList lines;
    if (const std::optional<QByteArray> content = readFile(path))
        lines = QString::fromUtf8(*content).split(u'\n');
    // Trailing blank lines are dropped so that the join below ends the file with exactly one
    // newline.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();

    // Only an exact "[Default Applications]" line matches. Without one, a removal has nothing to
    // do, and an addition appends the section at the end.
    qsizetype section = lines.indexOf(defaultsSection);
    if (section < 0) {
        if (!add) return true;
        lines << defaultsSection;
        section = lines.size() - 1;
    }
    qsizetype end = section + 1;
    while (end < lines.size() && !lines[end].startsWith(u'['))
        ++end;
    const QString prefix = type + u'=';
    qsizetype row = -1;
    // The section runs to the next line starting with '['. If the type appears more than once in
    // it, the last line is the one edited.
    for (qsizetype i = section + 1; i < end; ++i)
        if (lines[i].startsWith(prefix)) row = i;

    // E.g. "type=a.desktop;velmora-vl4-open.desktop;" with add becomes
    // "type=velmora-vl4-open.desktop;a.desktop;", so the id moves to the front without being
    // repeated.
    QStringList ids = row < 0 ? QStringList() : lines[row].mid(prefix.size()).split(u';', Qt::SkipEmptyParts);
    ids.removeAll(id);
    if (add) ids.prepend(id);
    const QString line = prefix + ids.join(u';') + u';';
    // A line left with no ids is removed rather than written as "type=;". A removal with no
    // existing line adds nothing.
    if (row >= 0 && ids.isEmpty())
        lines.removeAt(row);
    else if (row >= 0)
        lines[row] = line;
    else if (add)
        lines.insert(end, line);
    return writeIfChanged(path, (lines.join(u'\n') + u'\n').toUtf8());
}

} // namespace

QString installFileTypeIcon(const QString& extension) {
    const QString path = iconPath(extension);
    // Each call redraws the icon, but the file is rewritten only when the PNG bytes differ.
    return writeIfChanged(path, iconContent(extension)) ? path : QString();
}

QString desktopExecLine(const QString& programPath) {
    // Inside the quotes '"', '`', '$' and '\' take a backslash; the whole value then doubles every
    // backslash, and '%' is written "%%" since it starts a field code.
    QString quoted;
    for (const QChar c : programPath) {
        // E.g. "/opt/a$b" becomes "/opt/a\$b" inside the quotes. Doubling the backslash then gives
        // the value "/opt/a\\$b" %f.
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') quoted += u'\\';
        quoted += c;
    }
    quoted.replace(u'%', QStringLiteral("%%"));
    quoted.replace(u'\\', QStringLiteral("\\\\"));
    return u'"' + quoted + QStringLiteral("\" %f");
}

bool associeExtension(const QString& extension, const QString& programPath, const QString& caption,
                      bool makeDefault, const QString& verb, const QString& iconPath) {
    const QString usedVerb = verb.isEmpty() ? QStringLiteral("Open") : verb;
    // The type is chosen in this order: our installed package's type, else a type another program
    // declared, else our own. A foreign type gets no package and no refresh.
    QString type = packageType(extension);
    if (type.isEmpty()) type = knownForeignType(extension);
    const bool ownType = type.isEmpty() || type.startsWith(ownTypePrefix);
    if (ownType) type = ownTypePrefix + extension.toLower();

    bool packageChanged = false;
    if (ownType &&
        !writeIfChanged(packagePath(extension), packageContent(extension, type), &packageChanged)) {
        interaction().error(writeFailure);
        return false;
    }
    const QString name = caption.isEmpty() ? usedVerb : caption;
    // The entry is written whether or not makeDefault is set. A mimeapps.list failure shows the
    // same message but leaves the written package and entry in place.
    if (!writeIfChanged(entryPath(extension, usedVerb),
                        entryContent(programPath, name, usedVerb, type, iconPath)) ||
        (makeDefault && !editDefaultApplication(type, desktopId(extension, usedVerb), true))) {
        interaction().error(writeFailure);
        return false;
    }
    // The refresh runs only after every write succeeded; an earlier failure returns before it even
    // when the package changed.
    if (packageChanged) refreshMimeDatabase();
    return true;
}

bool dissocieExtension(const QString& extension, const QString& verb) {
    const QString usedVerb = verb.isEmpty() ? QStringLiteral("Open") : verb;
    const QString entry = entryPath(extension, usedVerb);
    QString type = packageType(extension);
    // Without a package of ours, the type is read from this verb's entry, which covers a foreign
    // type that was used as it stood.
    if (type.isEmpty()) {
        const QStringList declared = declaredTypes(entry);
        if (!declared.isEmpty()) type = declared.first();
    }
    if (type.isEmpty()) {
        interaction().error(QStringLiteral("Pas d'association trouvée pour ces données."));
        return false;
    }
    // The type is looked up before the entry is checked. So an extension that has a package but no
    // entry for this verb gets this second message.
    if (!QFileInfo(entry).isFile()) {
        interaction().error(QStringLiteral("Erreur d'ouverture de clé sans doute association inexistante."));
        return false;
    }
    const QDir applications(applicationsFolder());
    if (!applications.isReadable()) {
        interaction().error(QStringLiteral("Erreur d'ouverture de clé"));
        return false;
    }

    // A failed deletion is reported, but the default line is still removed and the rest goes on;
    // the return value carries the failure.
    const bool removed = QFile::remove(entry);
    if (!removed) interaction().error(QStringLiteral("erreur ") + entry);
    // The result is ignored, so a failure to edit mimeapps.list does not change the return value.
    editDefaultApplication(type, desktopId(extension, usedVerb), false);

    // Another entry still opening the type keeps it.
    for (const QFileInfo& other : applications.entryInfoList({QStringLiteral("*.desktop")}, QDir::Files))
        if (other.absoluteFilePath() != QFileInfo(entry).absoluteFilePath() &&
            declaredTypes(other.absoluteFilePath()).contains(type))
            return removed;
    // This line is reached only when no other .desktop file in the folder, ours or another
    // program's, declares the type. The entry itself is skipped by path in case its deletion
    // failed, and the refresh runs only when a package file was really removed.
    if (type.startsWith(ownTypePrefix) && QFile::remove(packagePath(extension))) refreshMimeDatabase();
    return removed;
}
