#include "mainwindow/paid_leave_page.h"

#include "mainwindow/page_controls.h"
#include "pages/grid_layouts_benefits.h"
#include "platform/grid.h"
#include "platform/wheel_guard.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

void PaidLeavePage::createPaidLeavePage(QWidget* page) {
    TabsConges = newInnerTabs(page, "TabsConges");

    QWidget* contracts = addSheet(TabsConges, nullptr, QStringLiteral("Contrats"));
    auto* periodBox = newGroupBox(contracts, nullptr, QStringLiteral("Période"));
    cbCongesPeriode = newComboBox(periodBox, "cbCongesPeriode",
                                  {QStringLiteral("Période en cours"), QStringLiteral("Période définie")});
    dtpCongesDu = newDatePicker(periodBox, "dtpCongesDu");
    lblCongesAu = newLabel(periodBox, "lblCongesAu", QStringLiteral("au"));
    dtpCongesAu = newDatePicker(periodBox, "dtpCongesAu");
    auto* periodRow = new QHBoxLayout(periodBox);
    periodRow->addWidget(cbCongesPeriode);
    periodRow->addWidget(dtpCongesDu);
    periodRow->addWidget(lblCongesAu);
    periodRow->addWidget(dtpCongesAu);

    bttnCongesHistorique =
        newButton(contracts, "bttnCongesHistorique", QStringLiteral("Historique des versements"));
    bttnCongesDeclarer = newButton(contracts, "bttnCongesDeclarer", QStringLiteral("Mon compte en ligne"));
    auto* topRow = new QHBoxLayout;
    topRow->addWidget(periodBox);
    topRow->addStretch(1);
    topRow->addWidget(bttnCongesHistorique);
    topRow->addWidget(bttnCongesDeclarer);

    grilleConges = newGrid(contracts, "grilleConges", 10, 2);
    auto* contractsLayout = new QVBoxLayout(contracts);
    contractsLayout->addLayout(topRow);
    contractsLayout->addWidget(grilleConges, 1);

    QWidget* totals = addSheet(TabsConges, nullptr, QStringLiteral("Cumuls"));
    grilleCongesStatistiques = newGrid(totals, "grilleCongesStatistiques", 2, 7, 0);
    auto* totalsLayout = new QVBoxLayout(totals);
    totalsLayout->addWidget(new QLabel(QStringLiteral("Statistiques"), totals));
    totalsLayout->addWidget(grilleCongesStatistiques, 1);

    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(TabsConges);
    installWheelGuard(page);
}

void PaidLeavePage::pageCongesShow() {
    prepareGrillesConges();
}
