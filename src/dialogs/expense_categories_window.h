#pragma once

#include <QDialog>

class Grid;
class QPushButton;

// The editor of the expense categories: lists them, adds or renames one through the category popup
// of the record popups, and deletes them, with their expenses when the user says so. Category 1
// (mileage) is never deleted.
class TformFraisCategories : public QDialog {
    Q_OBJECT
public:
    explicit TformFraisCategories(QWidget* parent = nullptr);

    // "Ajouter", "Modifier" and "Supprimer" above the list (column 0 the hidden id, column 1 the name).
    QPushButton* bttnFraisCategoriesGestionNouveau = nullptr;
    QPushButton* AdvMetroButton12 = nullptr;
    QPushButton* bttnFraisCategoriesGestionSupprimer = nullptr;
    Grid* grilleCategoriesFrais = nullptr;

    // Grid lines by CONFIGURATION/GridsShowVerticalLines, the list filled, "Modifier" and "Supprimer"
    // hidden.
    void FormShow();
    // A row released: several rows offer "Supprimer" only; one category offers both buttons (not
    // "Supprimer" for category 1) and its name goes into the popup's edit.
    void grilleCategoriesFraisMouseUp();
    // Delete deletes like "Supprimer"; true when the key was used.
    bool grilleCategoriesFraisKeyDown(int key);
    // Deletes the category of the current row, asking "Tout", "Rien" or "Annuler" when expenses use it;
    // with none, deletes every selected category that no expense uses.
    void bttnFraisCategoriesGestionSupprimerClick();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
};

extern TformFraisCategories* formFraisCategories;
