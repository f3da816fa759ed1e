#pragma once

#include "pages/batch_documents.h"
#include "platform/settings_snapshot.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <functional>

class QWidget;

// What a batch run changes behind the user: the choices (mode, period, filters) of the pages its
// steps bring into their documents' modes, and the settings the pages' handlers store meanwhile.
// Taken before the run, given back after it, whether the run went through or stopped.
class PagesAsLeft {
public:
    // Takes the settings and the choices of every page a step may prepare.
    PagesAsLeft();

    // A step is about to bring its page into its document's mode.
    void preparing(BatchStep step);
    // Puts the settings back, then each prepared page's choices, filling the page again from them,
    // and shows `page` (the user's) as its activation does. Never throws: a handler that fails is
    // told and the others still run.
    void giveBack(QWidget* page) noexcept;

private:
    struct Control {
        QPointer<QWidget> widget;
        QString text;
        int index = -1;
        bool checked = false;
    };
    // In the order of PageGroup (batch_export_restore.cpp).
    struct PageChoices {
        QList<Control> controls;
        // Fills the page again from its choices.
        std::function<void()> refill;
        bool prepared = false;
    };

    PageChoices* choicesOf(BatchStep step);

    SettingsSnapshot m_settings;
    QList<PageChoices> m_pages;
};
