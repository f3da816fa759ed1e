#include "dialogs/expense_categories_window.h"

TformFraisCategories* formFraisCategories = nullptr;

TformFraisCategories::TformFraisCategories(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("formFraisCategories"));
    setWindowTitle(QStringLiteral("Gestion des catégories de frais"));
}
