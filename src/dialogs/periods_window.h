#pragma once

#include <QDialog>

class Grid;
class QToolButton;

// The periods window: lists, adds, changes and deletes the reference periods. The editing itself is
// done in the period popup of the record popups.
class TForm10 : public QDialog {
    Q_OBJECT
public:
    explicit TForm10(QWidget* parent = nullptr);

    // "Ajouter une nouvelle Période", "Modifier" and "Supprimer" above the list of the periods
    // (column 0 holds each id). The last two show once a period is clicked.
    QToolButton* bttnPeriodesGestionNouveau = nullptr;
    QToolButton* bttnPeriodesGestionModif = nullptr;
    QToolButton* deleteButton = nullptr;
    Grid* listePeriodes = nullptr;

    // Shows the two row buttons when the list holds a period.
    void listePeriodesMouseUp();
    // Leaves any edit state.
    void listePeriodesClick();
    // Opens the period popup on the current row (a warning first when it is the period the dashboard
    // shows).
    void bttnPeriodesGestionModifClick();
    // Deletes the current row's period, unless it is the current period or the last one left.
    void deleteButtonClick();

protected:
    // Grid lines from the settings, row buttons hidden, edit state reset, list refilled.
    void showEvent(QShowEvent* event) override;
};

extern TForm10* Form10;
