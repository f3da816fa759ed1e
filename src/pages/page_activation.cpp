#include "pages/page_activation.h"

#include "mainwindow/main_window.h"
#include "pages/print_menu.h"
#include "platform/settings_file.h"

#include <QFrame>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>

namespace {

// The inner page control of each page, by page index; the files page has none.
QTabWidget* innerPageControl(int pageIndex) {
    const TForm1& f = *Form1;
    QTabWidget* const tabs[] = {
        nullptr,      f.pageTableauDeBordTabs, f.TabsEmployeurs, f.TabsContrats,    f.TabsFrais, f.TabsSS,
        f.TabsConges, f.TabsFiscalite,         f.TabsPE,         f.pageManagerTabs, f.TabsDV,
    };
    return pageIndex >= 0 && pageIndex < int(std::size(tabs)) ? tabs[pageIndex] : nullptr;
}

} // namespace

void activeOnglet(QWidget* page) {
    QTabWidget* pages = Form1->pageControl;
    const int index = pages->indexOf(page);
    if (index < 0) return;

    // The first activation shows its page even when the page control already stands on it, so that
    // the page shown at start is filled.
    const bool becomesVisible = pages->currentWidget() != page || Form1->activatedPage != page;
    pages->setCurrentWidget(page);
    if (becomesVisible) {
        Form1->activatedPage = page;
        if (index < int(Form1->pageShowHandlers.size()) && Form1->pageShowHandlers[index])
            Form1->pageShowHandlers[index]();
    }

    Form1->bttnImpressions->setVisible(index != 0);
    if (QTabWidget* tabs = innerPageControl(index)) tabs->setCurrentIndex(0);
    construitMenuImpressions(page);

    if (Form1->fichierPreferences->readBool(QStringLiteral("MENU"), QStringLiteral("AutoHide"), false)) {
        Form1->pnlTB->hide();
        const QSignalBlocker blocker(Form1->bttnShowHideMenu);
        Form1->bttnShowHideMenu->setChecked(false);
    }
}
