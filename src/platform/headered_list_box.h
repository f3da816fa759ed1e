#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;
class QListWidget;

// A list of clickable items under a header caption (HTML, rendered, read back exactly as set). Items
// are reached through list(): hide, disable or re-caption them there.
class HeaderedListBox : public QWidget {
    Q_OBJECT
public:
    explicit HeaderedListBox(QWidget* parent = nullptr);

    QString headerCaption() const { return m_headerCaption; }
    // The header shows only while its caption is not empty.
    void setHeaderCaption(const QString& caption);

    // Replaces the items by these captions.
    void setItems(const QStringList& captions);
    QListWidget* list() const { return m_list; }

Q_SIGNALS:
    // The user clicked an enabled item.
    void itemClicked(int index);

private:
    QLabel* m_header;
    QListWidget* m_list;
    QString m_headerCaption;
};
