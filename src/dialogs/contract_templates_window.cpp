/*
 * Manages contract templates: a multi-select grid beside a hidden edit panel with a general tab
 * and an expense tab. A click on a row resets the panel, then loads that template into the fields
 * and records its id in m_loadedId; "Ajouter" and "Modifier" open the panel through
 * ouvrePanneauEdition under editorKey. "Enregistrer" reads the panel into a ModeleContrat and
 * inserts or updates it according to Form1->etatEditionDonnees, then refills the grid on insert or
 * rewrites the one row on update. closePanel clears m_loadedId, so an update needs a fresh row
 * click first. The chosen job decides which type list the type combo holds.
 */
#include "dialogs/contract_templates_window.h"

#include "mainwindow/main_window.h"
#include "mainwindow/page_controls.h"
#include "pages/contract_template_menu.h"
#include "pages/contract_templates_list.h"
#include "pages/edit_panel_steps.h"
#include "pages/edit_panels.h"
#include "pages/reference_combo_fills.h"
#include "platform/caption_panel.h"
#include "platform/event_hook.h"
#include "platform/french_format.h"
#include "platform/grid.h"
#include "platform/grid_cell_html.h"
#include "platform/handler_guard.h"
#include "platform/settings_file.h"
#include "platform/user_interaction.h"
#include "platform/wheel_guard.h"
#include "store/contract_templates.h"
#include "store/expense_writes.h"
#include "store/queries.h"
#include "store/record_deletions.h"
#include "store/reference_lookups.h"
#include "store/variables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

TformContratsModeles* formContratsModeles = nullptr;

namespace {

// The job whose types come from the auto-entrepreneur type list rather than the contract type
// list.
constexpr int microEnterpriseJob = 5;
// The job that contract type 4 switches to, and whose default type is the fourth list entry when
// the list has more than three.
constexpr int teachingJob = 4;
const QString editorKey = QStringLiteral("contratsmodeles");

using edit_panel::labelOf;

// 0 for header rows and for a non-numeric id cell; any other row gives its column-0 id.
int idOfRow(const Grid& grid, int row) {
    bool numeric = false;
    const int id = grid.cell(0, row).toInt(&numeric);
    return numeric && row >= grid.fixedRows() ? id : 0;
}

} // namespace

TformContratsModeles::TformContratsModeles(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("formContratsModeles"));
    setWindowTitle(QStringLiteral("Gestion des modèles de contrats"));

    bttnContratsModelesNouveau = newButton(this, "bttnContratsModelesNouveau", QStringLiteral("Ajouter"));
    bttnEdit = newButton(this, "bttnEdit", QStringLiteral("Modifier"));
    bttnDel = newButton(this, "bttnDel", QStringLiteral("Supprimer"));
    grilleContratsModeles = newGrid(this, "grilleContratsModeles", 13, 2);
    grilleContratsModeles->setMultiRowSelection(true);
    // Columns 8 to 12 hold days, hours, gross, net and net to pay, as rewriteRow writes them.
    for (int col = 8; col <= 12; ++col)
        grilleContratsModeles->setColumnAlignment(col, Qt::AlignRight | Qt::AlignVCenter);
    // Column widths are kept in the settings only when the main window exists.
    if (Form1)
        grilleContratsModeles->persistColumnWidths(Form1->fichierPreferences, QStringLiteral("GridCols"),
                                                   QStringLiteral("ContratsModeles"));
    // Must run before the layout below, which adds pnlContratsModeles.
    createEditPanel();

    auto* commands = new QHBoxLayout;
    commands->addWidget(bttnContratsModelesNouveau);
    commands->addWidget(bttnEdit);
    commands->addWidget(bttnDel);
    commands->addStretch(1);
    auto* list = new QVBoxLayout;
    list->addLayout(commands);
    list->addWidget(grilleContratsModeles, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(list, 1);
    layout->addWidget(pnlContratsModeles);
    installWheelGuard(this);
    resize(900, 420);
    // Last, since it connects signals of every widget created above.
    connectHandlers();
}

void TformContratsModeles::createEditPanel() {
    pnlContratsModeles = newCaptionPanel(this, "pnlContratsModeles", QStringLiteral("Nouveau"));
    pnlContratsModeles->setFixedWidth(320);
    pnlContratsModeles->hide();
    QWidget* body = pnlContratsModeles->body();
    editContratsModelesLibelle =
        newLineEdit(body, "editContratsModelesLibelle", QStringLiteral("Nom du modèle"));
    auto* tabs = new QTabWidget(body);

    QWidget* general = addSheet(tabs, nullptr, QStringLiteral("Général"));
    cbContratsModelesEmployeur = newComboBox(general, "cbContratsModelesEmployeur");
    cbContratsModelesEmploi = newComboBox(general, "cbContratsModelesEmploi");
    cbContratsModelesType = newComboBox(general, "cbContratsModelesType");
    // A template needs at least one day: 0 is allowed here but refused on save.
    editContratsModelesJours = newSpinBox(general, "editContratsModelesJours", 0, 9999);
    editContratsModelesHeures = newSpinBox(general, "editContratsModelesHeures", 0, 99999);
    editContratsModelesBrut = newMoneyEdit(general, "editContratsModelesBrut");
    editContratsModelesNet = newMoneyEdit(general, "editContratsModelesNet");
    editContratsModelesNetAPayer = newMoneyEdit(general, "editContratsModelesNetAPayer");
    auto* generalForm = new QFormLayout(general);
    generalForm->addRow(QStringLiteral("Employeur"), cbContratsModelesEmployeur);
    generalForm->addRow(QStringLiteral("Emploi"), cbContratsModelesEmploi);
    generalForm->addRow(QStringLiteral("Type"), cbContratsModelesType);
    generalForm->addRow(QStringLiteral("Jours :"), editContratsModelesJours);
    generalForm->addRow(QStringLiteral("Heures :"), editContratsModelesHeures);
    generalForm->addRow(QStringLiteral("Brut"), editContratsModelesBrut);
    generalForm->addRow(QStringLiteral("Net imposable"), editContratsModelesNet);
    generalForm->addRow(QStringLiteral("Net à payer"), editContratsModelesNetAPayer);

    QWidget* expense = addSheet(tabs, nullptr, QStringLiteral("Note de frais"));
    cbContratsModelesAssocierFrais =
        newCheckBox(expense, "cbContratsModelesAssocierFrais",
                    QStringLiteral("Créer automatiquement la note de frais ci-dessous :"));
    cbContratsModelesFraisTypes = newComboBox(expense, "cbContratsModelesFraisTypes");
    meFraisMontant = newMoneyEdit(expense, "meFraisMontant");
    editContratsModelesFraisNote =
        newLineEdit(expense, "editContratsModelesFraisNote", QStringLiteral("Note"));
    auto* expenseForm = new QFormLayout(expense);
    expenseForm->addRow(cbContratsModelesAssocierFrais);
    expenseForm->addRow(QStringLiteral("Catégorie :"), cbContratsModelesFraisTypes);
    expenseForm->addRow(QStringLiteral("Montant :"), meFraisMontant);
    expenseForm->addRow(editContratsModelesFraisNote);

    bttnContratsModelesValider = newButton(body, "bttnContratsModelesValider", QStringLiteral("Enregistrer"));
    bttnContratsModelesAnnuler =
        newButton(body, "bttnContratsModelesAnnuler", QStringLiteral("Fermer le panneau"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(bttnContratsModelesAnnuler);
    buttons->addStretch(1);
    buttons->addWidget(bttnContratsModelesValider);
    auto* layout = new QVBoxLayout(body);
    layout->addWidget(editContratsModelesLibelle);
    layout->addWidget(tabs, 1);
    layout->addLayout(buttons);
}

void TformContratsModeles::connectHandlers() {
    const auto onClick = [this](QAbstractButton* button, auto handler) {
        connect(button, &QAbstractButton::clicked, this, guarded(std::move(handler)));
    };
    onClick(bttnContratsModelesNouveau, [this] { bttnContratsModelesNouveauClick(); });
    onClick(bttnEdit, [this] { bttnEditClick(); });
    onClick(bttnDel, [this] { bttnDelClick(); });
    onClick(bttnContratsModelesValider, [this] { bttnContratsModelesValiderClick(); });
    onClick(bttnContratsModelesAnnuler, [this] { closePanel(); });
    // Fires only on a user click, so loading a template with setChecked does not zero its expense
    // fields.
    onClick(cbContratsModelesAssocierFrais, [this] { cbContratsModelesAssocierFraisClick(); });
    // activated fires only on a user's choice, so the programmatic selections made while loading a
    // template do not refill the types.
    connect(cbContratsModelesEmploi, &QComboBox::activated, this,
            guarded([this] { cbContratsModelesEmploiClick(); }));
    connect(cbContratsModelesType, &QComboBox::activated, this,
            guarded([this] { cbContratsModelesTypeClick(); }));
    // A click closes the panel, then its release loads the clicked template.
    connect(grilleContratsModeles, &Grid::cellClicked, this, guarded([this] {
                closePanel();
                grilleContratsModelesMouseUp();
            }));
    connect(grilleContratsModeles, &Grid::cellDoubleClicked, this, guarded([this] {
                // Modifying needs a template loaded by the click handler.
                if (m_loadedId != 0) bttnEditClick();
            }));
    new EventHook(grilleContratsModeles->view(), [this](QEvent* event) {
        // Delete on the grid deletes the current template; the key is consumed.
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Delete)
            return false;
        bttnDelClick();
        return true;
    });
    new EventHook(grilleContratsModeles->view()->viewport(), [this](QEvent* event) {
        // A wheel turn closes the panel, but false lets the list scroll.
        if (event->type() == QEvent::Wheel) closePanel();
        return false;
    });
    // The contracts page's template menu shows the templates as the window leaves them.
    connect(this, &QDialog::finished, this, guarded([] { rempliMenuModelesContrats(); }));
}

void TformContratsModeles::showEvent(QShowEvent* event) {
    // Base handling first, then every showing refills the combos and the grid from the work file.
    QDialog::showEvent(event);
    runGuarded([this] { FormShow(); });
}

void TformContratsModeles::FormShow() {
    grilleContratsModeles->view()->setShowGrid(Form1->fichierPreferences->readBool(
        QStringLiteral("CONFIGURATION"), QStringLiteral("GridsShowVerticalLines"), false));
    rempliComboEmploi(cbContratsModelesEmploi);
    rempliComboContratType(cbContratsModelesType);
    rempliComboEmployeur(cbContratsModelesEmployeur);
    rempliComboFraisType(cbContratsModelesFraisTypes);
    if (cbContratsModelesFraisTypes->count() > 0) {
        // The first expense category is chosen with the combo's signals blocked.
        const QSignalBlocker blocker(cbContratsModelesFraisTypes);
        cbContratsModelesFraisTypes->setCurrentIndex(0);
    }
    rempliGrilleContratsModeles();
    // Last, so the reset panel sees the freshly filled combos.
    closePanel();
}

void TformContratsModeles::closePanel() {
    // A micro-enterprise template leaves its types in the list: the reset chooses among the contract
    // types of the first job.
    if (workFileIsOpen()) fillTypes(1);
    reinitialisePanneauEdition(editorKey);
    // The reset panel holds no template any more: a modify state must come from a new click.
    m_loadedId = 0;
}

void TformContratsModeles::bttnContratsModelesNouveauClick() {
    // Reset first, so the new panel starts empty with m_loadedId at 0.
    closePanel();
    ouvrePanneauEdition(bttnContratsModelesNouveau, editorKey);
}

void TformContratsModeles::bttnEditClick() {
    // Opens on whatever the last row click loaded into the fields.
    ouvrePanneauEdition(grilleContratsModeles, editorKey);
}

void TformContratsModeles::grilleContratsModelesMouseUp() {
    // Without a work file, with no templates, or with two or more rows selected, nothing loads;
    // the click's closePanel has already left m_loadedId at 0.
    if (!workFileIsOpen() || compteLignes(editorKey) == 0) return;
    if (grilleContratsModeles->selectedRows().size() >= 2) return;
    bttnDel->show();
    // Modifier stays visible only while the panel is hidden.
    bttnEdit->setVisible(pnlContratsModeles->isHidden());
    const int id = idOfRow(*grilleContratsModeles, grilleContratsModeles->currentRow());
    const std::optional<ModeleContrat> modele = id > 0 ? litModeleContrat(id) : std::nullopt;
    // A header row, a bad id or a template that cannot be read leaves the fields as the reset left
    // them.
    if (!modele) return;
    m_loadedId = id;
    editContratsModelesLibelle->setText(modele->libelle);
    selectComboLabel(cbContratsModelesEmploi, labelOf(libelleEmploiDepuisId, modele->emploiId));
    // The type list must match the job before the type label is looked up in it.
    fillTypes(modele->emploiId);
    // Type labels come from the auto-entrepreneur table for job 5, from the contract type table
    // otherwise.
    selectComboLabel(cbContratsModelesType,
                     labelOf(modele->emploiId == microEnterpriseJob ? libelleAutoEntrepreneurTypeDepuisId
                                                                    : libelleContratTypeDepuisId,
                             modele->typeId));
    editContratsModelesJours->setValue(modele->jours);
    editContratsModelesHeures->setValue(modele->heures);
    editContratsModelesBrut->setText(formatTwoDecimals(modele->brut));
    editContratsModelesNet->setText(formatTwoDecimals(modele->net));
    selectComboId(cbContratsModelesEmployeur, modele->employeurId);
    {
        const QSignalBlocker blocker(cbContratsModelesAssocierFrais);
        cbContratsModelesAssocierFrais->setChecked(modele->associerFrais);
    }
    // Without an expense, the expense tab goes back to the first category, amount "0" and an empty
    // note.
    if (modele->associerFrais) {
        selectComboLabel(cbContratsModelesFraisTypes, labelOf(libelleFraisTypeDepuisId, modele->fraisTypeId));
        meFraisMontant->setText(formatTwoDecimals(modele->fraisMontant));
        editContratsModelesFraisNote->setText(modele->fraisDetails);
    } else {
        const QSignalBlocker blocker(cbContratsModelesFraisTypes);
        cbContratsModelesFraisTypes->setCurrentIndex(cbContratsModelesFraisTypes->count() > 0 ? 0 : -1);
        meFraisMontant->setText(QStringLiteral("0"));
        editContratsModelesFraisNote->clear();
    }
    editContratsModelesNetAPayer->setText(formatTwoDecimals(modele->netAPayer));
}

void TformContratsModeles::fillTypes(int jobId) {
    const QSignalBlocker blocker(cbContratsModelesType);
    // Job 5 gets the auto-entrepreneur types with the refill's own selection.
    if (jobId == microEnterpriseJob) {
        rempliComboAutoEntrepreneurType(cbContratsModelesType);
        return;
    }
    rempliComboContratType(cbContratsModelesType);
    // With more than three types, the teaching job starts on the fourth and every other job on the
    // first; e.g. job 4 with five types selects index 3. With three or fewer, the refill's
    // selection stays.
    if (cbContratsModelesType->count() > 3)
        cbContratsModelesType->setCurrentIndex(jobId == teachingJob ? 3 : 0);
}

void TformContratsModeles::cbContratsModelesEmploiClick() {
    if (!workFileIsOpen()) return;
    // The job the user picked decides the type list; nothing happens without a work file.
    fillTypes(idEmploiDepuisLibelle(cbContratsModelesEmploi->currentText()));
}

void TformContratsModeles::cbContratsModelesTypeClick() {
    // Only outside the micro-enterprise job does contract type 4 move the job to teachingJob.
    if (idEmploiDepuisLibelle(cbContratsModelesEmploi->currentText()) == microEnterpriseJob) return;
    if (idContratTypeDepuisLibelle(cbContratsModelesType->currentText()) != 4) return;
    selectComboLabel(cbContratsModelesEmploi, labelOf(libelleEmploiDepuisId, teachingJob));
}

void TformContratsModeles::cbContratsModelesAssocierFraisClick() {
    // Ticking or clearing the box both reset amount and note; the category stays.
    meFraisMontant->setText(QStringLiteral("0"));
    editContratsModelesFraisNote->clear();
}

int TformContratsModeles::typeIdOfPanel() const {
    const QString type = cbContratsModelesType->currentText();
    // The same combo text is read against one of two tables, chosen by the job.
    return idEmploiDepuisLibelle(cbContratsModelesEmploi->currentText()) == microEnterpriseJob
               ? idAutoEntrepreneurTypeDepuisLibelle(type)
               : idContratTypeDepuisLibelle(type);
}

std::optional<ModeleContrat> TformContratsModeles::templateOfPanel() const {
    // The four amounts are parsed in this order into values, which maps them to gross, net, net to
    // pay and expense amount.
    const QLineEdit* amounts[] = {editContratsModelesBrut, editContratsModelesNet,
                                  editContratsModelesNetAPayer, meFraisMontant};
    double values[4] = {};
    for (int i = 0; i < 4; ++i) {
        const std::optional<double> value = montantSaisi(amounts[i]->text());
        // The first amount that does not parse is named in a warning and nothing is saved, even
        // the expense amount when no expense is asked for; e.g. gross "1200" and net "abc" warn
        // about "abc".
        if (!value) {
            interaction().warning(
                QStringLiteral("Le montant « %1 » n'est pas un nombre.").arg(amounts[i]->text()));
            return std::nullopt;
        }
        values[i] = *value;
    }
    ModeleContrat m;
    m.libelle = editContratsModelesLibelle->text();
    m.emploiId = idEmploiDepuisLibelle(cbContratsModelesEmploi->currentText());
    m.typeId = typeIdOfPanel();
    m.jours = editContratsModelesJours->value();
    m.heures = editContratsModelesHeures->value();
    m.brut = values[0];
    m.net = values[1];
    m.netAPayer = values[2];
    m.employeurId = comboId(cbContratsModelesEmployeur);
    m.associerFrais = cbContratsModelesAssocierFrais->isChecked();
    m.fraisTypeId = idFraisTypeDepuisLibelle(cbContratsModelesFraisTypes->currentText());
    m.fraisMontant = values[3];
    m.fraisDetails = editContratsModelesFraisNote->text();
    return m;
}

void TformContratsModeles::bttnContratsModelesValiderClick() {
    // Checks in order: work file, non-zero days, a name; each failure only informs and keeps the
    // panel open.
    if (!workFileIsOpen()) {
        interaction().information(msgOuvrezUnFichier);
        return;
    }
    if (editContratsModelesJours->value() == 0) {
        interaction().information(msgJoursNonNuls);
        return;
    }
    if (editContratsModelesLibelle->text().isEmpty()) {
        interaction().information(QStringLiteral("Veuillez donner un nom à votre modèle."));
        return;
    }
    const QString state = Form1->etatEditionDonnees;
    // Outside an "ajout" or "modif" panel state the click does nothing.
    if (state != QLatin1String("ajout") && state != QLatin1String("modif")) return;
    std::optional<ModeleContrat> modele = templateOfPanel();
    if (!modele) return;
    if (state == QLatin1String("ajout")) {
        // A new template keeps no expense unless the box asks for one.
        if (!modele->associerFrais) {
            modele->fraisTypeId = 0;
            modele->fraisMontant = 0;
            modele->fraisDetails.clear();
        }
        // A result of 0 means nothing was inserted; the panel stays open with its entries.
        if (insereModeleContrat(*modele) == 0) {
            interaction().error(QStringLiteral("L'enregistrement n'a pas pu être fait : ") +
                                Form1->DB.lastError());
            return;
        }
        // A full refill, as the grid has no row yet for the new id.
        rempliGrilleContratsModeles();
    } else {
        // An update needs the id loaded by the last row click; without one it is reported as a
        // failed save.
        if (m_loadedId == 0 || !modifieModeleContrat(m_loadedId, *modele)) {
            interaction().error(QStringLiteral("L'enregistrement n'a pas pu être fait : ") +
                                Form1->DB.lastError());
            return;
        }
        // Only the edited row is rewritten, so the grid keeps its order and other rows.
        rewriteRow(m_loadedId, *modele);
    }
    // Reached only after a successful save.
    closePanel();
}

void TformContratsModeles::rewriteRow(int id, const ModeleContrat& modele) {
    Grid& grid = *grilleContratsModeles;
    // Data rows only; the first row with the id is rewritten and the rest are not scanned. With no
    // match nothing changes.
    for (int row = grid.fixedRows(); row < grid.rowCount(); ++row) {
        if (idOfRow(grid, row) != id) continue;
        // Twelve texts for columns 1 to 12: three ids, then the shown values as the panel's
        // widgets hold them, not reformatted; contractTemplatesColumnCount must stay at most 13 to
        // stay inside this array.
        const QString texts[] = {QString::number(modele.emploiId),
                                 QString::number(modele.typeId),
                                 QString::number(modele.employeurId),
                                 modele.libelle,
                                 cbContratsModelesEmployeur->currentText(),
                                 cbContratsModelesEmploi->currentText(),
                                 cbContratsModelesType->currentText(),
                                 editContratsModelesJours->text(),
                                 editContratsModelesHeures->text(),
                                 editContratsModelesBrut->text(),
                                 editContratsModelesNet->text(),
                                 editContratsModelesNetAPayer->text()};
        for (int col = 1; col < contractTemplatesColumnCount; ++col)
            grid.setCell(col, row, escapeCellText(texts[col - 1]));
        return;
    }
}

void TformContratsModeles::bttnDelClick() {
    if (!workFileIsOpen()) return;
    Grid& grid = *grilleContratsModeles;
    const int row = grid.currentRow();
    // Only the current row is deleted, whatever else is selected; header rows give 0 and are
    // ignored.
    const int id = idOfRow(grid, row);
    if (id == 0) return;
    // With employers tied to the template, only "Oui" (answer 0) goes on; "Non" and "Annuler" keep
    // it.
    if (employeursDuModeleContrat(id) > 0) {
        const int answer = interaction().choice(
            QStringLiteral(
                "Des employeurs sont associés à ce modèle de contrat.\r\rSouhaitez-vous réellement "
                "supprimer ce modèle ?"),
            {QStringLiteral("Oui"), QStringLiteral("Non"), QStringLiteral("Annuler")},
            QStringLiteral("Vérification des données..."));
        if (answer != 0) return;
    }
    // A refused deletion changes neither the grid nor the panel.
    if (!deleteContractTemplate(id)) {
        interaction().error(
            QStringLiteral("La suppression n'a pas pu être enregistrée ; rien n'a été supprimé.\r\r") +
            Form1->DB.lastError());
        return;
    }
    // The panel may hold the deleted template, so it is reset and m_loadedId cleared before the
    // row is removed from the grid without a refill.
    closePanel();
    grid.removeRow(row);
    grid.clearSelection();
}
