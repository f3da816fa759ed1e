#pragma once

#include <QDialog>

class Grid;
class MoneyEdit;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimeEdit;

// The proposal editor: a quote for a customer with its priced lines. Its lines live in its grid until
// the save writes the proposal.
class TForm14 : public QDialog {
    Q_OBJECT
public:
    explicit TForm14(QWidget* parent = nullptr);

    // 1: a new, empty proposal; 0: the proposal whose id the current row of the Manager page's
    // proposals list carries. Every opener sets it before showing the window.
    int nouvelleProposition = 1;
    // The stored proposal that the last preparation loaded; 0 for a new one.
    int propositionChargeeId = 0;

    QLineEdit* editProposLibelle = nullptr;
    QDateEdit* dtpProposDateRedaction = nullptr;
    QComboBox* cbProposDelais = nullptr;
    QLineEdit* editProposCommune = nullptr;
    QComboBox* cbProposEmployeurs = nullptr;
    QPushButton* bttnPropNewEmpl = nullptr;
    QComboBox* cbProposQualite = nullptr;
    QCheckBox* cbProposHeure = nullptr;
    QTimeEdit* dtpProposHeure = nullptr;
    QCheckBox* cbProposDuree = nullptr;
    QTimeEdit* dtpProposDuree = nullptr;
    QComboBox* cbProposCharges = nullptr;
    MoneyEdit* meProposCharges = nullptr;
    QCheckBox* cbProposRemise = nullptr;
    QComboBox* cbProposRemises = nullptr;
    QLabel* lblProposRemise = nullptr;
    QPushButton* AdvMetroButton2 = nullptr;
    MoneyEdit* meProposTotal = nullptr;
    MoneyEdit* meProposTotalRemise = nullptr;
    // Lines in rows 1 to row count - 2, one empty row at the bottom: 0 date, 1 group of services,
    // 2 service, 3 details, 4 amount in the money format, 5 the amount as a plain number (hidden),
    // 6 persons.
    Grid* grillePropos = nullptr;
    QPushButton* bttnAddPrestation = nullptr;
    QPushButton* bttnDelPrestation = nullptr;
    QPushButton* AdvMetroButton1 = nullptr;
    QPushButton* bttnAdd = nullptr;

    // Prepares the window and, with nouvelleProposition 0, loads the proposal of the Manager list's
    // current row. Runs at every show; the documents call it without showing the window.
    void FormShow();
    // Saves the proposal (a proposal of the same title, the one loaded, is replaced) and closes; a
    // French message and nothing written when the title or the lines are missing, the title belongs
    // to another proposal, the replaced one is linked to an event or the work file refuses.
    void bttnAddClick();
    // Removes the current line and recomputes the totals.
    void bttnDelPrestationClick();
    // The services window.
    void AdvMetroButton1Click();
    // The customer: remembered, its town and legal form shown.
    void cbProposEmployeursChange();
    void cbProposDelaisChange();
    void cbProposChargesChange();
    void meProposChargesChange();
    void cbProposRemiseClick();
    // The discount: its note shown, the discounted total recomputed, remembered.
    void cbProposRemisesChange();
    // meProposTotal from the lines and the charges.
    void calculeTotalProposition();
    // meProposTotalRemise from meProposTotal and the discount.
    void appliqueRemiseProposition();
    // The value of a total field.
    static double montantDe(const QLineEdit* edit);

protected:
    void showEvent(QShowEvent* event) override;
    // Escape and the close box end here too.
    void done(int result) override;

private:
    void createControls();
    void connectHandlers();
    void prepareGrid();
    void resetFields();
    void loadProposal();
    void FormClose();
};

extern TForm14* Form14;
