#pragma once

#include "platform/update_check.h"

#include <QDialog>
#include <QUrl>
#include <functional>

class QPushButton;

// The window that offers a newer version at start: its version, its notes, and the buttons
// "Télécharger" (opens the download address on the desktop, then closes accepted) and "Plus tard"
// (closes rejected).
class UpdateWindow : public QDialog {
    Q_OBJECT
public:
    using UrlOpener = std::function<void(const QUrl&)>;

    explicit UpdateWindow(const UpdateOffer& offer, QWidget* parent = nullptr);

    // Replaces how "Télécharger" opens the download address (the desktop's browser by default).
    void setUrlOpener(UrlOpener opener) { m_openUrl = std::move(opener); }

    QPushButton* downloadButton() const { return m_download; }
    QPushButton* laterButton() const { return m_later; }

private:
    UpdateOffer m_offer;
    UrlOpener m_openUrl;
    QPushButton* m_download = nullptr;
    QPushButton* m_later = nullptr;
};
