#pragma once

#include <QDialog>
#include <QString>

class Grid;
class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

// What sets one payment-history window apart from the others.
struct PaymentHistoryKind {
    // The table of the payments, also the key of the edit state.
    const char* table;
    // The settings section of the list's sort.
    const char* settingsSection;
    // Two or more rows selected also closes the popup's edit state (job centre, paid leave).
    bool multiSelectionResetsEditor;
    // Reads the date, the amount and (but for the job centre) the flag of the payment whose id is bound.
    const char* loadSql;
};

// The fields of the popup in which a payment is typed; no flag box for the job centre.
struct PaymentPopupFields {
    QDateEdit* date;
    QLineEdit* amount;
    QCheckBox* flag;
};

// A window that keeps the history of one kind of payment: a sortable list (column 0 holds each
// payment's id), "Ajouter", "Modifier" (AdvMetroButton12) and "Supprimer". A payment is typed in a
// popup of Form24 that "Ajouter" and "Modifier" open below themselves: the list's row selection
// loads the selected payment into it and sets the edit state "modif".
class PaymentHistoryWindow : public QDialog {
    Q_OBJECT
public:
    QPushButton* addButton() const { return m_add; }
    QPushButton* AdvMetroButton12 = nullptr;
    QPushButton* deleteButton() const { return m_delete; }
    Grid* list() const { return m_list; }

    // Refills the list from the work file (the window's routine of the lists).
    virtual void refill() = 0;
    // The row selection: several rows offer their deletion; one data row is loaded into the popup
    // and puts the editor in the state "modif". Nothing without a work file or without any payment.
    void rowSelected(int column, int row);
    // Deletes every selected payment at once, in one transaction, without a question; on a refusal
    // of the work file says so and deletes nothing. The editor is closed and its buttons hidden.
    void deleteSelectedPayments();
    // The id of the payment the last row selection loaded into the popup; 0 when none.
    int loadedPaymentId() const { return m_loadedId; }
    // A header click: stores the column and the order the list's own sort is about to take.
    void listFixedCellClick(int column);

protected:
    PaymentHistoryWindow(QWidget* parent, const PaymentHistoryKind& kind, const char* objectName,
                         const QString& caption, const char* addName, const char* deleteName,
                         const char* listName, int columns);

    // The fields of the window's popup.
    virtual PaymentPopupFields popupFields() const = 0;
    // A click on a data cell that the window uses for itself (true) instead of a selection.
    virtual bool cellClickedOwnWay(int, int) { return false; }
    // The window's own part of the show.
    virtual void afterShow() { refill(); }
    // After a deletion, once the rows left the list.
    virtual void afterDeletion() {}

    void showEvent(QShowEvent* event) override;
    // Resets the editor of the window's table.
    void resetEditor() const;
    QString table() const { return QString::fromLatin1(m_kind.table); }
    void setButtons(bool deleteShown, bool modifyShown) const;

private:
    void FormShow();
    // Puts the stored payment into the popup's fields; false when no payment has that id.
    bool loadPayment(int id);
    void connectHandlers();

    PaymentHistoryKind m_kind;
    QPushButton* m_add = nullptr;
    QPushButton* m_delete = nullptr;
    Grid* m_list = nullptr;
    int m_loadedId = 0;
};
