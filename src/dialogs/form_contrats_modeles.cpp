/*
 * Builds the contract-template editor as a dialog holding one 13-column grid that fills it through
 * a vertical layout.
 */
#include "dialogs/form_contrats_modeles.h"

#include "mainwindow/tform1.h"
#include "platform/grid.h"

#include <QVBoxLayout>

TformContratsModeles* formContratsModeles = nullptr;

TformContratsModeles::TformContratsModeles(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("formContratsModeles"));
    setWindowTitle(QStringLiteral("Gestion des modèles de contrats"));

    grilleContratsModeles = new Grid(this);
    grilleContratsModeles->setObjectName(QStringLiteral("grilleContratsModeles"));
    grilleContratsModeles->setColumnCount(13);
    // The main window holds the preferences file, so column widths persist under
    // GridCols/ContratsModeles only when that window exists.
    if (Form1)
        grilleContratsModeles->persistColumnWidths(Form1->fichierPreferences, QStringLiteral("GridCols"),
                                                   QStringLiteral("ContratsModeles"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grilleContratsModeles);
}
