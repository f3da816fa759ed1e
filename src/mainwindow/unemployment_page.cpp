/*
 * Builds the unemployment page: an inner tab control with a reports sheet and a details sheet,
 * plus a checkbox below the tabs, and stores every control in the page's member pointers. The
 * reports sheet stacks a row of two caption panels (tools and options) over a result row, where a
 * text frame and a grid share the left column and the follow-up controls fill a right column. The
 * handlers are connected only after all controls exist and are laid out.
 */
#include "mainwindow/unemployment_page.h"

#include "mainwindow/main_window.h"
#include "mainwindow/page_controls.h"
#include "pages/grid_layouts_benefits.h"
#include "platform/caption_panel.h"
#include "platform/grid.h"
#include "platform/handler_guard.h"
#include "platform/headered_list_box.h"
#include "platform/picture_container.h"
#include "platform/rich_text_log.h"
#include "platform/wheel_guard.h"
#include "rules/protocol_choice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

// Each child is created with its parent, so Qt's parent ownership frees it with page; layouts made
// without a parent are owned once added to another layout.
void UnemploymentPage::createUnemploymentPage(QWidget* page) {
    TabsPE = newInnerTabs(page, "TabsPE");
    AdvTabSheet17 = addSheet(TabsPE, "AdvTabSheet17", QStringLiteral("Compte-rendus"));

    pnlAssedic = newCaptionPanel(AdvTabSheet17, "pnlAssedic", QStringLiteral("Outils"));
    QWidget* tools = pnlAssedic->body();
    cbPEMemoAction = newCheckBox(tools, "cbPEMemoAction", {}, QStringLiteral("Mémoriser le choix"));
    // The item order gives the mode indexes 0, 1 and 2 that the page's mode handling lays out.
    cbAssedic =
        newComboBox(tools, "cbAssedic",
                    {QStringLiteral("Actualisation mensuelle"), QStringLiteral("Analyses, bilans et taux"),
                     QStringLiteral("Simulation personnalisée")});
    bttnAssedicGo = newButton(tools, "bttnAssedicGo", {}, QStringLiteral("Vérifier"));
    cbAssedicSecuriteSociale =
        newCheckBox(tools, "cbAssedicSecuriteSociale", QStringLiteral("Inclure Sécurité sociale"),
                    QStringLiteral("Prendre en compte les périodes relevants de la Sécurité Sociale"));
    // Created empty and hidden; it spans all three columns of row 2, so its text, once set and
    // shown, does not widen a single column.
    lblPoleEmploiProchaineAllocation = newLabel(tools, "lblPoleEmploiProchaineAllocation", {});
    lblPoleEmploiProchaineAllocation->hide();
    auto* toolsLayout = new QGridLayout(tools);
    toolsLayout->addWidget(cbPEMemoAction, 0, 0);
    toolsLayout->addWidget(cbAssedic, 0, 1);
    toolsLayout->addWidget(bttnAssedicGo, 0, 2);
    toolsLayout->addWidget(cbAssedicSecuriteSociale, 1, 1, 1, 2);
    toolsLayout->addWidget(lblPoleEmploiProchaineAllocation, 2, 0, 1, 3);

    pnlPEOptions = newCaptionPanel(AdvTabSheet17, "pnlPEOptions", QStringLiteral("Options"));
    QWidget* options = pnlPEOptions->body();
    cbActualisationMois = newComboBox(options, "cbActualisationMois",
                                      {QStringLiteral("Mois précédent"), QStringLiteral("Mois en cours")});
    cbSimulationContrats =
        newComboBox(options, "cbSimulationContrats",
                    {QStringLiteral("Tous les contrats"), QStringLiteral("Contrats effectués"),
                     QStringLiteral("Contrats planifiés")});
    dtpSimulationDateDebut = newDatePicker(options, "dtpSimulationDateDebut");
    lblSimulationFin = newLabel(options, "lblSimulationFin", QStringLiteral("au"));
    dtpSimulationDateFin = newDatePicker(options, "dtpSimulationDateFin");
    auto* optionsLayout = new QGridLayout(options);
    optionsLayout->addWidget(cbActualisationMois, 0, 0);
    // The contract filter spans the three columns that the date row below fills: start date, the
    // "au" label, end date.
    optionsLayout->addWidget(cbSimulationContrats, 0, 1, 1, 3);
    optionsLayout->addWidget(dtpSimulationDateDebut, 1, 1);
    optionsLayout->addWidget(lblSimulationFin, 1, 2);
    optionsLayout->addWidget(dtpSimulationDateFin, 1, 3);

    auto* modeRow = new QHBoxLayout;
    modeRow->addWidget(pnlAssedic);
    modeRow->addWidget(pnlPEOptions);
    modeRow->addStretch(1);

    // The frame gets a zero-margin vertical layout and no child here, so a control added into it
    // later fills the frame edge to edge.
    pnlAssedicTexte = new QFrame(AdvTabSheet17);
    pnlAssedicTexte->setObjectName(QStringLiteral("pnlAssedicTexte"));
    auto* textSlot = new QVBoxLayout(pnlAssedicTexte);
    textSlot->setContentsMargins(0, 0, 0, 0);
    // Seven rows and two columns, with the check icon list attached so its cells can show those
    // icons.
    grilleActualisation = newGrid(AdvTabSheet17, "grilleActualisation", 7, 2);
    grilleActualisation->setImageList(&checkIcons());
    auto* results = new QVBoxLayout;
    // Equal stretch for the frame and the grid, so whichever of the two stays visible takes the
    // whole column.
    results->addWidget(pnlAssedicTexte, 1);
    results->addWidget(grilleActualisation, 1);

    pnlNewAllocation = newCaptionPanel(AdvTabSheet17, "pnlNewAllocation");
    listPETAsk = new HeaderedListBox(AdvTabSheet17);
    listPETAsk->setObjectName(QStringLiteral("listPETAsk"));
    listPETAsk->setHeaderCaption(QStringLiteral("Prochaine allocation"));
    // Item order matters: the follow-up handler takes the clicked index, so 0 is the e-mail item,
    // 1 the sworn statement and 2 the non-salaried income declaration.
    listPETAsk->setItems({QStringLiteral("Envoyer les contrats au-delà du 12e à France Travail par e-mail"),
                          QStringLiteral("Attestation sur l'honneur (AE)"),
                          QStringLiteral("Déclarer les revenus non salariés, même nuls")});
    pnlFranchises = newCaptionPanel(AdvTabSheet17, "pnlFranchises", QStringLiteral("Franchises appliquées"));
    bttnAssedicActualiser =
        newButton(AdvTabSheet17, "bttnAssedicActualiser", QStringLiteral("Actualisation en ligne"),
                  QStringLiteral("Actualisation sur le site de France Travail"));
    bttnAssedicHistorique =
        newButton(AdvTabSheet17, "bttnAssedicHistorique", QStringLiteral("Historique des versements"),
                  QStringLiteral("Versements de France Travail"));
    auto* side = new QVBoxLayout;
    side->addWidget(pnlNewAllocation);
    side->addWidget(listPETAsk, 1);
    // Hidden and without text at build time; its place in the side column is between the follow-up
    // list and the franchises panel.
    bttnAssedicAjouterVersement = newButton(AdvTabSheet17, "bttnAssedicAjouterVersement", {});
    bttnAssedicAjouterVersement->hide();
    side->addWidget(bttnAssedicAjouterVersement);
    side->addWidget(pnlFranchises);
    side->addWidget(bttnAssedicActualiser);
    side->addWidget(bttnAssedicHistorique);

    // The results column takes all spare width through stretch 1, while the side column keeps its
    // natural width.
    auto* resultRow = new QHBoxLayout;
    resultRow->addLayout(results, 1);
    resultRow->addLayout(side);
    auto* reportsLayout = new QVBoxLayout(AdvTabSheet17);
    reportsLayout->addLayout(modeRow);
    reportsLayout->addLayout(resultRow, 1);

    AdvTabSheet18 = addSheet(TabsPE, "AdvTabSheet18", QStringLiteral("Détails"));
    grilleAssedicPeriode = newGrid(AdvTabSheet18, "grilleAssedicPeriode", 2, 5, 0);
    grilleAssedicHeures = newGrid(AdvTabSheet18, "grilleAssedicHeures", 2, 7, 0);
    grilleAssedicMontants = newGrid(AdvTabSheet18, "grilleAssedicMontants", 2, 2, 0);
    lblAllocations = newLabel(AdvTabSheet18, "lblAllocations", QStringLiteral("Allocations"));
    grilleAssedicAllocations = newGrid(AdvTabSheet18, "grilleAssedicAllocations", 2, 5, 0);
    // Headings sit in rows 0 and 2 and grids in rows 1 and 3; only the grid rows stretch, so the
    // headings keep their height.
    auto* details = new QGridLayout(AdvTabSheet18);
    details->addWidget(new QLabel(QStringLiteral("Période"), AdvTabSheet18), 0, 0);
    details->addWidget(grilleAssedicPeriode, 1, 0);
    details->addWidget(new QLabel(QStringLiteral("Heures"), AdvTabSheet18), 0, 1);
    details->addWidget(grilleAssedicHeures, 1, 1);
    details->addWidget(new QLabel(QStringLiteral("Revenus"), AdvTabSheet18), 2, 0);
    details->addWidget(grilleAssedicMontants, 3, 0);
    details->addWidget(lblAllocations, 2, 1);
    details->addWidget(grilleAssedicAllocations, 3, 1);
    details->setRowStretch(1, 1);
    details->setRowStretch(3, 1);

    // Built on the page rather than on a sheet, so it stays visible whichever tab is current,
    // aligned right beneath the tabs.
    cbSimulationFondTransitoire =
        newCheckBox(page, "cbSimulationFondTransitoire", QStringLiteral("Allocation transitoire"));
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(TabsPE, 1);
    pageLayout->addWidget(cbSimulationFondTransitoire, 0, Qt::AlignRight);
    installWheelGuard(page);

    // Runs last, once every member pointer the handlers use has been assigned above.
    connectUnemploymentHandlers();
}
