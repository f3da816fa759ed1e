#pragma once

#include <QList>
#include <QString>

class QAction;
class QWidget;

// One report option of a page's print menu: a check item and the settings key of its tick.
struct PrintMenuOption {
    QString caption;
    QString key;
    bool enabled = true;
};

// The report options of a page and the settings section that holds their ticks.
struct PrintMenuOptions {
    QString section;
    QList<PrintMenuOption> options;
};

// Index of the staff and events page, whose print menu the page activation leaves as it is.
constexpr int staffPageIndex = 9;
// Index of the unemployment-insurance page, whose options follow the mode of its combo cbAssedic.
constexpr int poleEmploiPageIndex = 8;

// The report options of the page of that index (0 files ... 10 neighbouring rights). On page 8 the
// mode (0 "Actualisation mensuelle", 1 "Analyses, bilans et taux", 2 "Simulation personnalisée")
// chooses them; any other mode gives two options without caption, section or key. The files page,
// the staff page and unknown indices have none.
PrintMenuOptions printMenuOptions(int pageIndex, int poleEmploiMode);

// The item index of the unemployment-insurance page's mode combo cbAssedic; -1 without a choice.
int poleEmploiMode();

// Empties Form1->aspmImpressions and fills it for the page of that index: "Exporter", a separator,
// the page's options as check items (each ticked from its settings key, default ticked), a
// separator and "Exports multiples...". Page 8 takes its options from the current mode.
void buildPrintMenu(int pageIndex);

// Rebuilds the print menu for a page of Form1->pageControl as the page activation does; the staff
// page's menu is left as it is, and so is the menu for a widget that is not one of the pages.
void construitMenuImpressions(QWidget* page);

// Writes the tick of a check item of the print menu, as a boolean, under the settings section and
// key it was read from; does nothing for any other item.
void storePrintMenuOption(const QAction* item);
