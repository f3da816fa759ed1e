/*
 * Turns a cell's markup into lines of styled runs, and plain text back into markup. parseCellHtml
 * looks for each '<' and lets readTag decide whether it opens a tag. Text between tags goes
 * through addPlainText, which handles entities and line ends, and each tag goes to CellBuilder,
 * whose depth counters and font stack give every run its look. finish then derives the plain text,
 * the boldness and the first colour. escapeCellText goes the other way, writing markup characters
 * as entities through a 128-entry table built at compile time, and parseCellColor reads the colour
 * values of tags.
 */
#include "platform/grid_cell_html.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <span>

namespace {

struct EscapeEntity {
    char16_t character;
    QLatin1StringView name;
};
// The entities of escaped texts, the apostrophe's last: escapeCellText writes the others.
constexpr EscapeEntity escapeEntities[] = {{u'&', QLatin1StringView("amp")},
                                           {u'<', QLatin1StringView("lt")},
                                           {u'>', QLatin1StringView("gt")},
                                           {u'"', QLatin1StringView("quot")},
                                           {u'\'', QLatin1StringView("apos")}};

// One tag as readTag found it; when readTag gives -1 the tag may be left half filled, and
// parseCellHtml drops it.
struct Tag {
    QString name; // upper case
    bool closing = false;
    QHash<QString, QString> attributes; // names in lower case
};

// Characters of tag and attribute names; any other character ends the name.
bool isNameChar(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'-' || c == u':';
}

void skipSpaces(const QString& text, qsizetype& pos) {
    while (pos < text.size() && text[pos].isSpace())
        ++pos;
}

// Reads the tag whose '<' is at `start`. Returns the index just past its '>', or -1 when the '<' opens
// no tag (as in "Maladie (<= 6 mois)"), in which case it is text.
qsizetype readTag(const QString& text, qsizetype start, Tag& tag) {
    qsizetype pos = start + 1;
    if (pos < text.size() && text[pos] == u'/') {
        tag.closing = true;
        ++pos;
    }
    // A tag name must start with a letter right after '<' or '</': in "<= 6" the '=' and in "< B>"
    // the space make the '<' plain text.
    if (pos >= text.size() || !text[pos].isLetter()) return -1;
    const qsizetype nameStart = pos;
    while (pos < text.size() && isNameChar(text[pos]))
        ++pos;
    tag.name = text.mid(nameStart, pos - nameStart).toUpper();
    while (pos < text.size()) {
        skipSpaces(text, pos);
        // Text that ends before any '>' leaves the tag unclosed, so the return after the loop
        // shows the whole '<…' as text.
        if (pos >= text.size()) break;
        if (text[pos] == u'>') return pos + 1;
        // A '/' is skipped wherever it stands in the tag, so "<BR/>" and "<BR />" read as <BR>.
        if (text[pos] == u'/') {
            ++pos;
            continue;
        }
        const qsizetype attrStart = pos;
        while (pos < text.size() && isNameChar(text[pos]))
            ++pos;
        // No name starts here: the character is dropped so that the loop always moves on.
        if (pos == attrStart) {
            ++pos; // a stray character inside the tag
            continue;
        }
        const QString attrName = text.mid(attrStart, pos - attrStart).toLower();
        skipSpaces(text, pos);
        QString value;
        if (pos < text.size() && text[pos] == u'=') {
            ++pos;
            skipSpaces(text, pos);
            // Quoted values run to the matching quote and may hold spaces or '>'; a missing
            // closing quote makes the whole tag text.
            if (pos < text.size() && (text[pos] == u'"' || text[pos] == u'\'')) {
                const QChar quote = text[pos];
                const qsizetype valueEnd = text.indexOf(quote, pos + 1);
                if (valueEnd < 0) return -1;
                value = text.mid(pos + 1, valueEnd - pos - 1);
                pos = valueEnd + 1;
            } else {
                // Unquoted values end at a space or '>', so align=center> gives "center".
                const qsizetype valueStart = pos;
                while (pos < text.size() && !text[pos].isSpace() && text[pos] != u'>')
                    ++pos;
                value = text.mid(valueStart, pos - valueStart);
            }
        }
        // An attribute without '=' is stored with an empty value; a repeated name keeps its last
        // value; values keep entities undecoded.
        tag.attributes.insert(attrName, value);
    }
    return -1;
}

// Gives the characters an entity name stands for, or an empty string for a name it cannot read,
// which addPlainText takes as "keep the '&' as text". "#65" and "#x41" both give "A"; a code of 0,
// above U+10FFFF or not a number is refused.
QString decodeEntity(const QString& name) {
    if (const std::optional<QChar> escaped = escapedCharacter(name)) return QString(*escaped);
    if (name.compare(QLatin1String("nbsp"), Qt::CaseInsensitive) == 0) return QString(QChar(0x00A0));
    if (name.compare(QLatin1String("euro"), Qt::CaseInsensitive) == 0) return QString(QChar(0x20AC));
    if (name.startsWith(u'#')) {
        bool ok = false;
        const uint code = name.startsWith(QLatin1String("#x"), Qt::CaseInsensitive)
                              ? name.mid(2).toUInt(&ok, 16)
                              : name.mid(1).toUInt(&ok, 10);
        if (!ok || code == 0 || code > 0x10FFFF) return {};
        const char32_t character = code;
        return QString::fromUcs4(&character, 1);
    }
    return {};
}

// Builds the runs and lines while the markup is walked.
class CellBuilder {
public:
    struct FontStyle {
        QColor color;
        int pointSize = 0;
    };

    // Starts with one empty line, so lines is never empty and lines.last() is always valid.
    CellBuilder() { result.lines.append(QList<CellTextRun>()); }

    void addText(const QString& text) {
        // Text inside <Z>…</Z> is dropped; empty pieces add no run, so no run has empty text.
        if (hiddenDepth > 0 || text.isEmpty()) return;
        CellTextRun look;
        look.color = fonts.isEmpty() ? QColor() : fonts.last().color;
        look.pointSize = fonts.isEmpty() ? 0 : fonts.last().pointSize;
        look.bold = boldDepth > 0;
        look.italic = italicDepth > 0;
        look.underline = underlineDepth > 0;
        QList<CellTextRun>& line = result.lines.last();
        if (!line.isEmpty()) {
            CellTextRun& last = line.last();
            // Copying the last run's text makes == compare only the look: text with the same look
            // joins the last run, so "a<B></B>b" gives one run "ab".
            look.text = last.text;
            if (look == last) {
                last.text += text;
                return;
            }
        }
        look.text = text;
        line.append(look);
    }

    void breakLine() {
        if (hiddenDepth == 0) result.lines.append(QList<CellTextRun>());
    }

    bool currentLineEmpty() const { return result.lines.last().isEmpty(); }

    void applyTag(const Tag& tag) {
        // Closing tags step a depth down but never below 0: in "</B>x<B>y" the stray </B> does
        // nothing, x stays plain and y is bold.
        const int step = tag.closing ? -1 : 1;
        if (tag.name == u"B" || tag.name == u"STRONG") {
            boldDepth = std::max(0, boldDepth + step);
        } else if (tag.name == u"I" || tag.name == u"EM") {
            italicDepth = std::max(0, italicDepth + step);
        } else if (tag.name == u"U") {
            underlineDepth = std::max(0, underlineDepth + step);
        } else if (tag.name == u"Z") {
            hiddenDepth = std::max(0, hiddenDepth + step);
        } else if (tag.name == u"BR") {
            breakLine();
        } else if (tag.name == u"FONT") {
            applyFont(tag);
        } else if (tag.name == u"P" && !tag.closing) {
            applyParagraph(tag);
        } else if (tag.name == u"IMG" && !tag.closing) {
            applyImage(tag.attributes.value("src"));
        }
    }

    // Each line's runs are joined, with "\n" between lines; a line without runs still counts, so
    // "a<BR><BR>b" gives "a\n\nb". bold needs at least one run with every run bold; textColor is
    // the first valid run colour in reading order.
    CellHtml finish() {
        QStringList lineTexts;
        bool anyText = false;
        bool allBold = true;
        for (const QList<CellTextRun>& line : std::as_const(result.lines)) {
            QString lineText;
            for (const CellTextRun& run : line) {
                lineText += run.text;
                anyText = true;
                allBold = allBold && run.bold;
                if (!result.textColor.isValid() && run.color.isValid()) result.textColor = run.color;
            }
            lineTexts.append(lineText);
        }
        result.plainText = lineTexts.join(u'\n');
        result.bold = anyText && allBold;
        return result;
    }

private:
    void applyFont(const Tag& tag) {
        // A closing </FONT> pops the innermost font; an extra one finds the stack empty and does
        // nothing.
        if (tag.closing) {
            if (!fonts.isEmpty()) fonts.removeLast();
            return;
        }
        // An opening <FONT> starts from the enclosing font, so <FONT color=red><FONT size=12>x
        // shows x red at size 12; an unreadable colour or a size that is not a positive number
        // keeps the enclosing value.
        FontStyle style = fonts.isEmpty() ? FontStyle{} : fonts.last();
        if (tag.attributes.contains("color")) {
            const QColor color = parseCellColor(tag.attributes.value("color"));
            if (color.isValid()) style.color = color;
        }
        bool ok = false;
        const int size = tag.attributes.value("size").toInt(&ok);
        if (ok && size > 0) style.pointSize = size;
        fonts.append(style);
    }

    void applyParagraph(const Tag& tag) {
        // A <P> starts a new line unless the current one is still empty, so a leading <P> adds no
        // blank line and "a<P>b" gives "a\nb".
        if (!currentLineEmpty()) breakLine();
        const QString align = tag.attributes.value("align").toLower();
        // The first <P> with a known align wins, while the background takes the last readable
        // bgcolor; both are taken even inside <Z>.
        if (result.alignment == Qt::Alignment()) {
            if (align == u"center")
                result.alignment = Qt::AlignHCenter;
            else if (align == u"right")
                result.alignment = Qt::AlignRight;
            else if (align == u"left")
                result.alignment = Qt::AlignLeft;
        }
        const QColor background = parseCellColor(tag.attributes.value("bgcolor"));
        if (background.isValid()) result.background = background;
    }

    void applyImage(const QString& source) {
        // Only the first picture of either kind counts, and none inside <Z>.
        if (hiddenDepth > 0 || result.hasPicture() || source.isEmpty()) return;
        if (source.startsWith(QLatin1String("idx:"), Qt::CaseInsensitive)) {
            bool ok = false;
            const int index = source.mid(4).trimmed().toInt(&ok);
            // An "idx:" source with an unreadable or negative number records nothing, not even a
            // picture name, so a later <IMG> can still be taken.
            if (ok && index >= 0) result.iconIndex = index;
            return;
        }
        result.pictureName = source;
    }

    CellHtml result;
    QList<FontStyle> fonts;
    int boldDepth = 0;
    int italicDepth = 0;
    int underlineDepth = 0;
    int hiddenDepth = 0;
};

// Appends plain text, decoding entities and turning raw line ends into line breaks.
void addPlainText(CellBuilder& builder, const QString& text) {
    // Characters gather in pending and reach the builder at each line end and at the end of the
    // piece.
    QString pending;
    for (qsizetype pos = 0; pos < text.size(); ++pos) {
        const QChar c = text[pos];
        // '\r' is dropped, so "\r\n" and "\n" each give one line break.
        if (c == u'\r') continue;
        if (c == u'\n') {
            builder.addText(pending);
            pending.clear();
            builder.breakLine();
            continue;
        }
        if (c == u'&') {
            const qsizetype end = text.indexOf(u';', pos + 1);
            // An entity needs a name of 1 to 9 characters before the next ';' ("&amp;" has end -
            // pos = 4); otherwise, or for an unknown name, the '&' stays text and scanning goes on
            // from the next character.
            if (end > pos + 1 && end - pos <= 10) {
                const QString decoded = decodeEntity(text.mid(pos + 1, end - pos - 1));
                if (!decoded.isEmpty()) {
                    pending += decoded;
                    pos = end;
                    continue;
                }
            }
        }
        pending += c;
    }
    builder.addText(pending);
}

} // namespace

CellHtml parseCellHtml(const QString& text) {
    CellBuilder builder;
    qsizetype textStart = 0;
    qsizetype pos = text.indexOf(u'<');
    while (pos >= 0) {
        Tag tag;
        const qsizetype end = readTag(text, pos, tag);
        // A '<' that opens no tag stays in the pending text: textStart does not move, and the
        // search resumes just after it.
        if (end < 0) {
            pos = text.indexOf(u'<', pos + 1);
            continue;
        }
        addPlainText(builder, text.mid(textStart, pos - textStart));
        builder.applyTag(tag);
        textStart = end;
        pos = text.indexOf(u'<', end);
    }
    addPlainText(builder, text.mid(textStart));
    return builder.finish();
}

// Compares the five names without case, so "AMP" also reads as '&'.
std::optional<QChar> escapedCharacter(QStringView entity) {
    for (const EscapeEntity& escape : escapeEntities)
        if (entity.compare(escape.name, Qt::CaseInsensitive) == 0) return QChar(escape.character);
    return std::nullopt;
}

namespace {

// The entity escapeCellText writes for `c`; nothing for other characters, the apostrophe included: once
// '<' has one, an apostrophe outside a tag is text. Read from a table by character code: escaping runs
// over every text of a long list, most of whose characters need nothing.
const EscapeEntity* writtenEntity(QChar c) {
    // Built at compile time from the first four entries only, so the apostrophe gets no slot;
    // every other slot stays null.
    static constexpr auto entityByCode = [] {
        std::array<const EscapeEntity*, 128> table{};
        for (const EscapeEntity& escape : std::span(escapeEntities).first(4))
            table[escape.character] = &escape;
        return table;
    }();
    // Characters from 128 up never need an entity.
    return c.unicode() < entityByCode.size() ? entityByCode[c.unicode()] : nullptr;
}

} // namespace

// Copies lazily: copied marks the end of the text already written. "a<b" appends "a" and "&lt;"
// with copied = 2, then the tail "b", giving "a&lt;b". '\n' is left alone, so parseCellHtml reads
// it as a line break.
QString escapeCellText(QString text) {
    const QStringView view = text;
    QString escaped;
    qsizetype copied = 0;
    for (qsizetype index = 0; index < view.size(); ++index) {
        const EscapeEntity* entity = writtenEntity(view[index]);
        if (!entity) continue;
        if (copied == 0) escaped.reserve(view.size() + 16);
        escaped.append(view.sliced(copied, index - copied)).append(u'&').append(entity->name).append(u';');
        copied = index + 1;
    }
    // Most texts need no entity: they are given back as they came.
    if (copied == 0) return text;
    return escaped.append(view.sliced(copied));
}

QColor parseCellColor(const QString& text) {
    // The sixteen standard colours of the earlier platform, by the names its cell texts use.
    static const QHash<QString, QRgb> platformNames = {
        {"clblack", 0x000000},  {"clmaroon", 0x800000}, {"clgreen", 0x008000},   {"clolive", 0x808000},
        {"clnavy", 0x000080},   {"clpurple", 0x800080}, {"clteal", 0x008080},    {"clgray", 0x808080},
        {"clgrey", 0x808080},   {"clsilver", 0xC0C0C0}, {"clred", 0xFF0000},     {"cllime", 0x00FF00},
        {"clyellow", 0xFFFF00}, {"clblue", 0x0000FF},   {"clfuchsia", 0xFF00FF}, {"claqua", 0x00FFFF},
        {"clwhite", 0xFFFFFF},
    };
    const QString value = text.trimmed();
    if (value.isEmpty()) return {};
    // Six hex digits, with or without '#', are tried first; a six-letter text that is not hex
    // falls through to the names.
    const QString hex = value.startsWith(u'#') ? value.mid(1) : value;
    if (hex.size() == 6) {
        bool ok = false;
        const uint rgb = hex.toUInt(&ok, 16);
        if (ok) return QColor::fromRgb(rgb);
    }
    // Platform names match the whole trimmed text in lower case, so "clGray" and "CLGRAY" both
    // match; a '#' before one makes it unreadable.
    const auto known = platformNames.constFind(value.toLower());
    if (known != platformNames.constEnd()) return QColor::fromRgb(*known);
    // Any other '#' text, such as "#FFF", is refused here rather than passed to
    // QColor::fromString.
    if (value.startsWith(u'#')) return {};
    return QColor::fromString(value);
}
