#pragma once

#include <QDialog>

class Grid;
class QPushButton;

// The history of the allowances paid by the job centre.
class TformAssedicHistorique : public QDialog {
    Q_OBJECT
public:
    explicit TformAssedicHistorique(QWidget* parent = nullptr);

    // "Ajouter" and "Supprimer" above the list of the payments (column 0 holds each id).
    QPushButton* bttnAssedicHistoriqueNouveau = nullptr;
    QPushButton* bttnAssedicHistoriqueSupprimer = nullptr;
    Grid* grillePEHistorique = nullptr;
};

extern TformAssedicHistorique* formAssedicHistorique;
