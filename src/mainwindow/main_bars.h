#pragma once

#include <array>
#include <functional>

class QAction;
class QFrame;
class QMainWindow;
class QMenu;
class QTabWidget;
class QToolButton;
class QWidget;
class StickyMenu;
class TaggedToolButton;

// The main window's two bars around its page control: the top bar (files, show/hide, add and print
// buttons on the left; calculator, preferences and information on the right) and the navigation bar
// with one button per page; with the print menu and the contracts page's template menu.
struct MainBars {
    QFrame* pnlTop = nullptr;
    QToolButton* bttnFichiers = nullptr;
    // Pressed (checked) while the navigation bar shows.
    QToolButton* bttnShowHideMenu = nullptr;
    // Its tag is 1 while a page panel is open, 0 otherwise.
    TaggedToolButton* bttnAddEverything = nullptr;
    QToolButton* bttnImpressions = nullptr;
    QToolButton* bttnCalc = nullptr;
    QToolButton* bttnPrefs = nullptr;
    QToolButton* bttnInfo = nullptr;

    QFrame* pnlTB = nullptr;
    QToolButton* tbProfil = nullptr;
    QToolButton* tbTableauDeBord = nullptr;
    QToolButton* tbEmployeurs = nullptr;
    QToolButton* tbContrats = nullptr;
    QToolButton* tbFrais = nullptr;
    QToolButton* tbPoleEmploi = nullptr;
    QToolButton* tbConges = nullptr;
    QToolButton* tbFiscalite = nullptr;
    QToolButton* tbSecuriteSociale = nullptr;
    QToolButton* tbDroitsVoisins = nullptr;
    QToolButton* tbPropositions = nullptr;

    // The print and export menu that the print button opens; rebuilt at each page activation.
    StickyMenu* aspmImpressions = nullptr;
    // The contracts page's menu of contract templates.
    QMenu* popupContratsNouveauxModeles = nullptr;

    // The show handler of each page, by page index (0 files ... 10 neighbouring rights); the page
    // activation runs it when the page becomes visible. An empty entry does nothing.
    std::array<std::function<void()>, 11> pageShowHandlers;
    // The page that the last activation showed; none before the first one.
    QWidget* activatedPage = nullptr;

    // Builds the bars around the window's central page control (top bar above, navigation bar at
    // the left) and the two menus, and connects the menus' clicks to their handlers.
    void createMainBars(QMainWindow* window, QTabWidget* pageControl);

    // The navigation buttons in bar order, from tbProfil to tbPropositions.
    std::array<QToolButton*, 11> navigationButtons() const;

    // Click on the print menu's item of that index: a check item's new tick is stored under the
    // settings key it was read from.
    void aspmImpressionsItemClick(int index);
    // Click on an item of the template menu: the first item ("Gérer les modèles...") opens the
    // contract-templates window modally.
    void appliqueModeleContrat(QAction* item);
};
