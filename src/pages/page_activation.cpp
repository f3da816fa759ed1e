#include "pages/page_activation.h"

#include "mainwindow/tform1.h"
#include "pages/print_menu.h"
#include "platform/settings_file.h"

#include <QFrame>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>

namespace {

// The inner page control of each page, by page index; the files page has none.
const char* const innerPageControls[] = {
    nullptr,      "pageTableauDeBordTabs", "TabsEmployeurs", "TabsContrats",    "TabsFrais", "TabsSS",
    "TabsConges", "TabsFiscalite",         "TabsPE",         "pageManagerTabs", "TabsDV",
};

QTabWidget* innerPageControl(QWidget* page, int pageIndex) {
    if (pageIndex < 0 || pageIndex >= int(std::size(innerPageControls)) || !innerPageControls[pageIndex])
        return nullptr;
    // The pages' controls are built apart from the page control: they are found by name.
    return page->findChild<QTabWidget*>(QString::fromLatin1(innerPageControls[pageIndex]));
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
    if (QTabWidget* tabs = innerPageControl(page, index)) tabs->setCurrentIndex(0);
    if (index != staffPageIndex) buildPrintMenu(index);

    if (Form1->fichierPreferences->readBool(QStringLiteral("MENU"), QStringLiteral("AutoHide"), false)) {
        Form1->pnlTB->hide();
        const QSignalBlocker blocker(Form1->bttnShowHideMenu);
        Form1->bttnShowHideMenu->setChecked(false);
    }
}
