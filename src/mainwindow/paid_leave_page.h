#pragma once

class Grid;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QTabWidget;
class QWidget;

// The controls of the paid-leave page: the contracts giving leave over a chosen period and their totals.
struct PaidLeavePage {
    QTabWidget* TabsConges = nullptr;

    // Sheet "Contrats".
    QComboBox* cbCongesPeriode = nullptr;
    QDateEdit* dtpCongesDu = nullptr;
    QLabel* lblCongesAu = nullptr;
    QDateEdit* dtpCongesAu = nullptr;
    QPushButton* bttnCongesHistorique = nullptr;
    QPushButton* bttnCongesDeclarer = nullptr;
    Grid* grilleConges = nullptr;

    // Sheet "Cumuls".
    Grid* grilleCongesStatistiques = nullptr;

    // Builds the controls inside the page widget.
    void createPaidLeavePage(QWidget* page);
    // Show handler of the page.
    void pageCongesShow();
    // Period choice: 0 the current leave year, 1 the two pickers (remembered dates 5 and 6).
    void cbCongesPeriodeChange();
    // A picked date is remembered (5 or 6) and the page filled again.
    void dtpCongesDuChange();
    void dtpCongesAuChange();
    void bttnCongesHistoriqueClick();
    // Opens the portal window on the leave fund's site.
    void bttnCongesDeclarerClick();
    // Remembers the sort the header click asks for (CONGES/Liste_Col and Liste_Sens).
    void grilleCongesFixedCellClick(int col);

private:
    void connectPaidLeavePage();
};
