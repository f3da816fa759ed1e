/*
 * Shows list items written in the grid cells' markup and keeps a separate value for each item. The
 * constructor installs a delegate that paints every item. The style draws the item's background
 * and selection with the text emptied, and the parsed markup is then drawn over it. sizeHint()
 * measures the same parsed runs. Each item's value sits in a data role of its own beside its
 * display text, and itemValue(), selectedValue() and rowOfValue() all read that role.
 */
#include "platform/html_list_box.h"

#include "platform/grid_painting.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// One past Qt::UserRole, so the value is stored apart from the display text that the delegate
// parses.
constexpr int valueRole = Qt::UserRole + 1;

class HtmlItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // The style draws the background, selection and focus frame from a copy whose text is
        // cleared, so the raw markup never appears as plain text under the rendered runs.
        QStyleOptionViewItem background = option;
        initStyleOption(&background, index);
        background.text.clear();
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : nullptr;
        if (style) style->drawControl(QStyle::CE_ItemViewItem, &background, painter, widget);
        // The look handed to the painter is the item font and the palette's text colour, switched
        // to the highlighted-text colour on a selected row so the text reads on the selection.
        const CellLook look{option.font, option.palette.color(option.state & QStyle::State_Selected
                                                                  ? QPalette::HighlightedText
                                                                  : QPalette::Text)};
        // The markup is painted 2 pixels inside the item rectangle on each side.
        paintCellHtml(*painter, option.rect.adjusted(2, 2, -2, -2), m_cache.parsed(index.data().toString()),
                      look, m_pictures);
    }

    // Each line is as tall as its tallest run, and never less than one line of the item font. Its
    // width is the sum of its runs' advances. The item's size is the widest line by the sum of the
    // line heights, plus margins. For example, lines of 16 and 20 pixels high and 80 and 120 wide
    // give {130, 44}.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const CellHtml cell = m_cache.parsed(index.data().toString());
        int height = 0;
        int width = 0;
        for (const QList<CellTextRun>& line : cell.lines) {
            int lineHeight = QFontMetrics(option.font).height();
            int lineWidth = 0;
            for (const CellTextRun& run : line) {
                QFont font = option.font;
                font.setBold(run.bold);
                if (run.pointSize > 0) font.setPointSize(run.pointSize);
                const QFontMetrics metrics(font);
                lineHeight = std::max(lineHeight, metrics.height());
                lineWidth += metrics.horizontalAdvance(run.text);
            }
            height += lineHeight;
            width = std::max(width, lineWidth);
        }
        // The 10 and 8 pixels of margin leave room for the 2-pixel inset that paint() uses on
        // every side.
        return {width + 10, height + 8};
    }

private:
    // mutable because the const paint() and sizeHint() both call parsed() on it.
    mutable CellHtmlCache m_cache;
    GridPictures m_pictures;
};

} // namespace

HtmlListBox::HtmlListBox(QWidget* parent) : QListWidget(parent) {
    setItemDelegate(new HtmlItemDelegate(this));
    // With single selection, the first selected item that selectedValue() reads is the only one.
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void HtmlListBox::addHtmlItem(const QString& html, const QString& value) {
    auto* item = new QListWidgetItem(html, this);
    item->setData(valueRole, value);
}

// item() returns null for a row outside 0..count()-1, which yields the empty text.
QString HtmlListBox::itemValue(int row) const {
    const QListWidgetItem* entry = item(row);
    return entry ? entry->data(valueRole).toString() : QString();
}

QString HtmlListBox::selectedValue() const {
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->data(valueRole).toString();
}

// A linear scan; when several items hold the same value, the lowest row wins.
int HtmlListBox::rowOfValue(const QString& value) const {
    for (int row = 0; row < count(); ++row)
        if (itemValue(row) == value) return row;
    return -1;
}
