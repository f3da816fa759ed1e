#include "pages/cell_texts.h"

QString pictureCell(const QString& picture) {
    return QStringLiteral("<P align=\"center\"><IMG src=\"") + picture + QStringLiteral("\"></P>");
}

// The picture cells are built once: every row of a long list uses them.
const QString& tickCell(int flag) {
    static const QString checked = pictureCell(QStringLiteral("CHECKED"));
    static const QString unchecked = pictureCell(QStringLiteral("UNCHECKED"));
    return flag == 1 ? checked : unchecked;
}

const QString& gusoCell(int guso) {
    static const QString checked = pictureCell(QStringLiteral("CHECKED_GUSO"));
    return guso == 1 ? checked : tickCell(0);
}
