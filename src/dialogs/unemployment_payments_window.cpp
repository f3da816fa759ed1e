#include "dialogs/unemployment_payments_window.h"

#include "dialogs/list_window_layout.h"
#include "mainwindow/page_controls.h"
#include "platform/grid.h"

#include <QPushButton>

TformAssedicHistorique* formAssedicHistorique = nullptr;

TformAssedicHistorique::TformAssedicHistorique(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("formAssedicHistorique"));
    setWindowTitle(QStringLiteral("Pôle Emploi - Historique des versements"));

    bttnAssedicHistoriqueNouveau = newButton(this, "bttnAssedicHistoriqueNouveau", QStringLiteral("Ajouter"));
    bttnAssedicHistoriqueSupprimer =
        newButton(this, "bttnAssedicHistoriqueSupprimer", QStringLiteral("Supprimer"));
    grillePEHistorique = newGrid(this, "grillePEHistorique", 3, 2);
    layOutListWindow(this, {bttnAssedicHistoriqueNouveau, bttnAssedicHistoriqueSupprimer},
                     grillePEHistorique);
}
