#pragma once

#include <QDialog>

class Grid;
class QPushButton;

// The editor of the neighbouring-rights categories.
class TformDVCategories : public QDialog {
    Q_OBJECT
public:
    explicit TformDVCategories(QWidget* parent = nullptr);

    // "Ajouter" and "Supprimer" above the list of the categories (column 0 holds each id, column 1
    // its name).
    QPushButton* bttnDVCategoriesGestionNouveau = nullptr;
    QPushButton* bttnDVCategoriesGestionSupprimer = nullptr;
    Grid* grilleDVCategories = nullptr;
};

extern TformDVCategories* formDVCategories;
