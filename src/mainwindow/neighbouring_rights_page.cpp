/*
 * Builds the neighbouring-rights page as an inner tab control beside a fixed-width edit panel. The
 * tabs hold the payments sheet (filter row, row commands and grid), a totals sheet and a chart
 * sheet. Each control comes from the page_controls builders and is kept in the struct's member
 * pointers, where the page's handlers reach it. The panel starts hidden.
 * connectNeighbouringRightsPage runs last, once every member it may connect has been set.
 */
#include "mainwindow/neighbouring_rights_page.h"

#include "mainwindow/page_controls.h"
#include "platform/caption_panel.h"
#include "platform/grid.h"
#include "platform/wheel_guard.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QValueAxis>

void NeighbouringRightsPage::createNeighbouringRightsPage(QWidget* page) {
    TabsDV = newInnerTabs(page, "TabsDV");

    AdvTabSheet1 = addSheet(TabsDV, "AdvTabSheet1", QStringLiteral("Revenus"));
    bttnDVCategories = newButton(AdvTabSheet1, "bttnDVCategories", QStringLiteral("Catégories"),
                                 QStringLiteral("Gérer les Catégories"));
    // Unnamed and untitled: the box only frames the society filter, its checkbox, its list and the
    // total panel.
    auto* societyBox = newGroupBox(AdvTabSheet1, nullptr, {});
    // The caption is empty, so the checkbox shows no text of its own and explains itself only
    // through its tooltip.
    cbDVOrganismesTous =
        newCheckBox(societyBox, "cbDVOrganismesTous", {}, QStringLiteral("Activer le tri sur un Organisme"));
    cbDVOrganismesTri = newComboBox(societyBox, "cbDVOrganismesTri");
    pnlDVTotal = newCaptionPanel(societyBox, "pnlDVTotal");
    auto* societyRow = new QHBoxLayout(societyBox);
    societyRow->addWidget(new QLabel(QStringLiteral("Organisme :"), societyBox));
    societyRow->addWidget(cbDVOrganismesTous);
    societyRow->addWidget(cbDVOrganismesTri, 1);
    societyRow->addWidget(pnlDVTotal, 1);

    // With an empty caption, newButton shows the hint as the button text, so this reads
    // "Supprimer" and carries the same tooltip.
    bttnDVMultiDel = newButton(AdvTabSheet1, "bttnDVMultiDel", {}, QStringLiteral("Supprimer"));
    bttnDVDupliquer = newButton(AdvTabSheet1, "bttnDVDupliquer", {}, QStringLiteral("Dupliquer"));
    bttnDVEdit = newButton(AdvTabSheet1, "bttnDVEdit", {}, QStringLiteral("Modifier"));
    auto* topRow = new QHBoxLayout;
    topRow->addWidget(bttnDVCategories);
    topRow->addWidget(societyBox, 1);
    topRow->addWidget(bttnDVEdit);
    topRow->addWidget(bttnDVDupliquer);
    topRow->addWidget(bttnDVMultiDel);

    // Six columns and two rows; the builder's default of one fixed row makes row 0 the title row,
    // leaving one data row until the list is filled.
    grilleDroitsVoisins = newGrid(AdvTabSheet1, "grilleDroitsVoisins", 6, 2);
    grilleDroitsVoisins->setMultiRowSelection(true);
    grilleDroitsVoisins->setSortOnHeaderClick(true);
    grilleDroitsVoisins->setColumnAlignment(0, Qt::AlignCenter);
    grilleDroitsVoisins->setColumnAlignment(1, Qt::AlignCenter);
    grilleDroitsVoisins->setColumnAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    auto* incomeLayout = new QVBoxLayout(AdvTabSheet1);
    incomeLayout->addLayout(topRow);
    incomeLayout->addWidget(grilleDroitsVoisins, 1);

    QWidget* totals = addSheet(TabsDV, nullptr, QStringLiteral("Cumuls"));
    // Two columns and six rows with no fixed row: labels in column 0, right-aligned values in
    // column 1.
    grilleDVCumuls = newGrid(totals, "grilleDVCumuls", 2, 6, 0);
    grilleDVCumuls->setColumnAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    auto* totalsLayout = new QVBoxLayout(totals);
    totalsLayout->addWidget(new QLabel(QStringLiteral("Statistiques"), totals));
    totalsLayout->addWidget(grilleDVCumuls, 1);

    QWidget* charts = addSheet(TabsDV, nullptr, QStringLiteral("Graphiques"));
    // Both axes are added to the chart before attachAxis is called, because Qt Charts only
    // attaches an axis that already belongs to the series' chart.
    Series3 = new QBarSeries;
    Series3->setName(QStringLiteral("Versements"));
    // No title; the bottom legend shows the series name "Versements".
    chartDV = newChartView(charts, "chartDV", {}, Qt::AlignBottom);
    chartDV->chart()->addSeries(Series3);
    auto* societyAxis = new QBarCategoryAxis;
    auto* amountAxis = new QValueAxis;
    chartDV->chart()->addAxis(societyAxis, Qt::AlignBottom);
    chartDV->chart()->addAxis(amountAxis, Qt::AlignLeft);
    Series3->attachAxis(societyAxis);
    Series3->attachAxis(amountAxis);
    auto* chartsLayout = new QVBoxLayout(charts);
    chartsLayout->addWidget(chartDV);

    // The panel sits in the page layout beside the tabs, not on a sheet.
    pnlDV = newCaptionPanel(page, "pnlDV", QStringLiteral("Nouveau"));
    // The panel's fields are children of its body widget, which the form layout below arranges.
    QWidget* body = pnlDV->body();
    dtpDVDate = newDatePicker(body, "dtpDVDate");
    cbDVType = newComboBox(body, "cbDVType");
    bttnDVNewCatAdd = newButton(body, "bttnDVNewCatAdd", {}, QStringLiteral("Ajouter une Catégorie"));
    meDVMontant = newMoneyEdit(body, "meDVMontant");
    cbDVOrganisme = newComboBox(body, "cbDVOrganisme");
    editDVNote = newMemo(body, "editDVNote");
    bttnDVValider = newButton(body, "bttnDVValider", {}, QStringLiteral("Enregistrer"));
    auto* categoryRow = new QHBoxLayout;
    categoryRow->addWidget(cbDVType, 1);
    categoryRow->addWidget(bttnDVNewCatAdd);
    auto* form = new QFormLayout(body);
    // WrapAllRows puts each label above its field, which keeps the form within the panel's
    // 300-pixel width.
    form->setRowWrapPolicy(QFormLayout::WrapAllRows);
    form->addRow(QStringLiteral("Date:"), dtpDVDate);
    form->addRow(QStringLiteral("Catégorie:"), categoryRow);
    form->addRow(QStringLiteral("Montant :"), meDVMontant);
    form->addRow(QStringLiteral("Organisme :"), cbDVOrganisme);
    form->addRow(QStringLiteral("Notes :"), editDVNote);
    // An empty label leaves the save button alone under the fields.
    form->addRow(QString(), bttnDVValider);
    pnlDV->setFixedWidth(300);
    pnlDV->hide();

    auto* pageLayout = new QHBoxLayout(page);
    // Only the tabs stretch; the panel keeps its fixed width.
    pageLayout->addWidget(TabsDV, 1);
    pageLayout->addWidget(pnlDV);
    installWheelGuard(page);
    connectNeighbouringRightsPage();
}
