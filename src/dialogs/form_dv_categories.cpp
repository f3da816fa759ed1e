/*
 * Sets up the neighbouring-rights categories dialog; it gets only an object name and a window
 * title.
 */
#include "dialogs/form_dv_categories.h"

TformDVCategories* formDVCategories = nullptr;

TformDVCategories::TformDVCategories(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("formDVCategories"));
    setWindowTitle(QStringLiteral("Gestion des catégories de droits voisins"));
}
