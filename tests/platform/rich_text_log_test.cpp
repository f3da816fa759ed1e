/*
 * RichTextLog appends lines that each carry the attributes current at the time of the append: a
 * colour, a point size and a set of styles, plus a numbered flag. A new log starts black, at 8
 * points, with no style. Multi-line text is split into one line per part, and toPlainText joins
 * the lines back with newlines.
 */
#include "platform/rich_text_log.h"

#include <gtest/gtest.h>

namespace {

TEST(RichTextLogTest, ReadsBackEveryStyleAndStartsBlackEightPointsRegular) {
    RichTextLog log;
    EXPECT_EQ(log.selectionAttributes(), RichTextAttributes({Qt::black, 8, {}}));
    log.appendLine("normal");
    const RichTextStyle styles[] = {RichTextStyle::Bold, RichTextStyle::Italic, RichTextStyle::Underline,
                                    RichTextStyle::StrikeOut};
    for (const RichTextStyle style : styles) {
        // setSelectionStyle replaces the style set rather than adding to it, as each styled line
        // below carries its one style only.
        log.setSelectionStyle(style);
        log.appendLine("stylé");
    }
    log.setSelectionAttributes(
        {QColor(0x12, 0x34, 0x56), 14, RichTextStyle::Italic | RichTextStyle::StrikeOut});
    log.appendLine("tout");

    const QList<RichTextLine> lines = log.lines();
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0].attributes, RichTextAttributes({Qt::black, 8, {}}));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(lines[i + 1].attributes.style, RichTextStyles(styles[i])) << i;
    EXPECT_EQ(lines[5].attributes, RichTextAttributes({QColor(0x12, 0x34, 0x56), 14,
                                                       RichTextStyle::Italic | RichTextStyle::StrikeOut}));
}

TEST(RichTextLogTest, NumberingAppliesToTheLinesAppendedWhileItIsOn) {
    RichTextLog log;
    log.appendLine("avant");
    log.setNumbering(true);
    log.appendLine("un");
    log.appendLine("deux");
    // A blank line is not numbered, even while numbering is on.
    log.appendBlankLine();
    log.appendLine("trois");
    log.setNumbering(false);
    log.appendLine("après");

    QList<bool> numbered;
    for (const RichTextLine& line : log.lines())
        numbered.append(line.numbered);
    EXPECT_EQ(numbered, (QList<bool>{false, true, true, false, true, false}));
}

TEST(RichTextLogTest, ATextWithLineBreaksGivesOneLinePerPart) {
    RichTextLog log;
    log.setSelectionColour(Qt::red);
    // \n, \r\n and a lone \r each split the text; every part takes the current colour, and an
    // empty text still adds one empty line.
    log.appendLine("un\ndeux\r\ntrois\rquatre");
    log.appendLine("");

    QStringList texts;
    for (const RichTextLine& line : log.lines()) {
        texts.append(line.text);
        EXPECT_EQ(line.attributes.colour, QColor(Qt::red));
    }
    EXPECT_EQ(texts, (QStringList{"un", "deux", "trois", "quatre", ""}));
    // The lines are joined with \n, so the final \n comes from the empty last line.
    EXPECT_EQ(log.toPlainText(), "un\ndeux\ntrois\nquatre\n");
}

} // namespace
