#include "dialogs/rights_categories_window.h"

#include "dialogs/list_window_layout.h"
#include "mainwindow/page_controls.h"
#include "platform/grid.h"

#include <QPushButton>

TformDVCategories* formDVCategories = nullptr;

TformDVCategories::TformDVCategories(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("formDVCategories"));
    setWindowTitle(QStringLiteral("Gestion des catégories de droits voisins"));

    bttnDVCategoriesGestionNouveau =
        newButton(this, "bttnDVCategoriesGestionNouveau", QStringLiteral("Ajouter"));
    bttnDVCategoriesGestionSupprimer =
        newButton(this, "bttnDVCategoriesGestionSupprimer", QStringLiteral("Supprimer"));
    grilleDVCategories = newGrid(this, "grilleDVCategories", 2, 2);
    layOutListWindow(this, {bttnDVCategoriesGestionNouveau, bttnDVCategoriesGestionSupprimer},
                     grilleDVCategories);
}
