#pragma once

#include <QComboBox>
#include <QString>
#include <QStringList>

class MultiColumnComboModel;
class QTreeView;

// A drop-down list whose items have several columns, shown under a header row in the open list. The
// closed box shows the chosen item's text of one column, or the placeholder text while none is chosen.
class MultiColumnComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit MultiColumnComboBox(QWidget* parent = nullptr);

    // Removes every item and sets the columns to these headers.
    void setColumns(const QStringList& headers);
    QStringList columnHeaders() const;
    // A width of 0 hides the column in the open list.
    void setColumnWidth(int column, int width);
    bool isColumnHidden(int column) const;
    void setColumnAlignment(int column, Qt::Alignment alignment);
    Qt::Alignment columnAlignment(int column) const;

    // Adds items at the end, each made of one text per column (missing texts are empty, extra ones
    // dropped). A long list is added in one go: the box and its list update once.
    void addRows(const QList<QStringList>& rows);
    // The text of a column of item `row`; empty outside the items.
    QString cellText(int row, int column) const;

private:
    MultiColumnComboModel* m_model;
    QTreeView* m_view;
};
