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
};
