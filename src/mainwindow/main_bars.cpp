/*
 * Builds the main window's central area as a grid layout holding the top bar, the navigation bar
 * and the page control, then creates the navigation context menu, the print menu and the template
 * menu. createMainBars must run first: dockNavigationBar finds the grid through pnlTB's parent,
 * and createNavigationMenu needs pnlTB and bttnShowHideMenu. The print button, the print menu's
 * items and the template items route to the main window (Form1) and to other windows. Page indexes
 * follow the page control's order, which differs from the bar's order.
 */
#include "mainwindow/main_bars.h"

#include "dialogs/batch_export_window.h"
#include "dialogs/contract_templates_window.h"
#include "mainwindow/main_window.h"
#include "mainwindow/print_menu_commands.h"
#include "pages/print_menu.h"
#include "pages/proposal_documents.h"
#include "platform/grid.h"
#include "platform/handler_guard.h"
#include "platform/sticky_menu.h"
#include "platform/tagged_tool_button.h"
#include "platform/toolbar_pictures.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QMenu>
#include <QPixmap>
#include <QTabWidget>
#include <algorithm>

namespace {

// High enough for the show/hide button, placed 7 pixels above the bottom, to stand level with the
// buttons the layout centres.
constexpr int topBarHeight = 45;
// Left of the show/hide button while the navigation bar is not docked at the right.
constexpr int showHideButtonLeft = 42;
// With eleven buttons the bar is 100 + 2×5 = 110 wide. It is at least 5 + 11×(60+2) + 5 = 692
// high.
constexpr int navigationButtonWidth = 100;
constexpr int navigationButtonHeight = 60;
constexpr int navigationButtonGap = 2;
constexpr int navigationBarMargin = 5;

// Cells of the main area's grid: the top bar, then the navigation bar's four docking places around
// the pages.
constexpr int topBarRow = 0;
// Rows 1 and 3 and column 2 stay empty until dockNavigationBar moves the bar there.
constexpr int topDockRow = 1;
constexpr int pagesRow = 2;
constexpr int bottomDockRow = 3;
constexpr int leftDockColumn = 0;
constexpr int pagesColumn = 1;
constexpr int rightDockColumn = 2;

QIcon pictureIcon(const QImage& picture) {
    return QIcon(QPixmap::fromImage(picture));
}

// A template so the same setup also builds the TaggedToolButton. Icons default to 24 pixels, and
// the navigation buttons raise theirs to 32.
template <class Button = QToolButton>
Button* toolButton(QWidget* parent, const char* name, const QImage& picture, const QString& hint = {}) {
    auto* button = new Button(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(pictureIcon(picture));
    button->setIconSize(QSize(24, 24));
    button->setAutoRaise(true);
    button->setToolTip(hint);
    return button;
}

QImage toolbarPicture(const char* name) {
    return toolbarPictures().picture(QString::fromLatin1(name));
}

// The checkable items are the four docking choices and the two icon sets.
QAction* menuItem(QMenu* menu, const char* name, const QString& caption, bool checkable = false) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    item->setCheckable(checkable);
    return item;
}

} // namespace

void MainBars::createMainBars(QMainWindow* window, QTabWidget* pageControl) {
    auto* central = new QWidget(window);
    central->setObjectName(QStringLiteral("mainArea"));
    auto* grid = new QGridLayout(central);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);

    pnlTop = new QFrame(central);
    pnlTop->setObjectName(QStringLiteral("pnlTop"));
    pnlTop->setFixedHeight(topBarHeight);
    auto* top = new QHBoxLayout(pnlTop);
    top->setContentsMargins(5, 1, 10, 1);
    top->setSpacing(4);
    bttnFichiers = toolButton(pnlTop, "bttnFichiers", toolbarPicture("TB_FICHIERS"),
                              QStringLiteral("Gérer les Carrières"));
    bttnShowHideMenu = toolButton(pnlTop, "bttnShowHideMenu", toolbarPicture("V"),
                                  QStringLiteral("Afficher ou masquer la barre d'outils"));
    // Checked from the start because the navigation bar starts visible.
    bttnShowHideMenu->setCheckable(true);
    bttnShowHideMenu->setChecked(true);
    bttnAddEverything = toolButton<TaggedToolButton>(pnlTop, "bttnAddEverything", toolbarPicture("TB_ADD"));
    bttnAddEverything->setText(QStringLiteral("Nouveau"));
    bttnAddEverything->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bttnImpressions = toolButton(pnlTop, "bttnImpressions", toolbarPicture("TB_PRINT"),
                                 QStringLiteral("Exporter ou Imprimer"));
    // The page control starts on the files page, which has no print menu.
    bttnImpressions->hide();
    bttnFichiersBackup = toolButton(pnlTop, "bttnFichiersBackup", toolbarPicture("TB_BACKUP"),
                                    QStringLiteral("Effectuer une copie de sauvegarde"));
    bttnFichiersPassword = toolButton(pnlTop, "bttnFichiersPassword", toolbarPicture("TB_LOCK"),
                                      QStringLiteral("Protection des données"));
    bttnCalc =
        toolButton(pnlTop, "bttnCalc", toolbarPicture("TB_CALC"), QStringLiteral("Afficher la Calculette"));
    bttnPrefs = toolButton(pnlTop, "bttnPrefs", toolbarPicture("TB_PREFS"),
                           QStringLiteral("Afficher les Préférences"));
    bttnInfo =
        toolButton(pnlTop, "bttnInfo", toolbarPicture("TB_INFO"), QStringLiteral("Informations et Support"));
    top->addWidget(bttnFichiers);
    // The show/hide button and the right-hand buttons stand at places of their own, which the bar's
    // layout routine sets; the show/hide button's first place stays free when it moves right.
    for (QToolButton* button : {bttnShowHideMenu, bttnCalc, bttnPrefs, bttnInfo})
        button->resize(button->sizeHint());
    // Placed at an absolute position outside the layout, which is why it was resized to its size
    // hint above.
    bttnShowHideMenu->move(showHideButtonLeft, 0);
    // A box layout puts no spacing beside a spacer: the spacer holds it.
    const int spacerLeft = top->contentsMargins().left() + bttnFichiers->sizeHint().width();
    top->addSpacing(
        std::max(0, showHideButtonLeft + bttnShowHideMenu->width() + top->spacing() - spacerLeft));
    // The cast gives the initializer list one element type.
    for (QToolButton* button : {static_cast<QToolButton*>(bttnAddEverything), bttnImpressions,
                                bttnFichiersBackup, bttnFichiersPassword})
        top->addWidget(button);
    // The stretch keeps the left group at the left. Calculator, preferences and information are
    // outside the layout.
    top->addStretch(1);

    pnlTB = new QFrame(central);
    pnlTB->setObjectName(QStringLiteral("pnlTB"));
    // Without autoFillBackground the frame would not paint the palette's window colour.
    pnlTB->setAutoFillBackground(true);
    QPalette barPalette = pnlTB->palette();
    barPalette.setColor(QPalette::Window, QColor(0x86, 0x97, 0xA8));
    pnlTB->setPalette(barPalette);
    // Each row names the member pointer that receives its button, so the loop fills all eleven
    // fields in the order navigationButtons returns.
    const struct {
        QToolButton* MainBars::*button;
        const char* name;
        const char* caption;
        const char* picture;
    } navigation[] = {
        {&MainBars::tbProfil, "tbProfil", "Profil", "MALE"},
        {&MainBars::tbTableauDeBord, "tbTableauDeBord", "Tableau de bord", "TB_TDB_C"},
        {&MainBars::tbEmployeurs, "tbEmployeurs", "Employeurs", "TB_Employeurs_C"},
        {&MainBars::tbContrats, "tbContrats", "Contrats", "TB_Contrats_C"},
        {&MainBars::tbFrais, "tbFrais", "Frais", "TB_Frais_C"},
        {&MainBars::tbPoleEmploi, "tbPoleEmploi", "France Travail", "TB_PE_C"},
        {&MainBars::tbConges, "tbConges", "Congés Spectacles", "TB_CS_C"},
        {&MainBars::tbFiscalite, "tbFiscalite", "Fiscalité", "TB_FISC_C"},
        {&MainBars::tbSecuriteSociale, "tbSecuriteSociale", "Sécurité Sociale", "TB_SS_C"},
        {&MainBars::tbDroitsVoisins, "tbDroitsVoisins", "Droits Voisins", "TB_CD_C"},
        {&MainBars::tbPropositions, "tbPropositions", "Manager", "TB_MANAGER_C"},
    };
    // The buttons stand at fixed places, one under the other; the bar's own layout routine moves
    // them when the bar is docked elsewhere.
    int nextTop = navigationBarMargin;
    for (const auto& entry : navigation) {
        QToolButton* button = toolButton(pnlTB, entry.name, toolbarPicture(entry.picture));
        button->setText(QString::fromUtf8(entry.caption));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIconSize(QSize(32, 32));
        // pnlTB has no layout, so each button gets explicit geometry stacked downward from the
        // margin.
        button->setGeometry(navigationBarMargin, nextTop, navigationButtonWidth, navigationButtonHeight);
        nextTop += navigationButtonHeight + navigationButtonGap;
        this->*entry.button = button;
    }
    pnlTB->setFixedWidth(navigationButtonWidth + 2 * navigationBarMargin);
    pnlTB->setMinimumHeight(nextTop + navigationBarMargin);

    // Takes the page control back from the window without deleting it. setCentralWidget would
    // delete the previous central widget, and the page control goes into the new grid instead.
    window->takeCentralWidget();
    // The top bar spans all three columns.
    grid->addWidget(pnlTop, topBarRow, 0, 1, 3);
    grid->addWidget(pnlTB, pagesRow, leftDockColumn);
    grid->addWidget(pageControl, pagesRow, pagesColumn);
    // The pages get all spare width and height; the bars keep their fixed sizes.
    grid->setColumnStretch(pagesColumn, 1);
    grid->setRowStretch(pagesRow, 1);
    window->setCentralWidget(central);

    // Created after the bars because createNavigationMenu connects pnlTB's and bttnShowHideMenu's
    // context menus. connectBarCommands comes last, once every button and menu exists.
    createNavigationMenu(window);
    aspmImpressions = new StickyMenu(window);
    aspmImpressions->setObjectName(QStringLiteral("aspmImpressions"));
    popupContratsNouveauxModeles = new QMenu(window);
    popupContratsNouveauxModeles->setObjectName(QStringLiteral("popupContratsNouveauxModeles"));
    connectBarCommands();
}

void MainBars::createNavigationMenu(QWidget* owner) {
    popupTB = new QMenu(owner);
    popupTB->setObjectName(QStringLiteral("popupTB"));
    Positionnerenhaut1 = menuItem(popupTB, "Positionnerenhaut1", QStringLiteral("Positionner en haut"), true);
    Affichergauche1 = menuItem(popupTB, "Affichergauche1", QStringLiteral("Positionner à gauche"), true);
    Afficherdroite1 = menuItem(popupTB, "Afficherdroite1", QStringLiteral("Positionner à droite"), true);
    Positionnerenbas1 = menuItem(popupTB, "Positionnerenbas1", QStringLiteral("Positionner en bas"), true);
    popupTB->addSeparator();
    GrandePetitetaille1 = menuItem(popupTB, "GrandePetitetaille1", QStringLiteral("Grande / Petite taille"));
    AfficherMasquerletexte1 =
        menuItem(popupTB, "AfficherMasquerletexte1", QStringLiteral("Afficher / Masquer le texte"));
    popupTB->addSeparator();
    Icnesencouleurs1 = menuItem(popupTB, "Icnesencouleurs1", QStringLiteral("Icônes colorées"), true);
    Icnesmonochromes1 = menuItem(popupTB, "Icnesmonochromes1", QStringLiteral("Icônes monochromes"), true);

    // Both widgets open the same menu at the click point; mapToGlobal turns the widget-local point
    // into screen coordinates.
    for (QWidget* widget : {static_cast<QWidget*>(pnlTB), static_cast<QWidget*>(bttnShowHideMenu)}) {
        widget->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(widget, &QWidget::customContextMenuRequested, popupTB,
                         [this, widget](const QPoint& at) { popupTB->popup(widget->mapToGlobal(at)); });
    }
}

void MainBars::dockNavigationBar(char side) {
    // Relies on createMainBars having placed pnlTB in the central widget's grid.
    auto* grid = static_cast<QGridLayout*>(pnlTB->parentWidget()->layout());
    // Removed first so the bar never sits in two cells.
    grid->removeWidget(pnlTB);
    // Top and bottom span all three columns. Any character other than 'T', 'B' or 'R', 'L'
    // included, docks the bar left.
    switch (side) {
    case 'T':
        grid->addWidget(pnlTB, topDockRow, 0, 1, 3);
        break;
    case 'B':
        grid->addWidget(pnlTB, bottomDockRow, 0, 1, 3);
        break;
    case 'R':
        grid->addWidget(pnlTB, pagesRow, rightDockColumn);
        break;
    default:
        grid->addWidget(pnlTB, pagesRow, leftDockColumn);
        break;
    }
}

// Same order as the table in createMainBars.
std::array<QToolButton*, 11> MainBars::navigationButtons() const {
    return {tbProfil, tbTableauDeBord, tbEmployeurs,      tbContrats,      tbFrais,       tbPoleEmploi,
            tbConges, tbFiscalite,     tbSecuriteSociale, tbDroitsVoisins, tbPropositions};
}

// Indexes follow the page control's tab order, not the bar's. Index 5, for example, is the social
// security page, whose button is ninth in the bar. tbProfil belongs to no page.
QToolButton* MainBars::navigationButtonOfPage(int pageIndex) const {
    switch (pageIndex) {
    case 1:
        return tbTableauDeBord;
    case 2:
        return tbEmployeurs;
    case 3:
        return tbContrats;
    case 4:
        return tbFrais;
    case 5:
        return tbSecuriteSociale;
    case 6:
        return tbConges;
    case 7:
        return tbFiscalite;
    case 8:
        return tbPoleEmploi;
    case 9:
        return tbPropositions;
    case 10:
        return tbDroitsVoisins;
    default:
        return nullptr;
    }
}

void MainBars::bttnImpressionsClick() {
    const TForm1& f = *Form1;
    // Only the Manager page adds conditions; every other page opens the menu directly.
    if (f.pageControl->currentWidget() == f.pageManager) {
        const QWidget* sheet = f.pageManagerTabs->currentWidget();
        if (sheet == f.tabStructures) return;
        if (sheet == f.tabPropositions) {
            const Grid& proposals = *f.grilleProposExistantesNew;
            const QList<int> selected = proposals.selectedRows();
            // No selection, or an empty column 3 in the first selected row, keeps the menu closed.
            if (selected.isEmpty() || proposals.cell(3, selected.first()).isEmpty()) return;
        }
    }
    // A y offset equal to the button's height puts the menu at the button's bottom-left corner.
    aspmImpressions->popup(bttnImpressions->mapToGlobal(QPoint(0, bttnImpressions->height())));
}

void MainBars::aspmImpressionsItemClick(int index) {
    const QList<QAction*> items = aspmImpressions->actions();
    // An index outside the menu's items does nothing.
    if (index < 0 || index >= items.size()) return;
    const bool staffPage = Form1->pageControl->currentIndex() == staffPageIndex;
    const QWidget* sheet = Form1->pageManagerTabs->currentWidget();
    // On every page except the staff page, item 0 prints the page's report. The last item is
    // checked next, so a menu with one item still prints.
    if (index == 0 && !staffPage) {
        aspmImpressions->hide();
        printActivePageReport();
        return;
    }
    if (index == items.size() - 1) {
        aspmImpressions->hide();
        Form7->exec();
        return;
    }
    // On the staff page, the events sheet opens a document for items 0–3, and the proposals sheet
    // prints for items 0, 1 and 3. Any other item is ignored, and nothing is stored.
    if (staffPage) {
        if (sheet == Form1->tabEvenements && index <= 3) openEventDocument(index);
        if (sheet == Form1->tabPropositions && (index <= 1 || index == 3)) {
            aspmImpressions->hide();
            imprimePropositionDepuisMenu(index);
        }
        return;
    }
    // The remaining items on other pages are check items, whose tick is saved.
    storePrintMenuOption(items[index]);
}

void MainBars::appliqueModeleContrat(QAction* item) {
    const QList<QAction*> items = popupContratsNouveauxModeles->actions();
    // The manager item is recognised by identity with the first action. Every other item applies
    // the template named by its data.
    if (!items.isEmpty() && item == items.first()) {
        formContratsModeles->exec();
        return;
    }
    // A template item carries its label as data.
    Form1->applyContractTemplate(item->data().toString());
}
