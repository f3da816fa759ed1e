/*
 * Handles the staff popups: saving an employee or a structure, showing and saving an event, and
 * toggling whether an employee was paid for the current event. employeId, structureId and
 * evenementId choose between updating a record (non-zero) and creating one (0), and each save
 * resets its id to 0 after success. Dates pass through readableDate and storedDate, so a stored
 * date text the picker cannot show survives a save it was not edited in. For that, the popup keeps
 * the loaded text and the date the picker showed after loading. A failed write leaves its popup
 * open and reports the database's last error.
 */
#include "dialogs/record_popups.h"
#include "mainwindow/main_window.h"
#include "pages/manager_grids.h"
#include "platform/anchored_popup.h"
#include "platform/errors.h"
#include "platform/grid.h"
#include "platform/handler_guard.h"
#include "platform/picture_container.h"
#include "platform/user_interaction.h"
#include "store/queries.h"
#include "pages/reference_combo_fills.h"
#include "store/reference_lookups.h"
#include "store/staff_records.h"
#include "store/variables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

namespace {

void saveFailed() {
    interaction().error(QStringLiteral("L'enregistrement n'a pas pu être fait : ") + Form1->DB.lastError());
}

// The date a stored text shows in a picker; nothing when the text is no date.
std::optional<QDate> readableDate(const QString& stored) {
    // dateSqlVersDate throws ConversionError on text that is no date; any other exception passes
    // through.
    try {
        return dateSqlVersDate(stored);
    } catch (const ConversionError&) {
        return std::nullopt;
    }
}

// The stored text of a picker's date. A stored text that is no date, loaded into the picker and left
// alone by the user, is kept as it was.
QString storedDate(const QDateEdit* picker, const QString& loaded, const QDate& shown) {
    // Example: a loaded text that is no date, with the picker still on the date shown after
    // loading, is written back unchanged. Once the user picks another date, or when nothing was
    // loaded, the picker's date is written.
    if (!loaded.isEmpty() && !readableDate(loaded) && picker->date() == shown) return loaded;
    return dateVersSql(picker->date());
}

} // namespace

void TForm24::connectStaffPopups() {
    const auto onClick = [](QPushButton* button, auto handler) {
        QObject::connect(button, &QPushButton::clicked, button, guarded(std::move(handler)));
    };
    onClick(bttnEmployeValider, [this] { bttnEmployeValiderClick(); });
    onClick(AdvMetroButton1, [this] { AdvMetroButton1Click(); });
    onClick(AdvMetroButton2, [this] { AdvMetroButton2Click(); });
    GrillePaiements->addPictureContainer(&checkedPictures());
    // Only the row is passed on and the column is ignored, so a click anywhere on a row toggles
    // that row.
    QObject::connect(GrillePaiements, &Grid::cellClicked, GrillePaiements,
                     guarded([this](int, int row) { GrillePaiementsMouseUp(row); }));
}

void TForm24::bttnEmployeValiderClick() {
    if (!workFileIsOpen()) {
        interaction().information(msgOuvrezUnFichier);
        return;
    }
    const EmployeFiche fiche{prenom->text(),          nom->text(),
                             adresse->text(),         cp->text(),
                             ville->text(),           storedDate(dob, dobCharge, dobAffiche),
                             lieuDeNaissance->text(), nir->text(),
                             fonction->text()};
    bool written = true;
    // A non-zero id updates that employee. Otherwise an employee is created only when both names
    // are given and no employee has them already. A skipped creation still counts as written, so
    // the form clears and the popup closes.
    if (employeId != 0)
        written = modifieEmploye(employeId, fiche);
    else if (!fiche.prenom.isEmpty() && !fiche.nom.isEmpty() && !employeExiste(fiche.prenom, fiche.nom))
        written = ajouteEmploye(fiche);
    if (!written) {
        // The fields stay as typed, so that nothing is lost.
        saveFailed();
        return;
    }
    ClearEmployeForm();
    employeId = 0;
    EmployePopup->closePopup();
    Form1->GrilleEmployes->clearSelection();
    rempliGrilleEmployes();
    rempliGrilleStructures();
}

void TForm24::AdvMetroButton1Click() {
    if (!workFileIsOpen()) {
        interaction().information(msgOuvrezUnFichier);
        return;
    }
    const QString name = structureNom->text();
    // A name another structure has is dropped, on a rename as on a creation: rows find their
    // structure by its name.
    if (!name.isEmpty() && !structureNomPris(name, structureId)) {
        // A non-zero structureId renames that structure, and 0 creates one. An empty or taken name
        // writes nothing, yet the popup still clears and closes.
        const bool written = structureId != 0 ? renommeStructure(structureId, name) : ajouteStructure(name);
        if (!written) {
            saveFailed();
            return;
        }
    }
    structureNom->clear();
    structureId = 0;
    StructurePopup->closePopup();
    Form1->GrilleStructures->clearSelection();
    rempliGrilleStructures();
}

void TForm24::showEvenementsPopOver(QWidget* sender) {
    // The popup is refused while the structures table has no rows.
    if (compteLignes(QStringLiteral("structures")) == 0) {
        interaction().information(QStringLiteral("Vous n'avez pas encore créé de structures..."));
        return;
    }
    rempliComboEmployeur(evenementEmployeurs);
    rempliComboStructure(evenementStructures);
    rempliComboProposition(evenementPropositions);
    // Linking to a proposal is offered only when at least one proposal exists.
    evenementIsLinked->setEnabled(evenementPropositions->count() > 0);
    // Cleared so that a new event's date is always written from the picker.
    evenementDateCharge.clear();
    if (evenementId != 0) {
        // When the event cannot be read, the fields keep what they last showed.
        if (const std::optional<EvenementFiche> event = lireEvenement(evenementId)) {
            evenementDateCharge = event->date;
            // An unreadable stored date leaves the picker on its previous date. The shown date is
            // recorded either way, so storedDate can tell later whether the user changed it.
            if (const std::optional<QDate> date = readableDate(event->date)) evenementDate->setDate(*date);
            evenementDateAffiche = evenementDate->date();
            evenementIsLinked->setChecked(event->propositionId != 0);
            QString label;
            // label stays empty when the event has no proposal, and that empty label is passed to
            // selectComboLabel. It is cleared again before the structure lookup reuses it.
            if (event->propositionId != 0) libellePropositionDepuisId(event->propositionId, label);
            selectComboLabel(evenementPropositions, label);
            evenementNom->setText(event->nom);
            selectComboId(evenementEmployeurs, event->employeurId);
            label.clear();
            libelleStructureDepuisId(event->structureId, label);
            selectComboLabel(evenementStructures, label);
        }
    } else {
        // A new event only has its name cleared; the combos keep the choices their refills above
        // left.
        evenementNom->clear();
    }
    EvenementPopup->popupAtControl(sender, AnchoredPopup::Direction::BelowCentre);
}

void TForm24::AdvMetroButton2Click() {
    if (!workFileIsOpen()) {
        interaction().information(msgOuvrezUnFichier);
        return;
    }
    const EvenementFiche fiche{
        storedDate(evenementDate, evenementDateCharge, evenementDateAffiche), evenementNom->text(),
        evenementIsLinked->isChecked() ? idPropositionDepuisLibelle(evenementPropositions->currentText()) : 0,
        comboId(evenementEmployeurs), idStructureDepuisLibelle(evenementStructures->currentText())};
    bool written = true;
    // An existing event is updated, and a new one is created only when it has a name. An empty
    // name writes nothing, yet the popup still closes.
    if (evenementId != 0)
        written = modifieEvenement(evenementId, fiche);
    else if (!fiche.nom.isEmpty())
        written = creeEvenement(fiche).has_value();
    if (!written) {
        saveFailed();
        return;
    }
    evenementNom->clear();
    evenementId = 0;
    evenementDateCharge.clear();
    rempliGrilleEvenements();
    EvenementPopup->closePopup();
    Form1->GrilleEvenements->clearSelection();
}

void TForm24::GrillePaiementsMouseUp(int row) {
    Grid& grid = *GrillePaiements;
    // Clicks are ignored on row 0, on rows outside the grid, and when cell (0, 1) is empty, as in
    // a grid with no first record.
    if (grid.rowCount() <= 1 || row < 1 || row >= grid.rowCount() || grid.cell(0, 1).isEmpty()) return;
    // Column 3 holds the employee id (toInt gives 0 for a non-number), and column 4 is "1" when
    // paid; the write stores the opposite state.
    const int employe = grid.cell(3, row).toInt();
    const bool paid = grid.cell(4, row) == QLatin1String("1");
    if (!ecritPaiement(evenementId, employe, !paid)) {
        saveFailed();
        return;
    }
    // The payments grid is rebuilt from the database rather than edited in place, and the events
    // grid is refilled after it.
    prepareGrillePaiements();
    rempliGrillePaiementsEvenement();
    grid.clearSelection();
    rempliGrilleEvenements();
}
