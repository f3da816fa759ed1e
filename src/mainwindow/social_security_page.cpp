/*
 * Builds and drives the social-security page. It has a list of periods, filtered by a period
 * choice and an optional category; a rights check at a chosen date; and a side panel for adding or
 * editing a period. Every filter change ends in cbSecuriteSocialePeriodeChange, which stores the
 * period choice in the settings and refills the list. The chosen bounds and the check date are
 * kept in the remembered-date slots 12, 13 and 11. Saving checks the panel's values and overlaps,
 * computes the period's effects and writes it, then refills the list for a new period or rewrites
 * the edited row in place. Values set by code are wrapped in signal blockers so that they do not
 * re-enter the handlers.
 */
#include "mainwindow/social_security_page.h"

#include "mainwindow/grid_display.h"
#include "mainwindow/main_window.h"
#include "mainwindow/page_controls.h"
#include "pages/cell_texts.h"
#include "pages/edit_panels.h"
#include "pages/grid_layouts_benefits.h"
#include "pages/reference_combo_fills.h"
#include "pages/remembered_dates.h"
#include "pages/social_security_list.h"
#include "pages/social_security_rights.h"
#include "platform/caption_panel.h"
#include "platform/clock.h"
#include "platform/french_format.h"
#include "platform/grid.h"
#include "platform/grid_sort.h"
#include "platform/handler_guard.h"
#include "platform/picture_container.h"
#include "platform/settings_file.h"
#include "platform/tagged_tool_button.h"
#include "platform/user_interaction.h"
#include "platform/wheel_guard.h"
#include "rules/indemnified_days.h"
#include "store/expense_writes.h"
#include "store/profile_accessors.h"
#include "store/queries.h"
#include "store/reference_lookups.h"
#include "store/social_security_writes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

// Lays the page out as an inner tab control on the left (the periods list and the rights check)
// and the edit panel on the right. It connects the period choice and the check button itself and
// leaves the other handlers to connectSocialSecurityPage.
void SocialSecurityPage::createSocialSecurityPage(QWidget* page) {
    TabsSS = newInnerTabs(page, "TabsSS");

    AdvTabSheet8 = addSheet(TabsSS, "AdvTabSheet8", QStringLiteral("Périodes"));
    auto* periodBox = newGroupBox(AdvTabSheet8, nullptr, QStringLiteral("Période"));
    cbSecuriteSocialePeriode =
        newComboBox(periodBox, "cbSecuriteSocialePeriode",
                    {QStringLiteral("Tous"), QStringLiteral("Période de référence"),
                     QStringLiteral("Année en cours"), QStringLiteral("Période définie")});
    dtpSecuriteSocialeDu = newDatePicker(periodBox, "dtpSecuriteSocialeDu");
    lblSecuriteSocialeAu = newLabel(periodBox, "lblSecuriteSocialeAu", QStringLiteral("au"));
    dtpSecuriteSocialeAu = newDatePicker(periodBox, "dtpSecuriteSocialeAu");
    auto* periodRow = new QHBoxLayout(periodBox);
    periodRow->addWidget(cbSecuriteSocialePeriode);
    periodRow->addWidget(dtpSecuriteSocialeDu);
    periodRow->addWidget(lblSecuriteSocialeAu);
    periodRow->addWidget(dtpSecuriteSocialeAu);

    auto* sortBox = newGroupBox(AdvTabSheet8, nullptr, QStringLiteral("Options de tri"));
    cbSSTous = newCheckBox(sortBox, "cbSSTous", {}, QStringLiteral("Activer le tri par Catégorie"));
    cbSSTypes = newComboBox(sortBox, "cbSSTypes");
    auto* sortRow = new QHBoxLayout(sortBox);
    sortRow->addWidget(cbSSTous);
    sortRow->addWidget(cbSSTypes, 1);

    bttnSSEdit = newButton(AdvTabSheet8, "bttnSSEdit", {}, QStringLiteral("Modifier"));
    bttnSSMultiDel = newButton(AdvTabSheet8, "bttnSSMultiDel", {}, QStringLiteral("Supprimer"));
    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(periodBox);
    filterRow->addWidget(sortBox);
    filterRow->addStretch(1);
    filterRow->addWidget(bttnSSEdit);
    filterRow->addWidget(bttnSSMultiDel);

    grilleSecuriteSociale = newGrid(AdvTabSheet8, "grilleSecuriteSociale", 10, 2);
    // Several rows can be selected at once. The Modifier button only shows while at most one row
    // is selected (see grilleSecuriteSocialeClick).
    grilleSecuriteSociale->setMultiRowSelection(true);
    grilleSecuriteSociale->addPictureContainer(&socialSecurityPictures());
    grilleSecuriteSociale->addPictureContainer(&checkedPictures());
    grilleSecuriteSociale->setImageList(&checkIcons());
    auto* periodsLayout = new QVBoxLayout(AdvTabSheet8);
    periodsLayout->addLayout(filterRow);
    periodsLayout->addWidget(grilleSecuriteSociale, 1);

    QWidget* rightsSheet = addSheet(TabsSS, nullptr, QStringLiteral("Vérification des droits"));
    dtpSecuriteSocialeVerification = newDatePicker(rightsSheet, "dtpSecuriteSocialeVerification");
    AdvMetroButton8 = newButton(rightsSheet, "AdvMetroButton8", {}, QStringLiteral("Lancer la vérification"));
    grilleSecuriteSocialeDroits = newGrid(rightsSheet, "grilleSecuriteSocialeDroits", 4, 4, 0);
    auto* checkRow = new QHBoxLayout;
    checkRow->addWidget(new QLabel(QStringLiteral("Vérification des droits au :"), rightsSheet));
    checkRow->addWidget(dtpSecuriteSocialeVerification);
    checkRow->addWidget(AdvMetroButton8);
    checkRow->addStretch(1);
    auto* rightsLayout = new QVBoxLayout(rightsSheet);
    rightsLayout->addLayout(checkRow);
    rightsLayout->addWidget(grilleSecuriteSocialeDroits, 1);

    pnlSecuriteSociale = newCaptionPanel(page, "pnlSecuriteSociale", QStringLiteral("Nouveau"));
    QWidget* body = pnlSecuriteSociale->body();
    dtpSecuriteSocialeDebut = newDatePicker(body, "dtpSecuriteSocialeDebut");
    dtpSecuriteSocialeFin = newDatePicker(body, "dtpSecuriteSocialeFin");
    seSecuriteSocialeJourneesSuspendues = newSpinBox(body, "seSecuriteSocialeJourneesSuspendues", 0, 99999);
    cbSecuriteSocialeType = newComboBox(body, "cbSecuriteSocialeType");
    meSecuriteSocialeTotalIJ = newMoneyEdit(body, "meSecuriteSocialeTotalIJ");
    cbSecuriteSocialeALD = newCheckBox(body, "cbSecuriteSocialeALD", QStringLiteral("ALD"),
                                       QStringLiteral("Affection de Longue Durée"));
    cbSecuriteSocialeRembourse = newCheckBox(body, "cbSecuriteSocialeRembourse", QStringLiteral("Part S.S."));
    cbSSRembourseMutuelle = newCheckBox(body, "cbSSRembourseMutuelle", QStringLiteral("Part Mutuelle"));
    editSecuriteSocialeNote = newMemo(body, "editSecuriteSocialeNote");
    bttnSecuriteSocialeValider =
        newButton(body, "bttnSecuriteSocialeValider", {}, QStringLiteral("Enregistrer"));
    // This hidden label holds the id of the period being edited, and "0" when none is being
    // edited. Saving reads it back in "modif" mode.
    dbtSecuriteSocialeId = newLabel(body, "dbtSecuriteSocialeId", QStringLiteral("0"));
    dbtSecuriteSocialeId->hide();

    auto* refunds = new QHBoxLayout;
    refunds->addWidget(cbSecuriteSocialeRembourse);
    refunds->addWidget(cbSSRembourseMutuelle);
    auto* form = new QFormLayout(body);
    form->setRowWrapPolicy(QFormLayout::WrapAllRows);
    form->addRow(QStringLiteral("Début :"), dtpSecuriteSocialeDebut);
    form->addRow(QStringLiteral("Fin :"), dtpSecuriteSocialeFin);
    form->addRow(QStringLiteral("Journées de travail suspendues:"), seSecuriteSocialeJourneesSuspendues);
    form->addRow(QStringLiteral("Type :"), cbSecuriteSocialeType);
    form->addRow(QStringLiteral("Total I.J. :"), meSecuriteSocialeTotalIJ);
    form->addRow(QString(), cbSecuriteSocialeALD);
    form->addRow(QStringLiteral("Remboursements :"), refunds);
    form->addRow(QStringLiteral("Note :"), editSecuriteSocialeNote);
    form->addRow(QString(), bttnSecuriteSocialeValider);
    form->addRow(dbtSecuriteSocialeId);
    // The fixed width leaves all spare width to the tab control, which is added below with a
    // stretch of 1.
    pnlSecuriteSociale->setFixedWidth(320);
    pnlSecuriteSociale->hide();

    auto* pageLayout = new QHBoxLayout(page);
    pageLayout->addWidget(TabsSS, 1);
    pageLayout->addWidget(pnlSecuriteSociale);
    installWheelGuard(page);

    // activated is emitted only for choices the user makes, so the setCurrentIndex calls made by
    // code do not refill the list on their own.
    QObject::connect(cbSecuriteSocialePeriode, &QComboBox::activated, cbSecuriteSocialePeriode,
                     guarded([this] { cbSecuriteSocialePeriodeChange(); }));
    QObject::connect(AdvMetroButton8, &QPushButton::clicked, AdvMetroButton8,
                     guarded([] { verifieDroitsSecuriteSociale(); }));
    connectSocialSecurityPage();
}

namespace {

const QString section = QStringLiteral("SECURITE SOCIALE");
// Item 3 of the period choice is "Période définie". The slots are the remembered-date numbers for
// the chosen start, the chosen end and the check date. The sort indicator is shown on column 4.
constexpr int chosenDatesItem = 3;
constexpr int chosenStartSlot = 12;
constexpr int chosenEndSlot = 13;
constexpr int verificationSlot = 11;
constexpr int startColumn = 4;

// The pickers of "Période définie" show only while it is chosen.
void showChosenDates(SocialSecurityPage& page) {
    const bool chosenDates = page.cbSecuriteSocialePeriode->currentIndex() == chosenDatesItem;
    page.dtpSecuriteSocialeDu->setVisible(chosenDates);
    page.lblSecuriteSocialeAu->setVisible(chosenDates);
    page.dtpSecuriteSocialeAu->setVisible(chosenDates);
}

void setDate(QDateEdit* picker, const QDate& date) {
    // QDateEdit's userDateChanged is also emitted for dates set by code. Blocking the picker keeps
    // its change handler from running as if the user had picked the date.
    const QSignalBlocker blocker(picker);
    picker->setDate(date);
}

void closePanel() {
    reinitialisePanneauEdition(QStringLiteral("securitesociale"));
}

// The marks a click in the list turns over: S.S. share, insurer's share, long-term illness.
const char* markColumnOf(int col) {
    // Columns 1, 2 and 7 hold the marks. Every other column gives null; both the single-click and
    // the double-click handling use this null to tell the columns apart.
    switch (col) {
    case 1:
        return "ss_rembourse";
    case 2:
        return "ss_rembourse_mutuelle";
    case 7:
        return "ss_ald";
    default:
        return nullptr;
    }
}

int periodIdOfRow(const Grid& grid, int row) {
    // Row 0 is the title row. A data row's id sits in the last column of the list. An id of 0
    // means there is no period, and every caller stops on it.
    return row >= 1 ? grid.cell(socialSecurityListColumnCount - 1, row).toInt() : 0;
}

} // namespace

int SocialSecurityPage::periodIdOfRow(int row) const {
    return ::periodIdOfRow(*grilleSecuriteSociale, row);
}

void SocialSecurityPage::pageSecuriteSocialeShow() {
    reinitialisePanneauEdition(QStringLiteral("securitesociale"));
    prepareGrillesSecuriteSociale();
    // The buttons stay hidden until a row is clicked.
    bttnSSMultiDel->hide();
    bttnSSEdit->hide();
    {
        // Refilling the combos would otherwise fire their handlers and write settings half-way
        // through the show.
        const QSignalBlocker typesBlocker(cbSSTypes);
        const QSignalBlocker panelTypesBlocker(cbSecuriteSocialeType);
        rempliComboSecuriteSocialeType(cbSSTypes);
        rempliComboSecuriteSocialeType(cbSecuriteSocialeType);
    }
    const SettingsFile& settings = *Form1->fichierPreferences;
    const bool open = workFileIsOpen();
    {
        const QSignalBlocker periodBlocker(cbSecuriteSocialePeriode);
        const QSignalBlocker allBlocker(cbSSTous);
        const QSignalBlocker typesBlocker(cbSSTypes);
        // With a file open, the sort order, the category filter, the chosen dates and the period
        // choice are restored from the settings. Without a file, the choice goes back to item 0.
        if (open) {
            grilleSecuriteSociale->setSortIndicator(
                startColumn,
                sortOrderFromDirection(settings.readString(
                    section, QStringLiteral("ClassementGrillePrestations"), QStringLiteral("ASC"))));
            // A non-zero TypesTous means the list is limited to the single category chosen in
            // cbSSTypes.
            const bool oneCategory = settings.readInteger(section, QStringLiteral("TypesTous"), 0) != 0;
            cbSSTous->setChecked(oneCategory);
            cbSSTypes->setEnabled(oneCategory);
            cbSSTypes->setCurrentIndex(settings.readInteger(section, QStringLiteral("TypesTri"), 0));
            setDate(dtpSecuriteSocialeDu, litDatePeriodePreferee(chosenStartSlot).date());
            setDate(dtpSecuriteSocialeAu, litDatePeriodePreferee(chosenEndSlot).date());
            // The period choice is restored last, with signals still blocked, so the list is
            // filled only once, below, from the fully restored filters.
            cbSecuriteSocialePeriode->setCurrentIndex(
                settings.readInteger(section, QStringLiteral("DatesTri"), 0));
        } else {
            cbSecuriteSocialePeriode->setCurrentIndex(0);
        }
    }
    // Without a file, only the pickers' visibility is updated and the list is not filled.
    if (open)
        cbSecuriteSocialePeriodeChange();
    else
        showChosenDates(*this);
    setDate(dtpSecuriteSocialeVerification,
            open ? litDatePeriodePreferee(verificationSlot).date() : currentDate());
}

// Every filter handler ends here, so DatesTri is rewritten each time even when the choice has not
// changed.
void SocialSecurityPage::cbSecuriteSocialePeriodeChange() {
    showChosenDates(*this);
    Form1->fichierPreferences->writeInteger(section, QStringLiteral("DatesTri"),
                                            cbSecuriteSocialePeriode->currentIndex());
    rempliGrilleSecuriteSociale();
}

void SocialSecurityPage::dtpSecuriteSocialeDuChange() {
    retientDatePeriode(chosenStartSlot, *dtpSecuriteSocialeDu);
    // Picking a date switches the choice to "Période définie". setCurrentIndex does not emit
    // activated, so the change handler is called directly.
    cbSecuriteSocialePeriode->setCurrentIndex(chosenDatesItem);
    cbSecuriteSocialePeriodeChange();
}

void SocialSecurityPage::dtpSecuriteSocialeAuChange() {
    retientDatePeriode(chosenEndSlot, *dtpSecuriteSocialeAu);
    cbSecuriteSocialePeriode->setCurrentIndex(chosenDatesItem);
    cbSecuriteSocialePeriodeChange();
}

void SocialSecurityPage::cbSSTousClick() {
    const bool oneCategory = cbSSTous->isChecked();
    // The box is stored as 1 or 0. This is the TypesTous value that the show handler reads back.
    Form1->fichierPreferences->writeInteger(section, QStringLiteral("TypesTous"), oneCategory ? 1 : 0);
    cbSSTypes->setEnabled(oneCategory);
    cbSecuriteSocialePeriodeChange();
}

void SocialSecurityPage::cbSSTypesChange() {
    Form1->fichierPreferences->writeInteger(section, QStringLiteral("TypesTri"), cbSSTypes->currentIndex());
    cbSecuriteSocialePeriodeChange();
}

void SocialSecurityPage::TabsSSChange() {
    const bool onList = TabsSS->currentWidget() == AdvTabSheet8;
    // The add button of the main window shows only on the periods sheet. Leaving that sheet closes
    // the edit panel.
    Form1->bttnAddEverything->setVisible(onList);
    if (onList)
        AdvTabSheet8Show();
    else
        closePanel();
}

void SocialSecurityPage::AdvTabSheet8Show() {
    bttnSSEdit->hide();
    bttnSSMultiDel->hide();
}

void SocialSecurityPage::grilleSecuriteSocialeClick() {
    closePanel();
    // For example, when two rows are selected, Modifier is hidden.
    bttnSSEdit->setVisible(grilleSecuriteSociale->selectedRows().size() <= 1);
}

void SocialSecurityPage::grilleSecuriteSocialeClickCell(int col, int row) {
    const char* column = markColumnOf(col);
    // A click outside the mark columns only reveals the buttons, and only when a file is open and
    // the table has rows.
    if (!column) {
        if (workFileIsOpen() && compteLignes(QStringLiteral("securitesociale")) > 0) {
            bttnSSEdit->show();
            bttnSSMultiDel->show();
        }
        return;
    }
    const int id = periodIdOfRow(row);
    if (id == 0) return;
    closePanel();
    // basculeIndicateur gives the new mark, or nothing if the write failed. The cell is only
    // redrawn from a stored mark, so the list never shows a value the table does not hold.
    const std::optional<int> mark = basculeIndicateur("securitesociale", column, "ss_id", id);
    if (!mark) {
        interaction().error(QStringLiteral("La modification de la période n'a pas pu être enregistrée : ") +
                            Form1->DB.lastError());
        return;
    }
    grilleSecuriteSociale->setCell(col, row, tickCell(*mark));
}

void SocialSecurityPage::bttnSSEditClick() {
    // The period is read back from the table, not from the list, before the panel opens.
    if (!workFileIsOpen() || compteLignes(QStringLiteral("securitesociale")) == 0) return;
    const int row = grilleSecuriteSociale->currentRow();
    const int id = periodIdOfRow(row);
    if (id == 0) return;
    const std::optional<PeriodeSecuriteSociale> periode = litPeriodeSecuriteSociale(id);
    if (!periode) return;
    ouvrePanneauEdition(grilleSecuriteSociale, QStringLiteral("securitesociale"));
    dbtSecuriteSocialeId->setText(QString::number(id));
    setDate(dtpSecuriteSocialeDebut, periode->debut);
    setDate(dtpSecuriteSocialeFin, periode->fin);
    {
        const QSignalBlocker blocker(cbSecuriteSocialeType);
        QString label;
        libelleSecuriteSocialeTypeDepuisId(periode->type, label);
        selectComboLabel(cbSecuriteSocialeType, label);
    }
    // The type's rules are applied before the stored values are loaded. For types without
    // allowances, this zeroes the fields, but the day count and the total are then set from the
    // stored period anyway, in disabled controls.
    showFieldsOfType(periode->type);
    editSecuriteSocialeNote->setPlainText(periode->note);
    cbSecuriteSocialeRembourse->setChecked(periode->rembourse);
    {
        // Blocked so that the clamp handler does not run while the dates are being loaded.
        const QSignalBlocker blocker(seSecuriteSocialeJourneesSuspendues);
        seSecuriteSocialeJourneesSuspendues->setValue(periode->joursSuspendus);
    }
    cbSecuriteSocialeALD->setChecked(periode->ald);
    cbSSRembourseMutuelle->setChecked(periode->rembourseMutuelle);
    meSecuriteSocialeTotalIJ->setText(formatTwoDecimals(periode->totalIJ));
}

void SocialSecurityPage::showFieldsOfType(int type) {
    // Only types 2, 5 and 6 enable the allowance total and the suspended days. Every other type
    // zeroes both fields and hides the long-term-illness box.
    const bool withAllowances = type == 2 || type == 5 || type == 6;
    if (!withAllowances) {
        meSecuriteSocialeTotalIJ->setText(QStringLiteral("0"));
        const QSignalBlocker blocker(seSecuriteSocialeJourneesSuspendues);
        seSecuriteSocialeJourneesSuspendues->setValue(0);
    }
    meSecuriteSocialeTotalIJ->setEnabled(withAllowances);
    seSecuriteSocialeJourneesSuspendues->setEnabled(withAllowances);
    cbSecuriteSocialeALD->setVisible(withAllowances);
}

void SocialSecurityPage::cbSecuriteSocialeTypeClick() {
    showFieldsOfType(idSecuriteSocialeTypeDepuisLibelle(cbSecuriteSocialeType->currentText()));
}

void SocialSecurityPage::dtpSecuriteSocialeDebutChange() {
    // A new start date also moves the end date to the same day, so the period starts out one day
    // long.
    setDate(dtpSecuriteSocialeFin, dtpSecuriteSocialeDebut->date());
}

void SocialSecurityPage::seSecuriteSocialeJourneesSuspenduesChange() {
    // The period length counts both ends. For example, 1 to 10 March gives daysTo 9 plus 1, which
    // is 10, so a value of 12 is brought down to 10. Reversed dates give 0.
    const int days =
        std::max<qint64>(0, dtpSecuriteSocialeDebut->date().daysTo(dtpSecuriteSocialeFin->date()) + 1);
    // Blocking keeps the setValue below from calling this handler again.
    const QSignalBlocker blocker(seSecuriteSocialeJourneesSuspendues);
    seSecuriteSocialeJourneesSuspendues->setValue(
        std::clamp(seSecuriteSocialeJourneesSuspendues->value(), 0, days));
}

void SocialSecurityPage::bttnSecuriteSocialeValiderClick() {
    if (!workFileIsOpen()) {
        interaction().information(QStringLiteral("Ouvrez un Fichier avant toute nouvelle opération."));
        return;
    }
    const QString state = Form1->etatEditionDonnees;
    // Saving is only allowed while the data is being added ("ajout") or modified ("modif").
    if (state != QLatin1String("ajout") && state != QLatin1String("modif")) return;
    PeriodeSecuriteSociale periode;
    periode.debut = dtpSecuriteSocialeDebut->date();
    periode.fin = dtpSecuriteSocialeFin->date();
    // Reversed bounds would let the overlap checks miss the contracts and periods in between.
    if (periode.fin < periode.debut) {
        interaction().information(QStringLiteral("La date de fin de la période précède sa date de début."));
        return;
    }
    // montantSaisi gives nothing when the text cannot be read as an amount, and the period is then
    // not saved.
    const std::optional<double> totalIJ = montantSaisi(meSecuriteSocialeTotalIJ->text());
    if (!totalIJ) {
        interaction().warning(QStringLiteral("Le total des I.J. « %1 » n'est pas un nombre.")
                                  .arg(meSecuriteSocialeTotalIJ->text()));
        return;
    }
    periode.type = idSecuriteSocialeTypeDepuisLibelle(cbSecuriteSocialeType->currentText());
    periode.note = editSecuriteSocialeNote->toPlainText();
    periode.rembourse = cbSecuriteSocialeRembourse->isChecked();
    periode.joursSuspendus = seSecuriteSocialeJourneesSuspendues->value();
    periode.ald = cbSecuriteSocialeALD->isChecked();
    periode.rembourseMutuelle = cbSSRembourseMutuelle->isChecked();
    periode.totalIJ = *totalIJ;

    // Overlaps with contracts are checked before overlaps with other periods. The count picks the
    // singular or plural message.
    const int contracts = contratsChevauchant(periode.debut, periode.fin);
    if (contracts > 0) {
        interaction().information(
            contracts == 1 ? QStringLiteral("Cette période chevauche un contrat existant.")
                           : QStringLiteral("Cette période chevauche plusieurs contrats existants."));
        return;
    }
    // When editing, the period's own id is passed so it does not count as overlapping itself. A
    // new period passes 0.
    const int id = state == QLatin1String("modif") ? dbtSecuriteSocialeId->text().toInt() : 0;
    const int periods = periodesChevauchant(periode.debut, periode.fin, id);
    if (periods > 0) {
        interaction().information(
            periods == 1 ? QStringLiteral("Cette période chevauche une période existante.")
                         : QStringLiteral("Cette période chevauche plusieurs périodes existantes."));
        return;
    }
    // The count includes both ends: 1 to 3 March gives 3 days.
    const int days = static_cast<int>(periode.debut.daysTo(periode.fin)) + 1;
    const IncidencesSecuriteSociale incidences = incidencesSecuriteSociale(
        dateFinDeDroits() >= QDate(2016, 8, 1), periode.type, periode.ald, days, periode.joursSuspendus);
    if (!enregistrePeriodeSecuriteSociale(id, periode, incidences)) {
        interaction().error(QStringLiteral("La période n'a pas pu être enregistrée : ") +
                            Form1->DB.lastError());
        return;
    }
    // A new period refills the whole list so it appears in its place. An edited period rewrites
    // its row in place, but only if the current row still shows that id.
    if (id == 0) {
        closePanel();
        rempliGrilleSecuriteSociale();
        return;
    }
    const int row = grilleSecuriteSociale->currentRow();
    if (periodIdOfRow(row) == id) {
        LignePeriodeSecuriteSociale ligne;
        ligne.type = periode.type;
        ligne.rembourse = periode.rembourse ? 1 : 0;
        ligne.rembourseMutuelle = periode.rembourseMutuelle ? 1 : 0;
        ligne.libelleType = cbSecuriteSocialeType->currentText();
        ligne.debut = formatDate(periode.debut);
        ligne.fin = formatDate(periode.fin);
        ligne.totalIJ = periode.totalIJ;
        ligne.ald = periode.ald ? 1 : 0;
        ligne.note = periode.note;
        ligne.id = id;
        // The cells are built from the same row data the list uses, so the rewritten row looks
        // like a freshly filled one.
        const CellulesPeriodeSecuriteSociale cells = cellulesPeriodeSecuriteSociale(ligne);
        for (int col = 0; col < socialSecurityListColumnCount; ++col)
            grilleSecuriteSociale->setCell(col, row, cells[col]);
    }
    closePanel();
}

void SocialSecurityPage::bttnSecuriteSocialeAnnulerClick() {
    closePanel();
}

void SocialSecurityPage::dtpSecuriteSocialeVerificationChange() {
    // The grids are titled first, then the date is remembered, the check is run, and the list is
    // filled again.
    prepareGrillesSecuriteSociale();
    retientDatePeriode(verificationSlot, *dtpSecuriteSocialeVerification);
    verifieDroitsSecuriteSociale();
    // Titling the check grid empties the periods list too: it is shown again at once.
    rempliGrilleSecuriteSociale();
}

void SocialSecurityPage::connectSocialSecurityPage() {
    // The list is laid out as the expenses list; its date order comes from the settings, so only
    // the type column sorts on a header click.
    alignColumns(*grilleSecuriteSociale, {0, 1, 7}, Qt::AlignHCenter);
    grilleSecuriteSociale->setColumnAlignment(2, Qt::AlignRight);
    grilleSecuriteSociale->setSortOnHeaderClick(true, {0});
    presentSummaryGrid(*grilleSecuriteSocialeDroits, {0, 2});

    // Every connection uses its sender as the context object, so it ends with that widget, and
    // every handler runs through guarded.
    const auto on = [](auto* sender, auto signal, auto handler) {
        QObject::connect(sender, signal, sender, guarded(std::move(handler)));
    };
    on(dtpSecuriteSocialeDu, &QDateEdit::userDateChanged, [this] { dtpSecuriteSocialeDuChange(); });
    on(dtpSecuriteSocialeAu, &QDateEdit::userDateChanged, [this] { dtpSecuriteSocialeAuChange(); });
    on(cbSSTous, &QCheckBox::clicked, [this] { cbSSTousClick(); });
    on(cbSSTypes, &QComboBox::activated, [this] { cbSSTypesChange(); });
    on(TabsSS, &QTabWidget::currentChanged, [this] { TabsSSChange(); });
    on(grilleSecuriteSociale, &Grid::currentRowChangedByUser, [this] { grilleSecuriteSocialeClick(); });
    // The row click runs first, closing the panel and updating Modifier, before the cell's mark is
    // toggled or the buttons are shown.
    on(grilleSecuriteSociale, &Grid::cellClicked, [this](int col, int row) {
        grilleSecuriteSocialeClick();
        grilleSecuriteSocialeClickCell(col, row);
    });
    on(grilleSecuriteSociale, &Grid::cellDoubleClicked, [this](int col, int row) {
        // Double-clicking a data row opens it for editing, except in the mark columns, where a
        // click only toggles the mark.
        if (row > 0 && !markColumnOf(col)) bttnSSEditClick();
    });
    on(bttnSSEdit, &QPushButton::clicked, [this] { bttnSSEditClick(); });
    on(cbSecuriteSocialeType, &QComboBox::activated, [this] { cbSecuriteSocialeTypeClick(); });
    on(dtpSecuriteSocialeDebut, &QDateEdit::userDateChanged, [this] { dtpSecuriteSocialeDebutChange(); });
    // valueChanged is emitted on every step. The handler blocks itself while it clamps the value.
    on(seSecuriteSocialeJourneesSuspendues, &QSpinBox::valueChanged,
       [this] { seSecuriteSocialeJourneesSuspenduesChange(); });
    on(bttnSecuriteSocialeValider, &QPushButton::clicked, [this] { bttnSecuriteSocialeValiderClick(); });
    on(dtpSecuriteSocialeVerification, &QDateEdit::userDateChanged,
       [this] { dtpSecuriteSocialeVerificationChange(); });
}
