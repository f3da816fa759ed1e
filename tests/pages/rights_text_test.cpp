/*
 * Tests the unemployment-insurance page's read-only rich-text log, reAssedic, and
 * ajouteLigneAssedic, which writes a line in a given colour at 8 points, regular and unnumbered.
 * Lines appended straight to the log take its current attributes, and the tests show that
 * ajouteLigneAssedic leaves its own colour, size and style there for them. Blank lines and
 * clearing are covered too. So is the page's check button, which empties the log even when it then
 * stops for a missing work file.
 */
#include "pages/rights_text.h"
#include "rules/rights_text.h"

#include "mainwindow/main_window.h"
#include "platform/rich_text_log.h"
#include "support/app_fixture.h"

#include <QPushButton>
#include <QTabWidget>
#include <ostream>

// Adds the numbered flag to the print format of the rights fixture's header, for failure messages.
static void PrintTo(const RichTextLine& line, std::ostream* out) {
    *out << '"' << line.text.toStdString() << "\" " << line.attributes.colour.name().toStdString() << ' '
         << line.attributes.pointSize << "pt style " << line.attributes.style.toInt()
         << (line.numbered ? " numbered" : "");
}

namespace {

using RightsTextTest = AppFixture;

// The form ajouteLigneAssedic gives a line: 8 points, no style, not numbered.
RichTextLine regularLine(const QString& text, const QColor& colour) {
    return {text, {colour, 8, {}}, false};
}

TEST_F(RightsTextTest, IsAReadOnlyControlOfTheUnemploymentInsurancePage) {
    RichTextLog* rightsText = Form1->reAssedic;
    ASSERT_NE(rightsText, nullptr);
    EXPECT_EQ(rightsText->objectName(), "reAssedic");
    EXPECT_TRUE(rightsText->isReadOnly());
    // The page must be the ninth tab, index 8, and must contain the log.
    EXPECT_EQ(Form1->pageControl->indexOf(Form1->pagePoleEmploi), 8);
    EXPECT_TRUE(Form1->pagePoleEmploi->isAncestorOf(rightsText));
    EXPECT_TRUE(rightsText->lines().isEmpty());
}

TEST_F(RightsTextTest, EachLineKeepsItsColourAtEightPointsRegularInOrder) {
    const struct {
        const QColor& colour;
        const char* rgb;
        QString text;
    } written[] = {
        {rightsTextBlack, "#000000", "Recherche des heures"},
        {rightsTextGreen, "#008000", "Vos droits sont ouverts."},
        {rightsTextBlue, "#0000ff", "Date anniversaire"},
        {rightsTextRed, "#ff0000", "ATTENTION: il vous manque 12 heures."},
    };
    QList<RichTextLine> expected;
    for (const auto& line : written) {
        // Each colour constant is checked against its hex name, and the expected lines are built
        // from that name, so a changed constant fails here first.
        EXPECT_EQ(line.colour.name(), line.rgb);
        ajouteLigneAssedic(line.colour, line.text);
        expected.append(regularLine(line.text, QColor(line.rgb)));
    }
    EXPECT_EQ(Form1->reAssedic->lines(), expected);
}

TEST_F(RightsTextTest, ALineWrittenAfterADirectBoldOneIsRegularAndLaterDirectLinesFollowIt) {
    RichTextLog* rightsText = Form1->reAssedic;
    // Teal, 10 points, bold and underlined, and numbered: the first direct line takes all of it.
    rightsText->setSelectionAttributes(
        {QColor(0x00, 0x80, 0x80), 10, RichTextStyle::Bold | RichTextStyle::Underline});
    rightsText->setNumbering(true);
    rightsText->appendLine("Compte tenu de la répartition de vos heures");
    // This call resets the log's attributes to blue, 8 points and regular, with numbering off, so
    // the next direct line comes out the same.
    ajouteLigneAssedic(rightsTextBlue, "Période de référence");
    rightsText->appendLine("Ligne directe");
    // Only the style changes; the blue colour and the 8 points remain.
    rightsText->setSelectionStyle(RichTextStyle::Bold);
    rightsText->appendLine("En gras");
    ajouteLigneAssedic(rightsTextBlack, "Plus en gras");

    const QList<RichTextLine> lines = rightsText->lines();
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0],
              (RichTextLine{"Compte tenu de la répartition de vos heures",
                            {QColor(0x00, 0x80, 0x80), 10, RichTextStyle::Bold | RichTextStyle::Underline},
                            true}));
    EXPECT_EQ(lines[1], regularLine("Période de référence", rightsTextBlue));
    EXPECT_EQ(lines[2], regularLine("Ligne directe", rightsTextBlue));
    EXPECT_EQ(lines[3], (RichTextLine{"En gras", {rightsTextBlue, 8, RichTextStyle::Bold}, false}));
    EXPECT_EQ(lines[4], regularLine("Plus en gras", rightsTextBlack));
}

TEST_F(RightsTextTest, BlankLinesAndClearing) {
    RichTextLog* rightsText = Form1->reAssedic;
    ajouteLigneAssedic(rightsTextGreen, "Avant");
    // A blank line has empty text and default attributes, not those of the line before.
    rightsText->appendBlankLine();
    ajouteLigneAssedic(rightsTextRed, "Après");
    EXPECT_EQ(rightsText->lines(), (QList<RichTextLine>{regularLine("Avant", rightsTextGreen),
                                                        {"", {}, false},
                                                        regularLine("Après", rightsTextRed)}));

    // A new run starts on an empty text; the attributes last set still hold for direct lines.
    rightsText->setSelectionStyle(RichTextStyle::Bold);
    // Clearing drops the lines but keeps the attributes: red from the last written line, 8 points,
    // and the bold just set.
    rightsText->clearLines();
    EXPECT_TRUE(rightsText->lines().isEmpty());
    rightsText->appendLine("Vous n'avez pas encore enregistré de contrat...");
    EXPECT_EQ(rightsText->lines(), (QList<RichTextLine>{{"Vous n'avez pas encore enregistré de contrat...",
                                                         {rightsTextRed, 8, RichTextStyle::Bold},
                                                         false}}));

    rightsText->clearLines();
    rightsText->appendBlankLine();
    ajouteLigneAssedic(rightsTextBlack, "Seule");
    EXPECT_EQ(rightsText->lines(),
              (QList<RichTextLine>{{"", {}, false}, regularLine("Seule", rightsTextBlack)}));
}

TEST_F(RightsTextTest, ThePagesCheckButtonStartsTheRunOnAnEmptyText) {
    RichTextLog* rightsText = Form1->reAssedic;
    ajouteLigneAssedic(rightsTextRed, "ATTENTION: il vous manque 12 heures.");
    rightsText->appendBlankLine();
    ASSERT_EQ(rightsText->lineCount(), 2);

    // The page stands on the monthly declaration, which needs a work file.
    scripted.expectInformation(QStringLiteral("Ouvrez un Fichier"));
    Form1->bttnAssedicGo->click();

    EXPECT_EQ(rightsText->lineCount(), 0);
    ajouteLigneAssedic(rightsTextGreen, "Vos droits sont ouverts.");
    EXPECT_EQ(rightsText->lines(),
              QList<RichTextLine>{regularLine("Vos droits sont ouverts.", rightsTextGreen)});
}

} // namespace
