#pragma once

#include <QColor>
#include <QFlags>
#include <QString>

// What a line of a rich-text log carries, apart from the widget, so that code that only builds lines
// needs no widget.

// Character styles of a rich-text line; none is the regular style.
enum class RichTextStyle { Bold = 0x1, Italic = 0x2, Underline = 0x4, StrikeOut = 0x8 };
Q_DECLARE_FLAGS(RichTextStyles, RichTextStyle)
Q_DECLARE_OPERATORS_FOR_FLAGS(RichTextStyles)

// The character attributes of a line: colour, size in points and style.
struct RichTextAttributes {
    QColor colour = Qt::black;
    int pointSize = 8;
    RichTextStyles style;

    bool operator==(const RichTextAttributes& other) const = default;
};

// One line as shown, with its attributes and whether it is a bulleted (numbered) paragraph.
struct RichTextLine {
    QString text;
    RichTextAttributes attributes;
    bool numbered = false;

    bool operator==(const RichTextLine& other) const = default;
};
