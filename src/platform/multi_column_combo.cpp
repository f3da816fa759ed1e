#include "platform/multi_column_combo.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTreeView>

MultiColumnComboBox::MultiColumnComboBox(QWidget* parent)
    : QComboBox(parent), m_model(new QStandardItemModel(this)), m_view(new QTreeView(this)) {
    m_view->setRootIsDecorated(false);
    m_view->setItemsExpandable(false);
    m_view->setAllColumnsShowFocus(true);
    m_view->header()->setStretchLastSection(false);
    // The view before the model: setModel() would otherwise hand the model to the default list view.
    setView(m_view);
    setModel(m_model);
}

void MultiColumnComboBox::setColumns(const QStringList& headers) {
    m_model->clear();
    m_model->setHorizontalHeaderLabels(headers);
    setModelColumn(0);
}

QStringList MultiColumnComboBox::columnHeaders() const {
    QStringList headers;
    for (int column = 0; column < m_model->columnCount(); ++column)
        headers.append(m_model->headerData(column, Qt::Horizontal).toString());
    return headers;
}

void MultiColumnComboBox::setColumnWidth(int column, int width) {
    m_view->setColumnHidden(column, width == 0);
    if (width > 0) m_view->setColumnWidth(column, width);
}

bool MultiColumnComboBox::isColumnHidden(int column) const {
    return m_view->isColumnHidden(column);
}

void MultiColumnComboBox::setColumnAlignment(int column, Qt::Alignment alignment) {
    m_model->setHeaderData(column, Qt::Horizontal, static_cast<int>(alignment), Qt::TextAlignmentRole);
    for (int row = 0; row < m_model->rowCount(); ++row)
        if (QStandardItem* item = m_model->item(row, column)) item->setTextAlignment(alignment);
}

Qt::Alignment MultiColumnComboBox::columnAlignment(int column) const {
    const QVariant alignment = m_model->headerData(column, Qt::Horizontal, Qt::TextAlignmentRole);
    return alignment.isValid() ? Qt::Alignment(alignment.toInt()) : Qt::Alignment(Qt::AlignLeft);
}

void MultiColumnComboBox::addRow(const QStringList& texts) {
    QList<QStandardItem*> row;
    for (int column = 0; column < m_model->columnCount(); ++column) {
        auto* item = new QStandardItem(texts.value(column));
        item->setEditable(false);
        item->setTextAlignment(columnAlignment(column));
        row.append(item);
    }
    m_model->appendRow(row);
}

QString MultiColumnComboBox::cellText(int row, int column) const {
    const QStandardItem* item = m_model->item(row, column);
    return item ? item->text() : QString();
}
