/*
 * Connects and implements the employers page's event handlers. connectEmployersHandlers sends most
 * widget signals through guarded(...) to the page's methods. The show handler resets the panel and
 * fills the panel's combos, the list and the totals selector. A click on the list flips a flag,
 * shows the row commands or sorts the list, and the totals and pies are rebuilt each time their
 * sheet is shown. Many paths call reinitialisePanneauEdition on "employeurs", so the edit panel
 * closes whenever the list is clicked, scrolled, re-sorted or left.
 */
#include "mainwindow/employers_page.h"

#include "dialogs/contract_templates_window.h"
#include "dialogs/record_popups.h"
#include "mainwindow/main_window.h"
#include "pages/cell_texts.h"
#include "pages/edit_panels.h"
#include "pages/employer_totals.h"
#include "pages/employers_list.h"
#include "pages/grid_layouts_records.h"
#include "pages/reference_combo_fills.h"
#include "pages/ui_helpers.h"
#include "platform/caption_panel.h"
#include "platform/grid.h"
#include "platform/handler_guard.h"
#include "platform/settings_file.h"
#include "platform/sticky_menu.h"
#include "platform/tagged_tool_button.h"
#include "platform/user_input_hooks.h"
#include "platform/user_interaction.h"
#include "store/employer_import.h"
#include "store/employer_records.h"
#include "store/geo_locations.h"
#include "store/queries.h"
#include "store/reference_lookups.h"
#include "store/system_helpers.h"
#include "store/variables.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPieSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

namespace {

// The table name used for the row counts and the edit-panel helpers.
const QString employeurs = QStringLiteral("employeurs");

// True only with an open work file whose employers table has at least one row.
bool hasEmployers() {
    return workFileIsOpen() && compteLignes(employeurs) > 0;
}

} // namespace

// The menu item is found by its exact caption, so renaming that action silently stops this from
// working. Every item with that caption is changed.
void EmployersPage::enableSelectionTotalsItem(bool enabled) {
    for (QAction* item : Form1->aspmImpressions->actions())
        if (item->text() == QLatin1String("Cumuls pour la sélection")) item->setEnabled(enabled);
}

void EmployersPage::connectEmployersHandlers() {
    // TabsEmployeursChange runs before the sheet's own show handler. Indexes 0 to 2 follow the
    // order in which createEmployersPage added the sheets.
    QObject::connect(TabsEmployeurs, &QTabWidget::currentChanged, TabsEmployeurs, guarded([this](int index) {
                         TabsEmployeursChange();
                         if (index == 0) AdvTabSheet27Show();
                         if (index == 1) AdvTabSheet28Show();
                         if (index == 2) AdvTabSheet29Show();
                     }));
    // Every cell click first closes the panel and sets the edit button's visibility, then runs the
    // cell-specific handling.
    QObject::connect(grilleEmployeurs, &Grid::cellClicked, grilleEmployeurs,
                     guarded([this](int col, int row) {
                         grilleEmployeursClick();
                         grilleEmployeursClickCell(col, row);
                     }));
    QObject::connect(grilleEmployeurs, &Grid::fixedCellClicked, grilleEmployeurs,
                     guarded([this](int col, int row) {
                         grilleEmployeursClick();
                         grilleEmployeursFixedCellClick(col, row);
                     }));
    QObject::connect(grilleEmployeurs, &Grid::cellDoubleClicked, grilleEmployeurs,
                     guarded([this] { grilleEmployeursDblClick(); }));
    // Up, Down and Delete are handled by grilleEmployeursKeyDown; other keys do nothing there.
    onKeyPress(grilleEmployeurs->view(), [this](int key) { grilleEmployeursKeyDown(key); });
    // Scrolling the list with the wheel closes the edit panel.
    onWheel(grilleEmployeurs->view()->viewport(),
            [](int) { reinitialisePanneauEdition(QStringLiteral("employeurs")); });
    QObject::connect(EmployeursEditBttn, &QToolButton::clicked, EmployeursEditBttn,
                     guarded([this] { EmployeursEditBttnClick(); }));
    // Only switching to the "Carte" sheet triggers anything; the other panel sheets need no
    // handling.
    QObject::connect(TabsPanelEmployeurs, &QTabWidget::currentChanged, TabsPanelEmployeurs, guarded([this] {
                         if (TabsPanelEmployeurs->currentWidget() == tabCarte) tabCarteShow();
                     }));
    QObject::connect(Timer1, &QTimer::timeout, Timer1, guarded([this] { Timer1Timer(); }));
    QObject::connect(bttnEmployeursLocaliser, &QPushButton::clicked, bttnEmployeursLocaliser,
                     guarded([this] { bttnEmployeursLocaliserClick(); }));
    QObject::connect(AdvGlowButton3, &QPushButton::clicked, AdvGlowButton3,
                     guarded([this] { AdvGlowButton3Click(); }));
    QObject::connect(bttnEmployeursMap, &QPushButton::clicked, bttnEmployeursMap,
                     guarded([this] { bttnEmployeursMapClick(); }));
    QObject::connect(bttnEmployeursImport, &QPushButton::clicked, bttnEmployeursImport,
                     guarded([this] { bttnEmployeursImportClick(); }));
    QObject::connect(bttnEmployeursValider, &QToolButton::clicked, bttnEmployeursValider,
                     guarded([this] { bttnEmployeursValiderClick(); }));
    QObject::connect(cbEmployeursCumuls, &QComboBox::activated, cbEmployeursCumuls,
                     guarded([this] { cbEmployeursCumulsChange(); }));
    QObject::connect(cbEmployeursAssocierContrat, &QCheckBox::clicked, cbEmployeursAssocierContrat,
                     guarded([this] { cbEmployeursAssocierContratClick(); }));
    onLeftClick(pnlEmployeursCouleur, [this] { pnlEmployeursCouleurClick(); });
    QObject::connect(bttnPrestationAdd, &QToolButton::clicked, bttnPrestationAdd,
                     guarded([this] { bttnPrestationAddClick(); }));
    // A new address is no longer where the stored position points.
    for (QLineEdit* addressPart : {editEmployeursAdresse, editEmployeursCP, editEmployeursCommune})
        QObject::connect(addressPart, &QLineEdit::textEdited, lblEmployeursLatitude, [this] {
            // textEdited fires only for user edits, not for setText, so loading an employer keeps
            // its stored coordinates, while typing a new address resets both to "0".
            lblEmployeursLatitude->setText(QStringLiteral("0"));
            lblEmployeursLongitude->setText(QStringLiteral("0"));
        });
    // Each radio button shows its own pie; the lambda captures the series pointer, so the buttons
    // need no shared state.
    const std::pair<QRadioButton*, QPieSeries*> pies[] = {
        {rbEmployeursSalairesBruts, Series7},
        {rbEmployeursSalairesNets, Series8},
        {rbEmployeursSalairesNetsAPayer, Series9},
    };
    for (const auto& [button, series] : pies)
        QObject::connect(button, &QRadioButton::clicked, button, [this, series] { showPieSeries(series); });
}

void EmployersPage::pageEmployeursShow() {
    SettingsFile& settings = *Form1->fichierPreferences;
    // Vertical grid lines follow the CONFIGURATION/GridsShowVerticalLines preference, default off,
    // and the totals grid copies the list's setting.
    grilleEmployeurs->view()->setShowGrid(
        settings.readBool(QStringLiteral("CONFIGURATION"), QStringLiteral("GridsShowVerticalLines"), false));
    grilleEmployeursCumulsStats->view()->setShowGrid(grilleEmployeurs->view()->showGrid());
    {
        // The blocker stops currentChanged from running the sheet handlers mid-setup;
        // AdvTabSheet27Show is called explicitly at the end instead.
        const QSignalBlocker blocker(TabsEmployeurs);
        TabsEmployeurs->setCurrentIndex(0);
    }
    reinitialisePanneauEdition(employeurs);
    prepareGrillesEmployeurs();
    rempliComboQualite(cbEmployeursQualite);
    rempliComboContratModele(cbEmployeursContratModele);
    // Selects the first template without emitting signals, so the combo never opens empty of a
    // choice.
    if (cbEmployeursContratModele->count() > 0) {
        const QSignalBlocker blocker(cbEmployeursContratModele);
        cbEmployeursContratModele->setCurrentIndex(0);
    }
    // The map button stays disabled until a row click enables it, and it is hidden entirely when
    // the map services offer neither a map nor locating.
    bttnEmployeursMap->setEnabled(false);
    const MapFeatures map = availableMapFeatures(servicesCartographie().addresses());
    bttnEmployeursMap->setVisible(map.map || map.locating);
    rempliComboEmployeur(cbEmployeursCumuls);
    rempliGrilleEmployeurs();
    // The sort arrow is restored from the stored direction so that it matches the order the list
    // was filled in.
    grilleEmployeurs->setSortIndicator(employersListNameColumn,
                                       employersListDescending() ? Qt::DescendingOrder : Qt::AscendingOrder);
    AdvTabSheet27Show();
}

void EmployersPage::TabsEmployeursChange() {
    // The global add button is shown only on the list sheet; leaving that sheet also closes the
    // edit panel.
    const bool listSheet = TabsEmployeurs->currentIndex() == 0;
    Form1->bttnAddEverything->setVisible(listSheet);
    if (!listSheet) reinitialisePanneauEdition(employeurs);
}

void EmployersPage::AdvTabSheet27Show() {
    // The row commands stay hidden until a click on an employer cell shows them.
    EmployeursEditBttn->hide();
    bttnEmployeursSupprimer->hide();
}

void EmployersPage::AdvTabSheet28Show() {
    cbEmployeursCumulsChange();
}

void EmployersPage::AdvTabSheet29Show() {
    // All three pies are cleared and then each receives one slice per employer in the same order,
    // so the three charts always share their labels.
    for (QPieSeries* series : {Series7, Series8, Series9})
        series->clear();
    for (const EmployerPaySlice& slice : salairesParEmployeur()) {
        Series7->append(slice.name, slice.gross);
        Series8->append(slice.name, slice.net);
        Series9->append(slice.name, slice.netToPay);
    }
}

void EmployersPage::showPieSeries(QPieSeries* shown) {
    for (QPieSeries* series : {Series7, Series8, Series9})
        series->setVisible(series == shown);
}

int EmployersPage::selectedEmployerId() const {
    const int row = grilleEmployeurs->currentRow();
    // Row 0 is the title row, so no current row or the title row gives id 0.
    return row < 1 ? 0 : grilleEmployeurs->cell(employersListIdColumn, row).toInt();
}

void EmployersPage::grilleEmployeursClick() {
    reinitialisePanneauEdition(employeurs);
    // The edit button is hidden when more than one row is selected; the delete button is left as
    // it was.
    EmployeursEditBttn->setVisible(grilleEmployeurs->selectedRows().size() <= 1);
}

void EmployersPage::grilleEmployeursClickCell(int col, int) {
    if (!hasEmployers()) return;
    if (grilleEmployeurs->rowCount() < 2 || grilleEmployeurs->currentRow() < 1) {
        enableSelectionTotalsItem(false);
        return;
    }
    // A click on a flag column flips that flag in the work file. The returned value is the new
    // flag, or nothing when the write failed, in which case the cell is left unchanged.
    if (col == employersListGusoColumn || col == employersListAgreementColumn) {
        const bool guso = col == employersListGusoColumn;
        const std::optional<int> flag = basculeDrapeauEmployeur(
            selectedEmployerId(), guso ? EmployerFlag::Guso : EmployerFlag::Agreement);
        if (!flag) {
            interaction().error(QStringLiteral("La modification n'a pas pu être enregistrée."));
            return;
        }
        // A new value of 0 shows UNCHECKED; 1 shows CHECKED_GUSO in the Guso column and CHECKED in
        // the agreement column. Only this cell is updated, not the whole list.
        const QString picture = *flag == 0 ? QStringLiteral("UNCHECKED")
                                : guso     ? QStringLiteral("CHECKED_GUSO")
                                           : QStringLiteral("CHECKED");
        grilleEmployeurs->setCell(col, grilleEmployeurs->currentRow(), pictureCell(picture));
        reinitialisePanneauEdition(employeurs);
        return;
    }
    // Any other cell offers the row commands and enables the map button.
    EmployeursEditBttn->show();
    bttnEmployeursSupprimer->show();
    bttnEmployeursMap->setEnabled(true);
}

void EmployersPage::grilleEmployeursDblClick() {
    EmployeursEditBttnClick();
}

void EmployersPage::grilleEmployeursKeyDown(int key) {
    // Moving the current row by keyboard closes the panel so that it never shows an employer other
    // than the current one; Delete takes the same path as the button.
    if (key == Qt::Key_Up || key == Qt::Key_Down) reinitialisePanneauEdition(employeurs);
    if (key == Qt::Key_Delete) bttnEmployeursSupprimerClick();
}

void EmployersPage::bttnEmployeursSupprimerClick() {
    Form24->askRemoval(bttnEmployeursSupprimer);
}

void EmployersPage::grilleEmployeursFixedCellClick(int col, int) {
    if (col != employersListNameColumn) return;
    // The new direction is descending only when the list is already ascending on the name column.
    // For example: ascending by name, then a click gives DESC, and another click gives ASC; when
    // sorted by any other column, a click gives ASC.
    const Qt::SortOrder next =
        grilleEmployeurs->sortOrder() == Qt::AscendingOrder && grilleEmployeurs->sortColumn() == col
            ? Qt::DescendingOrder
            : Qt::AscendingOrder;
    // The direction is written to EMPLOYEURS/Sens as "ASC" or "DESC" before sorting, so the next
    // visit to the page restores the same order.
    Form1->fichierPreferences->writeString(QStringLiteral("EMPLOYEURS"), QStringLiteral("Sens"),
                                           next == Qt::AscendingOrder ? QStringLiteral("ASC")
                                                                      : QStringLiteral("DESC"));
    grilleEmployeurs->sortByColumn(col, next);
}

void EmployersPage::cbEmployeursCumulsChange() {
    if (!hasEmployers()) return;
    // The totals come from the employer whose id the selector holds. cells is indexed [row][col]
    // over 4 rows and 2 columns.
    const auto cells = employerTotalsCells(totauxEmployeur(comboId(cbEmployeursCumuls)));
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 2; ++col)
            grilleEmployeursCumulsStats->setCell(col, row, cells[row][col]);
}

void EmployersPage::cbEmployeursAssocierContratClick() {
    // With at least one template, the template combo follows the box. With none, the box is
    // unticked again and a warning is shown.
    if (compteLignes(QStringLiteral("contratsmodeles")) > 0) {
        cbEmployeursContratModele->setEnabled(cbEmployeursAssocierContrat->isChecked());
        return;
    }
    cbEmployeursAssocierContrat->setChecked(false);
    interaction().warning(QStringLiteral("Il n'existe aucun modèle."));
}

void EmployersPage::pnlEmployeursCouleurClick() {
    choisitCouleurPanneau(pnlEmployeursCouleur);
}

void EmployersPage::bttnPrestationAddClick() {
    formContratsModeles->exec();
}

void EmployersPage::bttnEmployeursImportClick() {
    if (!workFileIsOpen()) {
        interaction().information(msgOuvrezUnFichier);
        return;
    }
    // The dialog opens in the PROFIL/Stockage folder; when that preference is absent it falls back
    // to a Velmora folder under dossierSpecial(5).
    OpenDialogImport.initialFolder = Form1->fichierPreferences->readString(
        QStringLiteral("PROFIL"), QStringLiteral("Stockage"), dossierSpecial(5) + QStringLiteral("/Velmora"));
    // Cleared so that the dialog does not propose the file of the previous import.
    OpenDialogImport.fileName.clear();
    OpenDialogImport.filter = QStringLiteral(
        "Fichiers Velmora 4 et 3 (*.vl4 *.bk3);;Fichiers Velmora 4 (*.vl4);;Fichiers Brenk 3 (*.bk3)");
    OpenDialogImport.defaultExtension = QStringLiteral("bk3");
    if (!interaction().runOpenFileDialog(OpenDialogImport)) return;
    const QString chosen = OpenDialogImport.fileName;
    // Importing from the file already open is refused. The comparison is made both with the open
    // dialog's file name and by QFileInfo equality with db_path, so two different spellings of the
    // same path are still caught.
    if (chosen == Form1->OpenDialog.fileName || QFileInfo(chosen) == QFileInfo(Form1->db_path)) {
        interaction().information(msgFichierDejaOuvert);
        return;
    }
    const EmployerImportResult result = importeEmployeursDepuisFichier(chosen);
    // A file that is not a work file, or a write the work file refuses, each stops with its own
    // message and leaves the list as it is.
    if (result.outcome == EmployerImportResult::Outcome::NotAWorkFile) {
        interaction().information(
            QStringLiteral("« %1 » n'est pas un fichier Velmora : aucun employeur n'a été importé.")
                .arg(QDir::toNativeSeparators(chosen)));
        return;
    }
    if (result.outcome == EmployerImportResult::Outcome::WriteFailed) {
        interaction().error(
            QStringLiteral("Le fichier de travail a refusé l'importation : aucun employeur n'a été ajouté."));
        return;
    }
    // After a successful import the selector and the list are refilled so that the imported
    // employers appear.
    rempliComboEmployeur(cbEmployeursCumuls);
    rempliGrilleEmployeurs();
}
