#include "dialogs/paid_leave_payments_window.h"

#include "dialogs/list_window_layout.h"
#include "mainwindow/page_controls.h"
#include "platform/grid.h"

#include <QPushButton>

TformCongesHistorique* formCongesHistorique = nullptr;

TformCongesHistorique::TformCongesHistorique(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("formCongesHistorique"));
    setWindowTitle(QStringLiteral("Congés Spectacles - Historique des versements"));

    bttnCongesHistoriqueNouveau = newButton(this, "bttnCongesHistoriqueNouveau", QStringLiteral("Ajouter"));
    bttnCongesHistoriqueSupprimer =
        newButton(this, "bttnCongesHistoriqueSupprimer", QStringLiteral("Supprimer"));
    listeCongesHistorique = newGrid(this, "listeCongesHistorique", 5, 2);
    layOutListWindow(this, {bttnCongesHistoriqueNouveau, bttnCongesHistoriqueSupprimer},
                     listeCongesHistorique);
}
