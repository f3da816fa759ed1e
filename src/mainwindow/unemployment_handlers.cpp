/*
 * Runs the unemployment page in one of three modes picked in cbAssedic: 0 is the monthly
 * declaration, 1 is the analyses and 2 is a custom simulation. disposePagePoleEmploi lays out the
 * controls for a mode and records it in modeDispose. Results come from bttnAssedicGoClick, or in
 * mode 0 from cbActualisationMoisChange once a work file is open. The mode, the month, the
 * simulation contract count, the options and the simulation dates are kept in the settings and
 * read back by the show handler. Controls set from code go through signal blockers, so the change
 * handlers react only to the user. The file also prints the sworn statement, records an estimated
 * payment and builds the opener and copy menus.
 */
#include "dialogs/portal_addresses.h"
#include "dialogs/portal_window.h"
#include "dialogs/unemployment_payments_window.h"
#include "mainwindow/grid_display.h"
#include "mainwindow/main_window.h"
#include "mainwindow/unemployment_page.h"
#include "pages/grid_layouts_benefits.h"
#include "pages/monthly_declaration_fill.h"
#include "pages/navigation_highlight.h"
#include "pages/page_activation.h"
#include "pages/print_menu.h"
#include "pages/remembered_dates.h"
#include "pages/report_frame.h"
#include "pages/rights_display.h"
#include "pages/simulation_presets.h"
#include "pages/sworn_statement.h"
#include "platform/caption_panel.h"
#include "platform/clock.h"
#include "platform/errors.h"
#include "platform/french_format.h"
#include "platform/grid.h"
#include "platform/handler_guard.h"
#include "platform/headered_list_box.h"
#include "platform/report_engine.h"
#include "platform/rich_text_log.h"
#include "platform/settings_file.h"
#include "platform/sqlite.h"
#include "platform/user_interaction.h"
#include "store/profile_accessors.h"
#include "store/queries.h"
#include "store/rule_aggregates.h"
#include "store/text_helpers.h"
#include "store/variables.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <cmath>

namespace {

const QString sectionPoleEmploi = QStringLiteral("POLE EMPLOI");
const QString sectionActualisation = QStringLiteral("ACTUALISATION");
const QString sectionSimulation = QStringLiteral("SIMULATION");
// Key under "POLE EMPLOI" for the last mode index. cbAssedicChange and cbPEMemoActionClick write
// it; the show handler reads it.
const QString cleMode = QStringLiteral("ActionMenuIndex");

// The simulation's own remembered dates: the payment history keeps its range in 14 and 15.
constexpr int dateSimulationDebut = 9;
constexpr int dateSimulationFin = 10;

// Row index of the sworn-statement item in listPETAsk.
enum ActionSuivi { AttestationAE = 1 };

// Goes through the main window, so it can only be called once Form1 exists and has opened its
// settings.
SettingsFile& preferences() {
    return *Form1->fichierPreferences;
}

// A stored combo index, the default when it names no item.
int indexMemorise(const QComboBox& combo, int stored, int defaultIndex) {
    // For example, a stored 5 on a three-item combo, or a stored -1, gives the default index.
    return stored >= 0 && stored < combo.count() ? stored : defaultIndex;
}

// With the signals blocked, a choice made from code runs no handler.
void choisitSansSignal(QComboBox& combo, int index) {
    const QSignalBlocker blocker(&combo);
    combo.setCurrentIndex(index);
}

// The pickers' dateChanged handlers clear the results and remember the date, so dates set from
// code must not reach them.
void dateSansSignal(QDateEdit& picker, const QDate& date) {
    const QSignalBlocker blocker(&picker);
    picker.setDate(date);
}

// The detail grids: labels left, values right, the values of the rows given in a colour of the settings.
void presenteGrilleDetail(Grid& grid, QList<int> rowsInColour, const char* colourKey,
                          const char* defaultColour) {
    presentSummaryGrid(grid);
    // The lambda captures the grid by reference, so it is valid only while the grid lives. Column
    // 1 is drawn and right-aligned, and its bold follows cell (1,row). For example, on
    // grilleAssedicHeures rows 2 and 4 take the negative-amount colour.
    grid.setRowLook([&grid, rowsInColour, colourKey, defaultColour](int row) -> std::optional<RowLook> {
        RowLook look;
        look.columns = {1};
        look.rightAlignedColumns = {1};
        look.bold = grid.cellBold(1, row);
        if (rowsInColour.contains(row)) look.textColor = settingsColour("CONTRATS", colourKey, defaultColour);
        return look;
    });
}

} // namespace

void UnemploymentPage::connectUnemploymentHandlers() {
    grilleActualisation->setColumnAlignment(4, Qt::AlignRight);
    grilleActualisation->setColumnAlignment(5, Qt::AlignRight);
    grilleActualisation->setColumnAlignment(6, Qt::AlignRight);
    for (Grid* grid : {grilleAssedicPeriode, grilleAssedicMontants})
        presenteGrilleDetail(*grid, {4}, "CouleurContratsGroupes", "0080C0");
    presenteGrilleDetail(*grilleAssedicHeures, {2, 4}, "CouleurMontantsNegatifs", "FF8080");
    presenteGrilleDetail(*grilleAssedicAllocations, {1, 3}, "CouleurMontantsNegatifs", "FF8080");

    QObject::connect(bttnAssedicGo, &QPushButton::clicked, bttnAssedicGo,
                     guarded([this] { bttnAssedicGoClick(); }));
    // activated fires only on a user's choice, and cbAssedicActivated ignores a re-pick of the
    // mode already laid out.
    QObject::connect(cbAssedic, &QComboBox::activated, cbAssedic, guarded([this] { cbAssedicActivated(); }));
    QObject::connect(cbActualisationMois, &QComboBox::activated, cbActualisationMois,
                     guarded([this] { cbActualisationMoisChange(); }));
    QObject::connect(cbSimulationContrats, &QComboBox::activated, cbSimulationContrats,
                     guarded([this] { cbSimulationContratsChange(); }));
    // The pickers are set from code only under a signal blocker.
    QObject::connect(dtpSimulationDateDebut, &QDateEdit::dateChanged, dtpSimulationDateDebut,
                     guarded([this] { dtpSimulationDateDebutChange(); }));
    QObject::connect(dtpSimulationDateFin, &QDateEdit::dateChanged, dtpSimulationDateFin,
                     guarded([this] { dtpSimulationDateFinChange(); }));
    QObject::connect(cbAssedicSecuriteSociale, &QCheckBox::clicked, cbAssedicSecuriteSociale,
                     guarded([this] { cbAssedicSecuriteSocialeClick(); }));
    QObject::connect(cbPEMemoAction, &QCheckBox::clicked, cbPEMemoAction,
                     guarded([this] { cbPEMemoActionClick(); }));
    QObject::connect(cbSimulationFondTransitoire, &QCheckBox::clicked, cbSimulationFondTransitoire,
                     guarded([this] { cbSimulationFondTransitoireClick(); }));
    QObject::connect(listPETAsk, &HeaderedListBox::itemClicked, listPETAsk,
                     guarded([this](int index) { listPETAskItemClick(index); }));
    QObject::connect(bttnAssedicAjouterVersement, &QPushButton::clicked, bttnAssedicAjouterVersement,
                     guarded([this] { bttnAssedicAjouterVersementClick(); }));
    QObject::connect(bttnAssedicActualiser, &QPushButton::clicked, bttnAssedicActualiser,
                     guarded([this] { bttnAssedicActualiserClick(); }));
    QObject::connect(bttnAssedicHistorique, &QPushButton::clicked, bttnAssedicHistorique,
                     guarded([this] { bttnAssedicHistoriqueClick(); }));
}

// Both options default to checked. The stored mode is restored only while MemoAction is checked;
// otherwise mode 0 is used, even if 2 was stored.
void UnemploymentPage::pagePoleEmploiShow() {
    SettingsFile& settings = preferences();
    cbAssedicSecuriteSociale->setChecked(
        settings.readBool(sectionPoleEmploi, QStringLiteral("SecuriteSociale"), true));
    cbPEMemoAction->setChecked(settings.readBool(sectionPoleEmploi, QStringLiteral("MemoAction"), true));

    const int mode = cbPEMemoAction->isChecked()
                         ? indexMemorise(*cbAssedic, settings.readInteger(sectionPoleEmploi, cleMode, 0), 0)
                         : 0;
    choisitSansSignal(*cbAssedic, mode);
    disposePagePoleEmploi(mode);

    choisitSansSignal(*cbActualisationMois,
                      indexMemorise(*cbActualisationMois,
                                    settings.readInteger(sectionActualisation, QStringLiteral("Mois"), 0),
                                    0));
    prepareGrillesPoleEmploi();
    showSwornStatementItem();
    bttnAssedicAjouterVersement->hide();

    // Without a file the page stops at its layout, because the remembered dates and the figures
    // both need one.
    if (!workFileIsOpen()) return;
    dateSansSignal(*dtpSimulationDateDebut, litDatePeriodePreferee(dateSimulationDebut).date());
    dateSansSignal(*dtpSimulationDateFin, litDatePeriodePreferee(dateSimulationFin).date());
    // Only mode 0 fills its figures on show; modes 1 and 2 wait for the Go button.
    if (mode == 0) cbActualisationMoisChange();
}

// The mode is saved whether or not MemoAction is checked; that option only decides whether the
// show handler reads it back.
void UnemploymentPage::cbAssedicChange() {
    const int mode = cbAssedic->currentIndex();
    preferences().writeInteger(sectionPoleEmploi, cleMode, mode);
    disposePagePoleEmploi(mode);
    if (mode == 0 && workFileIsOpen()) cbActualisationMoisChange();
}

void UnemploymentPage::cbAssedicActivated() {
    // Picking the mode already laid out keeps the results on screen.
    if (cbAssedic->currentIndex() != modeDispose) cbAssedicChange();
}

// Lays out the page for a mode and clears the log, the grids and the add-payment button. A mode
// outside 0 to 2 keeps the previous panel caption.
void UnemploymentPage::disposePagePoleEmploi(int mode) {
    modeDispose = mode;
    buildPrintMenu(poleEmploiPageIndex);
    Form1->reAssedic->clearLines();
    prepareGrillesPoleEmploi();
    bttnAssedicAjouterVersement->hide();

    const bool declaration = mode == 0;
    const bool simulation = mode == 2;
    for (QWidget* control : std::initializer_list<QWidget*>{lblSimulationFin, dtpSimulationDateDebut,
                                                            dtpSimulationDateFin, cbSimulationContrats})
        control->setVisible(simulation);
    cbSimulationFondTransitoire->setVisible(simulation);
    pnlNewAllocation->setHtmlText({});

    static const QString legendes[] = {QStringLiteral("Actualisation mensuelle"),
                                       QStringLiteral("Analyses, bilans et taux"),
                                       QStringLiteral("Simulation personnalisée")};
    if (mode >= 0 && mode < 3) pnlAssedic->setCaption(legendes[mode]);
    // The options panel is hidden in mode 1 only.
    pnlPEOptions->setVisible(mode != 1);
    cbActualisationMois->setVisible(declaration);
    // The update button needs mode 0 and a configured "poleemploi" portal.
    bttnAssedicActualiser->setVisible(
        declaration && portalConfigured(QStringLiteral("poleemploi"), Form1->fichierPreferences));
    bttnAssedicGo->setVisible(!declaration);
    pnlAssedicTexte->setVisible(!declaration);
    Form1->reAssedic->setVisible(!declaration);
    grilleActualisation->setVisible(declaration);
    listPETAsk->setVisible(declaration);
    // The prompt to open a file shows only in mode 0 while no file is open.
    listPETAsk->setHeaderCaption(
        declaration && !workFileIsOpen()
            ? QStringLiteral("Pour estimer votre prochaine allocation, ouvrez d'abord un fichier.")
            : QString());
    pnlNewAllocation->setCaption(declaration ? QStringLiteral("Prochaine allocation mensuelle")
                                             : QStringLiteral("Allocation journalière nette"));
    for (QWidget* control :
         std::initializer_list<QWidget*>{lblAllocations, grilleAssedicAllocations, cbAssedicSecuriteSociale})
        control->setVisible(!declaration);

    if (simulation) presetSimulation();
}

void UnemploymentPage::presetSimulation() {
    // The count is stored as text. A number naming no item falls back to index 1; for example "7"
    // on a three-item combo gives 1.
    const QString contrats =
        preferences().readString(sectionSimulation, QStringLiteral("Contrats"), QStringLiteral("1"));
    choisitSansSignal(*cbSimulationContrats, indexMemorise(*cbSimulationContrats, contrats.toInt(), 1));
    cbSimulationFondTransitoire->setChecked(false);

    // The start is the current period's start. The end comes from finFenetreSimulation, or else
    // from the picker's current date, and is then pushed later by the extension
    // calculeAllongementEnJours returns for that span.
    const QDate debut = debutPeriodeEnCours();
    dateSansSignal(*dtpSimulationDateDebut, debut);
    if (workFileIsOpen()) {
        QDate fin = finFenetreSimulation(debut, profilEmploi()).value_or(dtpSimulationDateFin->date());
        fin = fin.addDays(calculeAllongementEnJours(debut, fin));
        dateSansSignal(*dtpSimulationDateFin, fin);
    } else {
        // Without a file, the end date is simply today.
        dateSansSignal(*dtpSimulationDateFin, currentDate());
    }
    montreFondTransitoire();
}

void UnemploymentPage::montreFondTransitoire() {
    // The transitional-fund box shows only when the fund is offered today. Its caption uses the
    // current period's start plus 364 days.
    const bool offert = fondTransitoireOffert(currentDate());
    cbSimulationFondTransitoire->setVisible(offert);
    if (offert)
        cbSimulationFondTransitoire->setText(legendeFondTransitoire(debutPeriodeEnCours().addDays(364)));
}

void UnemploymentPage::bttnAssedicGoClick() {
    Form1->reAssedic->clearLines();
    // Each mode clears the log first; an index outside 0 to 2 leaves it empty.
    switch (cbAssedic->currentIndex()) {
    case 0:
        rempliPageActualisation();
        break;
    case 1:
        lanceAnalyseDroits();
        break;
    case 2:
        lanceSimulationDroits();
        break;
    default:
        break;
    }
}

// Each simulation input handler calls this, so results from old inputs never stay beside new ones.
void UnemploymentPage::videResultat() {
    Form1->reAssedic->clearLines();
    pnlNewAllocation->setHtmlText({});
    prepareGrillesPoleEmploi();
}

void UnemploymentPage::cbActualisationMoisChange() {
    Form1->reAssedic->clearLines();
    prepareGrillesPoleEmploi();
    listPETAsk->setHeaderCaption({});
    listPETAsk->show();
    // Saved so that the show handler can pick the same month again.
    preferences().writeInteger(sectionActualisation, QStringLiteral("Mois"),
                               cbActualisationMois->currentIndex());
    // Laid out without a file, the page waits for one rather than saying it lacks it.
    if (workFileIsOpen()) rempliPageActualisation();
}

void UnemploymentPage::showSwornStatementItem() {
    // Row AttestationAE is hidden unless the profile is a micro-entrepreneur.
    listPETAsk->list()->item(AttestationAE)->setHidden(!profilAutoEntrepreneur());
}

void UnemploymentPage::followProfileChange() {
    // In modes 1 and 2 a profile change only clears the results, which then wait for Go.
    if (modeDispose != 0) {
        videResultat();
        return;
    }
    cbActualisationMoisChange();
    showSwornStatementItem();
}

void UnemploymentPage::cbSimulationContratsChange() {
    videResultat();
    preferences().writeString(sectionSimulation, QStringLiteral("Contrats"),
                              QString::number(cbSimulationContrats->currentIndex()));
}

void UnemploymentPage::dtpSimulationDateDebutChange() {
    videResultat();
    // Slot 9 is the one pagePoleEmploiShow reads back for the start picker.
    retientDatePeriode(dateSimulationDebut, *dtpSimulationDateDebut);
}

void UnemploymentPage::dtpSimulationDateFinChange() {
    videResultat();
    // Slot 10 is the one pagePoleEmploiShow reads back for the end picker.
    retientDatePeriode(dateSimulationFin, *dtpSimulationDateFin);
}

void UnemploymentPage::cbAssedicSecuriteSocialeClick() {
    videResultat();
    preferences().writeBool(sectionPoleEmploi, QStringLiteral("SecuriteSociale"),
                            cbAssedicSecuriteSociale->isChecked());
}

void UnemploymentPage::cbPEMemoActionClick() {
    preferences().writeBool(sectionPoleEmploi, QStringLiteral("MemoAction"), cbPEMemoAction->isChecked());
    // Saves the mode shown now, so a later show restores it even if it was picked while this
    // option was off.
    preferences().writeInteger(sectionPoleEmploi, cleMode, cbAssedic->currentIndex());
}

void UnemploymentPage::cbSimulationFondTransitoireClick() {
    const QDate debutPeriode = debutPeriodeEnCours();
    // The end of the last contract matters only when the box is checked, where it helps set the
    // fund's window.
    const std::optional<QDate> finContrat = finDernierContratEffectue(debutPeriode);
    Form1->reAssedic->clearLines();
    // When checked, the fund's window fixes both dates and locks the pickers. The blockers keep
    // remembered slots 9 and 10 unchanged.
    if (cbSimulationFondTransitoire->isChecked()) {
        const FenetreFondTransitoire fenetre = fenetreFondTransitoire(debutPeriode, finContrat);
        dateSansSignal(*dtpSimulationDateDebut, fenetre.debut);
        dateSansSignal(*dtpSimulationDateFin, fenetre.fin);
        dtpSimulationDateDebut->setEnabled(false);
        dtpSimulationDateFin->setEnabled(false);
        cbSimulationFondTransitoire->setText(legendeFondTransitoire(dtpSimulationDateFin->date()));
        return;
    }
    dtpSimulationDateDebut->setEnabled(true);
    dtpSimulationDateFin->setEnabled(true);
    dateSansSignal(*dtpSimulationDateDebut, debutPeriode);
    if (!workFileIsOpen()) return;
    // When unchecked and no window end is found, the end picker keeps the fund's end date.
    if (const std::optional<QDate> fin = finFenetreSimulation(debutPeriode, profilEmploi()))
        dateSansSignal(*dtpSimulationDateFin, *fin);
}

namespace {

void imprimeAttestationAE(int choixMois) {
    Report& report = *Form1->frxReport1;
    // If the template fails to load, nothing is printed and no message is shown.
    if (!report.loadFromFile(QStringLiteral("attestationAE.fr3"))) return;
    const IdentiteAttestation identite = lisIdentiteAttestation();
    const std::pair<const char*, const QString&> variables[] = {
        {"civilité", identite.civilite},     {"nom", identite.nom},
        {"prénom", identite.prenom},         {"adresse", identite.adresse},
        {"codePostal", identite.codePostal}, {"commune", identite.commune},
    };
    for (const auto& [name, value] : variables)
        report.setVariable(QString::fromUtf8(name), reportString(value));
    // The town part of the form shows only when the commune names a known town.
    const auto [town, townKnown] = townComponent(identite.commune);
    report.setComponentVisible(town, townKnown);
    // The month comes from today and the chosen month index of cbActualisationMois.
    const QString mois = moisAttestation(currentDate(), choixMois);
    report.setVariable(QStringLiteral("mois"), reportString(mois));
    report.prepareReport();
    const DocumentTitle document = swornStatementDocumentTitle(mois);
    setPreviewPdf(documentFileName(document), document);
    report.showPreparedReport(Form1->frxPDFExport);
}

} // namespace

void UnemploymentPage::listPETAskItemClick(int index) {
    // Only the sworn-statement row reacts; the other rows do nothing here.
    if (index != AttestationAE) return;
    if (!workFileIsOpen()) {
        interaction().information(msgOuvrezUnFichier);
        return;
    }
    imprimeAttestationAE(cbActualisationMois->currentIndex());
}

void UnemploymentPage::bttnAssedicAjouterVersementClick() {
    if (!workFileIsOpen()) {
        interaction().information(msgOuvrezUnFichier);
        return;
    }
    const QString estimation = lblPoleEmploiProchaineAllocation->text();
    if (estimation.trimmed().isEmpty())
        throw ConversionError(QStringLiteral("Aucune allocation estimée à ajouter à l'historique."));
    // The payment recorded is the amount the question names, to the cent.
    const double montant = std::round(texteVersReel(estimation) * 100) / 100;
    const QDate aujourdhui = currentDate();
    // The enum values match the positions of the two buttons passed to choice: 0 adds, 1 cancels.
    enum { Ajouter, Annuler };
    const int reponse = interaction().choice(
        QStringLiteral("Ajouter un versement de %1 daté du %2 à l'historique des versements ?")
            .arg(formatMoney(montant), formatDate(aujourdhui)),
        {QStringLiteral("Ajouter"), QStringLiteral("Annuler")});
    if (reponse != Ajouter) return;
    SqlStatement insertion(
        Form1->DB, QStringLiteral("INSERT INTO assedichistorique (ah_date, ah_montant) VALUES (?, ?);"));
    insertion.bind(1, dateVersSql(aujourdhui)).bind(2, montant);
    if (!insertion.execute()) {
        interaction().error(QStringLiteral("Le versement n'a pas pu être ajouté à l'historique : ") +
                            Form1->DB.lastError());
        return;
    }
    // After a successful insert the button stays disabled, so the same estimate cannot be added
    // twice from here.
    bttnAssedicAjouterVersement->setEnabled(false);
    interaction().information(QStringLiteral("Le versement a bien été ajouté à l'historique."));
}

void UnemploymentPage::calculeAvantImpression() {
    const int mode = cbAssedic->currentIndex();
    // Before printing, modes 1 and 2 compute their results if the log is empty, so the report has
    // content. Mode 0 prints what it shows.
    if ((mode == 1 || mode == 2) && Form1->reAssedic->lines().isEmpty()) bttnAssedicGoClick();
}

void UnemploymentPage::bttnAssedicActualiserClick() {
    // The portal window opens on the destination set just before it is shown.
    Form16->destination = QStringLiteral("poleemploi");
    Form16->show();
}

void UnemploymentPage::bttnAssedicHistoriqueClick() {
    formAssedicHistorique->exec();
}

void UnemploymentPage::ouvrePagePoleEmploi(int mode) {
    activeOnglet(Form1->pagePoleEmploi);
    choisitSansSignal(*cbAssedic, mode);
    // Unlike cbAssedicActivated, this always lays the page out again, even for the mode already
    // shown.
    cbAssedicChange();
}

void UnemploymentPage::Actualisationmensuelle1Click() {
    // Through another page, so that the page's show handler runs even when it was the active one.
    activeOnglet(Form1->pageFiscalite);
    ouvrePagePoleEmploi(0);
}

void UnemploymentPage::Analysesbilanstaux1Click() {
    ouvrePagePoleEmploi(1);
}

void UnemploymentPage::Simulation1Click() {
    ouvrePagePoleEmploi(2);
}

// Right-clicking the navigation button pops a menu of the three modes. Each item opens its mode
// and then highlights the button tbPoleEmploi.
void UnemploymentPage::connectPoleEmploiOpeners(QToolButton* navigationButton) {
    auto* menu = new QMenu(navigationButton);
    menu->setObjectName(QStringLiteral("popupPoleEmploi"));
    const struct {
        const char* name;
        const char* caption;
        void (UnemploymentPage::*command)();
    } commands[] = {
        {"Actualisationmensuelle1", "Actualisation mensuelle",
         &UnemploymentPage::Actualisationmensuelle1Click},
        {"Analysesbilanstaux1", "Analyses, bilans et taux", &UnemploymentPage::Analysesbilanstaux1Click},
        {"Simulation1", "Simulation personnalisée", &UnemploymentPage::Simulation1Click},
    };
    for (const auto& command : commands) {
        QAction* item = menu->addAction(QString::fromUtf8(command.caption));
        item->setObjectName(QString::fromLatin1(command.name));
        // The member pointer is captured by value, because the table is local to this function.
        QObject::connect(item, &QAction::triggered, item, guarded([this, method = command.command] {
                             (this->*method)();
                             surligneBoutonNavigation(Form1->tbPoleEmploi);
                         }));
    }
    navigationButton->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(
        navigationButton, &QWidget::customContextMenuRequested, menu,
        [menu, navigationButton](const QPoint& at) { menu->popup(navigationButton->mapToGlobal(at)); });
}

// Opening the menu first records reAssedic as its target. Copier1Click copies only while that
// target is set.
void UnemploymentPage::connectRightsTextMenu(RichTextLog* text) {
    popupCopier = new QMenu(text);
    popupCopier->setObjectName(QStringLiteral("popupCopier"));
    Copier1 = popupCopier->addAction(QStringLiteral("Copier"));
    Copier1->setObjectName(QStringLiteral("Copier1"));
    QObject::connect(Copier1, &QAction::triggered, Copier1, guarded([this] { Copier1Click(); }));
    text->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(text, &QWidget::customContextMenuRequested, popupCopier,
                     guarded([this, text](const QPoint& at) {
                         reAssedicContextPopup();
                         popupCopier->popup(text->mapToGlobal(at));
                     }));
}

void UnemploymentPage::reAssedicContextPopup() {
    objetPourPopup = Form1->reAssedic;
}

void UnemploymentPage::Copier1Click() {
    if (objetPourPopup != Form1->reAssedic) return;
    QString selected = Form1->reAssedic->textCursor().selectedText();
    // A QTextCursor selection marks line breaks with U+2029, so they are turned into ordinary
    // newlines for the clipboard.
    selected.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    interaction().setClipboardText(selected);
}
