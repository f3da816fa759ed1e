/*
 * Drives the sheet-level behaviour of the Manager page for staff, structures and events. The add
 * button and the print menu follow the sheet the user picks, and each sheet fills its grids when
 * it becomes current. The GUSO simulator's address is built from configuration.
 * connectStaffAndEvents wires tab changes, the staff-to-structures drag, grid clicks, Delete keys
 * and buttons to the handlers of the staff and events files, each wrapped by guarded. Key presses
 * reach a handler through an EventHook on the grid's view, and the handler's boolean return says
 * whether the key was consumed.
 */
#include "dialogs/record_popups.h"
#include "mainwindow/main_window.h"
#include "pages/grid_layouts_manager.h"
#include "pages/manager_grids.h"
#include "platform/configured_address.h"
#include "platform/event_hook.h"
#include "platform/grid.h"
#include "platform/handler_guard.h"
#include "platform/settings_file.h"
#include "platform/sticky_menu.h"
#include "platform/tagged_tool_button.h"
#include "platform/user_interaction.h"
#include "store/queries.h"
#include "pages/reference_combo_fills.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

namespace {

// The simulator's page on the GUSO's site, whose address is configured, never built in.
constexpr const char* gusoSimulatorPath = "/webguso/accueil.layout.header.liensimulercotisations";

// The print menu is shared by the sheets: it is cleared and rebuilt, and each empty caption
// becomes a separator; for example, the proposals list gives four actions and two separators.
void fillSheetMenu(const QStringList& captions) {
    StickyMenu* menu = Form1->aspmImpressions;
    menu->clear();
    for (const QString& caption : captions) {
        if (caption.isEmpty())
            menu->addSeparator();
        else
            menu->addAction(caption);
    }
}

} // namespace

// The add button is shown on the proposals sheet only; for any sheet other than proposals and
// events, the menu keeps the entries it had before.
void ManagerPage::pageManagerTabsChange() {
    const QWidget* sheet = pageManagerTabs->currentWidget();
    Form1->bttnAddEverything->setVisible(sheet == tabPropositions);
    if (sheet == tabPropositions)
        fillSheetMenu({QStringLiteral("Proposition"), QStringLiteral("Contrat d'engagement"), QString(),
                       QStringLiteral("Facture"), QString(), QStringLiteral("Exports multiples...")});
    else if (sheet == tabEvenements)
        fillSheetMenu({QStringLiteral("DPAE"), QStringLiteral("Contrat d'engagement"),
                       QStringLiteral("Mandat"), QStringLiteral("Feuille de présence"), QString(),
                       QStringLiteral("Exports multiples...")});
}

// Without a work file the grids only get their titled, empty layout.
void ManagerPage::tabStructuresShow() {
    if (workFileIsOpen()) {
        rempliGrilleEmployes();
        rempliGrilleStructures();
    } else {
        prepareGrilleEmployes();
        prepareGrilleStructures();
    }
    // Every structure node starts collapsed, so only structure rows show.
    GrilleStructures->collapseAll();
    // All four buttons are hidden first; GrilleStructuresClick then shows the two structure
    // buttons again if the tree lists something, and records the current row's structure or
    // member.
    for (QPushButton* button : {bttnEmployesEdit, bttnEmployesDel, AdvMetroButton19, AdvMetroButton17})
        button->hide();
    GrilleStructuresClick();
}

void ManagerPage::tabEvenementsShow() {
    // The event popup's lists are refilled whether or not a work file is open, so they match the
    // current data before any event is edited.
    rempliComboEmployeur(Form24->evenementEmployeurs);
    rempliComboStructure(Form24->evenementStructures);
    rempliComboProposition(Form24->evenementPropositions);
    if (workFileIsOpen())
        rempliGrilleEvenements();
    else
        prepareGrilleEvenements();
    for (QPushButton* button : {bttnEvenementsDel, bttnEvenementsEdit, bttnEvenementsPaiements})
        button->hide();
}

// The site comes from the VELMORA_GUSO_URL variable or from GUSO/Site in the preferences; when
// neither yields an address, the result is an empty QUrl.
QUrl ManagerPage::gusoSimulatorAddress() {
    const QUrl site = configuredWebAddress("VELMORA_GUSO_URL", Form1->fichierPreferences,
                                           QStringLiteral("GUSO"), QStringLiteral("Site"));
    if (site.isEmpty()) return {};
    QString root = site.toString(QUrl::FullyEncoded);
    // Every trailing slash is dropped so that the site and the path meet with exactly one slash; a
    // site ending in "//" loses both.
    while (root.endsWith(QLatin1Char('/')))
        root.chop(1);
    return QUrl(root + QLatin1String(gusoSimulatorPath));
}

void ManagerPage::AdvSmoothButton1Click() {
    const QUrl address = gusoSimulatorAddress();
    // An empty address means no site is configured: the user is told which service is missing
    // instead of being sent to a page.
    if (address.isEmpty()) {
        interaction().information(missingAddressMessage(QStringLiteral("Le simulateur du GUSO")));
        return;
    }
    interaction().openOnDesktop(address.toString(QUrl::FullyEncoded));
}

void ManagerPage::connectStaffAndEvents() {
    const auto on = [](auto* sender, auto signal, auto handler) {
        // The sender is also the context object, so each connection ends with its sender, and
        // guarded wraps the handler.
        QObject::connect(sender, signal, sender, guarded(std::move(handler)));
    };
    const auto onKey = [](Grid* grid, std::function<bool(int)> handler) {
        new EventHook(grid->view(), [handler = std::move(handler)](QEvent* event) {
            // Only key presses reach the handler, and an event is consumed only when the handler
            // returns true, so every other event passes on to the view.
            return event->type() == QEvent::KeyPress && handler(static_cast<QKeyEvent*>(event)->key());
        });
    };
    // This is connected alongside the proposals sheet's own currentChanged handler; each fills
    // only its own sheets.
    on(pageManagerTabs, &QTabWidget::currentChanged, [this] {
        const QWidget* sheet = pageManagerTabs->currentWidget();
        if (sheet == tabStructures) tabStructuresShow();
        if (sheet == tabEvenements) tabEvenementsShow();
    });
    // The sheet change is the user's: a tab clicked, once the sheet it shows is current.
    on(pageManagerTabs->tabBar(), &QTabBar::tabBarClicked, [this](int index) {
        // tabBarClicked fires before the current tab changes; the zero-delay timer runs after the
        // change, and the index check skips clicks that did not make that tab current.
        // Programmatic changes such as pageManagerShow's never emit tabBarClicked, so they leave
        // the menu as it is.
        QTimer::singleShot(0, pageManagerTabs, guarded([this, index] {
                               if (pageManagerTabs->currentIndex() == index) pageManagerTabsChange();
                           }));
    });

    // Staff rows are dragged onto the structures grid only: the staff grid takes no drop of its own
    // rows, and the structures grid starts no drag.
    GrilleEmployes->setRowDragSource(true);
    GrilleEmployes->setAcceptsRowDrops(true, false);
    GrilleStructures->setRowDragSource(false);
    GrilleStructures->setAcceptsRowDrops(true, true);
    // A click records the staff member and sets the buttons.
    on(GrilleEmployes, &Grid::cellClicked, [this] {
        GrilleEmployesClick();
        GrilleEmployesMouseUp();
    });
    on(GrilleEmployes, &Grid::selectionChangedByUser, [this] { GrilleEmployesMouseUp(); });
    // A keyboard move records the staff member only; the buttons change only when the selection
    // changes.
    on(GrilleEmployes, &Grid::currentRowChangedByUser, [this] { GrilleEmployesClick(); });
    onKey(GrilleEmployes, [this](int key) { return GrilleEmployesKeyDown(key); });
    on(GrilleEmployes, &Grid::rowDragStarted, [this](int row) { GrilleEmployesOleDragStart(row); });
    on(GrilleEmployes, &Grid::rowDragEnded, [this](bool dropped) { GrilleEmployesOleDragStop(dropped); });
    // The source row is ignored here: the drop records only its target row, and the staff member
    // is added when the drag ends.
    on(GrilleStructures, &Grid::rowDropped,
       [this](Grid* source, int, int dropRow) { GrilleStructuresOleDragDrop(source, dropRow); });
    on(GrilleStructures, &Grid::cellClicked, [this] {
        GrilleStructuresClick();
        GrilleStructuresMouseUp();
    });
    on(GrilleStructures, &Grid::currentRowChangedByUser, [this] { GrilleStructuresClick(); });
    onKey(GrilleStructures, [this](int key) { return GrilleStructuresKeyDown(key); });
    on(bttnEmployesEdit, &QPushButton::clicked, [this] { bttnEmployesEditClick(); });
    on(bttnEmployesDel, &QPushButton::clicked, [this] { bttnEmployesDelClick(); });
    on(AdvMetroButton19, &QPushButton::clicked, [this] { AdvMetroButton19Click(); });
    on(AdvMetroButton17, &QPushButton::clicked, [this] { AdvMetroButton17Click(); });

    // Column 6 of the events grid is centred.
    GrilleEvenements->setColumnAlignment(6, Qt::AlignHCenter);
    on(GrilleEvenements, &Grid::cellClicked, [this] { GrilleEvenementsClick(); });
    on(GrilleEvenements, &Grid::currentRowChangedByUser, [this] { GrilleEvenementsClick(); });
    onKey(GrilleEvenements, [this](int key) { return GrilleEvenementsKeyDown(key); });
    on(bttnEvenementsNew, &QPushButton::clicked, [this] { bttnEvenementsNewClick(); });
    on(bttnEvenementsEdit, &QPushButton::clicked, [this] { bttnEvenementsEditClick(); });
    on(bttnEvenementsDel, &QPushButton::clicked, [this] { bttnEvenementsDelClick(); });
    on(bttnEvenementsPaiements, &QPushButton::clicked, [this] { bttnEvenementsPaiementsClick(); });
    on(AdvSmoothButton1, &QPushButton::clicked, [this] { AdvSmoothButton1Click(); });
}
