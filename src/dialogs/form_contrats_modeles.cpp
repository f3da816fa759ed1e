#include "dialogs/form_contrats_modeles.h"

TformContratsModeles* formContratsModeles = nullptr;

TformContratsModeles::TformContratsModeles(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("formContratsModeles"));
    setWindowTitle(QStringLiteral("Gestion des modèles de contrats"));
}
