/*
 * Backs a combo box with a table model shown in a tree view with a header, so each item has
 * several columns. The box forwards column, alignment and row calls to the model, and column
 * visibility and width to the view. setColumns() must come before any rows, since it resets the
 * model and every added row is cut to the header count. The closed box shows column 0.
 */
#include "platform/multi_column_combo.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QTreeView>

// The items' texts by row and column, with the columns' headers and alignments: a plain table, where
// one item object per cell made long lists slow to fill.
class MultiColumnComboModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // A reset, not row removals, because headers, alignments and rows all change together; every
    // column's alignment starts at left.
    void setColumns(const QStringList& headers) {
        beginResetModel();
        m_headers = headers;
        m_alignments = QList<Qt::Alignment>(headers.size(), Qt::AlignLeft);
        m_rows.clear();
        endResetModel();
    }
    const QStringList& headers() const { return m_headers; }

    // value() returns left for a column outside the list, so data() and headerData() need no range
    // check here.
    Qt::Alignment alignment(int column) const { return m_alignments.value(column, Qt::AlignLeft); }
    void setAlignment(int column, Qt::Alignment alignment) {
        // A column out of range is ignored, and nothing is emitted.
        if (column < 0 || column >= m_alignments.size()) return;
        m_alignments[column] = alignment;
        // Both the header section and the column's cells report the change, so the view repaints
        // the alignment everywhere; with no rows there are no cells to report.
        Q_EMIT headerDataChanged(Qt::Horizontal, column, column);
        if (!m_rows.isEmpty()) Q_EMIT dataChanged(index(0, column), index(rowCount() - 1, column));
    }

    void addRows(const QList<QStringList>& rows) {
        if (rows.isEmpty()) return;
        // Rows are announced after the current last row: with 5 rows present and 3 added, rows 5
        // to 7 are announced before they are stored.
        beginInsertRows({}, rowCount(), rowCount() + int(rows.size()) - 1);
        for (const QStringList& texts : rows)
            m_rows.append(texts.mid(0, m_headers.size()));
        endInsertRows();
    }
    // value() on both lists gives an empty text for any row or column out of range.
    QString text(int row, int column) const { return m_rows.value(row).value(column); }

    int rowCount(const QModelIndex& parent = {}) const override {
        // Only the invisible root has children: a flat table with nothing below its rows.
        return parent.isValid() ? 0 : int(m_rows.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(m_headers.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        if (role == Qt::DisplayRole || role == Qt::EditRole) return text(index.row(), index.column());
        if (role == Qt::TextAlignmentRole) return int(alignment(index.column()));
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || section < 0 || section >= m_headers.size()) return {};
        if (role == Qt::DisplayRole) return m_headers[section];
        if (role == Qt::TextAlignmentRole) return int(alignment(section));
        return {};
    }
    // Items can be selected but not edited.
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

private:
    QStringList m_headers;
    QList<Qt::Alignment> m_alignments;
    QList<QStringList> m_rows;
};

MultiColumnComboBox::MultiColumnComboBox(QWidget* parent)
    : QComboBox(parent), m_model(new MultiColumnComboModel(this)), m_view(new QTreeView(this)) {
    m_view->setRootIsDecorated(false);
    m_view->setItemsExpandable(false);
    m_view->setAllColumnsShowFocus(true);
    // Column widths stay as setColumnWidth() sets them, instead of the last column stretching to
    // fill the view.
    m_view->header()->setStretchLastSection(false);
    // The view before the model: setModel() would otherwise hand the model to the default list view.
    setView(m_view);
    setModel(m_model);
}

void MultiColumnComboBox::setColumns(const QStringList& headers) {
    m_model->setColumns(headers);
    // Points the closed box at column 0 of the newly reset model.
    setModelColumn(0);
}

QStringList MultiColumnComboBox::columnHeaders() const {
    return m_model->headers();
}

void MultiColumnComboBox::setColumnWidth(int column, int width) {
    // A width of 0 hides the column. A negative width only shows the column again and keeps its
    // earlier width.
    m_view->setColumnHidden(column, width == 0);
    if (width > 0) m_view->setColumnWidth(column, width);
}

bool MultiColumnComboBox::isColumnHidden(int column) const {
    return m_view->isColumnHidden(column);
}

void MultiColumnComboBox::setColumnAlignment(int column, Qt::Alignment alignment) {
    m_model->setAlignment(column, alignment);
}

Qt::Alignment MultiColumnComboBox::columnAlignment(int column) const {
    return m_model->alignment(column);
}

void MultiColumnComboBox::addRows(const QList<QStringList>& rows) {
    m_model->addRows(rows);
}

QString MultiColumnComboBox::cellText(int row, int column) const {
    return m_model->text(row, column);
}
