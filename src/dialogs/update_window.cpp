/*
 * Builds the modal update offer: a bold heading, the offered and installed versions, the release
 * notes in a read-only box when there are any, and two buttons. Every label is set as plain text,
 * so nothing in the offer is read as markup. "Télécharger" passes the offer's download address to
 * a replaceable opener and then accepts the dialog; "Plus tard" rejects it.
 */
#include "dialogs/update_window.h"

#include "store/system_helpers.h"

#include <QDesktopServices>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The texts come from a downloaded file: they are shown as they stand, never as rich text.
QLabel* plainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

// m_openUrl starts as the desktop's URL handler; setUrlOpener can replace it, for example with a
// function that only records the address.
UpdateWindow::UpdateWindow(const UpdateOffer& offer, QWidget* parent)
    : QDialog(parent), m_offer(offer), m_openUrl([](const QUrl& url) { QDesktopServices::openUrl(url); }) {
    setWindowTitle(QStringLiteral("Mise à jour de Velmora"));
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    QLabel* heading = plainLabel(QStringLiteral("Une nouvelle version de Velmora est disponible"), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);
    layout->addWidget(plainLabel(QStringLiteral("Nouvelle version : ") + offer.version, this));
    layout->addWidget(plainLabel(QStringLiteral("Version installée : ") + versionLogiciel(), this));

    // Empty notes add no notes box at all, so no widget named "notes" exists in that case.
    if (!offer.notes.isEmpty()) {
        auto* notes = new QPlainTextEdit(offer.notes, this);
        notes->setReadOnly(true);
        notes->setObjectName(QStringLiteral("notes"));
        layout->addWidget(notes);
    }

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_download = new QPushButton(QStringLiteral("Télécharger"), this);
    m_download->setDefault(true);
    m_later = new QPushButton(QStringLiteral("Plus tard"), this);
    buttons->addWidget(m_download);
    buttons->addWidget(m_later);
    layout->addLayout(buttons);

    // The opener is tested first because setUrlOpener can store an empty function; the dialog is
    // accepted whether or not anything was opened.
    connect(m_download, &QPushButton::clicked, this, [this] {
        if (m_openUrl) m_openUrl(m_offer.downloadUrl);
        accept();
    });
    connect(m_later, &QPushButton::clicked, this, &QDialog::reject);
}
