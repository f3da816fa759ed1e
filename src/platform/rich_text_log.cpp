/*
 * A read-only QTextEdit used as a log, in which each appended line becomes one QTextBlock whose
 * character format holds the current selection attributes and which, when numbering is on, joins a
 * bullet list. The appendedLine user state on the document's first block is what lets lineCount()
 * tell an emptied document from one holding a single blank line. lines() reads each block's format
 * back into RichTextAttributes.
 */
#include "platform/rich_text_log.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

namespace {

// An empty document still holds one block; the blocks this control appended carry this state, so
// "no line" is told from "one blank line".
constexpr int appendedLine = 1;

// Every style flag is written, on or off, so a line never inherits bold or italics from the line
// before.
QTextCharFormat charFormat(const RichTextAttributes& attributes) {
    QTextCharFormat format;
    format.setForeground(attributes.colour);
    format.setFontPointSize(attributes.pointSize);
    format.setFontWeight(attributes.style.testFlag(RichTextStyle::Bold) ? QFont::Bold : QFont::Normal);
    format.setFontItalic(attributes.style.testFlag(RichTextStyle::Italic));
    format.setFontUnderline(attributes.style.testFlag(RichTextStyle::Underline));
    format.setFontStrikeOut(attributes.style.testFlag(RichTextStyle::StrikeOut));
    return format;
}

// Colour and size are read only when the format sets them, so a format without them, as on a blank
// line, reads back as black at 8 points; any weight from Bold up counts as bold.
RichTextAttributes attributesOf(const QTextCharFormat& format) {
    RichTextAttributes attributes;
    if (format.hasProperty(QTextFormat::ForegroundBrush)) attributes.colour = format.foreground().color();
    if (format.hasProperty(QTextFormat::FontPointSize)) attributes.pointSize = qRound(format.fontPointSize());
    attributes.style.setFlag(RichTextStyle::Bold, format.fontWeight() >= QFont::Bold);
    attributes.style.setFlag(RichTextStyle::Italic, format.fontItalic());
    attributes.style.setFlag(RichTextStyle::Underline, format.fontUnderline());
    attributes.style.setFlag(RichTextStyle::StrikeOut, format.fontStrikeOut());
    return attributes;
}

} // namespace

RichTextLog::RichTextLog(QWidget* parent) : QTextEdit(parent) {
    setReadOnly(true);
    const RichTextAttributes starting;
    // The default font size and text colour match the starting attributes, so an unformatted blank
    // line looks the way it reads back.
    QFont font = document()->defaultFont();
    font.setPointSize(starting.pointSize);
    document()->setDefaultFont(font);
    QPalette colours = palette();
    colours.setColor(QPalette::Text, starting.colour);
    setPalette(colours);
}

void RichTextLog::setSelectionAttributes(const RichTextAttributes& attributes) {
    m_selection = attributes;
}

void RichTextLog::setSelectionColour(const QColor& colour) {
    m_selection.colour = colour;
}

void RichTextLog::setSelectionSize(int pointSize) {
    m_selection.pointSize = pointSize;
}

void RichTextLog::setSelectionStyle(RichTextStyles style) {
    m_selection.style = style;
}

void RichTextLog::setNumbering(bool numbered) {
    m_numbering = numbered;
}

void RichTextLog::appendLine(const QString& text) {
    // CRLF counts as one break: "a\r\nb" gives lines "a" and "b", "a\n" gives "a" and an empty
    // line, and an empty text gives one empty line.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|[\r\n\u2028\u2029]"));
    for (const QString& part : text.split(lineBreak))
        appendBlock(part, true);
}

void RichTextLog::appendBlankLine() {
    appendBlock(QString(), false);
}

void RichTextLog::clearLines() {
    // Clearing replaces the blocks, so the first block loses appendedLine and lineCount() falls to
    // 0.
    document()->clear();
}

void RichTextLog::appendBlock(const QString& text, bool withAttributes) {
    const QTextCharFormat format = withAttributes ? charFormat(m_selection) : QTextCharFormat();
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    // An explicit block format keeps the new line out of the list of the line before it.
    if (lineCount() > 0) {
        cursor.insertBlock(QTextBlockFormat(), format);
    } else {
        // With no line yet, the document's lone empty block is reused instead of a second one
        // being inserted, its formats reset to those of the new line.
        cursor.setBlockFormat(QTextBlockFormat());
        cursor.setBlockCharFormat(format);
    }
    // Marking the reused first block too is what makes lineCount() nonzero.
    cursor.block().setUserState(appendedLine);
    if (withAttributes && m_numbering) {
        const QTextBlock previous = cursor.block().previous();
        // A numbered line joins the list of the line just before it; after a blank or unnumbered
        // line it starts a new disc list.
        if (previous.isValid() && previous.textList())
            previous.textList()->add(cursor.block());
        else
            cursor.createList(QTextListFormat::ListDisc);
    }
    cursor.insertText(text, format);
}

QList<RichTextLine> RichTextLog::lines() const {
    QList<RichTextLine> result;
    if (lineCount() == 0) return result;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        // The text's own format when there is text: that is what shows.
        const QTextBlock::iterator first = block.begin();
        const QTextCharFormat format = first.atEnd() ? block.charFormat() : first.fragment().charFormat();
        result.append({block.text(), attributesOf(format), block.textList() != nullptr});
    }
    return result;
}

int RichTextLog::lineCount() const {
    // Qt's default user state is -1, so an emptied document counts as no lines even though it
    // holds one block.
    return document()->firstBlock().userState() == appendedLine ? document()->blockCount() : 0;
}
