/*
 * Tests parseCellHtml, which reads the small markup grid cells are written in: P with align and
 * bgcolor, FONT with color and size, B, I, U, IMG naming a picture or an "idx:n" icon, BR and
 * character entities, with other tags dropped. The parameterised cases check the summary fields of
 * CellHtml for the forms the program writes; other tests check the styled runs of each line,
 * broken markup, the round trip through escapeCellText, and parseCellColor.
 */
#include "platform/grid_cell_html.h"

#include <gtest/gtest.h>

namespace {

// One case: the markup and the fields expected from it, where -1 means no icon, an invalid QColor
// no colour and an empty alignment none.
struct HtmlCase {
    const char* text;
    QString plainText;
    QColor textColor;
    bool bold;
    QString pictureName;
    int iconIndex;
    Qt::Alignment alignment;
    QColor background;
};

// Lets gtest name a failing case by its markup rather than by the struct's bytes.
void PrintTo(const HtmlCase& htmlCase, std::ostream* out) {
    *out << htmlCase.text;
}

class CellHtmlForms : public ::testing::TestWithParam<HtmlCase> {};

TEST_P(CellHtmlForms, ReadsEveryField) {
    const HtmlCase& expected = GetParam();
    const CellHtml cell = parseCellHtml(QString::fromUtf8(expected.text));
    EXPECT_EQ(cell.plainText, expected.plainText);
    EXPECT_EQ(cell.textColor, expected.textColor);
    EXPECT_EQ(cell.bold, expected.bold);
    EXPECT_EQ(cell.pictureName, expected.pictureName);
    EXPECT_EQ(cell.iconIndex, expected.iconIndex);
    EXPECT_EQ(cell.alignment, expected.alignment);
    EXPECT_EQ(cell.background, expected.background);
}

const Qt::Alignment none;
const QColor noColor;

// The cases show that tag and attribute names are read in any case and unquoted values are taken;
// "idx:-1" gives no icon; BR becomes '\n'; a Z element's text is left out; "cl" names are colours;
// bold is true only when all the text is bold; &amp;, &lt;, &gt;, &euro; and numeric entities are
// decoded while &eacute; is kept as typed; an unknown colour name gives none; and a '<' that opens
// no tag stays text.
INSTANTIATE_TEST_SUITE_P(
    FormsTheProgramWrites, CellHtmlForms,
    ::testing::Values(
        HtmlCase{"<P align=\"center\"><IMG src=\"CHECKED_GUSO\"></P>", "", noColor, false, "CHECKED_GUSO", -1,
                 Qt::AlignHCenter, noColor},
        HtmlCase{"<P align=\"center\" bgcolor=\"#0080C0\"><IMG src=\"idx:11\"></P>", "", noColor, false, "",
                 11, Qt::AlignHCenter, QColor(0x00, 0x80, 0xC0)},
        HtmlCase{"<P align=\"center\"><IMG src=\"idx:-1\"></P>", "", noColor, false, "", -1, Qt::AlignHCenter,
                 noColor},
        HtmlCase{"<P bgcolor=\"#FF00AA\"></P>", "", noColor, false, "", -1, none, QColor(0xFF, 0x00, 0xAA)},
        HtmlCase{"<FONT color=\"#CCCCCC\">Théâtre du Rond-Point</FONT>", "Théâtre du Rond-Point",
                 QColor(0xCC, 0xCC, 0xCC), false, "", -1, none, noColor},
        HtmlCase{"<P align=\"right\"><FONT color=\"#FF8080\">Non</FONT></P>", "Non", QColor(0xFF, 0x80, 0x80),
                 false, "", -1, Qt::AlignRight, noColor},
        HtmlCase{"<FONT COLOR=\"#C0C0C0\"><B>1 234,50 €</B></FONT>", "1 234,50 €", QColor(0xC0, 0xC0, 0xC0),
                 true, "", -1, none, noColor},
        HtmlCase{"<FONT><B>Journées</B></FONT>", "Journées", noColor, true, "", -1, none, noColor},
        HtmlCase{"<P align=\"right\"><B>Euros</B></P>", "Euros", noColor, true, "", -1, Qt::AlignRight,
                 noColor},
        HtmlCase{"<FONT color=#D65190>GUSO</FONT>", "GUSO", QColor(0xD6, 0x51, 0x90), false, "", -1, none,
                 noColor},
        HtmlCase{"<P align=\"center\">Prochaine allocation mensuelle :<BR>1 234,5 €</P>",
                 "Prochaine allocation mensuelle :\n1 234,5 €", noColor, false, "", -1, Qt::AlignHCenter,
                 noColor},
        // The file list's items: hidden path, coloured names of the earlier platform, lower-case tags.
        HtmlCase{"<p><Z>C:\\Velmora\\a.vl4</Z><FONT size=\"12\" color=\"clOlive\"><b>a.vl4</b></FONT><br>"
                 "<FONT color=\"clGray\">C:\\Velmora\\a.vl4</FONT></p>",
                 "a.vl4\nC:\\Velmora\\a.vl4", QColor(0x80, 0x80, 0x00), false, "", -1, none, noColor},
        // Plain texts stay as they are, '<' that opens no tag and trailing blanks included.
        HtmlCase{"Maladie (<= 6 mois)", "Maladie (<= 6 mois)", noColor, false, "", -1, none, noColor},
        HtmlCase{"Bruts abattus   ", "Bruts abattus   ", noColor, false, "", -1, none, noColor},
        HtmlCase{"Dupont &amp; Fils &lt;SA&gt; &euro; &#233;t&eacute;", "Dupont & Fils <SA> € ét&eacute;",
                 noColor, false, "", -1, none, noColor},
        HtmlCase{"<SPAN class=\"x\">a</SPAN><FONT color=\"nonsense\">b</FONT>", "ab", noColor, false, "", -1,
                 none, noColor}));

// A new run starts wherever the look changes; nested tags add up, so "c" is red, size 12, bold and
// italic, and after FONT closes "d" has no colour and size 0. Only part of the text is bold, so
// the cell as a whole is not.
TEST(CellHtml, KeepsTheLookOfEachRun) {
    const CellHtml cell = parseCellHtml("<FONT color=\"red\" size=\"12\">a<B>b<I>c</I></B></FONT><U>d</U>");
    ASSERT_EQ(cell.lines.size(), 1);
    const QList<CellTextRun>& runs = cell.lines.first();
    ASSERT_EQ(runs.size(), 4);
    EXPECT_EQ(runs[0], (CellTextRun{"a", QColor(Qt::red), false, false, false, 12}));
    EXPECT_EQ(runs[1], (CellTextRun{"b", QColor(Qt::red), true, false, false, 12}));
    EXPECT_EQ(runs[2], (CellTextRun{"c", QColor(Qt::red), true, true, false, 12}));
    EXPECT_EQ(runs[3], (CellTextRun{"d", QColor(), false, false, true, 0}));
    EXPECT_FALSE(cell.bold);
}

// Each broken form still yields at least one line and no icon; an unfinished tag stays as plain
// text and stray closing tags are dropped.
TEST(CellHtml, SurvivesBrokenMarkup) {
    for (const char* text : {"<P align=\"center", "<FONT color=\"#FF0000\">open", "</B></FONT>x</P>", "<",
                             "a < b > c", "<IMG src=\"idx:abc\">"}) {
        const CellHtml cell = parseCellHtml(text);
        EXPECT_FALSE(cell.lines.isEmpty()) << text;
        EXPECT_EQ(cell.iconIndex, -1) << text;
    }
    EXPECT_EQ(parseCellHtml("<P align=\"center").plainText, "<P align=\"center");
    EXPECT_EQ(parseCellHtml("</B></FONT>x</P>").plainText, "x");
}

// Text escaped with escapeCellText and wrapped in a red FONT must read back as typed, newline
// included, with no tag inside it taking effect, while the wrapper's colour still applies.
TEST(CellHtml, EscapedTextShowsAsTyped) {
    for (const char* typed :
         {"Théâtre <b>Rond-Point</b>", "A & B", "&amp; &lt;x&gt; &#65; &euro;", "a < b > c",
          "\"Le Lieu\" l'Aube", "<IMG src=\"CHECKED\">", "ligne 1\nligne 2"}) {
        const CellHtml cell =
            parseCellHtml(QStringLiteral("<FONT color=\"#FF0000\">") +
                          escapeCellText(QString::fromUtf8(typed)) + QStringLiteral("</FONT>"));
        EXPECT_EQ(cell.plainText, QString::fromUtf8(typed));
        EXPECT_FALSE(cell.bold) << typed;
        EXPECT_FALSE(cell.hasPicture()) << typed;
        EXPECT_EQ(cell.textColor, QColor(Qt::red)) << typed;
    }
}

// Hex is read with or without '#' and in any case, "cl" names in any case, and plain colour names;
// empty text, five digits and non-hex digits give an invalid colour.
TEST(CellHtml, ReadsColours) {
    EXPECT_EQ(parseCellColor("#0080C0"), QColor(0x00, 0x80, 0xC0));
    EXPECT_EQ(parseCellColor("0080c0"), QColor(0x00, 0x80, 0xC0));
    EXPECT_EQ(parseCellColor("clBlack"), QColor(Qt::black));
    EXPECT_EQ(parseCellColor("CLSILVER"), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(parseCellColor("blue"), QColor(Qt::blue));
    EXPECT_FALSE(parseCellColor("").isValid());
    EXPECT_FALSE(parseCellColor("#12345").isValid());
    EXPECT_FALSE(parseCellColor("#GGGGGG").isValid());
}

} // namespace
