#include "dialogs/employers_csv_import.h"

TForm15* Form15 = nullptr;

TForm15::TForm15(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form15"));
    setWindowTitle(QStringLiteral("Import CSV"));
}
