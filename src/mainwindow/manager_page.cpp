/*
 * Builds the manager page: an inner tab widget with three sheets for staff and structures,
 * proposals, and events. Each sheet puts a row of command buttons above its grid. The widgets come
 * from the shared helpers addSheet, newGrid, newButton and newComboBox. The signal connections are
 * made last by connectStaffAndEvents and connectProposalsSheet, so every widget they use must
 * exist before they run.
 */
#include "mainwindow/manager_page.h"

#include "mainwindow/page_controls.h"
#include "platform/grid.h"
#include "platform/picture_container.h"
#include "platform/wheel_guard.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The stretch is added last, so the buttons stay packed at the left. Widgets the caller adds after
// it, as the proposals row does, sit at the right end.
QHBoxLayout* buttonRow(std::initializer_list<QWidget*> buttons) {
    auto* row = new QHBoxLayout;
    for (QWidget* button : buttons)
        row->addWidget(button);
    row->addStretch(1);
    return row;
}

} // namespace

void ManagerPage::createManagerPage(QWidget* page) {
    pageManagerTabs = newInnerTabs(page, "pageManagerTabs");

    tabStructures = addSheet(pageManagerTabs, "tabStructures", QStringLiteral("Employés et Structures"));
    GrilleEmployes = newGrid(tabStructures, "GrilleEmployes", 10, 2);
    // Several employees can be selected together.
    GrilleEmployes->setMultiRowSelection(true);
    bttnEmployesNew =
        newButton(tabStructures, "bttnEmployesNew", {}, QStringLiteral("Ajouter un nouvel Employé"));
    bttnEmployesEdit =
        newButton(tabStructures, "bttnEmployesEdit", {}, QStringLiteral("Modifier un Employé"));
    bttnEmployesDel = newButton(tabStructures, "bttnEmployesDel", {}, QStringLiteral("Supprimer un Employé"));
    auto* staff = new QVBoxLayout;
    staff->addWidget(new QLabel(QStringLiteral("Employés"), tabStructures));
    staff->addLayout(buttonRow({bttnEmployesNew, bttnEmployesEdit, bttnEmployesDel}));
    staff->addWidget(GrilleEmployes, 1);

    GrilleStructures = newGrid(tabStructures, "GrilleStructures", 5, 2);
    AdvMetroButton16 =
        newButton(tabStructures, "AdvMetroButton16", {}, QStringLiteral("Ajouter une nouvelle Structure"));
    AdvMetroButton19 =
        newButton(tabStructures, "AdvMetroButton19", {}, QStringLiteral("Modifier une Structure"));
    AdvMetroButton17 =
        newButton(tabStructures, "AdvMetroButton17", {}, QStringLiteral("Supprimer une Structure"));
    auto* structures = new QVBoxLayout;
    structures->addWidget(new QLabel(QStringLiteral("Structures"), tabStructures));
    structures->addLayout(buttonRow({AdvMetroButton16, AdvMetroButton19, AdvMetroButton17}));
    structures->addWidget(GrilleStructures, 1);
    structures->addWidget(
        new QLabel(QStringLiteral("Glissez les Employés vers les Structures"), tabStructures));
    // Staff takes one share of the width and structures two. Example: about 900 pixels split into
    // roughly 300 and 600.
    auto* structuresLayout = new QHBoxLayout(tabStructures);
    structuresLayout->addLayout(staff, 1);
    structuresLayout->addLayout(structures, 2);

    tabPropositions = addSheet(pageManagerTabs, "tabPropositions", QStringLiteral("Propositions"));
    grilleProposExistantesNew = newGrid(tabPropositions, "grilleProposExistantesNew", 8, 2);
    // Several proposals can be selected together.
    grilleProposExistantesNew->setMultiRowSelection(true);
    // A header click sorts; the handler stores the order the list is filled in next time.
    grilleProposExistantesNew->setSortOnHeaderClick(true);
    // The proposals grid draws its pictures from the shared proposalPictures container.
    grilleProposExistantesNew->addPictureContainer(&proposalPictures());
    bttnProposEdit = newButton(tabPropositions, "bttnProposEdit", {}, QStringLiteral("Modifier"));
    bttnPropositionsDel = newButton(tabPropositions, "bttnPropositionsDel", {}, QStringLiteral("Supprimer"));
    bttnProposPrestations = newButton(tabPropositions, "bttnProposPrestations", QStringLiteral("Prestations"),
                                      QStringLiteral("Gérer les Prestations"));
    AdvMetroButton13 = newButton(tabPropositions, "AdvMetroButton13", QStringLiteral("Remises"),
                                 QStringLiteral("Gérer les Remises"));
    AdvSmoothButton1 = newButton(tabPropositions, "AdvSmoothButton1", QStringLiteral("Simulation GUSO"),
                                 QStringLiteral("Ouvrir l'outil de simulation sur le site du GUSO"));
    // The statuses are listed in this fixed order, from Rédigée to Facturée.
    cbProposStatuts =
        newComboBox(tabPropositions, "cbProposStatuts",
                    {QStringLiteral("Rédigée"), QStringLiteral("Envoyée"), QStringLiteral("Acceptée"),
                     QStringLiteral("Refusée"), QStringLiteral("Facturée")});
    auto* proposalCommands = buttonRow({bttnProposEdit, bttnPropositionsDel});
    proposalCommands->addWidget(new QLabel(QStringLiteral("Statut :"), tabPropositions));
    proposalCommands->addWidget(cbProposStatuts);
    proposalCommands->addSpacing(20);
    proposalCommands->addWidget(bttnProposPrestations);
    proposalCommands->addWidget(AdvMetroButton13);
    proposalCommands->addWidget(AdvSmoothButton1);
    auto* proposalsLayout = new QVBoxLayout(tabPropositions);
    proposalsLayout->addLayout(proposalCommands);
    proposalsLayout->addWidget(grilleProposExistantesNew, 1);

    tabEvenements = addSheet(pageManagerTabs, "tabEvenements", QStringLiteral("Événements et Spectacles"));
    GrilleEvenements = newGrid(tabEvenements, "GrilleEvenements", 7, 2);
    bttnEvenementsNew =
        newButton(tabEvenements, "bttnEvenementsNew", {}, QStringLiteral("Créer un événement"));
    bttnEvenementsEdit = newButton(tabEvenements, "bttnEvenementsEdit", {}, QStringLiteral("Modifier"));
    bttnEvenementsDel = newButton(tabEvenements, "bttnEvenementsDel", {}, QStringLiteral("Supprimer"));
    bttnEvenementsPaiements = newButton(tabEvenements, "bttnEvenementsPaiements", QStringLiteral("Paiements"),
                                        QStringLiteral("Gérer le paiement des Salariés"));
    auto* eventsLayout = new QVBoxLayout(tabEvenements);
    eventsLayout->addLayout(
        buttonRow({bttnEvenementsNew, bttnEvenementsEdit, bttnEvenementsDel, bttnEvenementsPaiements}));
    eventsLayout->addWidget(GrilleEvenements, 1);

    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(pageManagerTabs);
    // The wheel guard is installed over the whole page only after all its widgets exist.
    installWheelGuard(page);
    // The connections come last, once every control they refer to has been created.
    connectStaffAndEvents();
    connectProposalsSheet();
}
