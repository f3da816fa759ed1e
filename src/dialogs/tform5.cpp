/*
 * Holds the global Form5 pointer and gives the new-period assistant its object name and title.
 */
#include "dialogs/tform5.h"

TForm5* Form5 = nullptr;

TForm5::TForm5(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Assistant - Nouvelle période"));
}
