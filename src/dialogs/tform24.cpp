/*
 * Creates Form24 as a bare dialog with only its object name set.
 */
#include "dialogs/tform24.h"

TForm24* Form24 = nullptr;

TForm24::TForm24(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form24"));
}
