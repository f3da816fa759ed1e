#include "pages/known_files.h"

#include <QFileInfo>

QString knownFileItemText(const QString& path, const QString& colour) {
    return QStringLiteral("<p><Z>") + path + QStringLiteral("</Z><FONT size=\"12\" color=\"") + colour +
           QStringLiteral("\"><b>") + QFileInfo(path).fileName() +
           QStringLiteral("</b></FONT><br><FONT color=\"clGray\">") + path + QStringLiteral("</FONT></p>");
}

bool isKnownWorkFileKind(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toUpper();
    return suffix == u"VL4" || suffix == u"BK3" || suffix == u"BBK";
}
