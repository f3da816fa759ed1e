#include "dialogs/discounts_window.h"

TForm13* Form13 = nullptr;

TForm13::TForm13(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form13"));
    setWindowTitle(QStringLiteral("Gestion des remises"));
}
