/*
 * Handles the neighbouring rights page ("Droits voisins"): the payments grid, its society filter,
 * and the edit panel that adds, modifies or duplicates a payment. The filter choice and the grid's
 * sort order are kept in the "DROITS VOISINS" preferences section. In the grid, row 0 is the
 * header and each later row carries its payment's id in droitsVoisinsIdColumn. The panel is the
 * one named "droitsvoisins", and its mode is read from Form1->etatEditionDonnees ("ajout" or
 * "modif"). connectNeighbouringRightsPage wires the controls to these handlers.
 */
#include "mainwindow/neighbouring_rights_page.h"

#include "dialogs/record_popups.h"
#include "dialogs/rights_categories_window.h"
#include "mainwindow/main_window.h"
#include "pages/edit_panel_steps.h"
#include "pages/edit_panels.h"
#include "pages/neighbouring_rights_lists.h"
#include "pages/reference_combo_fills.h"
#include "platform/errors.h"
#include "platform/event_hook.h"
#include "platform/french_format.h"
#include "platform/grid.h"
#include "platform/grid_sort.h"
#include "platform/handler_guard.h"
#include "platform/settings_file.h"
#include "platform/tagged_tool_button.h"
#include "platform/user_interaction.h"
#include "store/expense_writes.h"
#include "store/neighbouring_rights_writes.h"
#include "store/queries.h"
#include "store/reference_lookups.h"
#include "store/variables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>

namespace {

// The preferences section holding this page's settings.
const QString section = QStringLiteral("DROITS VOISINS");

SettingsFile& settings() {
    return *Form1->fichierPreferences;
}

void closePanel() {
    reinitialisePanneauEdition(QStringLiteral("droitsvoisins"));
}

// Refills the payments grid, then the totals grid.
void refill() {
    rempliGrilleDroitsVoisins();
    rempliGrilleDVCumuls();
}

// The header row and any row outside the grid give 0, the value the callers take as "no payment".
int paymentIdOfRow(const Grid& grid, int row) {
    return row >= 1 && row < grid.rowCount() ? grid.cell(droitsVoisinsIdColumn, row).toInt() : 0;
}

// A linear scan over the data rows; -1 when no row carries this id.
int rowOfPayment(const Grid& grid, int id) {
    for (int row = 1; row < grid.rowCount(); ++row)
        if (paymentIdOfRow(grid, row) == id) return row;
    return -1;
}

// The date of a stored-date text; an invalid date when the file holds none there.
QDate storedDate(const QString& stored) {
    try {
        return dateSqlVersDate(stored);
    } catch (const ConversionError&) {
        return {};
    }
}

void writeFailed() {
    // The database's last error is appended to the message.
    interaction().error(QStringLiteral("Le versement n'a pas pu être enregistré : ") + Form1->DB.lastError());
}

} // namespace

void NeighbouringRightsPage::pageDroitsVoisinsShow() {
    closePanel();
    // "Tous" checked means the grid follows the chosen society, so the society list is enabled
    // only then.
    const bool filtered = settings().readBool(section, QStringLiteral("Tous"), false);
    {
        // The signals are blocked so that filling and selecting the combos and the box reach none
        // of their handlers while the page is being set up.
        const QSignalBlocker sortBlocker(cbDVOrganismesTri);
        const QSignalBlocker allBlocker(cbDVOrganismesTous);
        const QSignalBlocker societyBlocker(cbDVOrganisme);
        const QSignalBlocker typeBlocker(cbDVType);
        rempliComboDroitsVoisinsOrganisme(cbDVOrganismesTri);
        // The stored society id, 1 by default, is turned back into its label to select it.
        selectComboLabel(
            cbDVOrganismesTri,
            edit_panel::labelOf(libelleDroitsVoisinsOrganismeDepuisId,
                                settings().readInteger(section, QStringLiteral("OrganismesTri"), 1)));
        cbDVOrganismesTous->setChecked(filtered);
        cbDVOrganismesTri->setEnabled(filtered);
        rempliComboDroitsVoisinsOrganisme(cbDVOrganisme);
        rempliComboDroitsVoisinsType(cbDVType);
    }
    // On the list tab, the buttons that need a selected row start hidden.
    if (TabsDV->currentWidget() == AdvTabSheet1) AdvTabSheet1Show();
    // Refilled last, once the filter controls reflect the stored settings.
    refill();
}

void NeighbouringRightsPage::cbDVOrganismesTousClick() {
    const bool filtered = cbDVOrganismesTous->isChecked();
    // The society list is enabled only with a work file open, but the setting is stored either
    // way.
    if (workFileIsOpen()) cbDVOrganismesTri->setEnabled(filtered);
    settings().writeString(section, QStringLiteral("Tous"),
                           filtered ? QStringLiteral("1") : QStringLiteral("0"));
    refill();
}

void NeighbouringRightsPage::cbDVOrganismesTriClick() {
    const int society = idDroitsVoisinsOrganismeDepuisLibelle(cbDVOrganismesTri->currentText());
    // An id below 1, for an unknown label, is not stored, but the grid is still refilled.
    if (society >= 1) settings().writeInteger(section, QStringLiteral("OrganismesTri"), society);
    refill();
}

void NeighbouringRightsPage::TabsDVChange() {
    const bool onList = TabsDV->currentWidget() == AdvTabSheet1;
    // "Nouveau" shows only on the list tab; leaving it closes any open panel.
    Form1->bttnAddEverything->setVisible(onList);
    if (onList)
        AdvTabSheet1Show();
    else
        closePanel();
}

void NeighbouringRightsPage::AdvTabSheet1Show() {
    bttnDVDupliquer->hide();
    bttnDVEdit->hide();
    bttnDVMultiDel->hide();
}

void NeighbouringRightsPage::grilleDroitsVoisinsClick() {
    closePanel();
}

void NeighbouringRightsPage::grilleDroitsVoisinsMouseUp() {
    bttnDVDupliquer->show();
    bttnDVEdit->show();
    bttnDVMultiDel->show();
    // With more than one row selected, only the delete button stays, since duplicate and edit work
    // on one row.
    if (grilleDroitsVoisins->selectedRows().size() > 1) {
        bttnDVDupliquer->hide();
        bttnDVEdit->hide();
    }
}

void NeighbouringRightsPage::grilleDroitsVoisinsDblClick() {
    bttnDVEditClick();
}

bool NeighbouringRightsPage::grilleDroitsVoisinsKeyDown(int key) {
    // Returns true only for Delete, so that the key stops there; every other key goes on to the
    // grid.
    if (key != Qt::Key_Delete) return false;
    bttnDVMultiDelClick();
    return true;
}

void NeighbouringRightsPage::grilleDroitsVoisinsFixedCellClick() {
    // The grid sorts itself after this click, in the order opposite to the one it shows now.
    settings().writeString(section, QStringLiteral("ClassementGrilleVersements"),
                           grilleDroitsVoisins->sortOrder() == Qt::DescendingOrder ? QStringLiteral("ASC")
                                                                                   : QStringLiteral("DESC"));
}

void NeighbouringRightsPage::bttnDVEditClick() {
    // With no file or no payment stored, editing does nothing.
    if (!workFileIsOpen() || compteLignes(QStringLiteral("droitsvoisins")) == 0) return;
    const int id = paymentIdOfRow(*grilleDroitsVoisins, grilleDroitsVoisins->currentRow());
    // Id 0 means the header row or no current row.
    if (id == 0) return;
    const std::optional<DroitVoisin> versement = litDroitVoisin(id);
    if (!versement) return;
    ouvrePanneauEdition(grilleDroitsVoisins, QStringLiteral("droitsvoisins"));
    // Kept so that Valider and Dupliquer know which payment the panel holds.
    openedPaymentId = id;
    // An unreadable stored date leaves the date picker as it was; the blocker keeps the change
    // from reaching its handlers.
    if (const QDate date = storedDate(versement->date); date.isValid()) {
        const QSignalBlocker blocker(dtpDVDate);
        dtpDVDate->setDate(date);
    }
    selectComboLabel(cbDVType, edit_panel::labelOf(libelleDroitsVoisinsTypeDepuisId, versement->categorie));
    meDVMontant->setText(formatTwoDecimals(versement->montant));
    editDVNote->setPlainText(versement->details);
    selectComboLabel(cbDVOrganisme,
                     edit_panel::labelOf(libelleDroitsVoisinsOrganismeDepuisId, versement->organisme));
}

void NeighbouringRightsPage::bttnDVValiderClick() {
    if (!workFileIsOpen()) {
        interaction().information(msgOuvrezUnFichier);
        return;
    }
    const QString state = Form1->etatEditionDonnees;
    const bool adding = state == QLatin1String("ajout");
    // Any panel state other than adding or modifying writes nothing.
    if (!adding && state != QLatin1String("modif")) return;
    // An amount that does not parse warns and writes nothing.
    const std::optional<double> montant = montantSaisi(meDVMontant->text());
    if (!montant) {
        interaction().warning(
            QStringLiteral("Le montant « %1 » n'est pas un nombre.").arg(meDVMontant->text()));
        return;
    }
    // The type and society labels are turned back into their ids for storage.
    const DroitVoisin versement{idDroitsVoisinsTypeDepuisLibelle(cbDVType->currentText()),
                                editDVNote->toPlainText(), *montant, dateVersSql(dtpDVDate->date()),
                                idDroitsVoisinsOrganismeDepuisLibelle(cbDVOrganisme->currentText())};
    if (adding) {
        if (!insereDroitVoisin(versement)) {
            writeFailed();
            return;
        }
        // After an insertion both grids are refilled whole, to show the new row.
        refill();
        closePanel();
        return;
    }
    // A modification needs the id kept by the edit command; 0 or a failed write reports the error.
    if (openedPaymentId == 0 || !modifieDroitVoisin(openedPaymentId, versement)) {
        writeFailed();
        return;
    }
    // The grid row is rewritten in place, keeping the grid's order and position; if the row is
    // gone, only the totals are refilled.
    const int row = rowOfPayment(*grilleDroitsVoisins, openedPaymentId);
    if (row >= 1)
        ecritLigneDroitVoisin(*grilleDroitsVoisins, row,
                              {openedPaymentId, formatDate(dtpDVDate->date()), cbDVOrganisme->currentText(),
                               *montant, cbDVType->currentText(), versement.details});
    rempliGrilleDVCumuls();
    closePanel();
}

void NeighbouringRightsPage::bttnDVDupliquerClick() {
    if (!workFileIsOpen()) {
        interaction().information(msgOuvrezUnFichier);
        return;
    }
    // The edit command reads the current row into the panel; unless the state is then "modif",
    // nothing is copied.
    bttnDVEditClick();
    if (Form1->etatEditionDonnees != QLatin1String("modif")) return;
    // The copy takes the five columns as stored, not as the panel rounds them.
    const std::optional<DroitVoisin> versement = litDroitVoisin(openedPaymentId);
    if (!versement || !insereDroitVoisin(*versement)) {
        writeFailed();
        return;
    }
    refill();
    closePanel();
}

void NeighbouringRightsPage::bttnDVMultiDelClick() {
    // Deletion of the selected payments is left to Form24, told which button asked.
    Form24->askRemoval(bttnDVMultiDel);
}

void NeighbouringRightsPage::bttnDVCategoriesClick() {
    // The categories panel is reset before the categories window opens.
    reinitialisePanneauEdition(QStringLiteral("droitsvoisinscategoriesgestion"));
    formDVCategories->exec();
}

void NeighbouringRightsPage::connectNeighbouringRightsPage() {
    const auto on = [](auto* sender, auto signal, auto handler) {
        // Each connection uses its sender as context and runs through guarded.
        QObject::connect(sender, signal, sender, guarded(std::move(handler)));
    };
    on(cbDVOrganismesTous, &QCheckBox::clicked, [this] { cbDVOrganismesTousClick(); });
    on(cbDVOrganismesTri, &QComboBox::activated, [this] { cbDVOrganismesTriClick(); });
    on(TabsDV, &QTabWidget::currentChanged, [this] { TabsDVChange(); });
    on(grilleDroitsVoisins, &Grid::currentRowChangedByUser, [this] { grilleDroitsVoisinsClick(); });
    // A cell click both closes the panel and updates the row buttons for the selection.
    on(grilleDroitsVoisins, &Grid::cellClicked, [this] {
        grilleDroitsVoisinsClick();
        grilleDroitsVoisinsMouseUp();
    });
    on(grilleDroitsVoisins, &Grid::cellDoubleClicked, [this](int, int row) {
        // Double clicks on the header row do not open the editor.
        if (row > 0) grilleDroitsVoisinsDblClick();
    });
    on(grilleDroitsVoisins, &Grid::fixedCellClicked, [this](int, int row) {
        // Only header clicks record the sort order.
        if (row == 0) grilleDroitsVoisinsFixedCellClick();
    });
    // The hook watches the grid's view and handles key presses only, returning whether the key was
    // used.
    new EventHook(grilleDroitsVoisins->view(), [this](QEvent* event) {
        if (event->type() != QEvent::KeyPress) return false;
        return grilleDroitsVoisinsKeyDown(static_cast<QKeyEvent*>(event)->key());
    });
    on(bttnDVEdit, &QPushButton::clicked, [this] { bttnDVEditClick(); });
    on(bttnDVValider, &QPushButton::clicked, [this] { bttnDVValiderClick(); });
    on(bttnDVDupliquer, &QPushButton::clicked, [this] { bttnDVDupliquerClick(); });
    on(bttnDVCategories, &QPushButton::clicked, [this] { bttnDVCategoriesClick(); });
}
