/*
 * Defines the global formCongesHistorique pointer and a dialog that only sets its object name and
 * window title.
 */
#include "dialogs/form_conges_historique.h"

TformCongesHistorique* formCongesHistorique = nullptr;

TformCongesHistorique::TformCongesHistorique(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("formCongesHistorique"));
    setWindowTitle(QStringLiteral("Congés Spectacles - Historique des versements"));
}
