/*
 * Checks the three built-in picture sets and the numbered ImageList. Each named picture must be
 * 16×16 and have more than 20 mostly opaque pixels. It must also differ from every other picture
 * in all the sets. Lookup by name ignores case, and a name that is not in the set gives a null
 * image. PictureContainer keeps names in first-added order and replaces a picture added again
 * under a name that differs only in case. ImageList hands out indexes from zero.
 */
#include "platform/picture_container.h"

#include <gtest/gtest.h>

namespace {

// Counts pixels whose alpha exceeds 128, showing that a picture is actually drawn and not blank.
int opaquePixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 128 ? 1 : 0;
    return count;
}

TEST(PictureContainer, HoldsEveryNamedPictureDrawnAndDistinct) {
    const QList<std::pair<const PictureContainer*, QStringList>> expected = {
        {&checkedPictures(), {"UNCHECKED", "CHECKED", "CHECKED_GUSO", "DOCUMENTS", "CHAINED"}},
        {&socialSecurityPictures(),
         {"ACCIDENT", "MALADIE", "MATERNITE", "PATERNITE", "GENERALISTE", "SPECIALISTE", "PHARMACIE"}},
        {&proposalPictures(), {"REDIGEE", "ENVOYEE", "ACCEPTEE", "REFUSEE", "FACTUREE"}},
    };
    // seen spans every container, so a picture repeated across two sets fails as well.
    QList<QImage> seen;
    for (const auto& [container, names] : expected) {
        EXPECT_EQ(container->names(), names);
        for (const QString& name : names) {
            const QImage picture = container->picture(name);
            EXPECT_EQ(picture.size(), QSize(16, 16)) << name.toStdString();
            EXPECT_GT(opaquePixels(picture), 20) << name.toStdString();
            EXPECT_FALSE(seen.contains(picture)) << name.toStdString() << " looks like another picture";
            seen.append(picture);
        }
    }
    EXPECT_EQ(checkedPictures().picture("checked"), checkedPictures().picture("CHECKED"));
    // A name that belongs to another set is not found in this one.
    EXPECT_TRUE(checkedPictures().picture("REDIGEE").isNull());
}

TEST(PictureContainer, AddingAgainReplacesAndKeepsTheOrder) {
    PictureContainer container;
    QImage red(16, 16, QImage::Format_ARGB32);
    red.fill(Qt::red);
    QImage blue = red;
    blue.fill(Qt::blue);
    container.addPicture("A", red);
    container.addPicture("B", red);
    // "a" matches "A" regardless of case, so it replaces that picture; the list still shows the
    // name spelled as first added.
    container.addPicture("a", blue);
    EXPECT_EQ(container.names(), (QStringList{"A", "B"}));
    EXPECT_EQ(container.picture("A"), blue);
}

TEST(ImageList, NumbersTheIconsFromZero) {
    const ImageList& icons = checkIcons();
    ASSERT_EQ(icons.count(), 16);
    QList<QImage> seen;
    for (int index = 0; index < icons.count(); ++index) {
        EXPECT_EQ(icons.icon(index).size(), QSize(16, 16)) << index;
        EXPECT_GT(opaquePixels(icons.icon(index)), 20) << index;
        // Only distinct icons are collected; reaching 16 proves no two are equal.
        if (!seen.contains(icons.icon(index))) seen.append(icons.icon(index));
    }
    EXPECT_EQ(seen.size(), 16) << "two icons look alike";
    EXPECT_TRUE(icons.icon(-1).isNull());
    EXPECT_TRUE(icons.icon(16).isNull());

    ImageList own;
    // addIcon returns the index the icon was given, starting at 0 for an empty list.
    EXPECT_EQ(own.addIcon(icons.icon(3)), 0);
    EXPECT_EQ(own.addIcon(icons.icon(4)), 1);
    EXPECT_EQ(own.icon(1), icons.icon(4));
}

} // namespace
