#pragma once

#include <QDialog>

class Grid;
class QPushButton;

// The history of tax payments and credits.
class TformFiscaliteHistorique : public QDialog {
    Q_OBJECT
public:
    explicit TformFiscaliteHistorique(QWidget* parent = nullptr);

    // "Ajouter" and "Supprimer" above the list of the payments (column 0 holds each id).
    QPushButton* bttnFiscaliteHistoriqueNouveau = nullptr;
    QPushButton* bttnFiscaliteHistoriqueSupprimer = nullptr;
    Grid* listeFiscaliteHistorique = nullptr;
};

extern TformFiscaliteHistorique* formFiscaliteHistorique;
