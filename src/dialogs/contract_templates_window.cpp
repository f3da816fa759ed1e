#include "dialogs/contract_templates_window.h"

#include "mainwindow/main_window.h"
#include "mainwindow/page_controls.h"
#include "pages/contract_template_menu.h"
#include "platform/caption_panel.h"
#include "platform/grid.h"
#include "platform/handler_guard.h"
#include "platform/wheel_guard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

TformContratsModeles* formContratsModeles = nullptr;

TformContratsModeles::TformContratsModeles(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("formContratsModeles"));
    setWindowTitle(QStringLiteral("Gestion des modèles de contrats"));

    bttnContratsModelesNouveau = newButton(this, "bttnContratsModelesNouveau", QStringLiteral("Ajouter"));
    bttnEdit = newButton(this, "bttnEdit", QStringLiteral("Modifier"));
    bttnDel = newButton(this, "bttnDel", QStringLiteral("Supprimer"));
    grilleContratsModeles = newGrid(this, "grilleContratsModeles", 13, 2);
    grilleContratsModeles->setMultiRowSelection(true);
    if (Form1)
        grilleContratsModeles->persistColumnWidths(Form1->fichierPreferences, QStringLiteral("GridCols"),
                                                   QStringLiteral("ContratsModeles"));
    createEditPanel();

    auto* commands = new QHBoxLayout;
    commands->addWidget(bttnContratsModelesNouveau);
    commands->addWidget(bttnEdit);
    commands->addWidget(bttnDel);
    commands->addStretch(1);
    auto* list = new QVBoxLayout;
    list->addLayout(commands);
    list->addWidget(grilleContratsModeles, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(list, 1);
    layout->addWidget(pnlContratsModeles);
    installWheelGuard(this);

    // The contracts page's template menu shows the templates as the window leaves them.
    connect(this, &QDialog::finished, this, guarded([] { rempliMenuModelesContrats(); }));
}

void TformContratsModeles::createEditPanel() {
    pnlContratsModeles = newCaptionPanel(this, "pnlContratsModeles", QStringLiteral("Nouveau"));
    pnlContratsModeles->setFixedWidth(320);
    pnlContratsModeles->hide();
    QWidget* body = pnlContratsModeles->body();
    editContratsModelesLibelle =
        newLineEdit(body, "editContratsModelesLibelle", QStringLiteral("Nom du modèle"));
    auto* tabs = new QTabWidget(body);

    QWidget* general = addSheet(tabs, nullptr, QStringLiteral("Général"));
    cbContratsModelesEmployeur = newComboBox(general, "cbContratsModelesEmployeur");
    cbContratsModelesEmploi = newComboBox(general, "cbContratsModelesEmploi");
    cbContratsModelesType = newComboBox(general, "cbContratsModelesType");
    editContratsModelesJours = newSpinBox(general, "editContratsModelesJours", 0, 9999);
    editContratsModelesHeures = newSpinBox(general, "editContratsModelesHeures", 0, 99999);
    editContratsModelesBrut = newMoneyEdit(general, "editContratsModelesBrut");
    editContratsModelesNet = newMoneyEdit(general, "editContratsModelesNet");
    editContratsModelesNetAPayer = newMoneyEdit(general, "editContratsModelesNetAPayer");
    auto* generalForm = new QFormLayout(general);
    generalForm->addRow(QStringLiteral("Employeur"), cbContratsModelesEmployeur);
    generalForm->addRow(QStringLiteral("Emploi"), cbContratsModelesEmploi);
    generalForm->addRow(QStringLiteral("Type"), cbContratsModelesType);
    generalForm->addRow(QStringLiteral("Jours :"), editContratsModelesJours);
    generalForm->addRow(QStringLiteral("Heures :"), editContratsModelesHeures);
    generalForm->addRow(QStringLiteral("Brut"), editContratsModelesBrut);
    generalForm->addRow(QStringLiteral("Net imposable"), editContratsModelesNet);
    generalForm->addRow(QStringLiteral("Net à payer"), editContratsModelesNetAPayer);

    QWidget* expense = addSheet(tabs, nullptr, QStringLiteral("Note de frais"));
    cbContratsModelesAssocierFrais =
        newCheckBox(expense, "cbContratsModelesAssocierFrais",
                    QStringLiteral("Créer automatiquement la note de frais ci-dessous :"));
    meFraisMontant = newMoneyEdit(expense, "meFraisMontant");
    editContratsModelesFraisNote =
        newLineEdit(expense, "editContratsModelesFraisNote", QStringLiteral("Note"));
    auto* expenseForm = new QFormLayout(expense);
    expenseForm->addRow(cbContratsModelesAssocierFrais);
    expenseForm->addRow(QStringLiteral("Montant :"), meFraisMontant);
    expenseForm->addRow(editContratsModelesFraisNote);

    bttnContratsModelesValider = newButton(body, "bttnContratsModelesValider", QStringLiteral("Enregistrer"));
    auto* layout = new QVBoxLayout(body);
    layout->addWidget(editContratsModelesLibelle);
    layout->addWidget(tabs, 1);
    layout->addWidget(bttnContratsModelesValider, 0, Qt::AlignRight);
}
