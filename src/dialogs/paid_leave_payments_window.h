#pragma once

#include <QDialog>

class Grid;
class QPushButton;

// The history of the paid-leave fund's payments.
class TformCongesHistorique : public QDialog {
    Q_OBJECT
public:
    explicit TformCongesHistorique(QWidget* parent = nullptr);

    // "Ajouter" and "Supprimer" above the list of the payments (column 0 holds each id).
    QPushButton* bttnCongesHistoriqueNouveau = nullptr;
    QPushButton* bttnCongesHistoriqueSupprimer = nullptr;
    Grid* listeCongesHistorique = nullptr;
};

extern TformCongesHistorique* formCongesHistorique;
