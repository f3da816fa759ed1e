/*
 * Loads one employer into the edit panel and writes the panel back to the work file.
 * EmployeursEditBttnClick reads the employer of the list's current row, remembers its id in
 * loadedEmployerId, opens the panel and copies each stored field into its control.
 * bttnEmployeursValiderClick gathers every control into an EmployerRecord and, following
 * Form1->etatEditionDonnees, inserts it ("ajout") or rewrites the remembered employer ("modif").
 * Latitude and longitude travel through hidden labels as formatted text, and the colour travels
 * through the swatch's background palette. After an insert the list and the totals selector are
 * refilled; after a modification only the visible cells of that employer's row are rewritten.
 */
#include "mainwindow/employers_page.h"

#include "mainwindow/main_window.h"
#include "pages/edit_panel_steps.h"
#include "pages/edit_panels.h"
#include "pages/employers_list.h"
#include "pages/reference_combo_fills.h"
#include "platform/french_format.h"
#include "platform/grid.h"
#include "platform/number_input.h"
#include "platform/sqlite.h"
#include "platform/user_interaction.h"
#include "store/employer_records.h"
#include "store/queries.h"
#include "store/reference_lookups.h"
#include "store/variables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

using edit_panel::labelOf;

namespace {

// The table name shared by compteLignes, ouvrePanneauEdition and reinitialisePanneauEdition.
const QString employeurs = QStringLiteral("employeurs");

// The swatch's colour is its Window palette role, the same role setSwatchColour writes, so a
// colour loaded into the panel reads back unchanged on save.
QColor swatchColour(const QFrame* swatch) {
    return swatch->palette().color(QPalette::Window);
}

void setSwatchColour(QFrame* swatch, const QColor& colour) {
    QPalette palette = swatch->palette();
    palette.setColor(QPalette::Window, colour);
    swatch->setPalette(palette);
}

// Formatted with formatNumber so that coordinateValue can parse the label text back into the same
// number when saving.
QString coordinateText(double value) {
    return formatNumber(value);
}

// Text that does not parse gives 0.0, the same value the "0" placed in the labels after an address
// edit gives.
double coordinateValue(const QLabel* label) {
    return parseTypedNumber(label->text()).value_or(0.0);
}

// True only when the query returns a row and its count is above zero; a query with no row counts
// as no contracts.
bool employerHasContracts(int id) {
    SqlStatement query(Form1->DB, QStringLiteral("SELECT COUNT(*) FROM contrats WHERE c_employeur_id = ?;"));
    query.bind(1, id);
    return query.next() && query.integer(0) > 0;
}

// The list row showing that employer; 0 when none does.
int employerRowOfId(const Grid& list, int id) {
    // Row 0 is the title row, so the search starts at 1, and 0 can safely mean "not shown".
    for (int row = 1; row < list.rowCount(); ++row)
        if (list.cell(employersListIdColumn, row).toInt() == id) return row;
    return 0;
}

} // namespace

void EmployersPage::EmployeursEditBttnClick() {
    // Nothing to load without an open work file or with an empty employers table.
    if (!workFileIsOpen() || compteLignes(employeurs) == 0) return;
    // With fewer than two rows there is no employer row under the title, and a current row of 0 is
    // the title itself; the selection totals menu item is disabled in that case.
    if (grilleEmployeurs->rowCount() < 2 || grilleEmployeurs->currentRow() < 1) {
        enableSelectionTotalsItem(false);
        return;
    }
    // A click in the Guso or agreement picture column flips that flag in
    // grilleEmployeursClickCell, so a double click there does not also open the panel.
    const int column = grilleEmployeurs->view()->currentIndex().column();
    if (column == employersListGusoColumn || column == employersListAgreementColumn) return;

    // The panel always opens on its first sheet, "Coordonnées", whatever sheet was shown last.
    TabsPanelEmployeurs->setCurrentIndex(0);
    const int id = selectedEmployerId();
    // When the employer cannot be read the panel stays closed and loadedEmployerId keeps its
    // previous value.
    const std::optional<EmployerRecord> employer = litEmployeur(id);
    if (!employer) return;
    // Set before the panel opens so that the save writes to this employer even if the list's
    // current row moves afterwards.
    loadedEmployerId = id;
    ouvrePanneauEdition(grilleEmployeurs, employeurs);
    enableSelectionTotalsItem(true);

    // Pairs each line edit with the record's string; the pointers point into *employer, which
    // lives until the end of this method.
    const std::pair<QLineEdit*, const QString*> texts[] = {
        {editEmployeursNom, &employer->name},
        {editEmployeursAdresse, &employer->address},
        {editEmployeursCP, &employer->postcode},
        {editEmployeursCommune, &employer->town},
        {editEmployeursEmail, &employer->email},
        {editEmployeursInterlocuteur, &employer->contact},
        {editEmployeursTelephone, &employer->telephone},
        {editEmployeursFax, &employer->fax},
        {editEmployeurSiret, &employer->siret},
        {editEmployeurLicenceSpectacle, &employer->licence},
        {editEmployeurGuso, &employer->gusoNumber},
        {editEmployeurAPE, &employer->apeCode},
    };
    for (const auto& [edit, text] : texts)
        edit->setText(*text);
    // A templateId of 0 means no template. The template combo is enabled only when one is linked,
    // the same rule cbEmployeursAssocierContratClick applies when the box is clicked.
    const bool linked = employer->templateId != 0;
    cbEmployeursAssocierContrat->setChecked(linked);
    cbEmployeursContratModele->setEnabled(linked);
    if (linked)
        selectComboLabel(cbEmployeursContratModele,
                         labelOf(libelleContratModeleDepuisId, employer->templateId));
    // Both flags are stored as integers, and only the value 1 ticks the box.
    cbEmployeursConventionne->setChecked(employer->agreement == 1);
    setSwatchColour(pnlEmployeursCouleur, couleurDepuisTexteEmployeur(employer->colour));
    lblEmployeursLatitude->setText(coordinateText(employer->latitude));
    lblEmployeursLongitude->setText(coordinateText(employer->longitude));
    cbEmployeursGuso->setChecked(employer->guso == 1);
    selectComboLabel(cbEmployeursQualite, labelOf(libelleQualiteDepuisId, employer->qualityId));
}

void EmployersPage::bttnEmployeursValiderClick() {
    // Saving without an open work file only shows a message; the panel is left as it is.
    if (!workFileIsOpen()) {
        interaction().information(msgOuvrezUnFichier);
        return;
    }
    EmployerRecord employer;
    employer.name = editEmployeursNom->text();
    employer.address = editEmployeursAdresse->text();
    employer.postcode = editEmployeursCP->text();
    employer.town = editEmployeursCommune->text();
    employer.email = editEmployeursEmail->text();
    employer.contact = editEmployeursInterlocuteur->text();
    employer.telephone = editEmployeursTelephone->text();
    employer.fax = editEmployeursFax->text();
    // The template id is looked up from the combo's text even when the box is unticked, but it is
    // stored only when ticked; otherwise it is 0.
    const int templateId = idContratModeleDepuisLibelle(cbEmployeursContratModele->currentText());
    employer.templateId = cbEmployeursAssocierContrat->isChecked() ? templateId : 0;
    employer.agreement = cbEmployeursConventionne->isChecked() ? 1 : 0;
    // The coordinates come from the hidden labels: the loaded position, the position found by
    // geocoding, or 0.0 after an address part was edited.
    employer.latitude = coordinateValue(lblEmployeursLatitude);
    employer.longitude = coordinateValue(lblEmployeursLongitude);
    employer.siret = editEmployeurSiret->text();
    employer.licence = editEmployeurLicenceSpectacle->text();
    employer.colour = texteEmployeurDepuisCouleur(swatchColour(pnlEmployeursCouleur));
    employer.guso = cbEmployeursGuso->isChecked() ? 1 : 0;
    employer.qualityId = idQualiteDepuisLibelle(cbEmployeursQualite->currentText());
    employer.gusoNumber = editEmployeurGuso->text();
    employer.apeCode = editEmployeurAPE->text();

    // The edit state chooses the action. Any state other than "ajout" or "modif" saves nothing and
    // only resets the panel at the end.
    const QString& state = Form1->etatEditionDonnees;
    const bool adding = state == QLatin1String("ajout");
    if (adding || state == QLatin1String("modif")) {
        // Names or towns made only of spaces count as empty. When both are empty, the focus goes
        // to the name field, and focus moves only when adding.
        if (employer.name.trimmed().isEmpty() || employer.town.trimmed().isEmpty()) {
            interaction().information(QStringLiteral("Veuillez renseigner l'enseigne et la commune."));
            if (adding)
                (employer.name.trimmed().isEmpty() ? editEmployeursNom : editEmployeursCommune)->setFocus();
            return;
        }
    }
    if (adding) {
        // A duplicate is an employer with the same name, postcode and town; it is refused before
        // anything is written.
        if (employeurExiste(employer.name, employer.postcode, employer.town)) {
            interaction().information(QStringLiteral("Cet établissement existe déjà..."));
            return;
        }
        if (!insereEmployeur(employer)) {
            interaction().error(QStringLiteral("L'employeur n'a pas pu être enregistré dans le fichier."));
            return;
        }
        // Both the totals selector and the list are refilled so that the new employer appears in
        // each.
        rempliComboEmployeur(cbEmployeursCumuls);
        rempliGrilleEmployeurs();
    } else if (state == QLatin1String("modif")) {
        // The id loaded by "Modifier", not the list's current row, which may have changed since.
        const int id = loadedEmployerId;
        if (!modifieEmployeur(id, employer)) {
            interaction().error(QStringLiteral("L'employeur n'a pas pu être enregistré dans le fichier."));
            return;
        }
        // The list row is rebuilt from the saved record. Whether the employer has contracts is not
        // part of the record, so it is queried separately.
        EmployerListRow shown;
        shown.id = id;
        shown.name = employer.name;
        shown.address = employer.address;
        shown.postcode = employer.postcode;
        shown.town = employer.town;
        shown.email = employer.email;
        shown.contact = employer.contact;
        shown.telephone = employer.telephone;
        shown.fax = employer.fax;
        shown.templateId = employer.templateId;
        shown.agreement = employer.agreement;
        shown.colour = employer.colour;
        shown.guso = employer.guso;
        shown.contracts = employerHasContracts(id) ? 1 : 0;
        const EmployerRowCells cells = employerRowCells(shown);
        // The hidden columns keep their values until the list is next filled.
        const int row = employerRowOfId(*grilleEmployeurs, id);
        // Only columns 0 to 11 are rewritten. When the employer is not in the list, row is 0 and
        // the loop does not run.
        for (int col = 0; row > 0 && col <= 11; ++col)
            grilleEmployeurs->setCell(col, row, cells[col]);
    }
    // Reached after a successful insert or rewrite, and also when the state is neither; the
    // validation failures above return before it.
    reinitialisePanneauEdition(employeurs);
}
