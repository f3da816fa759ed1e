#include "dialogs/tax_payments_window.h"

#include "dialogs/list_window_layout.h"
#include "mainwindow/page_controls.h"
#include "platform/grid.h"

#include <QPushButton>

TformFiscaliteHistorique* formFiscaliteHistorique = nullptr;

TformFiscaliteHistorique::TformFiscaliteHistorique(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("formFiscaliteHistorique"));
    setWindowTitle(QStringLiteral("Fiscalité - Historique des versements"));

    bttnFiscaliteHistoriqueNouveau =
        newButton(this, "bttnFiscaliteHistoriqueNouveau", QStringLiteral("Ajouter"));
    bttnFiscaliteHistoriqueSupprimer =
        newButton(this, "bttnFiscaliteHistoriqueSupprimer", QStringLiteral("Supprimer"));
    listeFiscaliteHistorique = newGrid(this, "listeFiscaliteHistorique", 5, 2);
    layOutListWindow(this, {bttnFiscaliteHistoriqueNouveau, bttnFiscaliteHistoriqueSupprimer},
                     listeFiscaliteHistorique);
}
