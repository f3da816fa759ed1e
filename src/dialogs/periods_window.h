#pragma once

#include <QDialog>

class Grid;
class QToolButton;

// The periods window: lists, adds, changes and deletes the reference periods.
class TForm10 : public QDialog {
    Q_OBJECT
public:
    explicit TForm10(QWidget* parent = nullptr);

    // "Ajouter une nouvelle Période", above the list of the periods (column 0 holds each id).
    QToolButton* bttnPeriodesGestionNouveau = nullptr;
    Grid* listePeriodes = nullptr;
};

extern TForm10* Form10;
