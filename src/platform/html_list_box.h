#pragma once

#include <QListWidget>
#include <QString>

// A list whose items are texts in the grid cells' HTML-like language, rendered as the grid renders
// them (<FONT color size>, <B>, <BR>, hidden <Z>…</Z>). Each item also holds a value of its own, given
// back exactly as set, so that no command needs to read it out of the markup.
class HtmlListBox : public QListWidget {
    Q_OBJECT
public:
    explicit HtmlListBox(QWidget* parent = nullptr);

    // Appends an item showing `html` and holding `value`.
    void addHtmlItem(const QString& html, const QString& value);
    // The value of the item at `row`; the empty text for a row outside the list.
    QString itemValue(int row) const;
    // The value of the selected item; the empty text when none is selected.
    QString selectedValue() const;
    // The row of the item holding `value`; -1 when none does.
    int rowOfValue(const QString& value) const;
};
