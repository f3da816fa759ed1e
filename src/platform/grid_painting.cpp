/*
 * Lays out parsed cell markup (lines of styled text runs, with an optional icon or named picture
 * beside the first line) and paints it into grid cells and header sections. The same layOutCell()
 * serves both painting and cellHtmlWidth(), so the widths measured for columns match what is
 * drawn. CharAdvances and plainCellWidth() give a quicker width from per-character advances for
 * texts without markup. GridDelegate and GridHeader merge the model's looks, an optional row look
 * rule and the palette into a CellLook, then hand it to paintCellHtml() with markup parsed through
 * the shared CellHtmlCache.
 */
#include "platform/grid_painting.h"

#include "platform/grid_model.h"
#include "platform/picture_container.h"

#include <QFontMetrics>
#include <QPainter>

QImage GridPictures::pictureFor(const CellHtml& cell) const {
    // An icon index wins over a picture name; the first container that holds the name gives the
    // picture, and null containers are passed over.
    if (cell.iconIndex >= 0) return icons ? icons->icon(cell.iconIndex) : QImage();
    if (cell.pictureName.isEmpty()) return {};
    for (const PictureContainer* container : containers) {
        if (container && container->contains(cell.pictureName)) return container->picture(cell.pictureName);
    }
    return {};
}

namespace {

QFont runFont(const QFont& base, const CellTextRun& run) {
    QFont font = base;
    // Run attributes only add to the base font; only a point size above 0 replaces the base size.
    if (run.bold) font.setBold(true);
    if (run.italic) font.setItalic(true);
    if (run.underline) font.setUnderline(true);
    if (run.pointSize > 0) font.setPointSize(run.pointSize);
    return font;
}

struct LaidOutRun {
    const CellTextRun* run;
    QFont font;
    int width;
};

struct LaidOutLine {
    QList<LaidOutRun> runs;
    int width = 0;
    int textHeight = 0;
    int height = 0; // the text's, or the picture's when taller
    int ascent = 0;
};

LaidOutLine layOutLine(const QList<CellTextRun>& runs, const QFont& base, const QFontMetrics& baseMetrics) {
    LaidOutLine line;
    // Height and ascent start at the base font's, so a line without runs still has the height of
    // one line of text; each run can only raise them, and the width is the sum of the runs'
    // advances.
    line.textHeight = baseMetrics.height();
    line.ascent = baseMetrics.ascent();
    for (const CellTextRun& run : runs) {
        const QFont font = runFont(base, run);
        const QFontMetrics metrics(font);
        line.runs.append({&run, font, metrics.horizontalAdvance(run.text)});
        line.width += line.runs.last().width;
        line.textHeight = std::max(line.textHeight, metrics.height());
        line.ascent = std::max(line.ascent, metrics.ascent());
    }
    line.height = line.textHeight;
    return line;
}

int alignedLeft(const QRect& area, int width, Qt::Alignment alignment) {
    // Centring wins over right alignment. area.right() + 1 is the edge just past the area: with
    // left 3 and width 100, a right-aligned width of 40 starts at 63.
    if (alignment & Qt::AlignHCenter) return area.left() + (area.width() - width) / 2;
    if (alignment & Qt::AlignRight) return area.right() + 1 - width;
    return area.left();
}

} // namespace

namespace {

// A cell laid out for painting: its lines, with the picture beside the first one.
struct LaidOutCell {
    QList<LaidOutLine> lines;
    QImage picture;
    int pictureGap = 0;
    int totalHeight = 0;

    int width() const {
        int widest = 0;
        for (const LaidOutLine& line : lines)
            widest = std::max(widest, line.width);
        return widest;
    }
};

LaidOutCell layOutCell(const CellHtml& cell, const QFont& font, const GridPictures& pictures,
                       int areaHeight) {
    LaidOutCell laidOut;
    laidOut.picture = pictures.pictureFor(cell);
    QImage& picture = laidOut.picture;
    // A picture taller than the area is scaled down to fit; an area height of 0 or less leaves it
    // as it is.
    if (!picture.isNull() && picture.height() > areaHeight && areaHeight > 0)
        picture = picture.scaledToHeight(areaHeight, Qt::SmoothTransformation);

    // A cell showing only a picture has no line of text to reserve room for.
    const bool pictureOnly = !picture.isNull() && cell.lines.size() == 1 && cell.lines.first().isEmpty();
    QList<LaidOutLine>& lines = laidOut.lines;
    const QFontMetrics baseMetrics(font);
    for (const QList<CellTextRun>& runs : cell.lines) {
        // A picture-only cell gets an empty line of height 0, so the picture's own height sets the
        // cell's.
        lines.append(pictureOnly ? LaidOutLine{} : layOutLine(runs, font, baseMetrics));
        laidOut.totalHeight += lines.last().height;
    }
    if (lines.isEmpty()) { // a CellHtml built by hand may have no line
        lines.append(layOutLine({}, font, baseMetrics));
        laidOut.totalHeight = lines.last().height;
    }
    // The 2-pixel gap is only kept when text follows the picture on the first line.
    laidOut.pictureGap = lines.first().runs.isEmpty() ? 0 : 2;
    if (!picture.isNull()) {
        LaidOutLine& first = lines.first();
        first.width += picture.width() + laidOut.pictureGap;
        // The first line grows to the picture's height and the total grows by the difference: a
        // 16-pixel line beside a 20-pixel picture adds 4.
        laidOut.totalHeight += std::max(0, picture.height() - first.height);
        first.height = std::max(first.height, picture.height());
    }
    return laidOut;
}

constexpr int cellInsetX = 3;
constexpr int cellInsetY = 1;

// Draws the runs of a line from x. A line reaching past `right` is cut at the run that crosses it,
// which ends with "…" (the runs after it are dropped).
void drawRuns(QPainter& painter, const LaidOutLine& line, int x, int right, int baseline,
              const QColor& defaultColor) {
    const QString ellipsis(QChar(0x2026));
    // right + 1 is the first pixel past the area, as in alignedLeft().
    const bool cut = x + line.width > right + 1;
    for (const LaidOutRun& run : line.runs) {
        painter.setFont(run.font);
        painter.setPen(run.run->color.isValid() ? run.run->color : defaultColor);
        const QFontMetrics metrics(run.font);
        const bool last = &run == &line.runs.last();
        // A run other than the last needs room for itself and an ellipsis; the first run that
        // lacks it is elided to the remaining width, a bare ellipsis is drawn when nothing of it
        // fits, and the runs after it are not drawn.
        if (cut && x + run.width + (last ? 0 : metrics.horizontalAdvance(ellipsis)) > right + 1) {
            const QString shown = metrics.elidedText(last ? run.run->text : run.run->text + ellipsis,
                                                     Qt::ElideRight, right + 1 - x);
            painter.drawText(QPoint(x, baseline), shown.isEmpty() ? ellipsis : shown);
            return;
        }
        painter.drawText(QPoint(x, baseline), run.run->text);
        x += run.width;
    }
}

} // namespace

void paintCellHtml(QPainter& painter, const QRect& rect, const CellHtml& cell, const CellLook& look,
                   const GridPictures& pictures) {
    // The text keeps 3 pixels from the left and right edges and 1 from the top and bottom.
    const QRect area = rect.adjusted(cellInsetX, cellInsetY, -cellInsetX, -cellInsetY);
    // An alignment set in the markup wins over the cell's look.
    const Qt::Alignment alignment = cell.alignment ? cell.alignment : look.alignment;
    const LaidOutCell laidOut = layOutCell(cell, look.font, pictures, area.height());
    const QImage& picture = laidOut.picture;

    painter.save();
    // The clip keeps overflowing text and pictures out of neighbouring cells; save() and restore()
    // undo the clip, font and pen.
    painter.setClipRect(rect, Qt::IntersectClip);
    // The block of lines is centred vertically, but one taller than the area starts at its top.
    int top = area.top() + std::max(0, (area.height() - laidOut.totalHeight) / 2);
    for (qsizetype i = 0; i < laidOut.lines.size(); ++i) {
        const LaidOutLine& line = laidOut.lines[i];
        // A line too wide for the cell starts at its left whatever its alignment, so that its start
        // shows and its end is cut visibly.
        int x = line.width > area.width() ? area.left() : alignedLeft(area, line.width, alignment);
        if (i == 0 && !picture.isNull()) {
            painter.drawImage(QPoint(x, top + (line.height - picture.height()) / 2), picture);
            x += picture.width() + laidOut.pictureGap;
        }
        // The text is centred in the line's height, which a picture can raise: with top 5, line
        // height 20, text height 16 and ascent 12, the baseline is 5 + 2 + 12 = 19.
        const int baseline = top + (line.height - line.textHeight) / 2 + line.ascent;
        drawRuns(painter, line, x, area.right(), baseline, look.textColor);
        top += line.height;
    }
    painter.restore();
}

int cellHtmlWidth(const CellHtml& cell, const QFont& font, const GridPictures& pictures, int cellHeight) {
    // Taking off the vertical insets gives the same area height paintCellHtml() would use, so
    // pictures are scaled alike; the horizontal insets are added only when there is content, so an
    // empty cell measures 0.
    const int width = layOutCell(cell, font, pictures, cellHeight - 2 * cellInsetY).width();
    return width > 0 ? width + 2 * cellInsetX : 0;
}

// Index 0 holds the plain font's metrics and index 1 the bold font's; every entry of the small
// tables starts at -1.
CharAdvances::CharAdvances(const QFont& font)
    : m_metrics{QFontMetrics(font), QFontMetrics([&font] {
                    QFont bold = font;
                    bold.setBold(true);
                    return bold;
                }())} {
    for (auto& table : m_latin)
        table.fill(-1);
}

// Codes below the table's size are stored in that font's table; other codes go into that font's
// hash.
int CharAdvances::measure(char16_t code, int font) {
    const QChar character(code);
    if (code < m_latin[font].size())
        return m_latin[font][code] = m_metrics[font].horizontalAdvance(character);
    auto known = m_others[font].constFind(code);
    if (known == m_others[font].constEnd())
        known = m_others[font].insert(code, m_metrics[font].horizontalAdvance(character));
    return *known;
}

// Gives no width when a quick sum would not match the layout: markup ('<'), surrogate pairs, or an
// entity that is unknown or too long; the caller then lays the text out. '\r' is skipped, '\n'
// starts a new line, and the widest line gets the same insets as cellHtmlWidth().
std::optional<int> plainCellWidth(const QString& text, bool bold, CharAdvances& advances) {
    int widest = 0;
    int line = 0;
    const qsizetype size = text.size();
    const QChar* const characters = text.constData();
    for (qsizetype pos = 0; pos < size; ++pos) {
        QChar c = characters[pos];
        if (c == u'<' || c.isSurrogate()) return std::nullopt;
        if (c == u'&') {
            // Only the entities of escaped texts have a quick width; the parse bounds a name so.
            const qsizetype end = text.indexOf(u';', pos + 1);
            // The name between '&' and ';' may have at most 9 characters: "&amp;" has pos 0, end 4
            // and name "amp".
            if (end <= pos + 1 || end - pos > 10) return std::nullopt;
            const std::optional<QChar> escaped =
                escapedCharacter(QStringView(text).sliced(pos + 1, end - pos - 1));
            if (!escaped) return std::nullopt;
            c = *escaped;
            // The loop's increment then moves past the ';'.
            pos = end;
        } else if (c == u'\r') {
            continue;
        } else if (c == u'\n') {
            widest = std::max(widest, line);
            line = 0;
            continue;
        }
        line += advances.of(c, bold);
    }
    widest = std::max(widest, line);
    return widest > 0 ? widest + 2 * cellInsetX : 0;
}

CellHtml CellHtmlCache::parsed(const QString& text) {
    // A miss parses the text once and keeps a copy for later calls; the caller always gets its own
    // copy.
    if (const CellHtml* known = m_cache.object(text)) return *known;
    const CellHtml cell = parseCellHtml(text);
    m_cache.insert(text, new CellHtml(cell));
    return cell;
}

GridDelegate::GridDelegate(const GridModel& model, const GridPictures& pictures, CellHtmlCache& cache,
                           const RowLookRule& rowLook, QObject* parent)
    : QStyledItemDelegate(parent), m_model(model), m_pictures(pictures), m_cache(cache), m_rowLook(rowLook) {}

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    const int col = index.column();
    const int row = m_model.gridRow(index);
    // Cells in fixed rows or columns are painted as titles and never as selected.
    const bool fixed = row < m_model.fixedRows() || col < m_model.fixedColumns();
    const bool selected = !fixed && (option.state & QStyle::State_Selected);
    const QPalette::ColorGroup group =
        (option.state & QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
    const CellHtml cell = m_cache.parsed(m_model.cell(col, row));
    std::optional<RowLook> rowLook = !fixed && m_rowLook ? m_rowLook(row) : std::nullopt;
    // A row look applies only to non-fixed cells, and only to its listed columns when it lists
    // any.
    if (rowLook && !rowLook->columns.isEmpty() && !rowLook->columns.contains(col)) rowLook.reset();

    // A background from the markup wins over the model's, and the row look's wins over both;
    // without any, fixed cells get the button colour, selected cells the highlight, and others
    // nothing.
    QColor background = cell.background.isValid() ? cell.background : m_model.cellBackground(col, row);
    if (rowLook && rowLook->background.isValid()) background = rowLook->background;
    if (background.isValid())
        painter->fillRect(option.rect, background);
    else if (fixed)
        painter->fillRect(option.rect, option.palette.brush(group, QPalette::Button));
    else if (selected)
        painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));

    CellLook look;
    look.font = option.font;
    look.font.setBold(m_model.cellBold(col, row));
    look.textColor = option.palette.color(group, fixed      ? QPalette::ButtonText
                                                 : selected ? QPalette::HighlightedText
                                                            : QPalette::Text);
    const Qt::Alignment cellAlignment = m_model.cellAlignment(col, row);
    look.alignment = cellAlignment ? cellAlignment : m_model.columnAlignment(col);
    if (!look.alignment) look.alignment = Qt::AlignLeft;
    // The row look replaces the bold state, the text colour unless selected, and the alignment:
    // right for its listed columns and left for all others, whatever the cell or column says.
    if (rowLook) {
        look.font.setBold(rowLook->bold);
        if (rowLook->textColor.isValid() && !selected) look.textColor = rowLook->textColor;
        look.alignment = rowLook->rightAlignedColumns.contains(col) ? Qt::AlignRight : Qt::AlignLeft;
    }
    paintCellHtml(*painter, option.rect, cell, look, m_pictures);
    // The node button is drawn over the cell text in column 0 of non-fixed node rows.
    if (col == 0 && !fixed && m_model.nodeLevel(row) >= 0)
        paintNodeButton(*painter, option.rect, m_model.isNodeCollapsed(row), look.textColor);
}

void paintNodeButton(QPainter& painter, const QRect& cellRect, bool collapsed, const QColor& color) {
    constexpr int size = 9;
    // A 9-pixel box, centred within the first 20 pixels of the cell (or its whole width when
    // narrower) and on its vertical centre; it shows a minus, with the vertical bar added when
    // collapsed.
    const QRect box(cellRect.left() + (std::min(cellRect.width(), 20) - size) / 2,
                    cellRect.center().y() - size / 2, size, size);
    painter.save();
    painter.setPen(color);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box);
    const int middle = box.top() + size / 2;
    painter.drawLine(box.left() + 2, middle, box.right() - 2, middle);
    if (collapsed)
        painter.drawLine(box.left() + size / 2, box.top() + 2, box.left() + size / 2, box.bottom() - 2);
    painter.restore();
}

GridHeader::GridHeader(const GridModel& model, const GridPictures& pictures, CellHtmlCache& cache,
                       QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent), m_model(model), m_pictures(pictures), m_cache(cache) {}

GridHeader::MeasuredTitles GridHeader::titlesToMeasure() const {
    // Everything the header's size hint depends on: font, style, sort indicator and the shown
    // titles.
    MeasuredTitles titles{font(), style(), isSortIndicatorShown(), sortIndicatorSection(), {}, {}};
    for (int section = 0; section < count(); ++section) {
        if (isSectionHidden(section)) continue;
        titles.shown.append(section);
        titles.titles.append(m_model.headerData(section, Qt::Horizontal, Qt::DisplayRole).toString());
    }
    return titles;
}

QSize GridHeader::sizeHint() const {
    MeasuredTitles titles = titlesToMeasure();
    // QHeaderView's size hint is only asked again when this snapshot differs from the one last
    // measured.
    if (!m_measuredSize.isValid() || !(titles == m_measuredTitles)) {
        m_measuredSize = QHeaderView::sizeHint();
        m_measuredTitles = std::move(titles);
    }
    return m_measuredSize;
}

void GridHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    if (!rect.isValid()) return;
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = rect;
    option.section = logicalIndex;
    if (isEnabled()) option.state |= QStyle::State_Enabled;
    if (window()->isActiveWindow()) option.state |= QStyle::State_Active;
    const bool sorted = isSortIndicatorShown() && sortIndicatorSection() == logicalIndex;
    if (sorted) {
        // The same mapping as Qt's own header: an ascending sort shows the "down" indicator.
        option.sortIndicator = sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortDown
                                                                          : QStyleOptionHeader::SortUp;
    }
    painter->save();
    style()->drawControl(QStyle::CE_Header, &option, painter, this);
    painter->restore();

    // With a sort indicator, the markup goes into the style's label rectangle so that it does not
    // cover the indicator.
    const QRect content = sorted ? style()->subElementRect(QStyle::SE_HeaderLabel, &option, this) : rect;
    CellLook look;
    look.font = font();
    look.font.setBold(m_model.cellBold(logicalIndex, 0));
    look.textColor = palette().color(QPalette::ButtonText);
    const Qt::Alignment cellAlignment = m_model.cellAlignment(logicalIndex, 0);
    look.alignment = cellAlignment ? cellAlignment : m_model.columnAlignment(logicalIndex);
    if (!look.alignment) look.alignment = Qt::AlignLeft;
    const CellHtml cell = m_cache.parsed(m_model.cell(logicalIndex, 0));
    const QColor background =
        cell.background.isValid() ? cell.background : m_model.cellBackground(logicalIndex, 0);
    // The background is inset by 1 pixel, so the edges of the frame drawn by the style stay
    // visible.
    if (background.isValid()) painter->fillRect(rect.adjusted(1, 1, -1, -1), background);
    paintCellHtml(*painter, content, cell, look, m_pictures);
}
