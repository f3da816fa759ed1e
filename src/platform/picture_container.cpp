/*
 * Stores pictures under upper-cased names so that lookups ignore case, while the name list keeps
 * the spelling first given. Icons sit in a list indexed by the order of adding.
 */
#include "platform/picture_container.h"

void PictureContainer::addPicture(const QString& name, const QImage& picture) {
    const QString key = name.toUpper();
    // Replacing a picture keeps its name's first place and first spelling in the list.
    if (!m_pictures.contains(key)) m_names.append(name);
    m_pictures.insert(key, picture);
}

bool PictureContainer::contains(const QString& name) const {
    return m_pictures.contains(name.toUpper());
}

QImage PictureContainer::picture(const QString& name) const {
    return m_pictures.value(name.toUpper());
}

int ImageList::addIcon(const QImage& icon) {
    m_icons.append(icon);
    return count() - 1;
}

QImage ImageList::icon(int index) const {
    return index >= 0 && index < count() ? m_icons[index] : QImage();
}
