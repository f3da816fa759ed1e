/*
 * Creates the periods dialog with only its object name and title set.
 */
#include "dialogs/tform10.h"

TForm10* Form10 = nullptr;

TForm10::TForm10(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form10"));
    setWindowTitle(QStringLiteral("Gestion des périodes"));
}
