/*
 * Creates the profile dialog with only its object name and title set.
 */
#include "dialogs/tform18.h"

TForm18* Form18 = nullptr;

TForm18::TForm18(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form18"));
    setWindowTitle(QStringLiteral("Profil"));
}
