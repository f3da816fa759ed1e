#pragma once

#include "platform/rich_text_attributes.h"

#include <QList>
#include <QString>
#include <QTextEdit>

// A read-only rich-text area written line by line, as a log. Like a rich edit whose selection sits
// at the end, it keeps "selection attributes" and a numbering state, which every line appended
// afterwards takes; they survive clearing. They start as black, 8 points, regular, no numbering.
class RichTextLog : public QTextEdit {
    Q_OBJECT
public:
    explicit RichTextLog(QWidget* parent = nullptr);

    // The attributes and the numbering the next appended lines take.
    const RichTextAttributes& selectionAttributes() const { return m_selection; }
    void setSelectionAttributes(const RichTextAttributes& attributes);
    void setSelectionColour(const QColor& colour);
    void setSelectionSize(int pointSize);
    void setSelectionStyle(RichTextStyles style);
    bool numbering() const { return m_numbering; }
    void setNumbering(bool numbered);

    // Appends the text as a new last line with the selection attributes and numbering; a text
    // holding line breaks gives one line per part, all alike.
    void appendLine(const QString& text);
    // Appends an empty line that carries no attributes and no numbering; it reads back with the
    // starting attributes.
    void appendBlankLine();
    // Removes every line; the selection attributes and numbering stay.
    void clearLines();

    // The lines in order, each with the attributes it was written with.
    QList<RichTextLine> lines() const;
    int lineCount() const;

private:
    void appendBlock(const QString& text, bool withAttributes);

    RichTextAttributes m_selection;
    bool m_numbering = false;
};
