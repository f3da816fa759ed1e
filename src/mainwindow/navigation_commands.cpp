/*
 * Routes the main bar's buttons and menu items to their commands. Each page button calls
 * navigationCommand with its page's index in pageControl. That call sets whether "Nouveau" shows,
 * activates the page, remembers it as the last tab used, and highlights the button. "Nouveau" then
 * acts on the current page: a new file on page 0, a new proposal on page 9's proposals tab, or
 * opening or cancelling a record edit panel on the pages listed in its table. connectBarCommands
 * wires every signal through guarded handlers and must run after all the buttons and actions
 * exist.
 */
#include "dialogs/information_window.h"
#include "dialogs/preferences_window.h"
#include "dialogs/profile_window.h"
#include "dialogs/proposal_editor.h"
#include "dialogs/startup_wizard.h"
#include "mainwindow/main_window.h"
#include "pages/dashboard_fill.h"
#include "pages/edit_panels.h"
#include "pages/navigation_highlight.h"
#include "pages/page_activation.h"
#include "platform/desktop_calculator.h"
#include "platform/handler_guard.h"
#include "platform/settings_file.h"
#include "platform/sticky_menu.h"
#include "platform/tagged_tool_button.h"
#include "store/profile_record.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Whether "Nouveau" shows after the navigation command of each page.
constexpr bool newButtonShown[11] = {true, false, true, true, true, true, false, false, false, false, true};

// The add button on a record page: the panel's key and the list buttons it hides when it cancels.
struct AddButtonPage {
    // Compared with pageControl's current index to pick the entry.
    int pageIndex;
    // The edit panel's name, passed to reinitialisePanneauEdition and ouvrePanneauEdition.
    const char* key;
    QList<QWidget*> hiddenOnCancel;
};

// The page shown follows a profile changed over it as its own controls refill it, not as a page show
// does, so that its month, mode, tab, filters and dates stay as the user left them. The other pages
// are left alone: the contract panel reads the profile as it opens, and refilling it would lose the
// typing.
void followProfileChangeOnShownPage() {
    // Only the unemployment, tax and dashboard pages react; any other page shown is left
    // untouched.
    TForm1& f = *Form1;
    QWidget* page = f.pageControl->currentWidget();
    if (page == f.pagePoleEmploi)
        f.UnemploymentPage::followProfileChange();
    else if (page == f.pageFiscalite)
        f.TaxPage::followProfileChange();
    else if (page == f.pageTableauDeBord)
        rempliTableauDeBord(storedListOrder());
}

} // namespace

void MainBars::navigationCommand(int pageIndex) {
    // An index outside pageControl is ignored, and nothing is changed or stored.
    if (pageIndex < 0 || pageIndex >= Form1->pageControl->count()) return;
    bttnAddEverything->setVisible(newButtonShown[pageIndex]);
    activeOnglet(Form1->pageControl->widget(pageIndex));
    // Read after activeOnglet, so the stored LastTabUsed is whichever page is current once
    // activation has run.
    Form1->fichierPreferences->writeInteger(QStringLiteral("CONFIGURATION"), QStringLiteral("LastTabUsed"),
                                            Form1->pageControl->currentIndex());
    surligneBoutonNavigation(navigationButtonOfPage(pageIndex));
}

void MainBars::tbTableauDeBordClick(QObject*) {
    // The number is the page's index in pageControl, not the button's place on the bar:
    // tbSecuriteSociale opens 5, tbPoleEmploi opens 8.
    navigationCommand(1);
}

void MainBars::tbEmployeursClick(QObject*) {
    navigationCommand(2);
}

void MainBars::tbContratsClick(QObject*) {
    navigationCommand(3);
}

void MainBars::tbFraisClick(QObject*) {
    navigationCommand(4);
}

void MainBars::tbSecuriteSocialeClick(QObject*) {
    navigationCommand(5);
}

void MainBars::tbCongesClick(QObject*) {
    navigationCommand(6);
}

void MainBars::tbFiscaliteClick(QObject*) {
    navigationCommand(7);
}

void MainBars::tbPoleEmploiClick(QObject*) {
    navigationCommand(8);
}

void MainBars::tbPropositionsClick(QObject*) {
    navigationCommand(9);
    // The Manager page also shows its structures tab each time it is reached from the bar.
    Form1->tabStructuresShow();
}

void MainBars::tbDroitsVoisinsClick(QObject*) {
    navigationCommand(10);
}

void MainBars::bttnFichiersClick(QObject*) {
    navigationCommand(0);
}

void MainBars::tbProfilClick(QObject*) {
    // With no work file both reads are empty, and nothing is refilled.
    const std::optional<ProfileRecord> before = litProfil();
    Form18->exec();
    if (litProfil() != before) followProfileChangeOnShownPage();
}

void MainBars::bttnAddEverythingClick(QObject*) {
    TForm1& f = *Form1;
    const int page = f.pageControl->currentIndex();
    // On the files page, "Nouveau" creates a new work file.
    if (page == 0) {
        f.bttnFichiersNewClick();
        return;
    }
    if (page == 9) {
        // On the Manager page, "Nouveau" acts only on the proposals tab, flagging Form14 for a new
        // proposal before opening it; on the other tabs it does nothing.
        if (f.pageManagerTabs->currentWidget() == f.tabPropositions) {
            Form14->nouvelleProposition = 1;
            Form14->exec();
        }
        return;
    }

    // Pages missing from this table (1, 6, 7, 8) get no action from "Nouveau".
    const AddButtonPage pages[] = {
        {2, "employeurs", {f.bttnEmployeursSupprimer, f.EmployeursEditBttn}},
        {3, "contrats", {f.bttnContratsDupliquer, f.bttnContratsEdit, f.bttnContratsMultiDel}},
        {4, "frais", {f.bttnFraisDupliquer, f.bttnFraisEdit, f.bttnFraisMultiDel}},
        {5, "securitesociale", {f.bttnSSEdit, f.bttnSSMultiDel}},
        {10, "droitsvoisins", {f.bttnDVEdit, f.bttnDVMultiDel}},
    };
    for (const AddButtonPage& entry : pages) {
        if (entry.pageIndex != page) continue;
        const QString key = QString::fromLatin1(entry.key);
        // A tag of 0 opens a fresh panel; any other tag cancels: the panel is reset and the list
        // buttons that need a selected row are hidden.
        if (bttnAddEverything->tag() == 0) {
            reinitialisePanneauEdition(key);
            ouvrePanneauEdition(bttnAddEverything, key);
            // On the Social Security page the panel's id field is set to "0" once the panel is
            // open.
            if (page == 5) f.dbtSecuriteSocialeId->setText(QStringLiteral("0"));
        } else {
            reinitialisePanneauEdition(key);
            for (QWidget* button : entry.hiddenOnCancel)
                button->hide();
            // On the employers page, cancelling also disables the first print menu item, checked
            // for an empty menu first.
            if (page == 2 && !aspmImpressions->actions().isEmpty())
                aspmImpressions->actions().first()->setEnabled(false);
        }
        return;
    }
}

void MainBars::bttnShowHideMenuClick() {
    // The new visibility is the opposite of the bar's current one, whatever the button's state.
    const bool visible = pnlTB->isHidden();
    pnlTB->setVisible(visible);
    // The bar may have been hidden while the button stayed pressed: the button follows the bar.
    const QSignalBlocker blocker(bttnShowHideMenu);
    bttnShowHideMenu->setChecked(visible);
    // Remembered under MENU/Visible.
    Form1->fichierPreferences->writeBool(QStringLiteral("MENU"), QStringLiteral("Visible"), visible);
}

void MainBars::bttnCalcClick() {
    startDesktopCalculator();
}

void MainBars::bttnInfoClick() {
    Form20->exec();
}

void MainBars::bttnPrefsClick() {
    Form19->exec();
}

void MainBars::connectBarCommands() {
    // Each handler is wrapped by guarded, and the sender is the connection's context, so the
    // connection goes away with its button or action.
    const auto onClick = [](QToolButton* button, auto handler) {
        QObject::connect(button, &QToolButton::clicked, button, guarded(handler));
    };
    const auto onTrigger = [](QAction* item, auto handler) {
        QObject::connect(item, &QAction::triggered, item, guarded(handler));
    };

    // Pairs each navigation button member with its command, so one loop wires all twelve.
    const struct {
        QToolButton* MainBars::*button;
        void (MainBars::*command)(QObject*);
    } navigation[] = {
        {&MainBars::tbProfil, &MainBars::tbProfilClick},
        {&MainBars::tbTableauDeBord, &MainBars::tbTableauDeBordClick},
        {&MainBars::tbEmployeurs, &MainBars::tbEmployeursClick},
        {&MainBars::tbContrats, &MainBars::tbContratsClick},
        {&MainBars::tbFrais, &MainBars::tbFraisClick},
        {&MainBars::tbPoleEmploi, &MainBars::tbPoleEmploiClick},
        {&MainBars::tbConges, &MainBars::tbCongesClick},
        {&MainBars::tbFiscalite, &MainBars::tbFiscaliteClick},
        {&MainBars::tbSecuriteSociale, &MainBars::tbSecuriteSocialeClick},
        {&MainBars::tbDroitsVoisins, &MainBars::tbDroitsVoisinsClick},
        {&MainBars::tbPropositions, &MainBars::tbPropositionsClick},
        {&MainBars::bttnFichiers, &MainBars::bttnFichiersClick},
    };
    for (const auto& entry : navigation) {
        QToolButton* button = this->*entry.button;
        // The button pointer is read at connect time and passed as the sender, so the buttons must
        // exist before this runs.
        onClick(button, [this, button, command = entry.command] { (this->*command)(button); });
    }
    onClick(bttnAddEverything, [this] { bttnAddEverythingClick(bttnAddEverything); });
    onClick(bttnShowHideMenu, [this] { bttnShowHideMenuClick(); });
    onClick(bttnImpressions, [this] { bttnImpressionsClick(); });
    onClick(bttnCalc, [this] { bttnCalcClick(); });
    onClick(bttnInfo, [this] { bttnInfoClick(); });
    onClick(bttnPrefs, [this] { bttnPrefsClick(); });

    onTrigger(Positionnerenhaut1, [this] { Positionnerenhaut1Click(); });
    onTrigger(Affichergauche1, [this] { Affichergauche1Click(); });
    onTrigger(Afficherdroite1, [this] { Afficherdroite1Click(); });
    onTrigger(Positionnerenbas1, [this] { Positionnerenbas1Click(); });
    onTrigger(GrandePetitetaille1, [this] { GrandePetitetaille1Click(); });
    onTrigger(AfficherMasquerletexte1, [this] { AfficherMasquerletexte1Click(); });
    onTrigger(Icnesencouleurs1, [this] { Icnesencouleurs1Click(); });
    onTrigger(Icnesmonochromes1, [this] { Icnesmonochromes1Click(); });

    // The print menu reports the clicked item's index.
    QObject::connect(aspmImpressions, &StickyMenu::itemClicked, aspmImpressions,
                     guarded([this](int index) { aspmImpressionsItemClick(index); }));
    // The contract templates menu passes the chosen action, whose template appliqueModeleContrat
    // applies.
    QObject::connect(popupContratsNouveauxModeles, &QMenu::triggered, popupContratsNouveauxModeles,
                     guarded([this](QAction* item) { appliqueModeleContrat(item); }));
}
