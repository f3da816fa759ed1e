/*
 * Tests the sorting helpers of the grid. gridSortOrder returns the indices that put a column in
 * order, comparing every value as a date, a number or text according to what the whole column
 * holds; parseGridNumber reads numbers as the grid shows them; gridSortText gives a cell's key
 * from its markup; and sort directions are stored as "ASC" or "DESC".
 */
#include "platform/grid_sort.h"

#include "platform/grid_cell_html.h"

#include <gtest/gtest.h>

namespace {

// Applies the index list to the values, so tests compare texts rather than indices.
QList<QString> sorted(const QList<QString>& values, Qt::SortOrder order) {
    QList<QString> result;
    for (const int index : gridSortOrder(values, order))
        result.append(values[index]);
    return result;
}

TEST(GridSort, ReadsNumbersAsTheGridShowsThem) {
    const QString narrowBlank(QChar(0x202F));
    const QString noBreakBlank(QChar(0x00A0));
    // Both special blanks and the euro, km and h suffixes are skipped, and a dot decimal is read
    // too; a date, several commas, a suffix alone, an unknown suffix or a double minus is no
    // number.
    EXPECT_EQ(parseGridNumber("1" + narrowBlank + "234,50" + noBreakBlank + "€"), 1234.5);
    EXPECT_EQ(parseGridNumber("-1 234,50 €"), -1234.5);
    EXPECT_EQ(parseGridNumber("12,5 km"), 12.5);
    EXPECT_EQ(parseGridNumber("45.50"), 45.5);
    EXPECT_EQ(parseGridNumber("507 h"), 507);
    EXPECT_EQ(parseGridNumber("0"), 0);
    for (const char* text : {"", "abc", "12/03/2020", "1,2,3", "€", "12 abc", "--3"})
        EXPECT_FALSE(parseGridNumber(text).has_value()) << text;
}

TEST(GridSort, OrdersDatesMoneyAndTextByTheirKind) {
    // An empty cell comes first going up and last going down; dates compare as dates, so the
    // unpadded "2/1/2021" sits between 2020 and March 2021.
    EXPECT_EQ(sorted({"15/03/2021", "01/12/2020", "", "2/1/2021"}, Qt::AscendingOrder),
              (QList<QString>{"", "01/12/2020", "2/1/2021", "15/03/2021"}));
    EXPECT_EQ(sorted({"15/03/2021", "01/12/2020", "", "2/1/2021"}, Qt::DescendingOrder),
              (QList<QString>{"15/03/2021", "2/1/2021", "01/12/2020", ""}));
    // Money compares by value, so "99,00 €" precedes "1 000,00 €", the other way round from text
    // order.
    EXPECT_EQ(sorted({"1 234,50 €", "99,00 €", "-5,00 €", "1 000,00 €"}, Qt::AscendingOrder),
              (QList<QString>{"-5,00 €", "99,00 €", "1 000,00 €", "1 234,50 €"}));
    // Text ignores case and accents: "éa" goes before "Émile" because a precedes m.
    EXPECT_EQ(sorted({"zèbre", "Émile", "abeille", "Eric", "éa"}, Qt::AscendingOrder),
              (QList<QString>{"abeille", "éa", "Émile", "Eric", "zèbre"}));
    // One value that is no date makes the whole column text.
    EXPECT_EQ(sorted({"15/03/2021", "01/12/2020", "à venir"}, Qt::AscendingOrder),
              (QList<QString>{"01/12/2020", "15/03/2021", "à venir"}));
}

// Case is ignored, so "A", "a", "a" (1, 2, 4) are equal and so are "b", "B" (0, 3); each group
// keeps its input order whether sorting up or down.
TEST(GridSort, KeepsEqualValuesInTheirOrder) {
    const QList<QString> values = {"b", "A", "a", "B", "a"};
    EXPECT_EQ(gridSortOrder(values, Qt::AscendingOrder), (QList<int>{1, 2, 4, 0, 3}));
    EXPECT_EQ(gridSortOrder(values, Qt::DescendingOrder), (QList<int>{0, 3, 1, 2, 4}));
}

// The key is the visible text with entities decoded and CRLF made LF, a picture's name, an icon's
// index as digits, or empty for blanks alone.
TEST(GridSort, SortsCellsByTheirVisibleText) {
    EXPECT_EQ(gridSortText("<FONT color=\"#000000\">Zénith</FONT>"), "Zénith");
    EXPECT_EQ(gridSortText("<P align=\"center\"><IMG src=\"UNCHECKED\"></P>"), "UNCHECKED");
    EXPECT_EQ(gridSortText("<P align=\"center\"><IMG src=\"idx:14\"></P>"), "14");
    EXPECT_EQ(gridSortText(""), "");
    // Plain texts skip the parse: they must sort by the same text the parse gives.
    EXPECT_EQ(gridSortText("Salle Pleyel"), "Salle Pleyel");
    EXPECT_EQ(gridSortText("  \t"), "");
    EXPECT_EQ(gridSortText("Acte I\r\nActe II"), "Acte I\nActe II");
    EXPECT_EQ(gridSortText("Dupont &amp; fils"), "Dupont & fils");
}

// Lone centred pictures skip the parse too: their key must stay the one the parse gives.
TEST(GridSort, PictureCellsSortByTheNameTheParseGives) {
    // Rebuilds the parse rule: the visible text unless it is blank, else the picture name, else
    // the icon index, else empty.
    const auto parsedKey = [](const QString& text) {
        const CellHtml cell = parseCellHtml(text);
        if (!cell.plainText.trimmed().isEmpty()) return cell.plainText;
        if (!cell.pictureName.isEmpty()) return cell.pictureName;
        return cell.iconIndex >= 0 ? QString::number(cell.iconIndex) : QString();
    };
    // "IDX: 3" tries another spelling of the index prefix, and x"y holds a quote that ends the
    // attribute early.
    const QString pictures[] = {"UNCHECKED", "CHECKED_GUSO", "idx:14", "IDX: 3", "", "A &amp; B",
                                "PROPOSITION 2", "x\"y"};
    for (const QString& picture : pictures) {
        const QString cell = "<P align=\"center\"><IMG src=\"" + picture + "\"></P>";
        EXPECT_EQ(gridSortText(cell), parsedKey(cell)) << cell.toStdString();
    }
}

// Reading trims and ignores case; any other text, "DESCENDANT" included, means ascending.
TEST(GridSort, SortDirectionsAreStoredAsAscOrDesc) {
    EXPECT_EQ(sortDirectionText(Qt::AscendingOrder), "ASC");
    EXPECT_EQ(sortDirectionText(Qt::DescendingOrder), "DESC");
    const struct {
        const char* stored;
        Qt::SortOrder order;
    } cases[] = {
        {"DESC", Qt::DescendingOrder}, {"desc", Qt::DescendingOrder}, {" Desc ", Qt::DescendingOrder},
        {"ASC", Qt::AscendingOrder},   {"", Qt::AscendingOrder},      {"DESCENDANT", Qt::AscendingOrder},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sortOrderFromDirection(c.stored), c.order) << c.stored;
}

} // namespace
