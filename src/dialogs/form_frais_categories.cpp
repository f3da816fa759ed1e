/*
 * Sets up the expense categories dialog; it gets only an object name and a window title.
 */
#include "dialogs/form_frais_categories.h"

TformFraisCategories* formFraisCategories = nullptr;

TformFraisCategories::TformFraisCategories(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("formFraisCategories"));
    setWindowTitle(QStringLiteral("Gestion des catégories de frais"));
}
