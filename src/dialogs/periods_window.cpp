/*
 * The periods window: a seven-column list of the reference periods with add, modify and delete
 * buttons. A click resets the edit state and shows the row buttons when the list holds a period.
 * Modify, or a double click, reads the current row's period from the work file into the period
 * popup and opens it below the button. Delete refuses to remove the period in use or the last one
 * left. After a deletion, both the main window's period list and this list are read again from the
 * file.
 */
#include "dialogs/periods_window.h"

#include "dialogs/list_window_layout.h"
#include "dialogs/record_popups.h"
#include "mainwindow/main_window.h"
#include "mainwindow/page_controls.h"
#include "pages/edit_panels.h"
#include "pages/periods_list.h"
#include "platform/anchored_popup.h"
#include "platform/errors.h"
#include "platform/grid.h"
#include "platform/handler_guard.h"
#include "platform/money_edit.h"
#include "platform/settings_file.h"
#include "platform/sqlite.h"
#include "platform/user_input_hooks.h"
#include "platform/user_interaction.h"
#include "store/profile_accessors.h"
#include "store/queries.h"
#include "store/reference_lookups.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>

TForm10* Form10 = nullptr;

namespace {

// The id of the period on the list's current data row; 0 when no period row is current.
int currentPeriodId(const Grid& list) {
    // Row 0 is the header, so only rows 1 to rowCount-1 count; an id cell that is not a number
    // also gives 0, which every caller treats as no period.
    const int row = list.currentRow();
    return row >= 1 && row < list.rowCount() ? list.cell(0, row).toInt() : 0;
}

void setStoredDate(QDateEdit* picker, const QString& stored) {
    // An unreadable stored date leaves the picker's date: the rest of the period still opens.
    try {
        picker->setDate(dateSqlVersDate(stored));
    } catch (const ConversionError&) {
    }
}

} // namespace

TForm10::TForm10(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form10"));
    setWindowTitle(QStringLiteral("Gestion des périodes"));

    bttnPeriodesGestionNouveau =
        newPictureButton(this, "bttnPeriodesGestionNouveau", QStyle::SP_FileDialogNewFolder,
                         QStringLiteral("Ajouter une nouvelle Période"));
    bttnPeriodesGestionModif = newPictureButton(
        this, "bttnPeriodesGestionModif", QStyle::SP_FileDialogDetailedView, QStringLiteral("Modifier"));
    deleteButton = newPictureButton(this, "deleteButton", QStyle::SP_TrashIcon, QStringLiteral("Supprimer"));
    // Seven columns, with the period id in column 0.
    listePeriodes = newGrid(this, "listePeriodes", 7, 2);
    layOutListWindow(this, {bttnPeriodesGestionNouveau, bttnPeriodesGestionModif, deleteButton},
                     listePeriodes);
    listePeriodes->view()->verticalHeader()->setDefaultSectionSize(30);
    resize(560, 360);

    // A single click runs both steps in this order: the edit state is left first, then the row
    // buttons are shown or hidden.
    connect(listePeriodes, &Grid::cellClicked, this, guarded([this] {
                listePeriodesClick();
                listePeriodesMouseUp();
            }));
    connect(listePeriodes, &Grid::cellDoubleClicked, this,
            guarded([this] { bttnPeriodesGestionModifClick(); }));
    onKeyPress(listePeriodes->view(), [this](int key) {
        if (key == Qt::Key_Delete) deleteButtonClick();
    });
    connect(bttnPeriodesGestionModif, &QToolButton::clicked, this,
            guarded([this] { bttnPeriodesGestionModifClick(); }));
    connect(deleteButton, &QToolButton::clicked, this, guarded([this] { deleteButtonClick(); }));
}

// All of this runs before the base show, so the window first appears with the list already
// refilled and the row buttons hidden.
void TForm10::showEvent(QShowEvent* event) {
    listePeriodes->view()->setShowGrid(Form1->fichierPreferences->readBool(
        QStringLiteral("CONFIGURATION"), QStringLiteral("GridsShowVerticalLines"), false));
    bttnPeriodesGestionModif->hide();
    deleteButton->hide();
    reinitialisePanneauEdition(QStringLiteral("periodes"));
    rempliListePeriodes();
    QDialog::showEvent(event);
}

void TForm10::listePeriodesMouseUp() {
    bttnPeriodesGestionModif->hide();
    deleteButton->hide();
    // The row buttons show only when row 1 exists and has an id; they do not depend on which row
    // was clicked.
    if (listePeriodes->rowCount() > 1 && !listePeriodes->cell(0, 1).isEmpty()) {
        bttnPeriodesGestionModif->show();
        deleteButton->show();
    }
}

void TForm10::listePeriodesClick() {
    reinitialisePanneauEdition(QStringLiteral("contratsmodeles"));
}

void TForm10::bttnPeriodesGestionModifClick() {
    const int id = currentPeriodId(*listePeriodes);
    // The period chosen in the main window's archive combo is found by its label; the warning does
    // not stop the edit, it only precedes it.
    if (id != 0 && id == idPeriodeDepuisLibelle(Form1->cbArchivesLibelle->currentText()))
        interaction().warning(QStringLiteral("Vous allez modifier la période en cours d'utilisation..."));
    if (id == 0) return;
    SqlStatement query(Form1->DB,
                       QStringLiteral("SELECT p_date_debut, p_date_fin, p_notes, p_conges, "
                                      "p_franchise_salaires, p_attente FROM periodes WHERE p_id = ?;"));
    // An id no longer in the file opens nothing.
    if (!query.bind(1, id).next()) return;
    // The edit state is set before the fields are filled.
    ouvrePanneauEdition(listePeriodes, QStringLiteral("periodes"));
    TForm24& popups = *Form24;
    // The start first: the stored end wins over the end a start would propose.
    setStoredDate(popups.dtpPeriodesGestionDebut, query.text(0));
    setStoredDate(popups.dtpPeriodesGestionFin, query.text(1));
    popups.editPeriodesGestionNotes->setText(query.text(2));
    // The leave days, wage allowance and waiting delay are written into the fields as whole
    // numbers.
    popups.dtpPeriodesGestionConges->setText(QString::number(query.integer(3)));
    popups.dtpPeriodesFranchiseSalaires->setText(QString::number(query.integer(4)));
    popups.dtpPeriodesDelaiAttente->setText(QString::number(query.integer(5)));
    // The popup is anchored below the centre of the Modify button.
    popups.ArchivesPopup->popupAtControl(bttnPeriodesGestionModif, AnchoredPopup::Direction::BelowCentre);
}

void TForm10::deleteButtonClick() {
    const int id = currentPeriodId(*listePeriodes);
    if (id == 0) return;
    // The checks run in this order: no row, then the period in use by the profile, then the last
    // remaining period (a count of 1), each with its own message.
    if (id == profilPeriodeEnCours()) {
        interaction().error(
            QStringLiteral("Cette période est en cours d'utilisation, vous ne pouvez pas la supprimer."));
        return;
    }
    if (compteLignes(QStringLiteral("periodes")) == 1) {
        interaction().information(QStringLiteral("Au moins une période doit être active."));
        return;
    }
    SqlStatement removal(Form1->DB, QStringLiteral("DELETE FROM periodes WHERE p_id = ?;"));
    if (!removal.bind(1, id).execute()) {
        interaction().error(QStringLiteral("La période n'a pas pu être supprimée : ") +
                            Form1->DB.lastError());
        return;
    }
    // The main window's period list is refilled first so that it never offers the removed period.
    refillMainPeriodList();
    // The list is read again: removing the selected rows alone could hide rows the file still holds.
    rempliListePeriodes();
    bttnPeriodesGestionModif->hide();
    deleteButton->hide();
    // The buttons are hidden and the edit state reset, since no row is current after the refill.
    reinitialisePanneauEdition(QStringLiteral("periodes"));
}
