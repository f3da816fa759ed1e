#include "dialogs/form_contrats_modeles.h"

#include "platform/grid.h"

#include <QVBoxLayout>

TformContratsModeles* formContratsModeles = nullptr;

TformContratsModeles::TformContratsModeles(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("formContratsModeles"));
    setWindowTitle(QStringLiteral("Gestion des modèles de contrats"));

    grilleContratsModeles = new Grid(this);
    grilleContratsModeles->setObjectName(QStringLiteral("grilleContratsModeles"));
    grilleContratsModeles->setColumnCount(13);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grilleContratsModeles);
}
