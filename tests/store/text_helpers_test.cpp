/*
 * Tests the text helpers used for stored values: fields, dates, decimal numbers, CSV lines, lists
 * of worked dates and colours. Each test is a table of inputs with their expected outputs, or a
 * list of inputs that must raise ConversionError with a set French message.
 */
#include "platform/errors.h"
#include "store/stored_date_text.h"
#include "store/text_helpers.h"
#include "store/variables.h"

#include <gtest/gtest.h>

namespace {

// Fields count from 0, and a delimiter may be several characters long. An index past the end gives
// "", a negative index gives the first field, and two delimiters next to each other hold an empty
// field.
TEST(TextHelpers, ExtraitChampCutsAtAnyDelimiter) {
    const struct {
        const char* delimiter;
        const char* text;
        int index;
        const char* field;
    } cases[] = {
        {"/", "12/05/2020", 1, "05"},
        {"/", "12/05/2020", 2, "2020"},
        {"/", "12/05/2020", 3, ""},
        {"<Z>", "a<Z>b", 1, "b"},
        {"/", "abc", 0, "abc"},
        {"/", "a//b", 1, ""},
        {"/", "a//b", 2, "b"},
        {"/", "a/b", -1, "a"},
        {"/", "", 0, ""},
        {".", "Mes contrats.vl4", 0, "Mes contrats"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(extraitChamp(c.delimiter, c.text, c.index), c.field) << c.text << " " << c.index;
}

// From its text or from its UTF-8 bytes, a stored date shows the same.
TEST(TextHelpers, StoredDatesShowAsDayMonthYearOrAsStored) {
    const struct {
        const char* stored;
        const char* shown;
    } cases[] = {
        {"2026-03-02 00:00:00.000", "02/03/2026"},
        {"2026-03-02", "02/03/2026"},
        {"2026-02-30 00:00:00.000", "2026-02-30 00:00:00.000"},
        {"été 2026", "été 2026"},
        {"2026-3-2", "2026-3-2"},
        {"", ""},
    };
    // The QString and the QByteArrayView overloads must agree for each case.
    for (const auto& c : cases) {
        EXPECT_EQ(storedDateDisplayText(QString::fromUtf8(c.stored)), QString::fromUtf8(c.shown)) << c.stored;
        EXPECT_EQ(storedDateDisplayText(QByteArrayView(c.stored)), QString::fromUtf8(c.shown)) << c.stored;
    }
}

// doubleApostrophes doubles each apostrophe, as SQL string literals need. majusculesAscii leaves é
// and ß as they are. maximumEntiers of an empty list gives 0.
TEST(TextHelpers, SmallTransforms) {
    EXPECT_EQ(inverseVirgulePoint("1.234,5 x"), "1,234.5 x");
    EXPECT_TRUE(sansVirgule(""));
    EXPECT_FALSE(contientVirgule(""));
    EXPECT_TRUE(contientVirgule("12,5"));
    EXPECT_FALSE(sansVirgule("12,5"));
    EXPECT_EQ(doubleApostrophes("l'été d'Aïda"), "l''été d''Aïda");
    EXPECT_EQ(majusculesAscii("fichier.bk3 é ß"), "FICHIER.BK3 é ß");
    const int values[] = {3, -2, 17, 5};
    EXPECT_EQ(maximumEntiers(values), 17);
    EXPECT_EQ(maximumEntiers({}), 0);
}

// A comma or a point may be the decimal mark. Spaces and non-breaking spaces may group digits,
// blanks at either end are dropped, and empty or blank text reads as 0.
TEST(TextHelpers, TexteVersReelReadsCommaOrPoint) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"12,5", 12.5},       {"12.5", 12.5},           {"", 0.0},    {"  ", 0.0}, {"-0,5", -0.5},
        {"1 234,50", 1234.5}, {"1\u00A0234.5", 1234.5}, {"45", 45.0}, {",5", 0.5}, {"12,", 12.0},
        {" 7,25 ", 7.25},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(texteVersReel(c.text), c.value) << c.text;
}

TEST(TextHelpers, TexteVersReelRejectsWhatIsNotANumber) {
    // "1 234,50" is read but "12 34" is not. Both marks together, two commas, a sign or mark
    // alone, an overflow such as "1e999", and "inf" are all refused.
    for (const char* text : {"abc", "1.234,5", "12,5,3", "12 34", "-", ",", "1e999", "12abc", "inf"}) {
        try {
            texteVersReel(text);
            ADD_FAILURE() << "no error for " << text;
        } catch (const ConversionError& error) {
            EXPECT_EQ(error.message(), QString("« %1 » n'est pas un nombre valide.").arg(text));
        }
    }
}

TEST(TextHelpers, DecoupeLigneCsvHonoursQuotes) {
    // A quoted field keeps its delimiter, and a doubled quote gives one quote. A trailing
    // delimiter adds an empty last field, an empty line gives no fields, an unclosed quote runs to
    // the end, and quotes inside a field are dropped.
    EXPECT_EQ(decoupeLigneCsv("a;\"b;c\";\"d\"\"e\";", u';'), QStringList({"a", "b;c", "d\"e", ""}));
    EXPECT_EQ(decoupeLigneCsv("", u';'), QStringList());
    EXPECT_EQ(decoupeLigneCsv("a,\"b,c", u','), QStringList({"a", "b,c"}));
    EXPECT_EQ(decoupeLigneCsv("a;b\"x;y\"z", u';'), QStringList({"a", "bx;yz"}));
    EXPECT_EQ(decoupeLigneCsv(";", u';'), QStringList({"", ""}));
}

TEST(TextHelpers, DecodeDatesTravailleesKeepsEveryValidItemInOrder) {
    using Dates = TTableauDatesTravaillees;
    // Items may be separated by commas or by spaces.
    EXPECT_EQ(decodeDatesTravaillees("1/2/2020,15/2/2020"), (Dates{{1, 2, 2020}, {15, 2, 2020}}));
    EXPECT_EQ(decodeDatesTravaillees("1/2/2020 3/2/2020"), (Dates{{1, 2, 2020}, {3, 2, 2020}}));
    EXPECT_TRUE(decodeDatesTravaillees("").empty());

    // 300 items are all kept, with the last one in place.
    QStringList items;
    for (int i = 0; i < 300; ++i)
        items << QString("%1/%2/2020").arg(i % 28 + 1).arg(i % 12 + 1);
    const Dates many = decodeDatesTravaillees(items.join(','));
    ASSERT_EQ(many.size(), 300u);
    EXPECT_EQ(many[299], (std::array<int, 3>{299 % 28 + 1, 299 % 12 + 1, 2020}));

    // The list is replaced, not appended to. Items with a non-number, no year, four parts, a
    // negative day or nothing at all are skipped, and the valid ones keep their order.
    Dates replaced{{9, 9, 1999}};
    decodeDatesTravaillees("x/2/2020,1/2/2020,3/4,,5/6/2021/1,-1/2/2020,7/8/2021", replaced);
    EXPECT_EQ(replaced, (Dates{{1, 2, 2020}, {7, 8, 2021}}));
}

// A platform colour has red in its low byte, so 0x0000FF is "FF0000" and "0080C0" gives 0xC08000.
// Exactly six hex digits are needed, in either case and without a "#".
TEST(TextHelpers, ColoursTravelAsSixHexDigitsRedFirst) {
    EXPECT_EQ(couleurVersTexte(0x0000FF), "FF0000");
    EXPECT_EQ(texteVersCouleur("0080C0"), 0xC08000u);
    EXPECT_EQ(texteVersCouleur("0080c0"), 0xC08000u);
    EXPECT_EQ(couleurVersTexte(couleurModeModification), "FFA449");
    EXPECT_EQ(qColorFromPlatform(couleurModeModification), QColor(255, 164, 73));
    EXPECT_EQ(platformFromQColor(qColorFromPlatform(couleurModeAjout)), couleurModeAjout);
    for (const char* text : {"0080C", "0080C00", "GG0000", "", "#0080C"})
        EXPECT_THROW(texteVersCouleur(text), ConversionError) << text;
}

} // namespace
