/*
 * Builds the contracts page: an inner tab widget with a list sheet, a totals sheet and a chart
 * sheet, and the edit panel to its right. createContractsPage runs every sheet builder and
 * createContractEditPanel before it adds panelContrats to the layout, and it calls
 * connectContractsPage last, once every member widget exists. The list sheet stacks the filters, a
 * command row and the contracts grid. The totals sheet holds three statistics grids whose titles
 * writeTitles fills, and the chart sheet holds three pie series kept in Series10 to Series12. The
 * helpers in the anonymous namespace build the exclusive filter buttons, the grid titles and the
 * bold headings.
 */
#include "mainwindow/contracts_page.h"

#include "mainwindow/main_window.h"
#include "mainwindow/page_controls.h"
#include "pages/contract_template_menu.h"
#include "pages/contracts_list.h"
#include "pages/reference_combo_fills.h"
#include "platform/caption_panel.h"
#include "platform/grid.h"
#include "platform/picture_container.h"
#include "platform/settings_file.h"
#include "platform/wheel_guard.h"
#include "store/queries.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QPieSeries>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Three exclusive buttons in a frame of their own, "Tous" down; their ids in the group are 0, 1, 2.
QButtonGroup* newFilterButtons(QWidget* parent,
                               std::initializer_list<std::pair<QPushButton**, const char*>> buttons,
                               const QStringList& captions) {
    // The frame owns both the buttons and the group, so callers get the frame back through the
    // group's parent().
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(0);
    auto* group = new QButtonGroup(frame);
    group->setExclusive(true);
    int id = 0;
    // Ids follow the list order, and captions.at(id) needs at least one caption per button. Each
    // new button is also written through its member pointer, so the page's fields point at it.
    for (const auto& [member, name] : buttons) {
        auto* button = newButton(frame, name, captions.at(id));
        button->setCheckable(true);
        group->addButton(button, id++);
        layout->addWidget(button);
        *member = button;
    }
    // Button 0 must exist, so the list must not be empty. Checking it starts the group on "Tous".
    group->button(0)->setChecked(true);
    return group;
}

// A statistics grid's titles: across row 0 from column 1 and down column 0 (from row 1 under column
// titles, else from row 0); the values to the right of column 0 are right-aligned.
void writeTitles(Grid& grid, const QStringList& columnTitles, const QStringList& rowTitles) {
    // Column titles start at column 1 because column 0 holds the row titles.
    for (int col = 0; col < columnTitles.size(); ++col)
        grid.setCell(col + 1, 0, columnTitles.at(col));
    // For the hours grid, the three column titles go to (1,0), (2,0) and (3,0), and the row titles
    // run from (0,1) down to "Totaux" at (0,4). The totals grid has no column titles, so "Jours"
    // lands at (0,0).
    const int firstRow = columnTitles.isEmpty() ? 0 : 1;
    for (int row = 0; row < rowTitles.size(); ++row)
        grid.setCell(0, firstRow + row, rowTitles.at(row));
    // Alignment is set for every column from 1 to the last, whether or not it has a title.
    for (int col = 1; col < grid.columnCount(); ++col)
        grid.setColumnAlignment(col, Qt::AlignRight | Qt::AlignVCenter);
}

QLabel* newTitle(QWidget* parent, const QString& caption) {
    QLabel* title = newLabel(parent, nullptr, caption);
    // The label's own font is copied and made bold, so the size and family stay the same.
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    return title;
}

} // namespace

void ContractsPage::createContractsPage(QWidget* page) {
    TabsContrats = newInnerTabs(page, "TabsContrats", 200, 30);
    AdvTabSheet24 = addSheet(TabsContrats, "AdvTabSheet24", QStringLiteral("Contrats"));
    createContractsListSheet(AdvTabSheet24);
    createContractsTotalsSheet(addSheet(TabsContrats, nullptr, QStringLiteral("Cumuls")));
    createContractsChartSheet(addSheet(TabsContrats, nullptr, QStringLiteral("Graphiques")));
    // The edit panel is built before the layout below adds panelContrats, because that pointer
    // must already be set.
    createContractEditPanel(page);

    auto* layout = new QHBoxLayout(page);
    layout->addWidget(TabsContrats, 1);
    layout->addWidget(panelContrats);
    installWheelGuard(page);
    // Signals are connected last, after every widget they refer to exists.
    connectContractsPage();
}

void ContractsPage::createContractsListSheet(QWidget* sheet) {
    // The filters are built first so they can be placed at the top of the sheet.
    QWidget* filters = createContractsFilters(sheet);

    bttnContratsModeles = newButton(sheet, "bttnContratsModeles", QStringLiteral("Modèles"),
                                    QStringLiteral("Gérer les Modèles de Contrats"));
    bttnContratsEdit = newPictureButton(sheet, "bttnContratsEdit", QStyle::SP_FileDialogDetailedView,
                                        QStringLiteral("Modifier"));
    bttnContratsDupliquer = newPictureButton(sheet, "bttnContratsDupliquer", QStyle::SP_FileDialogNewFolder,
                                             QStringLiteral("Dupliquer"));
    bttnContratsMultiDel =
        newPictureButton(sheet, "bttnContratsMultiDel", QStyle::SP_TrashIcon, QStringLiteral("Supprimer"));
    grilleContrats = newGrid(sheet, "grilleContrats", 19, 2);
    // Multi-row selection is what grilleContratsClick checks with selectedRows.
    grilleContrats->setMultiRowSelection(true);
    grilleContrats->addPictureContainer(&checkedPictures());
    grilleContrats->setImageList(&checkIcons());
    // Columns 8, 9 and 10 are right-aligned.
    for (const int amountColumn : {8, 9, 10})
        grilleContrats->setColumnAlignment(amountColumn, Qt::AlignRight | Qt::AlignVCenter);

    auto* commandRow = new QHBoxLayout;
    commandRow->addWidget(bttnContratsModeles);
    commandRow->addStretch(1);
    commandRow->addWidget(bttnContratsEdit);
    commandRow->addWidget(bttnContratsDupliquer);
    commandRow->addWidget(bttnContratsMultiDel);

    auto* layout = new QVBoxLayout(sheet);
    layout->addWidget(filters);
    layout->addLayout(commandRow);
    layout->addWidget(grilleContrats, 1);
}

QWidget* ContractsPage::createContractsFilters(QWidget* sheet) {
    auto* filters = new QWidget(sheet);

    auto* periodPanel = newGroupBox(filters, nullptr, QStringLiteral("Période"));
    // The period list offers four choices, and the two date pickers below sit on its second row.
    cbContratsPeriode = newComboBox(periodPanel, "cbContratsPeriode",
                                    {QStringLiteral("Tous"), QStringLiteral("Période de référence"),
                                     QStringLiteral("Année en cours"), QStringLiteral("Période définie")});
    dtpContratsPeriodeDu = newDatePicker(periodPanel, "dtpContratsPeriodeDu");
    lblContratsAu = newLabel(periodPanel, "lblContratsAu", QStringLiteral("au"));
    dtpContratsPeriodeAu = newDatePicker(periodPanel, "dtpContratsPeriodeAu");
    auto* periodLayout = new QGridLayout(periodPanel);
    periodLayout->addWidget(cbContratsPeriode, 0, 0, 1, 3);
    periodLayout->addWidget(dtpContratsPeriodeDu, 1, 0);
    periodLayout->addWidget(lblContratsAu, 1, 1);
    periodLayout->addWidget(dtpContratsPeriodeAu, 1, 2);

    auto* sortPanel = newGroupBox(filters, nullptr, QString());
    cbContratsEmployeursTri = newCheckBox(sortPanel, "cbContratsEmployeursTri", QStringLiteral("Employeurs"),
                                          QStringLiteral("Activer le tri par Employeur"));
    comboContratsEmployeursTri = newComboBox(sortPanel, "comboContratsEmployeursTri");
    comboContratsEmployeursTri->setMaxVisibleItems(15);
    cbContratsTypesTri = newCheckBox(sortPanel, "cbContratsTypesTri", QStringLiteral("Types"),
                                     QStringLiteral("Activer le tri par Type"));
    comboContratsTypesTri = newComboBox(sortPanel, "comboContratsTypesTri");
    checkContratsEmploisTri = newCheckBox(sortPanel, "checkContratsEmploisTri", QStringLiteral("Emploi"),
                                          QStringLiteral("Activer le tri par Emploi"));
    comboContratsEmploisTri = newComboBox(sortPanel, "comboContratsEmploisTri");
    auto* sortLayout = new QGridLayout(sortPanel);
    sortLayout->addWidget(cbContratsEmployeursTri, 0, 0);
    sortLayout->addWidget(comboContratsEmployeursTri, 0, 1);
    sortLayout->addWidget(cbContratsTypesTri, 1, 0);
    sortLayout->addWidget(comboContratsTypesTri, 1, 1);
    sortLayout->addWidget(checkContratsEmploisTri, 2, 0);
    sortLayout->addWidget(comboContratsEmploisTri, 2, 1);
    // The combo column takes the extra width, so the check boxes keep their natural size.
    sortLayout->setColumnStretch(1, 1);

    // In both filter groups, id 0 is "Tous", 1 is the positive choice and 2 is the negative one.
    doneFilterButtons =
        newFilterButtons(filters,
                         {{&bttnEffectuesTous, "bttnEffectuesTous"},
                          {&bttnEffectuesOui, "bttnEffectuesOui"},
                          {&bttnEffectuesNon, "bttnEffectuesNon"}},
                         {QStringLiteral("Tous"), QStringLiteral("Effectués"), QStringLiteral("Planifiés")});
    paidFilterButtons = newFilterButtons(
        filters,
        {{&bttnPayesTous, "bttnPayesTous"}, {&bttnPayesOui, "bttnPayesOui"}, {&bttnPayesNon, "bttnPayesNon"}},
        {QStringLiteral("Tous"), QStringLiteral("Payés"), QStringLiteral("Non payés")});
    bttnContratsTriReset = newPictureButton(filters, "bttnContratsTriReset", QStyle::SP_DialogResetButton,
                                            QStringLiteral("Réinitialiser les options de tri"));

    auto* stateColumn = new QVBoxLayout;
    // The frames are recovered through the groups' parents; qobject_cast is needed because
    // parent() returns a QObject*.
    stateColumn->addWidget(qobject_cast<QWidget*>(doneFilterButtons->parent()));
    stateColumn->addWidget(qobject_cast<QWidget*>(paidFilterButtons->parent()));
    stateColumn->addWidget(bttnContratsTriReset, 0, Qt::AlignRight);
    stateColumn->addStretch(1);

    // Zero margins keep the filter bar flush with the sheet's own layout.
    auto* layout = new QHBoxLayout(filters);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(periodPanel);
    layout->addWidget(sortPanel, 1);
    layout->addLayout(stateColumn);
    return filters;
}

void ContractsPage::createContractsTotalsSheet(QWidget* sheet) {
    grilleContratsStats = newGrid(sheet, "grilleContratsStats", 2, 8, 0, 1);
    grilleContratsStats->setColumnWidths({115, 75});
    // This grid gets no column titles, so its eight row titles fill rows 0 to 7.
    writeTitles(*grilleContratsStats, {},
                {QStringLiteral("Jours"), QStringLiteral("Périodes groupées"), QStringLiteral("Heures"),
                 QStringLiteral("Salaires bruts"), QStringLiteral("Salaires nets"),
                 QStringLiteral("Revenu maxi"), QStringLiteral("Revenu moyen"),
                 QStringLiteral("Revenu mini")});
    grilleContratsHeures = newGrid(sheet, "grilleContratsHeures", 4, 5, 1, 1);
    grilleContratsHeures->setColumnWidths({115, 75, 75, 75});
    writeTitles(*grilleContratsHeures,
                {QStringLiteral("Artiste"), QStringLiteral("Ouvrier"), QStringLiteral("Technicien")},
                {QStringLiteral("Prestations"), QStringLiteral("Enseignements"), QStringLiteral("Formations"),
                 QStringLiteral("Totaux")});
    grilleContratsRevenus = newGrid(sheet, "grilleContratsRevenus", 4, 4, 1, 1);
    grilleContratsRevenus->setColumnWidths({115, 75, 75, 75});
    writeTitles(
        *grilleContratsRevenus,
        {QStringLiteral("Annexes"), QStringLiteral("R. Général"), QStringLiteral("A. E.")},
        {QStringLiteral("Salaires bruts"), QStringLiteral("Salaires nets"), QStringLiteral("Nets à payer")});

    auto* layout = new QGridLayout(sheet);
    layout->addWidget(newTitle(sheet, QStringLiteral("Statistiques")), 0, 0);
    // The statistics grid spans rows 1 to 3 of column 0. Beside it, column 1 stacks the hours
    // title and grid, then the revenue title and grid.
    layout->addWidget(grilleContratsStats, 1, 0, 3, 1);
    layout->addWidget(newTitle(sheet, QStringLiteral("Heures")), 0, 1);
    layout->addWidget(grilleContratsHeures, 1, 1);
    layout->addWidget(newTitle(sheet, QStringLiteral("Revenus")), 2, 1);
    layout->addWidget(grilleContratsRevenus, 3, 1);
    // The heights are fitted after the titles are written, once each grid has its final rows.
    for (Grid* grid : {grilleContratsStats, grilleContratsHeures, grilleContratsRevenus})
        fitGridHeight(grid);
    // Row 4 is empty and takes all spare height, which keeps the grids at the top.
    layout->setRowStretch(4, 1);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);
}

void ContractsPage::createContractsChartSheet(QWidget* sheet) {
    // Three pies side by side, each in its own chart so that its name shows above it.
    auto* layout = new QHBoxLayout(sheet);
    // The lambda captures the sheet and the layout by reference and returns the series that
    // addPieSeries creates.
    const auto addPie = [&](const char* chartName, const char* seriesName, const QString& title) {
        QChartView* chart = newChartView(sheet, chartName, title, Qt::AlignRight);
        // A narrow window shortens the slices' names beside the pie: the hint gives them whole.
        chart->chart()->legend()->setShowToolTips(true);
        layout->addWidget(chart);
        return addPieSeries(chart, seriesName, title);
    };
    // The three pies are added left to right in this order, and each series is kept in its member
    // for later filling.
    Series10 = addPie("chartContratsAnnexes", "Series10", QStringLiteral("Heures par Annexe"));
    Series11 = addPie("chartContratsEmplois", "Series11", QStringLiteral("Heures par Emploi"));
    Series12 = addPie("chartContratsRevenus", "Series12", QStringLiteral("Répartition des revenus"));
}
