/*
 * Creates the wizard dialog with only its object name and title set.
 */
#include "dialogs/tform17.h"

TForm17* Form17 = nullptr;

TForm17::TForm17(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form17"));
    setWindowTitle(QStringLiteral("Assistant"));
}
