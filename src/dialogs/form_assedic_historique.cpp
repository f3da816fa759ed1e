/*
 * Defines the global formAssedicHistorique pointer and a dialog that only sets its object name and
 * window title.
 */
#include "dialogs/form_assedic_historique.h"

TformAssedicHistorique* formAssedicHistorique = nullptr;

TformAssedicHistorique::TformAssedicHistorique(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("formAssedicHistorique"));
    setWindowTitle(QStringLiteral("Pôle Emploi - Historique des versements"));
}
