/*
 * Builds the expenses page: three inner sheets (a filtered expense list, totals grids with a
 * grand-total label, and two pie charts) placed to the left of a hidden, fixed-width edit panel.
 * createExpensesPage creates the sheets in tab order, then the panel, then lays both out side by
 * side. It calls connectExpensesPage last, because that method uses every widget pointer filled in
 * here. The only handler wired in this file is the category combo's, which relabels the amount
 * field and stores the chosen category in the preferences file.
 */
#include "mainwindow/expenses_page.h"

#include "mainwindow/main_window.h"
#include "mainwindow/page_controls.h"
#include "pages/grid_layouts_records.h"
#include "platform/caption_panel.h"
#include "platform/grid.h"
#include "platform/handler_guard.h"
#include "platform/picture_container.h"
#include "platform/settings_file.h"
#include "platform/wheel_guard.h"
#include "store/reference_lookups.h"

#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPieSeries>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Makes a two-row grid with one column per title and writes the titles into row 0. For example,
// {"Catégorie", "Montant"} gives two columns, with the titles in cells (0,0) and (1,0).
Grid* newTotalsGrid(QWidget* parent, const char* name, const QStringList& titles) {
    Grid* grid = newGrid(parent, name, static_cast<int>(titles.size()), 2, 1, 0);
    for (int col = 0; col < titles.size(); ++col)
        grid->setCell(col, 0, titles.at(col));
    return grid;
}

} // namespace

// The order matters: every sheet and the panel must exist before connectExpensesPage connects
// their signals.
void ExpensesPage::createExpensesPage(QWidget* page) {
    TabsFrais = newInnerTabs(page, "TabsFrais");
    // Only the list sheet's pointer is kept, because TabsFraisChange compares the current tab
    // against it. The other two sheets are passed straight to their builders.
    AdvTabSheet19 = addSheet(TabsFrais, "AdvTabSheet19", QStringLiteral("Liste des frais"));
    createExpensesListSheet(AdvTabSheet19);
    createExpensesTotalsSheet(addSheet(TabsFrais, nullptr, QStringLiteral("Cumuls")));
    createExpensesChartSheet(addSheet(TabsFrais, nullptr, QStringLiteral("Graphiques")));
    createExpenseEditPanel(page);

    auto* layout = new QHBoxLayout(page);
    // The tabs take stretch 1, so the panel keeps its fixed 320-pixel width when it is shown.
    layout->addWidget(TabsFrais, 1);
    layout->addWidget(pnlFrais);
    installWheelGuard(page);
    // Runs last because it dereferences the widgets created above.
    connectExpensesPage();
}

// The sender argument is not used. The label switches only on the exact text "Kilométrage".
void ExpensesPage::cbFraisTypeClick(QObject*) {
    const QString categorie = cbFraisType->currentText();
    lblFraisMontant->setText(categorie == QStringLiteral("Kilométrage") ? QStringLiteral("Kilométrage :")
                                                                        : QStringLiteral("Montant :"));
    // Remembering no category would open every later new expense without one.
    const int categorieId = idFraisTypeDepuisLibelle(categorie);
    if (categorieId > 0)
        Form1->fichierPreferences->writeString(QStringLiteral("FRAIS"), QStringLiteral("Catégorie_Nouveau"),
                                               QString::number(categorieId));
}

void ExpensesPage::createExpensesListSheet(QWidget* sheet) {
    auto* periodPanel = newGroupBox(sheet, nullptr, QStringLiteral("Période"));
    // The item order is the order of the PeriodChoice values in the handlers: 0 all dates, 1
    // reference period, 2 current year, 3 chosen dates.
    cbFraisPeriode = newComboBox(periodPanel, "cbFraisPeriode",
                                 {QStringLiteral("Tous"), QStringLiteral("Période de référence"),
                                  QStringLiteral("Année en cours"), QStringLiteral("Période définie")});
    dtpFraisDu = newDatePicker(periodPanel, "dtpFraisDu");
    lblFraisAu = newLabel(periodPanel, "lblFraisAu", QStringLiteral("au"));
    dtpFraisAu = newDatePicker(periodPanel, "dtpFraisAu");
    // The combo spans the three columns of row 0, and the "from … to" pickers share row 1 below
    // it.
    auto* periodLayout = new QGridLayout(periodPanel);
    periodLayout->addWidget(cbFraisPeriode, 0, 0, 1, 3);
    periodLayout->addWidget(dtpFraisDu, 1, 0);
    periodLayout->addWidget(lblFraisAu, 1, 1);
    periodLayout->addWidget(dtpFraisAu, 1, 2);

    auto* sortPanel = newGroupBox(sheet, nullptr, QStringLiteral("Options de tri"));
    // When checked, the list is limited to the category chosen in cbFraisTypesTri, and the
    // handlers store it as "1" under FRAIS/Tous.
    cbFraisTous = newCheckBox(sortPanel, "cbFraisTous", QStringLiteral("Catégorie"),
                              QStringLiteral("Activer le tri sur une Catégorie"));
    cbFraisTypesTri = newComboBox(sortPanel, "cbFraisTypesTri");
    cbFraisNonAssocies =
        newCheckBox(sortPanel, "cbFraisNonAssocies", QStringLiteral("Non associés à un contrat"));
    auto* sortLayout = new QGridLayout(sortPanel);
    sortLayout->addWidget(cbFraisTous, 0, 0);
    sortLayout->addWidget(cbFraisTypesTri, 0, 1);
    sortLayout->addWidget(cbFraisNonAssocies, 1, 0, 1, 2);
    sortLayout->setColumnStretch(1, 1);

    bttnFraisCategories = newButton(sheet, "bttnFraisCategories", QStringLiteral("Catégories"));
    bttnFraisEdit = newButton(sheet, "bttnFraisEdit", QStringLiteral("Modifier"));
    bttnFraisDupliquer = newButton(sheet, "bttnFraisDupliquer", QStringLiteral("Dupliquer"));
    bttnFraisMultiDel =
        newPictureButton(sheet, "bttnFraisMultiDel", QStyle::SP_TrashIcon, QStringLiteral("Supprimer"));
    // Seven columns: the handlers read column 4 as the attached-file picture, column 5 as the
    // expense id and column 6 as the reimbursed tick. Row 0 holds the titles.
    listeFrais = newGrid(sheet, "listeFrais", 7, 2);
    // Selecting several rows lets the delete button act on all of them. listeFraisClick hides the
    // single-row Edit and Duplicate buttons in that case.
    listeFrais->setMultiRowSelection(true);
    // Supplies the pictures that the tick and document cells of the list draw.
    listeFrais->addPictureContainer(&checkedPictures());

    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(periodPanel);
    filterRow->addWidget(sortPanel, 1);
    auto* commandRow = new QHBoxLayout;
    commandRow->addWidget(bttnFraisCategories);
    commandRow->addStretch(1);
    commandRow->addWidget(bttnFraisEdit);
    commandRow->addWidget(bttnFraisDupliquer);
    commandRow->addWidget(bttnFraisMultiDel);
    auto* layout = new QVBoxLayout(sheet);
    layout->addLayout(filterRow);
    layout->addLayout(commandRow);
    layout->addWidget(listeFrais, 1);
}

void ExpensesPage::createExpensesTotalsSheet(QWidget* sheet) {
    advSGFraisCumuls =
        newTotalsGrid(sheet, "advSGFraisCumuls", {QStringLiteral("Catégorie"), QStringLiteral("Montant")});
    advSGFraisCumulsEmployeurs =
        newTotalsGrid(sheet, "advSGFraisCumulsEmployeurs",
                      {QStringLiteral("Raison Sociale"), QStringLiteral("Km"), QStringLiteral("Dépenses")});
    // The first title is empty, so this grid shows only "Kilomètres" above its second column.
    advSGKmCumuls = newTotalsGrid(sheet, "advSGKmCumuls", {QString(), QStringLiteral("Kilomètres")});
    pnlFraisTotal = newLabel(sheet, "pnlFraisTotal", QString());
    pnlFraisTotal->setFrameShape(QFrame::StyledPanel);
    pnlFraisTotal->setAlignment(Qt::AlignCenter);
    pnlFraisTotal->setMinimumHeight(30);

    auto* layout = new QGridLayout(sheet);
    // The category grid fills column 0 over two rows. The employer grid sits above the kilometre
    // grid in column 1, and the total label spans both columns in row 2.
    layout->addWidget(advSGFraisCumuls, 0, 0, 2, 1);
    layout->addWidget(advSGFraisCumulsEmployeurs, 0, 1);
    layout->addWidget(advSGKmCumuls, 1, 1);
    layout->addWidget(pnlFraisTotal, 2, 0, 1, 2);
}

void ExpensesPage::createExpensesChartSheet(QWidget* sheet) {
    chartFrais = newChartView(sheet, "chartFrais", QStringLiteral("Cumul des Frais"), Qt::AlignRight);
    Series5 = addPieSeries(chartFrais, "Series5", QStringLiteral("Répartition par Catégorie"));
    Series6 = addPieSeries(chartFrais, "Series6", QStringLiteral("Répartition par Employeur"));
    // Each pie is centred in one half of the chart. A size of 0.45 keeps each pie's diameter
    // within its half.
    Series5->setHorizontalPosition(0.25);
    Series6->setHorizontalPosition(0.75);
    Series5->setPieSize(0.45);
    Series6->setPieSize(0.45);
    // Both series would share one legend, so it is hidden.
    chartFrais->chart()->legend()->hide();

    auto* layout = new QVBoxLayout(sheet);
    layout->addWidget(chartFrais);
}

void ExpensesPage::createExpenseEditPanel(QWidget* page) {
    // The panel stays hidden until an edit or a new expense opens it. Its caption shows the mode.
    pnlFrais = newCaptionPanel(page, "pnlFrais", QStringLiteral("Nouveau"));
    pnlFrais->setFixedWidth(320);
    pnlFrais->hide();
    QWidget* body = pnlFrais->body();
    dtpFraisDate = newDatePicker(body, "dtpFraisDate");
    cbFraisType = newComboBox(body, "cbFraisType");
    bttnFraisNouveauType = newPictureButton(body, "bttnFraisNouveauType", QStyle::SP_FileDialogNewFolder,
                                            QStringLiteral("Ajouter une Catégorie"));
    lblFraisMontant = newLabel(body, "lblFraisMontant", QStringLiteral("Montant :"));
    meFraisMontant = newMoneyEdit(body, "meFraisMontant", 10);
    editFraisNote = new QPlainTextEdit(body);
    editFraisNote->setObjectName(QStringLiteral("editFraisNote"));
    cbFraisFichierJoint = newCheckBox(body, "cbFraisFichierJoint", QStringLiteral("Lier un fichier..."));
    cbFraisRembourse = newCheckBox(body, "cbFraisRembourse", QStringLiteral("Remboursée"));
    bttnFraisValider = newPictureButton(body, "bttnFraisValider", QStyle::SP_DialogSaveButton,
                                        QStringLiteral("Enregistrer"));

    auto* categoryRow = new QHBoxLayout;
    categoryRow->addWidget(cbFraisType, 1);
    categoryRow->addWidget(bttnFraisNouveauType);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Date :"), dtpFraisDate);
    form->addRow(QStringLiteral("Catégorie :"), categoryRow);
    // A label widget is used here, not a string, so the handlers can switch its text between
    // amount and mileage.
    form->addRow(lblFraisMontant, meFraisMontant);

    auto* layout = new QVBoxLayout(body);
    layout->addLayout(form);
    layout->addWidget(editFraisNote, 1);
    layout->addWidget(cbFraisFichierJoint, 0, Qt::AlignLeft);
    layout->addWidget(cbFraisRembourse, 0, Qt::AlignLeft);
    layout->addWidget(bttnFraisValider, 0, Qt::AlignRight);

    // activated is emitted only for a user's choice, not when code sets the index, so filling or
    // selecting the combo from code does not run cbFraisTypeClick.
    QObject::connect(cbFraisType, &QComboBox::activated, cbFraisType,
                     guarded([this] { cbFraisTypeClick(cbFraisType); }));
}
