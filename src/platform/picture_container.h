#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

// Pictures by name, as grid cells name them in <IMG src="NAME">. Names are compared without case.
class PictureContainer {
public:
    // Adds a picture, or replaces the one of the same name.
    void addPicture(const QString& name, const QImage& picture);
    bool contains(const QString& name) const;
    // The picture of that name; a null image when there is none.
    QImage picture(const QString& name) const;
    // The names in the order they were added.
    QStringList names() const { return m_names; }

private:
    QHash<QString, QImage> m_pictures; // keyed by upper-case name
    QStringList m_names;
};

// Numbered icons, as grid cells name them in <IMG src="idx:N">.
class ImageList {
public:
    // Appends an icon and returns its number.
    int addIcon(const QImage& icon);
    int count() const { return static_cast<int>(m_icons.size()); }
    // The icon of that number; a null image when out of range.
    QImage icon(int index) const;

private:
    QList<QImage> m_icons;
};

// The program's own 16×16 pictures, drawn once on first use.

// "UNCHECKED", "CHECKED", "CHECKED_GUSO", "DOCUMENTS", "CHAINED".
const PictureContainer& checkedPictures();
// The social-security kinds: "ACCIDENT", "MALADIE", "MATERNITE", "PATERNITE", "GENERALISTE",
// "SPECIALISTE", "PHARMACIE".
const PictureContainer& socialSecurityPictures();
// The proposal statuses: "REDIGEE", "ENVOYEE", "ACCEPTEE", "REFUSEE", "FACTUREE".
const PictureContainer& proposalPictures();
// Sixteen numbered icons (0-15): 0 other contract kind, 1 yes, 2 services, 3 teaching, 4 training,
// 5 invoiced proposal, 6 no, 7 waiting, 8 information, 9 warning, 10 calendar, 11 general scheme,
// 12 person, 13 mail, 14 micro-enterprise, 15 folder.
const ImageList& checkIcons();
