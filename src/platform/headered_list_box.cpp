/*
 * A list box with an optional rich-text caption above it: the caption label is hidden while the
 * caption is empty, setItems replaces all items, and a click on an item is reported by its row
 * only when that item is enabled.
 */
#include "platform/headered_list_box.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

HeaderedListBox::HeaderedListBox(QWidget* parent)
    : QWidget(parent), m_header(new QLabel(this)), m_list(new QListWidget(this)) {
    m_header->setTextFormat(Qt::RichText);
    m_header->setWordWrap(true);
    m_header->hide();
    m_list->setWordWrap(true);
    // No selection is kept, so a click acts only through the itemClicked signal.
    m_list->setSelectionMode(QAbstractItemView::NoSelection);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_header);
    layout->addWidget(m_list, 1);

    connect(m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // Clicks on disabled items are dropped; the row reported is the item's position in the
        // list.
        if (item->flags().testFlag(Qt::ItemIsEnabled)) Q_EMIT itemClicked(m_list->row(item));
    });
}

void HeaderedListBox::setHeaderCaption(const QString& caption) {
    m_headerCaption = caption;
    m_header->setText(caption);
    m_header->setVisible(!caption.isEmpty());
}

void HeaderedListBox::setItems(const QStringList& captions) {
    m_list->clear();
    m_list->addItems(captions);
}
