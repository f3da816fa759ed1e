/*
 * The shared payment-history window: a list of payments whose id is in column 0, with add, modify
 * and delete buttons. A click on a row goes first to the subclass hook, then either offers
 * deletion for a multi-row selection or loads one payment into the popup fields the subclass
 * supplies and opens the edit panel. Deletion removes every selected id from the work file before
 * touching the list. Keys and the mouse wheel reset the edit state so the popup never stays tied
 * to a row the user has moved away from.
 */
#include "dialogs/payment_history_window.h"

#include "dialogs/list_window_layout.h"
#include "mainwindow/main_window.h"
#include "mainwindow/page_controls.h"
#include "pages/cell_texts.h"
#include "pages/edit_panels.h"
#include "platform/event_hook.h"
#include "platform/french_format.h"
#include "platform/grid.h"
#include "platform/handler_guard.h"
#include "platform/settings_file.h"
#include "platform/sqlite.h"
#include "platform/user_interaction.h"
#include "store/queries.h"
#include "store/record_deletions.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

PaymentHistoryWindow::PaymentHistoryWindow(QWidget* parent, const PaymentHistoryKind& kind,
                                           const char* objectName, const QString& caption,
                                           const char* addName, const char* deleteName, const char* listName,
                                           int columns)
    : QDialog(parent), m_kind(kind) {
    setObjectName(QString::fromLatin1(objectName));
    setWindowTitle(caption);
    m_add = newButton(this, addName, QStringLiteral("Ajouter"));
    AdvMetroButton12 = newButton(this, "AdvMetroButton12", QStringLiteral("Modifier"));
    m_delete = newButton(this, deleteName, QStringLiteral("Supprimer"));
    m_list = newGrid(this, listName, columns, 2);
    m_list->setMultiRowSelection(true);
    m_list->setSortOnHeaderClick(true);
    // The handlers are connected only at the end, once every widget they use exists.
    layOutListWindow(this, {m_add, AdvMetroButton12, m_delete}, m_list);
    resize(420, 420);
    connectHandlers();
}

void PaymentHistoryWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    runGuarded([this] { FormShow(); });
}

void PaymentHistoryWindow::FormShow() {
    // Vertical grid lines follow the shared setting and stay off when it is absent; the editor is
    // reset and both row buttons hidden before the subclass refills the list.
    m_list->view()->setShowGrid(Form1->fichierPreferences->readBool(
        QStringLiteral("CONFIGURATION"), QStringLiteral("GridsShowVerticalLines"), false));
    resetEditor();
    setButtons(false, false);
    afterShow();
}

void PaymentHistoryWindow::resetEditor() const {
    reinitialisePanneauEdition(table());
}

void PaymentHistoryWindow::setButtons(bool deleteShown, bool modifyShown) const {
    m_delete->setVisible(deleteShown);
    AdvMetroButton12->setVisible(modifyShown);
}

void PaymentHistoryWindow::rowSelected(int column, int row) {
    // Without a work file, or when the table holds no payment, a click does nothing at all, not
    // even the subclass hook.
    if (!workFileIsOpen() || compteLignes(table()) == 0) return;
    // The subclass sees the click first; returning true skips the whole selection path.
    if (cellClickedOwnWay(column, row)) return;
    if (m_list->selectedRows().size() >= 2) {
        setButtons(true, false);
        if (m_kind.multiSelectionResetsEditor) resetEditor();
        return;
    }
    if (row < m_list->fixedRows()) return;
    bool numeric = false;
    const int id = m_list->cell(0, row).toInt(&numeric);
    if (!numeric) return;
    setButtons(true, true);
    // The buttons are already shown by now; m_loadedId changes and the panel opens only when the
    // id still exists in the file.
    if (!loadPayment(id)) return;
    m_loadedId = id;
    ouvrePanneauEdition(m_list, table());
}

bool PaymentHistoryWindow::loadPayment(int id) {
    SqlStatement query(Form1->DB, QString::fromLatin1(m_kind.loadSql));
    if (!query.bind(1, id).next()) return false;
    const PaymentPopupFields fields = popupFields();
    // A stored date that names no day leaves the picker as it was.
    if (const std::optional<QDate> date = parseDate(storedDateDisplayText(query.utf8(0))))
        fields.date->setDate(*date);
    // The amount is shown with two decimals; the flag box exists only for kinds whose query reads
    // a third column, and only a stored 1 ticks it.
    fields.amount->setText(formatTwoDecimals(query.real(1)));
    if (fields.flag) fields.flag->setChecked(query.integer(2) == 1);
    return true;
}

void PaymentHistoryWindow::deleteSelectedPayments() {
    if (!workFileIsOpen()) return;
    QList<int> ids;
    // Rows whose id cell is not a number add no id; when none is left, nothing happens.
    for (const int row : m_list->selectedRows()) {
        bool numeric = false;
        const int id = m_list->cell(0, row).toInt(&numeric);
        if (numeric) ids << id;
    }
    if (ids.isEmpty()) return;
    if (!deletePayments(table(), ids)) {
        interaction().error(
            QStringLiteral("La suppression n'a pas pu être enregistrée ; rien n'a été supprimé.\r\r") +
            Form1->DB.lastError());
        return;
    }
    const QList<int> rows = m_list->selectedRows();
    // The rows are removed from last to first so that, with ascending rows, each removal leaves
    // the indexes still to come unchanged: for rows 2 and 5, row 5 goes first and row 2 keeps its
    // index.
    for (auto row = rows.crbegin(); row != rows.crend(); ++row)
        m_list->removeRow(*row);
    m_list->clearSelection();
    // The edit state of a deleted payment must not let a later save write over another one.
    resetEditor();
    setButtons(false, false);
    afterDeletion();
}

void PaymentHistoryWindow::listFixedCellClick(int column) {
    SettingsFile& settings = *Form1->fichierPreferences;
    const QString section = QString::fromLatin1(m_kind.settingsSection);
    // The stored direction is the opposite of the current one, which is the order the header click
    // is about to give: a descending list is saved as ASC.
    settings.writeInteger(section, QStringLiteral("Historique_Col"), column);
    settings.writeString(section, QStringLiteral("Historique_Sens"),
                         m_list->sortOrder() == Qt::DescendingOrder ? QStringLiteral("ASC")
                                                                    : QStringLiteral("DESC"));
}

void PaymentHistoryWindow::connectHandlers() {
    connect(m_list, &Grid::cellClicked, this,
            guarded([this](int column, int row) { rowSelected(column, row); }));
    connect(m_list, &Grid::fixedCellClicked, this, guarded([this](int column, int row) {
                // Only the first fixed row acts as the sorting header.
                if (row == 0) listFixedCellClick(column);
            }));
    connect(m_delete, &QPushButton::clicked, this, guarded([this] { deleteSelectedPayments(); }));
    new EventHook(m_list->view(), [this](QEvent* event) {
        if (event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Up and Down move the selection without a click, so the loaded payment no longer matches;
        // these keys are not consumed and the view still moves. Delete is consumed.
        if (key == Qt::Key_Up || key == Qt::Key_Down) resetEditor();
        if (key != Qt::Key_Delete) return false;
        deleteSelectedPayments();
        return true;
    });
    new EventHook(m_list->view()->viewport(), [this](QEvent* event) {
        // Scrolling also leaves the edit state, and the wheel event still scrolls.
        if (event->type() == QEvent::Wheel) resetEditor();
        return false;
    });
}
