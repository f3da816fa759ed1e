/*
 * Handles the expenses page's filters, list clicks, keys, tabs and edit panel, keeping their
 * settings in the FRAIS section of the preferences file. Each filter handler writes its setting
 * and then refills the list and totals. pageFraisShow restores all the filters from those settings
 * under signal blockers before the first fill. The panel is loaded by bttnFraisEditClick, which
 * records idFraisCharge, and read back by expenseOfPanel. bttnFraisValiderClick then inserts or
 * updates according to Form1->etatEditionDonnees ("ajout" or "modif"), and duplication chains the
 * same two steps. OpenDialogTemp.fileName carries the attached-file path between the file check
 * box, the loading of an expense and the save.
 */
#include "mainwindow/expenses_page.h"

#include "dialogs/expense_categories_window.h"
#include "dialogs/record_popups.h"
#include "mainwindow/grid_display.h"
#include "mainwindow/main_window.h"
#include "pages/cell_texts.h"
#include "pages/edit_panel_steps.h"
#include "pages/edit_panels.h"
#include "pages/expenses_list.h"
#include "pages/grid_layouts_records.h"
#include "pages/hidden_record_notice.h"
#include "pages/reference_combo_fills.h"
#include "pages/remembered_dates.h"
#include "platform/caption_panel.h"
#include "platform/clock.h"
#include "platform/event_hook.h"
#include "platform/french_format.h"
#include "platform/grid.h"
#include "platform/grid_cell_html.h"
#include "platform/grid_sort.h"
#include "platform/handler_guard.h"
#include "platform/settings_file.h"
#include "platform/tagged_tool_button.h"
#include "store/expense_writes.h"
#include "store/profile_accessors.h"
#include "store/queries.h"
#include "store/reference_lookups.h"
#include "store/rule_aggregates.h"
#include "store/social_security_writes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

namespace {

const QString section = QStringLiteral("FRAIS");
// Column indexes of listeFrais: column 5 is the hidden expense id, column 4 the attached-file
// picture, column 6 the reimbursed tick.
constexpr int idColumn = 5;
constexpr int fileColumn = 4;
constexpr int reimbursedColumn = 6;
// Slots in the remembered-dates store that hold the start and end of the "chosen dates" period.
constexpr int chosenStartSlot = 3;
constexpr int chosenEndSlot = 4;
// The values follow the item order of cbFraisPeriode.
enum PeriodChoice { allDates = 0, referencePeriod = 1, currentYear = 2, chosenDates = 3 };

SettingsFile& settings() {
    return *Form1->fichierPreferences;
}

void closePanel() {
    reinitialisePanneauEdition(QStringLiteral("frais"));
}

void noWorkFile() {
    interaction().information(QStringLiteral("Ouvrez un Fichier avant toute nouvelle opération."));
}

// Blocks the picker's signals so that setting a date from code does not run dtpFraisDuChange or
// dtpFraisAuChange. Those handlers would store the date and refill the list.
void setDate(QDateEdit* picker, const QDate& date) {
    const QSignalBlocker blocker(picker);
    picker->setDate(date);
}

// The reference period and the current year set the greyed pickers to the dates the list uses; the
// chosen dates are the remembered ones, open to change.
void showPeriodDates(QDateEdit* from, QDateEdit* to, int index) {
    switch (index) {
    case referencePeriod:
        setDate(from, debutPeriodeEnCours());
        setDate(to, finPeriodeEnCoursAllongee());
        break;
    case currentYear:
        setDate(from, QDate(currentDate().year(), 1, 1));
        setDate(to, QDate(currentDate().year(), 12, 31));
        break;
    case chosenDates:
        setDate(from, litDatePeriodePreferee(chosenStartSlot).date());
        setDate(to, litDatePeriodePreferee(chosenEndSlot).date());
        break;
    // With all dates the pickers are hidden, so their dates and enabled state are left as they
    // are.
    default:
        return;
    }
    // Only the chosen-dates period lets the user edit the pickers.
    from->setEnabled(index == chosenDates);
    to->setEnabled(index == chosenDates);
}

// Row 0 holds the titles, so a grid with fewer than two rows has no expense. A row whose hidden id
// cell is empty is not an expense either.
bool isDataRow(const Grid& grid, int row) {
    return grid.rowCount() >= 2 && row >= 1 && !grid.cell(idColumn, row).isEmpty();
}

// An empty path gives the prompt caption. Otherwise only the file name is shown, so
// "/docs/receipt.pdf" gives "receipt.pdf".
QString attachedFileCaption(const QString& path) {
    return path.isEmpty() ? QStringLiteral("Joindre un fichier...") : QFileInfo(path).fileName();
}

// "DESC" when the grid showed a descending order before the click, so that the next fill reverses it.
QString reversedDirection(const Grid& grid) {
    return grid.sortOrder() == Qt::DescendingOrder ? QStringLiteral("ASC") : QStringLiteral("DESC");
}

} // namespace

// Closes the panel and refills the category combo. It then restores the filters and only
// afterwards fills the list, the totals and their sort indicators, so the first fill already uses
// the saved filters.
void ExpensesPage::pageFraisShow() {
    closePanel();
    {
        const QSignalBlocker blocker(cbFraisType);
        rempliComboFraisTypePremierChoisi(cbFraisType);
    }
    pnlFraisTotal->clear();
    const bool open = workFileIsOpen();
    {
        // Suppresses any signal emitted while the saved filter values are restored, so no filter
        // handler writes settings or refills the list halfway through.
        const QSignalBlocker periodBlocker(cbFraisPeriode);
        const QSignalBlocker unlinkedBlocker(cbFraisNonAssocies);
        const QSignalBlocker allBlocker(cbFraisTous);
        const QSignalBlocker typesBlocker(cbFraisTypesTri);
        cbFraisPeriode->setCurrentIndex(settings().readInteger(section, QStringLiteral("DatesTri"), 0));
        cbFraisNonAssocies->setChecked(
            settings().readBool(section, QStringLiteral("NonAssociesAUnContrat"), false));
        // The pickers and the "au" label are hidden when the period is "all dates".
        const bool datesShown = cbFraisPeriode->currentIndex() != allDates;
        for (QWidget* w : {static_cast<QWidget*>(dtpFraisDu), static_cast<QWidget*>(lblFraisAu),
                           static_cast<QWidget*>(dtpFraisAu)})
            w->setVisible(datesShown);
        // Today's date is a fallback for the pickers when no work file is open.
        setDate(dtpFraisDu, currentDate());
        setDate(dtpFraisAu, currentDate());
        if (open) {
            rempliComboFraisTypePremierChoisi(cbFraisTypesTri);
            // Loads the remembered chosen dates first. showPeriodDates then replaces them for the
            // reference-period and current-year choices.
            setDate(dtpFraisDu, litDatePeriodePreferee(chosenStartSlot).date());
            setDate(dtpFraisAu, litDatePeriodePreferee(chosenEndSlot).date());
            showPeriodDates(dtpFraisDu, dtpFraisAu, cbFraisPeriode->currentIndex());
            selectComboLabel(
                cbFraisTypesTri,
                edit_panel::labelOf(libelleFraisTypeDepuisId,
                                    settings().readInteger(section, QStringLiteral("Catégorie"), 1)));
            // A stored "0", which is also the default, means all categories. Any other value
            // limits the list to one category.
            const bool oneCategory = settings().readString(section, QStringLiteral("Tous"),
                                                           QStringLiteral("0")) != QLatin1String("0");
            cbFraisTous->setChecked(oneCategory);
            cbFraisTypesTri->setEnabled(oneCategory);
            lblFraisMontant->setText(cbFraisType->currentText() == QStringLiteral("Kilométrage")
                                         ? QStringLiteral("Kilométrage:")
                                         : QStringLiteral("Montant:"));
            // Stores the id of the category the combo now shows, but only when it maps to a
            // positive id.
            const int shown = idFraisTypeDepuisLibelle(cbFraisTypesTri->currentText());
            if (shown >= 1) settings().writeInteger(section, QStringLiteral("Catégorie"), shown);
        }
    }
    // Without a work file only prepareListeFrais runs. The totals and sort indicators are left
    // untouched.
    if (!open) {
        prepareListeFrais();
        return;
    }
    rempliListeFrais();
    // The list's sort indicator is on column 0, in the direction saved under
    // ClassementGrilleFrais, ascending by default.
    listeFrais->setSortIndicator(
        0, sortOrderFromDirection(settings().readString(section, QStringLiteral("ClassementGrilleFrais"),
                                                        QStringLiteral("ASC"))));
    refillExpenseTotals();
    // Restores the column and direction saved by advSGFraisCumulsFixedCellClick and
    // advSGFraisCumulsEmployeursFixedCellClick.
    advSGFraisCumuls->setSortIndicator(settings().readInteger(section, QStringLiteral("Cumuls_Col"), 0),
                                       sortOrderFromDirection(settings().readString(
                                           section, QStringLiteral("Cumuls_Sens"), QStringLiteral("ASC"))));
    advSGFraisCumulsEmployeurs->setSortIndicator(
        settings().readInteger(section, QStringLiteral("Cumuls_Employeurs_Col"), 0),
        sortOrderFromDirection(
            settings().readString(section, QStringLiteral("Cumuls_Employeurs_Sens"), QStringLiteral("ASC"))));
}

// Unlike the date and category handlers, this one refills every total through refillExpenseTotals,
// not only the per-type totals.
void ExpensesPage::cbFraisPeriodeChange() {
    const int index = cbFraisPeriode->currentIndex();
    if (workFileIsOpen()) showPeriodDates(dtpFraisDu, dtpFraisAu, index);
    for (QWidget* w : {static_cast<QWidget*>(dtpFraisDu), static_cast<QWidget*>(lblFraisAu),
                       static_cast<QWidget*>(dtpFraisAu)})
        w->setVisible(index != allDates);
    settings().writeInteger(section, QStringLiteral("DatesTri"), index);
    rempliListeFrais();
    refillExpenseTotals();
}

void ExpensesPage::dtpFraisDuChange() {
    // Stores the start date in its slot. The combo then shows "chosen dates" with its signals
    // blocked. The period index itself is not written to DatesTri here.
    retientDatePeriode(chosenStartSlot, *dtpFraisDu);
    const QSignalBlocker blocker(cbFraisPeriode);
    cbFraisPeriode->setCurrentIndex(chosenDates);
    rempliListeFrais();
    rempliCumulsFrais(QStringLiteral("type"));
}

void ExpensesPage::dtpFraisAuChange() {
    retientDatePeriode(chosenEndSlot, *dtpFraisAu);
    const QSignalBlocker blocker(cbFraisPeriode);
    cbFraisPeriode->setCurrentIndex(chosenDates);
    rempliListeFrais();
    rempliCumulsFrais(QStringLiteral("type"));
}

void ExpensesPage::cbFraisTousClick() {
    const bool oneCategory = cbFraisTous->isChecked();
    // Checked means one category, so the category combo is enabled only then.
    if (workFileIsOpen()) cbFraisTypesTri->setEnabled(oneCategory);
    // When all categories are shown again, column 2's title goes back to "Euros / Km".
    if (!oneCategory && workFileIsOpen()) listeFrais->setCell(2, 0, QStringLiteral("Euros / Km"));
    // The "1"/"0" written here is the value pageFraisShow compares against "0".
    settings().writeString(section, QStringLiteral("Tous"),
                           oneCategory ? QStringLiteral("1") : QStringLiteral("0"));
    rempliListeFrais();
    rempliCumulsFrais(QStringLiteral("type"));
}

void ExpensesPage::cbFraisTypesTriClick() {
    const int categorie = idFraisTypeDepuisLibelle(cbFraisTypesTri->currentText());
    // A label with no positive id leaves the stored category unchanged.
    if (categorie >= 1) settings().writeInteger(section, QStringLiteral("Catégorie"), categorie);
    rempliListeFrais();
    rempliCumulsFrais(QStringLiteral("type"));
}

void ExpensesPage::cbFraisNonAssociesClick() {
    settings().writeBool(section, QStringLiteral("NonAssociesAUnContrat"), cbFraisNonAssocies->isChecked());
    // Reuses the period handler for the refill. That handler also rewrites DatesTri with the
    // current index and updates the pickers.
    cbFraisPeriodeChange();
}

// Any click or row change closes the panel. With several rows selected, the single-row buttons are
// hidden until listeFraisClickCell shows them again.
void ExpensesPage::listeFraisClick() {
    closePanel();
    if (listeFrais->selectedRows().size() > 1) {
        bttnFraisDupliquer->hide();
        bttnFraisEdit->hide();
    }
}

void ExpensesPage::listeFraisClickCell(int col, int row) {
    // Nothing happens without a work file, with an empty frais table, or on the title row or a row
    // without an id.
    if (!workFileIsOpen() || compteLignes(QStringLiteral("frais")) == 0 || !isDataRow(*listeFrais, row))
        return;
    bttnFraisDupliquer->show();
    bttnFraisEdit->show();
    bttnFraisMultiDel->show();
    const int id = listeFrais->cell(idColumn, row).toInt();
    // A click on the reimbursed column flips f_rembourse in the database. basculeIndicateur
    // returns the new value, or nothing when the write failed.
    if (col == reimbursedColumn) {
        const std::optional<int> rembourse = basculeIndicateur("frais", "f_rembourse", "f_id", id);
        if (!rembourse) {
            interaction().error(
                QStringLiteral("La modification de la note de frais n'a pas pu être enregistrée : ") +
                Form1->DB.lastError());
            return;
        }
        listeFrais->setCell(reimbursedColumn, row, tickCell(*rembourse));
        // Closing the panel stops it from saving its older reimbursed box over the value just
        // toggled.
        closePanel();
        return;
    }
    // Apart from the reimbursed column, only the file column does anything.
    if (col != fileColumn) return;
    const std::optional<Frais> frais = litFrais(id);
    if (!frais || frais->fichier.isEmpty()) {
        // With no expense or no attached path, no file path is kept.
        OpenDialogTemp.fileName.clear();
        return;
    }
    OpenDialogTemp.fileName = frais->fichier;
    // An existing file is opened with the desktop's handler. A missing one brings a warning that
    // shows its stored path.
    if (QFileInfo::exists(frais->fichier))
        interaction().openOnDesktop(frais->fichier);
    else
        interaction().warning(QStringLiteral("Le fichier joint est introuvable.\n\nChemin d'origine:\n") +
                              frais->fichier);
}

void ExpensesPage::listeFraisDblClick() {
    bttnFraisEditClick();
}

bool ExpensesPage::listeFraisKeyDown(int key) {
    // The arrow keys close the panel but return false, so the grid still moves its current row.
    // Delete is consumed.
    if (key == Qt::Key_Up || key == Qt::Key_Down) closePanel();
    if (key == Qt::Key_Delete) {
        bttnFraisMultiDelClick();
        return true;
    }
    return false;
}

void ExpensesPage::AdvTabSheet19Show() {
    // The row buttons stay hidden until a data cell is clicked.
    bttnFraisDupliquer->hide();
    bttnFraisEdit->hide();
    bttnFraisMultiDel->hide();
}

void ExpensesPage::TabsFraisChange() {
    // The main window's add button is shown only on the list sheet. Leaving that sheet closes the
    // panel.
    const bool onList = TabsFrais->currentWidget() == AdvTabSheet19;
    Form1->bttnAddEverything->setVisible(onList);
    if (onList)
        AdvTabSheet19Show();
    else
        closePanel();
}

// Stores the clicked column and the reversed direction for the next fill of the totals.
void ExpensesPage::advSGFraisCumulsFixedCellClick(int col) {
    settings().writeInteger(section, QStringLiteral("Cumuls_Col"), col);
    settings().writeString(section, QStringLiteral("Cumuls_Sens"), reversedDirection(*advSGFraisCumuls));
}

void ExpensesPage::advSGFraisCumulsEmployeursFixedCellClick(int col) {
    settings().writeInteger(section, QStringLiteral("Cumuls_Employeurs_Col"), col);
    settings().writeString(section, QStringLiteral("Cumuls_Employeurs_Sens"),
                           reversedDirection(*advSGFraisCumulsEmployeurs));
}

// Acts on the current row, not on the selection. Nothing opens for the title row, for a row
// without an id, or for an id litFrais cannot read.
void ExpensesPage::bttnFraisEditClick() {
    if (!workFileIsOpen() || compteLignes(QStringLiteral("frais")) == 0) return;
    const int row = listeFrais->currentRow();
    if (!isDataRow(*listeFrais, row)) return;
    const int id = listeFrais->cell(idColumn, row).toInt();
    const std::optional<Frais> frais = litFrais(id);
    if (!frais) return;
    ouvrePanneauEdition(listeFrais, QStringLiteral("frais"));
    // Keeping the id means a later save updates this expense even if the list has been refilled or
    // re-sorted since.
    idFraisCharge = id;
    setDate(dtpFraisDate, frais->date);
    {
        const QSignalBlocker blocker(cbFraisType);
        // Signals are blocked while the loaded category is selected, so cbFraisTypeClick does not
        // run and store it as the category for new expenses.
        selectComboLabel(cbFraisType, edit_panel::labelOf(libelleFraisTypeDepuisId, frais->categorie));
    }
    meFraisMontant->setText(formatTwoDecimals(frais->montant));
    editFraisNote->setPlainText(frais->details);
    {
        const QSignalBlocker blocker(cbFraisFichierJoint);
        // The box is ticked only when the expense has a stored path.
        cbFraisFichierJoint->setChecked(!frais->fichier.isEmpty());
    }
    cbFraisFichierJoint->setText(attachedFileCaption(frais->fichier));
    // Keeping the path means a save without choosing a file again keeps the attachment.
    OpenDialogTemp.fileName = frais->fichier;
    {
        const QSignalBlocker blocker(cbFraisRembourse);
        cbFraisRembourse->setChecked(frais->rembourse);
    }
    lblFraisMontant->setText(cbFraisType->currentText() == QStringLiteral("Kilométrage")
                                 ? QStringLiteral("Nombre de km :")
                                 : QStringLiteral("Montant :"));
}

namespace {

// The expense the panel shows; nothing, after a French message, when its amount is not a number.
std::optional<Frais> expenseOfPanel(const ExpensesPage& page) {
    // montantSaisi parses the typed amount. Returning nothing makes the callers abort their write.
    const std::optional<double> montant = montantSaisi(page.meFraisMontant->text());
    if (!montant) {
        interaction().warning(
            QStringLiteral("Le montant « %1 » n'est pas un nombre.").arg(page.meFraisMontant->text()));
        return std::nullopt;
    }
    Frais frais;
    frais.categorie = idFraisTypeDepuisLibelle(page.cbFraisType->currentText());
    frais.details = page.editFraisNote->toPlainText();
    frais.montant = *montant;
    frais.date = page.dtpFraisDate->date();
    // The path is saved only while the box is ticked, so unticking it drops the attachment on the
    // next save.
    frais.fichier = page.cbFraisFichierJoint->isChecked() ? page.OpenDialogTemp.fileName : QString();
    frais.rembourse = page.cbFraisRembourse->isChecked();
    return frais;
}

void writeFailed() {
    interaction().error(QStringLiteral("La note de frais n'a pas pu être enregistrée : ") +
                        Form1->DB.lastError());
}

} // namespace

// Requires a work file. Only the "ajout" and "modif" modes write anything; any other mode returns
// silently.
void ExpensesPage::bttnFraisValiderClick() {
    if (!workFileIsOpen()) {
        noWorkFile();
        return;
    }
    const QString state = Form1->etatEditionDonnees;
    if (state != QLatin1String("ajout") && state != QLatin1String("modif")) return;
    const std::optional<Frais> frais = expenseOfPanel(*this);
    if (!frais) return;
    if (state == QLatin1String("ajout")) {
        if (!insereFrais(*frais)) {
            writeFailed();
            return;
        }
        // The new id is read straight after the insert, before the list is refilled.
        const int id = dernierIdInsere(QStringLiteral("frais"));
        rempliListeFrais();
        rempliCumulsFrais(QStringLiteral("type"));
        closePanel();
        // The lambda resets the filters so a new expense hidden by them becomes visible. It sets
        // all dates and unticks both boxes, then calls the handlers itself, because changes made
        // from code emit neither activated nor clicked. cbFraisNonAssociesClick then runs
        // cbFraisPeriodeChange, which stores DatesTri 0 and refills.
        offerToShowHiddenRecord(*listeFrais, idColumn, id, QStringLiteral("Le frais"), [this] {
            cbFraisPeriode->setCurrentIndex(allDates);
            cbFraisTous->setChecked(false);
            cbFraisNonAssocies->setChecked(false);
            cbFraisTousClick();
            cbFraisNonAssociesClick();
        });
        return;
    }
    if (!modifieFrais(idFraisCharge, *frais)) {
        writeFailed();
        return;
    }
    // Searches for the edited expense's row by id from row 1. If the filters hide it, no row is
    // found and no cell changes.
    int row = 1;
    while (row < listeFrais->rowCount() && listeFrais->cell(idColumn, row).toInt() != idFraisCharge)
        ++row;
    if (row < listeFrais->rowCount()) {
        // The row is rewritten in place rather than refilling the list, which keeps the list's
        // position and order.
        listeFrais->setCell(0, row, formatDate(frais->date));
        listeFrais->setCell(1, row, escapeCellText(cbFraisType->currentText()));
        listeFrais->setCell(2, row, texteMontantFrais(frais->categorie, frais->montant));
        listeFrais->setCell(3, row, escapeCellText(frais->details));
        listeFrais->setCell(fileColumn, row,
                            pictureCell(frais->fichier.isEmpty() ? QStringLiteral("UNCHECKED")
                                                                 : QStringLiteral("DOCUMENTS")));
        listeFrais->setCell(reimbursedColumn, row, tickCell(frais->rembourse ? 1 : 0));
    }
    // The per-type totals are refilled after either branch of the row update.
    rempliCumulsFrais(QStringLiteral("type"));
    closePanel();
}

void ExpensesPage::bttnFraisDupliquerClick() {
    if (!workFileIsOpen()) {
        noWorkFile();
        return;
    }
    // Loads the current row into the panel the same way an edit does, so the copy takes its values
    // from the panel.
    bttnFraisEditClick();
    // Without a loaded expense the panel holds nothing worth copying.
    if (Form1->etatEditionDonnees != QLatin1String("modif")) return;
    std::optional<Frais> frais = expenseOfPanel(*this);
    if (!frais) return;
    // The copy is a new expense: not reimbursed yet.
    frais->rembourse = false;
    if (!insereFrais(*frais)) {
        writeFailed();
        return;
    }
    // cbFraisTypesTriClick stores the shown category and refills the list and the per-type totals.
    cbFraisTypesTriClick();
    rempliListeFrais();
    closePanel();
}

void ExpensesPage::bttnFraisMultiDelClick() {
    // Deletion is handed to Form24 together with the delete button.
    Form24->askRemoval(bttnFraisMultiDel);
}

void ExpensesPage::cbFraisFichierJointMouseUp() {
    if (!workFileIsOpen()) {
        noWorkFile();
        return;
    }
    // Unticking only resets the caption. The stored path is dropped at save time by
    // expenseOfPanel.
    if (!cbFraisFichierJoint->isChecked()) {
        cbFraisFichierJoint->setText(attachedFileCaption({}));
        return;
    }
    // The dialog starts in the folder saved under PROFIL/Stockage, or in a "Velmora" folder inside
    // the user's Documents folder.
    OpenDialogTemp.initialFolder =
        settings().readString(QStringLiteral("PROFIL"), QStringLiteral("Stockage"),
                              QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                  .filePath(QStringLiteral("Velmora")));
    // Clearing the path first means a previous choice cannot survive this dialog.
    OpenDialogTemp.fileName.clear();
    if (interaction().runOpenFileDialog(OpenDialogTemp)) {
        cbFraisFichierJoint->setText(attachedFileCaption(OpenDialogTemp.fileName));
        return;
    }
    // A cancelled choice attaches nothing: the box says so rather than promising a file.
    OpenDialogTemp.fileName.clear();
    // The box is unticked with its signals blocked, so this handler does not run again.
    const QSignalBlocker blocker(cbFraisFichierJoint);
    cbFraisFichierJoint->setChecked(false);
    cbFraisFichierJoint->setText(attachedFileCaption({}));
}

void ExpensesPage::bttnFraisCategoriesClick() {
    formFraisCategories->exec();
}

// Sets the column alignments, the amount colouring and header-click sorting of the three grids,
// then connects every handler.
void ExpensesPage::connectExpensesPage() {
    alignColumns(*listeFrais, {0, 1}, Qt::AlignHCenter);
    listeFrais->setColumnAlignment(2, Qt::AlignRight);
    paintAmountColumns(*listeFrais, {2});
    listeFrais->setSortOnHeaderClick(true);
    advSGFraisCumuls->setColumnAlignment(1, Qt::AlignRight);
    paintAmountColumns(*advSGFraisCumuls, {1});
    alignColumns(*advSGFraisCumulsEmployeurs, {1, 2}, Qt::AlignRight);
    paintAmountColumns(*advSGFraisCumulsEmployeurs, {1, 2});
    for (Grid* totals : {advSGFraisCumuls, advSGFraisCumulsEmployeurs})
        totals->setSortOnHeaderClick(true);
    advSGKmCumuls->setColumnAlignment(1, Qt::AlignRight);

    // Uses the sender as the context object, so each connection ends when its widget is destroyed.
    // Every handler is wrapped by guarded.
    const auto on = [](auto* sender, auto signal, auto handler) {
        QObject::connect(sender, signal, sender, guarded(std::move(handler)));
    };
    on(cbFraisPeriode, &QComboBox::activated, [this] { cbFraisPeriodeChange(); });
    on(dtpFraisDu, &QDateEdit::userDateChanged, [this] { dtpFraisDuChange(); });
    on(dtpFraisAu, &QDateEdit::userDateChanged, [this] { dtpFraisAuChange(); });
    on(cbFraisTous, &QCheckBox::clicked, [this] { cbFraisTousClick(); });
    on(cbFraisTypesTri, &QComboBox::activated, [this] { cbFraisTypesTriClick(); });
    on(cbFraisNonAssocies, &QCheckBox::clicked, [this] { cbFraisNonAssociesClick(); });
    on(listeFrais, &Grid::currentRowChangedByUser, [this] { listeFraisClick(); });
    // A cell click runs the row-click logic before the cell-specific logic.
    on(listeFrais, &Grid::cellClicked, [this](int col, int row) {
        listeFraisClick();
        listeFraisClickCell(col, row);
    });
    on(listeFrais, &Grid::cellDoubleClicked, [this](int, int row) {
        // Double-clicking the title row does not open the editor.
        if (row > 0) listeFraisDblClick();
    });
    // Watches the grid's view: the wheel closes the panel, and key presses go to
    // listeFraisKeyDown, whose true return consumes the key.
    new EventHook(listeFrais->view(), [this](QEvent* event) {
        if (event->type() == QEvent::Wheel) closePanel();
        if (event->type() != QEvent::KeyPress) return false;
        return listeFraisKeyDown(static_cast<QKeyEvent*>(event)->key());
    });
    on(advSGFraisCumuls, &Grid::fixedCellClicked, [this](int col, int row) {
        // Only title-row clicks store a sort column and direction.
        if (row == 0) advSGFraisCumulsFixedCellClick(col);
    });
    on(advSGFraisCumulsEmployeurs, &Grid::fixedCellClicked, [this](int col, int row) {
        if (row == 0) advSGFraisCumulsEmployeursFixedCellClick(col);
    });
    on(TabsFrais, &QTabWidget::currentChanged, [this] { TabsFraisChange(); });
    on(bttnFraisEdit, &QPushButton::clicked, [this] { bttnFraisEditClick(); });
    on(bttnFraisValider, &QToolButton::clicked, [this] { bttnFraisValiderClick(); });
    on(bttnFraisDupliquer, &QPushButton::clicked, [this] { bttnFraisDupliquerClick(); });
    on(cbFraisFichierJoint, &QCheckBox::clicked, [this] { cbFraisFichierJointMouseUp(); });
    on(bttnFraisCategories, &QPushButton::clicked, [this] { bttnFraisCategoriesClick(); });
}
