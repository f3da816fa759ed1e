#include "dialogs/proposal_editor.h"

TForm14* Form14 = nullptr;

TForm14::TForm14(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form14"));
    setWindowTitle(QStringLiteral("Proposition"));
}
