/*
 * Wires the dashboard's controls to their handlers and carries out what they do. That covers
 * choosing the current reference period, re-marking worked days on the calendar, and saving the
 * highlight choice, the period lock and the activity list's order to the preferences file. It also
 * covers jumping to other pages from the alerts menu. Most handlers end by refilling the dashboard
 * through rempliTableauDeBord in the order stored under LISTE CACHETS/Sens, which only
 * bttnTDBSensClick changes here. afficheAlertes and evalueAnneeBlanche set up the alerts button
 * and the année blanche button from the current date and the profile.
 */
#include "mainwindow/dashboard_page.h"

#include "dialogs/new_period_window.h"
#include "dialogs/periods_window.h"
#include "dialogs/profile_window.h"
#include "mainwindow/main_window.h"
#include "pages/contracts_list.h"
#include "pages/contracts_statistics.h"
#include "pages/dashboard_alerts.h"
#include "pages/dashboard_fill.h"
#include "pages/navigation_highlight.h"
#include "pages/page_activation.h"
#include "platform/clock.h"
#include "platform/grid.h"
#include "platform/handler_guard.h"
#include "platform/planner_calendar.h"
#include "platform/settings_file.h"
#include "platform/toolbar_pictures.h"
#include "platform/user_interaction.h"
#include "store/profile_accessors.h"
#include "store/queries.h"
#include "pages/reference_combo_fills.h"
#include "store/reference_lookups.h"
#include "store/rule_aggregates.h"
#include "store/variables.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>

namespace {

// Preferences section and key holding the activity list's order, read by storedListOrder and
// written only by bttnTDBSensClick.
const QString listSection = QStringLiteral("LISTE CACHETS");
const QString sortKey = QStringLiteral("Sens");

// Month titles and totals rows of the activity list, known by the first character of column 2.
std::optional<RowLook> activityRowLook(const Grid& grid, int row) {
    // An empty title, a title starting with '<', or one starting with a digit 0 to 3 keeps the
    // grid's default look; any other first character gives a bold row with columns 7 to 9
    // right-aligned. A title starting with 'T' gets grey text, any other keeps its text colour
    // over a pale tinted background: "T..." is bold grey, "2..." is left as it is.
    const QString title = grid.cell(2, row);
    if (title.isEmpty()) return std::nullopt;
    const QChar first = title.front();
    if (first == u'<' || (first >= u'0' && first <= u'3')) return std::nullopt;
    RowLook look;
    look.bold = true;
    look.rightAlignedColumns = {7, 8, 9};
    if (first == u'T')
        look.textColor = QColor(0x80, 0x80, 0x80);
    else
        look.background = QColor(0xF4, 0xF4, 0xFF);
    return look;
}

} // namespace

QString storedListOrder() {
    // Falls back to "ASC" when the key is missing; any other stored value is returned as it is,
    // and then showListOrderPicture leaves the icon alone and bttnTDBSensClick does nothing.
    return Form1->fichierPreferences->readString(listSection, sortKey, QStringLiteral("ASC"));
}

void showListOrderPicture(QToolButton& button, const QString& order) {
    // Any other order leaves the button's current icon in place.
    if (order == QLatin1String("ASC") || order == QLatin1String("DESC"))
        button.setIcon(
            QPixmap::fromImage(toolbarPictures().picture(order == QLatin1String("ASC") ? "DOWN" : "UP")));
}

// Must run after the sheet builders, since every sender here is a member they create. Each
// connection uses its sender as context, so it is dropped when that widget is destroyed.
void DashboardPage::connectDashboardHandlers() {
    QObject::connect(cbArchivesLibelle, &QComboBox::activated, cbArchivesLibelle,
                     guarded([this] { cbArchivesLibelleClick(); }));
    QObject::connect(pcTDB, &PlannerCalendar::selectionChangedByUser, pcTDB,
                     guarded([this] { pcTDBDaySelect(); }));
    QObject::connect(pcTDB, &PlannerCalendar::pageChangedByUser, pcTDB,
                     guarded([this] { pcTDBMonthChange(); }));
    QObject::connect(cbTDBJourneesEnGras, &QComboBox::activated, cbTDBJourneesEnGras,
                     guarded([this] { cbTDBJourneesEnGrasChange(); }));
    QObject::connect(cbTDBPeriodeBloquee, &QCheckBox::clicked, cbTDBPeriodeBloquee,
                     guarded([this] { cbTDBPeriodeBloqueeClick(); }));
    QObject::connect(bttnTDBSens, &QToolButton::clicked, bttnTDBSens,
                     guarded([this] { bttnTDBSensClick(); }));
    QObject::connect(statutAlertes, &QToolButton::clicked, statutAlertes,
                     guarded([this] { statutAlertesClick(); }));
    // Menu items of both menus are paired with their handlers through member pointers and
    // connected in one loop; each lambda captures its own member pointer by value.
    const std::pair<QAction*, void (DashboardPage::*)()> alertItems[] = {
        {Actualisationdevotresituationmensuelle1,
         &DashboardPage::Actualisationdevotresituationmensuelle1Click},
        {DclarationdesCongsSpectacles1, &DashboardPage::DclarationdesCongsSpectacles1Click},
        {Sauvegardedevosdonnes1, &DashboardPage::Sauvegardedevosdonnes1Click},
        {Contratsenattentedepaiment1, &DashboardPage::Contratsenattentedepaiment1Click},
        {Nouvellepriode1, &DashboardPage::Nouvellepriode1Click},
        {Gestiondespriodes1, &DashboardPage::Gestiondespriodes1Click},
    };
    for (const auto& [item, handler] : alertItems)
        QObject::connect(item, &QAction::triggered, item, guarded([this, handler] { (this->*handler)(); }));
    QObject::connect(AdvSmoothButton2, &QPushButton::clicked, AdvSmoothButton2,
                     guarded([this] { AdvGlassButton1Click(); }));
    QObject::connect(AdvMetroButton7, &QToolButton::clicked, AdvMetroButton7,
                     guarded([this] { AdvMetroButton7Click(); }));
    QObject::connect(bttnAnneeBlanche, &QPushButton::clicked, bttnAnneeBlanche,
                     guarded([this] { bttnAnneeBlancheClick(); }));
    // The row-look callback captures the grid pointer rather than the page and reads column 2 of
    // the row it is given through activityRowLook.
    grilleTDB->setRowLook([grid = grilleTDB](int row) { return activityRowLook(*grid, row); });
}

void DashboardPage::afficheAlertes() {
    // The four items below must follow the alerts' index order, and dashboardAlertCount must not
    // exceed four, since it indexes that array.
    const DashboardAlerts alerts = alertesTableauDeBord(currentDate(), dashboardAlertSettingsFromFile());
    QAction* const items[] = {Actualisationdevotresituationmensuelle1, DclarationdesCongsSpectacles1,
                              Sauvegardedevosdonnes1, Contratsenattentedepaiment1};
    // Each active alert enables its item and adds one; with alerts 0 and 2 active the count is 2,
    // the button shows with badge "2" and items 1 and 3 are disabled. With none active the button
    // is hidden.
    int count = 0;
    for (int alert = 0; alert < dashboardAlertCount; ++alert) {
        items[alert]->setEnabled(alerts[alert]);
        count += alerts[alert] ? 1 : 0;
    }
    statutAlertes->setVisible(count > 0);
    statutAlertesBadge->setText(QString::number(count));
}

void DashboardPage::evalueAnneeBlanche() {
    // Without a work file nothing is evaluated and the button keeps its visibility; this method
    // only ever shows the button, which is hidden at creation and after the offer is applied.
    if (!workFileIsOpen()) return;
    const AnneeBlancheOffer offer = offreAnneeBlanche(finPeriodeEnCoursAllongee(), profilAnneeBlanche());
    // Resetting the profile's année blanche data and showing the button are independent: an offer
    // may ask for either, both or neither.
    if (offer.resetFlag) razProfilAnneeBlanche();
    if (offer.showButton) bttnAnneeBlanche->show();
}

void DashboardPage::cbArchivesLibelleClick() {
    // A label that names no period of the file (a list left from another file) changes nothing.
    const int chosen = idPeriodeDepuisLibelle(cbArchivesLibelle->currentText());
    if (chosen > 0) ecritProfilPeriodeEnCours(chosen);
    // The combo is set back to the label of the period the profile holds, so an unknown label is
    // replaced by the current one; the dashboard is refilled whether or not the period changed.
    QString current;
    libellePeriodeDepuisId(profilPeriodeEnCours(), current);
    selectComboLabel(cbArchivesLibelle, current);
    rempliTableauDeBord(storedListOrder());
}

// Selecting a day only re-marks the worked days; nothing is refilled.
void DashboardPage::pcTDBDaySelect() {
    marqueJoursTravaillesTableauDeBord();
}

// Paging to another month needs that month's worked days marked.
void DashboardPage::pcTDBMonthChange() {
    marqueJoursTravaillesTableauDeBord();
}

void DashboardPage::cbTDBJourneesEnGrasChange() {
    // The index is saved under TDB/DatesASurligner, where pageTableauDeBordShow restores it from.
    Form1->fichierPreferences->writeInteger(QStringLiteral("TDB"), QStringLiteral("DatesASurligner"),
                                            cbTDBJourneesEnGras->currentIndex());
    marqueJoursTravaillesTableauDeBord();
}

void DashboardPage::cbTDBPeriodeBloqueeClick() {
    // Saved under TDB/BloquePeriode; the refill runs only with a work file open.
    Form1->fichierPreferences->writeBool(QStringLiteral("TDB"), QStringLiteral("BloquePeriode"),
                                         cbTDBPeriodeBloquee->isChecked());
    if (workFileIsOpen()) rempliTableauDeBord(storedListOrder());
}

void DashboardPage::bttnTDBSensClick() {
    // Only "ASC" and "DESC" toggle: a stored "ASC" becomes "DESC", is saved, the picture turns to
    // "UP" and, with a file open, the list is refilled in DESC order.
    const QString order = storedListOrder();
    QString reversed;
    if (order == QLatin1String("ASC"))
        reversed = QStringLiteral("DESC");
    else if (order == QLatin1String("DESC"))
        reversed = QStringLiteral("ASC");
    else
        return;
    Form1->fichierPreferences->writeString(listSection, sortKey, reversed);
    showListOrderPicture(*bttnTDBSens, reversed);
    if (workFileIsOpen()) rempliTableauDeBord(reversed);
}

void DashboardPage::statutAlertesClick() {
    // The alerts menu opens at the mouse pointer, not at the button.
    popupAlertes->popup(QCursor::pos());
}

void DashboardPage::Actualisationdevotresituationmensuelle1Click() {
    Form1->ouvrePagePoleEmploi(0);
    surligneBoutonNavigation(Form1->tbPoleEmploi);
}

void DashboardPage::AdvMetroButton7Click() {
    TForm1& f = *Form1;
    // Unlike the alert item, this opens mode 1, makes the page current explicitly and, only with a
    // work file open, runs bttnAssedicGoClick.
    f.ouvrePagePoleEmploi(1);
    f.pageControl->setCurrentWidget(f.pagePoleEmploi);
    surligneBoutonNavigation(f.tbPoleEmploi);
    if (workFileIsOpen()) f.bttnAssedicGoClick();
}

void DashboardPage::DclarationdesCongsSpectacles1Click() {
    activeOnglet(Form1->pageConges);
    surligneBoutonNavigation(Form1->tbConges);
}

void DashboardPage::Sauvegardedevosdonnes1Click() {
    activeOnglet(Form1->pageFichiers);
    surligneBoutonNavigation(nullptr);
}

void DashboardPage::Contratsenattentedepaiment1Click() {
    TForm1& f = *Form1;
    SettingsFile& settings = *f.fichierPreferences;
    // Resets the contracts filters in the preferences: every sort and choice to 0, EffectueOuNon
    // to 1 and PayesOuNon to 2, in line with the two buttons checked below.
    const QString section = QStringLiteral("CONTRATS");
    for (const auto& [key, value] :
         {std::pair{"DatesTri", 0}, std::pair{"EmployeursTriActif", 0}, std::pair{"Emplois", 0},
          std::pair{"Types", 0}, std::pair{"EffectueOuNon", 1}, std::pair{"PayesOuNon", 2}})
        settings.writeInteger(section, QLatin1String(key), value);
    {
        // The four list controls are reset with their signals blocked so none of their handlers
        // runs on a half-reset filter; the blockers end with this block.
        const QSignalBlocker period(f.cbContratsPeriode), jobs(f.checkContratsEmploisTri),
            jobCombo(f.comboContratsEmploisTri), kinds(f.comboContratsTypesTri);
        f.cbContratsPeriode->setCurrentIndex(0);
        f.checkContratsEmploisTri->setChecked(false);
        f.comboContratsEmploisTri->setCurrentIndex(0);
        f.comboContratsTypesTri->setCurrentIndex(0);
    }
    // These two buttons are checked after the blockers end, so their own signals still go out.
    f.bttnEffectuesOui->setChecked(true);
    f.bttnPayesNon->setChecked(true);
    // When the contracts page is already current no page change happens, so its grid is refilled
    // here; otherwise the page is activated.
    if (f.pageControl->currentWidget() == f.pageContrats)
        rempliGrilleContrats();
    else
        activeOnglet(f.pageContrats);
    surligneBoutonNavigation(f.tbContrats);
}

void DashboardPage::AdvGlassButton1Click() {
    // Opens the periods menu just under the button: the point (0, height) of the button mapped to
    // screen coordinates.
    popUpTbArchives->popup(AdvSmoothButton2->mapToGlobal(QPoint(0, AdvSmoothButton2->height())));
}

void DashboardPage::Nouvellepriode1Click() {
    // Both period menu items need an open work file and otherwise only show the message.
    if (!workFileIsOpen()) {
        interaction().information(msgOuvrezUnFichier);
        return;
    }
    // The profile form is loaded before Form5 runs modally.
    chargeFormulaireProfil();
    Form5->exec();
}

void DashboardPage::Gestiondespriodes1Click() {
    if (!workFileIsOpen()) {
        interaction().information(msgOuvrezUnFichier);
        return;
    }
    Form10->exec();
}

void DashboardPage::bttnAnneeBlancheClick() {
    QString label;
    // The label is the current period's label with the extension text appended; the same string
    // stores the period and selects it afterwards.
    libellePeriodeDepuisId(profilPeriodeEnCours(), label);
    label += QStringLiteral(", étendue au 31/12/2021 (année blanche)");
    const bool accepted = interaction().confirm(
        QStringLiteral("Vous êtes éligible à la mesure d'urgence dite de l'année blanche. Souhaitez-vous en "
                       "bénéficier ?\r\rVous pouvez ainsi repousser votre date anniversaire au 31 décembre "
                       "2021, tout en maintenant vos allocations actuelles."));
    if (!accepted) return;
    // On failure the button stays visible and the combo is left as it was.
    if (!appliqueAnneeBlanche(profilPeriodeEnCours(), label)) {
        interaction().error(QStringLiteral("L'année blanche n'a pas pu être enregistrée : votre période de "
                                           "référence est restée inchangée."));
        return;
    }
    bttnAnneeBlanche->hide();
    // The combo is refilled so it holds the new label before that label is selected.
    rempliComboPeriode(cbArchivesLibelle);
    selectComboLabel(cbArchivesLibelle, label);
}
