#pragma once

#include <QColor>
#include <array>
#include <functional>

class QAction;
class QFrame;
class QMainWindow;
class QMenu;
class QObject;
class QTabWidget;
class QToolButton;
class QWidget;
class StickyMenu;
class TaggedToolButton;

// The main window's two bars around its page control: the top bar (files, show/hide, add, print,
// backup and protection buttons on the left; calculator, preferences and information on the right)
// and the navigation bar with one button per page; with the bar's context menu, the print menu and
// the contracts page's template menu. The bars' commands are handlers of the main window.
struct MainBars {
    QFrame* pnlTop = nullptr;
    QToolButton* bttnFichiers = nullptr;
    // The colour of bttnFichiers's picture: highlighted while the files page is the current page.
    QColor bttnFichiersPictureColour;
    // Pressed (checked) while the navigation bar shows.
    QToolButton* bttnShowHideMenu = nullptr;
    // Its tag is 1 while a page panel is open, 0 otherwise.
    TaggedToolButton* bttnAddEverything = nullptr;
    QToolButton* bttnImpressions = nullptr;
    QToolButton* bttnFichiersBackup = nullptr;
    QToolButton* bttnFichiersPassword = nullptr;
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

    // The context menu of the navigation bar and of bttnShowHideMenu, and its items in menu order.
    QMenu* popupTB = nullptr;
    QAction* Positionnerenhaut1 = nullptr;
    QAction* Affichergauche1 = nullptr;
    QAction* Afficherdroite1 = nullptr;
    QAction* Positionnerenbas1 = nullptr;
    QAction* GrandePetitetaille1 = nullptr;
    QAction* AfficherMasquerletexte1 = nullptr;
    QAction* Icnesencouleurs1 = nullptr;
    QAction* Icnesmonochromes1 = nullptr;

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
    // the left until it is laid out from the settings) and the menus, and connects every button and
    // menu item to its handler.
    void createMainBars(QMainWindow* window, QTabWidget* pageControl);

    // The navigation buttons in bar order, from tbProfil to tbPropositions.
    std::array<QToolButton*, 11> navigationButtons() const;
    // The navigation button of the page of that index; none for the files page (0) and any other index.
    QToolButton* navigationButtonOfPage(int pageIndex) const;
    // Docks the navigation bar on that side of the pages: 'T' top, 'B' bottom, 'L' left, 'R' right.
    void dockNavigationBar(char side);

    // Navigation commands: each shows or hides "Nouveau" as its page wants, activates its page,
    // remembers the page's index in CONFIGURATION/LastTabUsed and highlights its own button
    // (bttnFichiers: the files page's picture colour). The sender is not read.
    void tbTableauDeBordClick(QObject* sender = nullptr);
    void tbEmployeursClick(QObject* sender = nullptr);
    void tbContratsClick(QObject* sender = nullptr);
    void tbFraisClick(QObject* sender = nullptr);
    void tbPoleEmploiClick(QObject* sender = nullptr);
    void tbCongesClick(QObject* sender = nullptr);
    void tbFiscaliteClick(QObject* sender = nullptr);
    void tbSecuriteSocialeClick(QObject* sender = nullptr);
    void tbDroitsVoisinsClick(QObject* sender = nullptr);
    void tbPropositionsClick(QObject* sender = nullptr);
    void bttnFichiersClick(QObject* sender = nullptr);
    // Runs the navigation command of the page of that index (0 to 10); any other index does nothing.
    void navigationCommand(int pageIndex);
    // Shows the profile window modally; no page change.
    void tbProfilClick(QObject* sender = nullptr);

    // "Nouveau" / "Annuler" on the active page: on a record page, opens its edit panel in add mode, or
    // cancels the open panel while the button's tag is 1; on the files page, the files wizard; on the
    // proposals tab of the Manager page, a new proposal. Other pages do nothing.
    void bttnAddEverythingClick(QObject* sender = nullptr);

    // Shows or hides the navigation bar and stores its visibility in MENU/Visible.
    void bttnShowHideMenuClick();
    // Starts the desktop's calculator; nothing when the desktop has none.
    void bttnCalcClick();
    // The information window and the preferences window, modally.
    void bttnInfoClick();
    void bttnPrefsClick();

    // Context menu of the navigation bar: docking (MENU/Align "T", "L", "R", "B", then the bar is laid
    // out again), button size (CONFIGURATION/ShowToolBarLittle inverted), captions
    // (CONFIGURATION/ShowToolBarLabels inverted) and the colour or monochrome icon set (MENU/Icons
    // "C" or "M", the chosen item ticked).
    void Positionnerenhaut1Click();
    void Affichergauche1Click();
    void Afficherdroite1Click();
    void Positionnerenbas1Click();
    void GrandePetitetaille1Click();
    void AfficherMasquerletexte1Click();
    void Icnesencouleurs1Click();
    void Icnesmonochromes1Click();
    // Gives the eleven navigation buttons their captions ("Tableau de Bord", "Congés", ...) or clears
    // them all.
    void showNavigationCaptions(bool shown);

    // The print button: opens the print menu just under the button's left edge, except on the staff
    // page's staff-and-structures sheet, and on its proposals sheet unless a proposal is selected.
    void bttnImpressionsClick();
    // Click on the print menu's item of that index: a check item's new tick is stored under the
    // settings key it was read from.
    void aspmImpressionsItemClick(int index);
    // Click on an item of the template menu: the first item ("Gérer les modèles...") opens the
    // contract-templates window modally.
    void appliqueModeleContrat(QAction* item);

private:
    void connectBarCommands();
    void createNavigationMenu(QWidget* owner);
    void applyIconSet(char set);
    void dockFromMenu(const char* align);
};
