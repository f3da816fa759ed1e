#pragma once

#include "platform/grid_cell_html.h"

#include <QCache>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QList>
#include <QStyledItemDelegate>
#include <array>
#include <functional>
#include <optional>

class GridModel;
class ImageList;
class PictureContainer;

// Where a grid finds the pictures its cells name: named pictures in its containers (first match
// wins), "idx:N" icons in its image list.
struct GridPictures {
    QList<const PictureContainer*> containers;
    const ImageList* icons = nullptr;

    // The picture a cell shows; a null image when it names none or an unknown one.
    QImage pictureFor(const CellHtml& cell) const;
};

// How a cell is painted where its markup says nothing.
struct CellLook {
    QFont font;
    QColor textColor;
    Qt::Alignment alignment = Qt::AlignLeft; // horizontal
};

// How every cell of a data row is painted, whatever its own settings: asked at paint time from the
// row's texts, so that it follows the rows when they are sorted.
struct RowLook {
    bool bold = false;
    QColor textColor;  // invalid: the cell's own
    QColor background; // invalid: the cell's own
    QList<int> rightAlignedColumns;
    // The columns the look applies to; empty: the whole row. Other cells keep their own look.
    QList<int> columns;
};
// The look of a grid row (grid row numbers, header included), or nothing for the cells' own look.
using RowLookRule = std::function<std::optional<RowLook>(int row)>;

// Paints a parsed cell (picture first, then its lines of text) inside `rect`, clipped to it. A line
// too wide for the cell is drawn from the cell's left and ends with "…".
void paintCellHtml(QPainter& painter, const QRect& rect, const CellHtml& cell, const CellLook& look,
                   const GridPictures& pictures);

// The width a cell needs to show whole when painted in `font` in a cell of that height, its insets
// included; 0 for a cell that shows nothing.
int cellHtmlWidth(const CellHtml& cell, const QFont& font, const GridPictures& pictures, int cellHeight);

// Advances of single characters in a font and in its bold form, each asked of the font once.
class CharAdvances {
public:
    explicit CharAdvances(const QFont& font);
    // Asked for every character of a long column: the Latin table is read inline.
    int of(QChar character, bool bold) {
        const char16_t code = character.unicode();
        const int font = bold ? 1 : 0;
        if (code < m_latin[font].size() && m_latin[font][code] >= 0) return m_latin[font][code];
        return measure(code, font);
    }

private:
    int measure(char16_t code, int font);

    std::array<QFontMetrics, 2> m_metrics;
    std::array<std::array<int, 0x250>, 2> m_latin; // -1 until asked
    std::array<QHash<char16_t, int>, 2> m_others;
};

// A quick width for a cell of plain text (no markup; entities only as escapeCellText writes them), to
// pick the widest cells of a long column before measuring those whole: its widest line's character
// advances, with the insets cellHtmlWidth adds. Close to cellHtmlWidth, kerning aside. Nothing for a
// text with markup or another entity: only cellHtmlWidth measures those.
std::optional<int> plainCellWidth(const QString& text, bool bold, CharAdvances& advances);

// The fold button of a node row in its first cell: "+" when folded, "-" when open.
void paintNodeButton(QPainter& painter, const QRect& cellRect, bool collapsed, const QColor& color);

// Parses cell texts once and keeps the results of the texts seen last.
class CellHtmlCache {
public:
    CellHtml parsed(const QString& text);

private:
    QCache<QString, CellHtml> m_cache{4096};
};

// Paints the grid's data cells: fixed cells as titles, selected rows highlighted, cell markup rendered.
class GridDelegate : public QStyledItemDelegate {
public:
    GridDelegate(const GridModel& model, const GridPictures& pictures, CellHtmlCache& cache,
                 const RowLookRule& rowLook, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    const GridModel& m_model;
    const GridPictures& m_pictures;
    CellHtmlCache& m_cache;
    const RowLookRule& m_rowLook;
};

// The horizontal header showing grid row 0 with its markup rendered and the sort indicator.
class GridHeader : public QHeaderView {
public:
    GridHeader(const GridModel& model, const GridPictures& pictures, CellHtmlCache& cache, QWidget* parent);

    // Qt drops its measure of the titles at each model reset, that is at each fill; the size only
    // depends on the titles shown, the font and the style, so it is measured again only when they change.
    QSize sizeHint() const override;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    // What the measure of the titles depends on.
    struct MeasuredTitles {
        QFont font;
        const QStyle* style = nullptr;
        bool sortShown = false;
        int sortSection = -1;
        QList<int> shown;
        QStringList titles;
        bool operator==(const MeasuredTitles&) const = default;
    };
    MeasuredTitles titlesToMeasure() const;

    const GridModel& m_model;
    const GridPictures& m_pictures;
    CellHtmlCache& m_cache;
    mutable MeasuredTitles m_measuredTitles;
    mutable QSize m_measuredSize;
};
