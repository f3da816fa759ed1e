#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringView>
#include <optional>

// The small HTML-like language of grid cells: <P align=… bgcolor=…>, <FONT color=… size=…>, <B>, <I>,
// <U>, <BR>, <IMG src="NAME"> or <IMG src="idx:N">, hidden <Z>…</Z>, and the entities &amp; &lt; &gt;
// &quot; &apos; &nbsp; &euro; &#N; &#xN;. Tag and attribute names are case-insensitive; unknown tags
// are ignored; a '<' that opens no tag is text.

// A stretch of visible text with one look.
struct CellTextRun {
    QString text;
    QColor color; // invalid: the grid's text colour
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int pointSize = 0; // 0: the grid's font size

    bool operator==(const CellTextRun&) const = default;
};

// What a cell text shows, read by the painting code, by tests and by report code.
struct CellHtml {
    QString plainText;               // visible text without markup, entities decoded, <BR> as "\n"
    QColor textColor;                // colour of the first coloured visible text; invalid when none
    bool bold = false;               // all visible text is bold (false when there is none)
    QString pictureName;             // name of the first named picture; empty when none
    int iconIndex = -1;              // N of the first <IMG src="idx:N">; -1 when none
    Qt::Alignment alignment;         // horizontal alignment set by <P align>; empty when not set
    QColor background;               // <P bgcolor>; invalid when none
    QList<QList<CellTextRun>> lines; // visible text laid out in lines of runs (at least one line)

    bool isCentred() const { return alignment == Qt::AlignHCenter; }
    bool hasPicture() const { return !pictureName.isEmpty() || iconIndex >= 0; }
};

// Parses one cell text. Never fails: what it cannot read is shown as text or ignored.
CellHtml parseCellHtml(const QString& text);

// The character an entity of escaped texts stands for ("amp" for '&'; "lt", "gt", "quot", "apos"; in
// any case), as parseCellHtml reads it; nothing for another name.
std::optional<QChar> escapedCharacter(QStringView entity);

// The cell text that shows `text` exactly as typed: "&", "<", ">" and '"' are written as entities, so
// that nothing in it is read as markup. Line ends stay line breaks.
QString escapeCellText(QString text);

// Reads a colour as cell texts write it: "#RRGGBB", "RRGGBB", a colour name of the earlier platform
// ("clGray", "clOlive", …) or a common colour name ("red"). Invalid colour when unreadable.
QColor parseCellColor(const QString& text);
