#pragma once

#include <QDialog>

class Grid;
class QPushButton;

// The editor of the neighbouring-rights categories: lists them, adds or renames one through the
// category popup of the record popups (in the state of the main window's etatEditionDonnees), and
// deletes them, with their payments when the user says so. No category is protected.
class TformDVCategories : public QDialog {
    Q_OBJECT
public:
    explicit TformDVCategories(QWidget* parent = nullptr);

    // "Ajouter", "Modifier" and "Supprimer" above the list of the categories (column 0 holds each id,
    // column 1 its name).
    QPushButton* bttnDVCategoriesGestionNouveau = nullptr;
    QPushButton* AdvMetroButton12 = nullptr;
    QPushButton* bttnDVCategoriesGestionSupprimer = nullptr;
    Grid* grilleDVCategories = nullptr;

    // Grid lines by CONFIGURATION/GridsShowVerticalLines, the editing state cleared, the list filled,
    // "Modifier" and "Supprimer" hidden.
    void FormShow();
    // A row released: several rows offer "Supprimer" only; one category offers both buttons, puts
    // the editing state in "modif" and its name into the popup's edit.
    void grilleDVCategoriesMouseUp();
    // The arrows clear the editing state; Delete deletes like "Supprimer" (true when used).
    bool grilleDVCategoriesKeyDown(int key);
    // Deletes the category of the current row, asking "Tout", "Rien" or "Annuler" when payments use
    // it; with none, deletes every selected category that no payment uses.
    void bttnDVCategoriesGestionSupprimerClick();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
};

extern TformDVCategories* formDVCategories;
