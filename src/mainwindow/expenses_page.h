#pragma once

#include "platform/user_interaction.h"

class CaptionPanel;
class Grid;
class QChartView;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QObject;
class QPieSeries;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;

// The expenses page (page 4): the filtered list of expenses, the totals per category and per employer
// with their charts, and the expense edit panel.
struct ExpensesPage {
    // Inner tabs: "Liste des frais" (AdvTabSheet19), "Cumuls", "Graphiques".
    QTabWidget* TabsFrais = nullptr;
    QWidget* AdvTabSheet19 = nullptr;

    // Filters of the list.
    QComboBox* cbFraisPeriode = nullptr;
    QDateEdit* dtpFraisDu = nullptr;
    QLabel* lblFraisAu = nullptr;
    QDateEdit* dtpFraisAu = nullptr;
    QCheckBox* cbFraisTous = nullptr;
    QComboBox* cbFraisTypesTri = nullptr;
    QCheckBox* cbFraisNonAssocies = nullptr;

    // The list (hidden column 5 holds the expense id) and its commands.
    Grid* listeFrais = nullptr;
    QPushButton* bttnFraisCategories = nullptr;
    QPushButton* bttnFraisEdit = nullptr;
    QPushButton* bttnFraisDupliquer = nullptr;
    QToolButton* bttnFraisMultiDel = nullptr;

    // "Cumuls" and "Graphiques".
    Grid* advSGFraisCumuls = nullptr;
    Grid* advSGFraisCumulsEmployeurs = nullptr;
    Grid* advSGKmCumuls = nullptr;
    // The grand total of the expenses in euros, in its caption.
    QLabel* pnlFraisTotal = nullptr;
    QChartView* chartFrais = nullptr;
    QPieSeries* Series5 = nullptr;
    QPieSeries* Series6 = nullptr;

    // The edit panel (its caption shows the mode).
    CaptionPanel* pnlFrais = nullptr;
    QDateEdit* dtpFraisDate = nullptr;
    QComboBox* cbFraisType = nullptr;
    QToolButton* bttnFraisNouveauType = nullptr;
    QLabel* lblFraisMontant = nullptr;
    QLineEdit* meFraisMontant = nullptr;
    QPlainTextEdit* editFraisNote = nullptr;
    QCheckBox* cbFraisFichierJoint = nullptr;
    QCheckBox* cbFraisRembourse = nullptr;
    QToolButton* bttnFraisValider = nullptr;
    // The expense the panel was opened on: a "modif" saves it, wherever its row has gone since.
    int idFraisCharge = 0;

    // Builds the page's controls inside `page`.
    void createExpensesPage(QWidget* page);
    // The page's show handler.
    void pageFraisShow();
    // Click on an expense category in cbFraisType: the amount's label reads "Kilométrage :" for the
    // mileage category and "Montant :" otherwise, and the category is remembered for the next new
    // expense (FRAIS/Catégorie_Nouveau). No category shown leaves the remembered one.
    void cbFraisTypeClick(QObject* sender = nullptr);

    // Filters: each stores its setting and fills the list and the totals again.
    void cbFraisPeriodeChange();
    void dtpFraisDuChange();
    void dtpFraisAuChange();
    void cbFraisTousClick();
    void cbFraisTypesTriClick();
    void cbFraisNonAssociesClick();

    // The list and its sheets.
    void listeFraisClick();
    void listeFraisClickCell(int col, int row);
    void listeFraisDblClick();
    // Arrow keys close the panel, Delete deletes; true when the key was used.
    bool listeFraisKeyDown(int key);
    void AdvTabSheet19Show();
    void TabsFraisChange();
    void advSGFraisCumulsFixedCellClick(int col);
    void advSGFraisCumulsEmployeursFixedCellClick(int col);

    // The edit panel and the commands.
    void bttnFraisEditClick();
    void bttnFraisValiderClick();
    void bttnFraisDupliquerClick();
    void bttnFraisMultiDelClick();
    void cbFraisFichierJointMouseUp();
    void bttnFraisCategoriesClick();

    // The attached file of the expense in the panel (its path while the panel is in use).
    FileDialogState OpenDialogTemp;

    void connectExpensesPage();

private:
    void createExpensesListSheet(QWidget* sheet);
    void createExpensesTotalsSheet(QWidget* sheet);
    void createExpensesChartSheet(QWidget* sheet);
    void createExpenseEditPanel(QWidget* page);
};
