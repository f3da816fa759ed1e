/*
 * Sets up the tax payment history dialog; it gets only an object name and a window title.
 */
#include "dialogs/form_fiscalite_historique.h"

TformFiscaliteHistorique* formFiscaliteHistorique = nullptr;

TformFiscaliteHistorique::TformFiscaliteHistorique(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("formFiscaliteHistorique"));
    setWindowTitle(QStringLiteral("Fiscalité - Historique des versements"));
}
