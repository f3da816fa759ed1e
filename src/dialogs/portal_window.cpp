#include "dialogs/portal_window.h"

TForm16* Form16 = nullptr;

TForm16::TForm16(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form16"));
    setWindowTitle(QStringLiteral("Actualisation Pôle Emploi"));
}
