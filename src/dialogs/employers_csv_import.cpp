/*
 * Builds the employer CSV import dialog. Opening a file reads it whole into m_table with the
 * chosen separator, encoding and first-line option. The rows are shown in the grid from row 1, and
 * row 0 is kept for headings. Clicking a row-0 cell lays ComboBox1 over it, and m_headingColumn
 * remembers the column that the chosen heading goes into. Import takes the row-0 headings and lets
 * verifieEntetesCsv refuse them. It then needs an open work file and passes the rows and headings
 * to importeEmployeursCsv, reporting a failure or the line numbers that were skipped.
 */
#include "dialogs/employers_csv_import.h"

#include "mainwindow/main_window.h"
#include "mainwindow/page_controls.h"
#include "platform/grid.h"
#include "platform/grid_cell_html.h"
#include "platform/handler_guard.h"
#include "platform/settings_file.h"
#include "platform/user_input_hooks.h"
#include "platform/user_interaction.h"
#include "store/queries.h"
#include "store/variables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

TForm15* Form15 = nullptr;

namespace {

// Width in pixels given to every column after each read.
constexpr int columnWidth = 120;

QString lineNumbers(const QList<int>& lines) {
    QStringList numbers;
    for (const int line : lines)
        numbers << QString::number(line);
    return numbers.join(QStringLiteral(", "));
}

} // namespace

TForm15::TForm15(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form15"));
    setWindowTitle(QStringLiteral("Import CSV"));
    resize(760, 520);

    cbCSVTypeImport = newComboBox(this, "cbCSVTypeImport", {QStringLiteral("Employeurs")});
    cbCSVSeparateur = newComboBox(this, "cbCSVSeparateur", {QStringLiteral(";"), QStringLiteral(",")});
    cbCSVEncodage = newComboBox(this, "cbCSVEncodage", {QStringLiteral("UTF-8"), QStringLiteral("ANSI")});
    cbPremiereLigne = newCheckBox(this, "cbPremiereLigne",
                                  QStringLiteral("La première ligne contient le nom des colonnes"));
    bttnFiscaliteHistoriqueNouveau =
        newButton(this, "bttnFiscaliteHistoriqueNouveau", QStringLiteral("Ouvrir un fichier"));
    grilleCSV = newGrid(this, "grilleCSV", 1, 1, 0, 0);
    // Filled once with the employer headings; it stays hidden until a heading cell is clicked.
    ComboBox1 = newComboBox(this, "ComboBox1", entetesCsvEmployeurs());
    ComboBox1->hide();
    bttnCSVImporter = newButton(this, "bttnCSVImporter", QStringLiteral("Importer"));
    odCSV.filter = QStringLiteral("Fichiers CSV (*.csv)");
    odCSV.defaultExtension = QStringLiteral("csv");

    auto* options = new QFormLayout;
    options->addRow(QStringLiteral("Importer des"), cbCSVTypeImport);
    options->addRow(QStringLiteral("Séparateur de champs :"), cbCSVSeparateur);
    options->addRow(QStringLiteral("Encodage du fichier CSV :"), cbCSVEncodage);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(newLabel(
        this, nullptr, QStringLiteral("Définissez l'en-tête des colonnes avant de lancer l'importation")));
    bottom->addStretch(1);
    bottom->addWidget(bttnCSVImporter);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(options);
    layout->addWidget(cbPremiereLigne, 0, Qt::AlignLeft);
    layout->addWidget(bttnFiscaliteHistoriqueNouveau, 0, Qt::AlignLeft);
    layout->addWidget(grilleCSV, 1);
    layout->addLayout(bottom);

    connect(bttnFiscaliteHistoriqueNouveau, &QPushButton::clicked, this,
            guarded([this] { bttnFiscaliteHistoriqueNouveauClick(); }));
    // A new separator or encoding rereads the file at once, but only after a file has been chosen.
    for (QComboBox* choice : {cbCSVSeparateur, cbCSVEncodage})
        connect(choice, &QComboBox::activated, this, guarded([this] {
                    if (!odCSV.fileName.isEmpty()) rempliGrille();
                }));
    connect(cbPremiereLigne, &QCheckBox::clicked, this, guarded([this] {
                if (!odCSV.fileName.isEmpty()) rempliGrille();
            }));
    connect(grilleCSV, &Grid::cellClicked, this,
            guarded([this](int col, int row) { grilleCSVSelectCell(col, row); }));
    connect(ComboBox1, &QComboBox::activated, this, guarded([this] { ComboBox1Change(); }));
    // Leaving the list without a choice hides it and gives focus back to the grid, so it never
    // stays over a cell.
    onFocusOut(ComboBox1, [this] {
        ComboBox1->hide();
        grilleCSV->setFocus();
    });
    connect(bttnCSVImporter, &QPushButton::clicked, this, guarded([this] { bttnCSVImporterClick(); }));
}

void TForm15::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    runGuarded([this] { FormShow(); });
}

void TForm15::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TForm15::FormShow() {
    // Grid lines follow the CONFIGURATION preference and are off when the key is unset.
    grilleCSV->view()->setShowGrid(Form1->fichierPreferences->readBool(
        QStringLiteral("CONFIGURATION"), QStringLiteral("GridsShowVerticalLines"), false));
    grilleCSV->setRowCount(1);
    grilleCSV->setColumnCount(1);
    grilleCSV->clearCells();
    // Each show forgets the previous file's table, grid cells and heading column. Import then
    // cannot send rows left from an earlier opening, and ComboBox1Change does nothing until a
    // heading cell is clicked.
    m_table = {};
    m_headingColumn = -1;
    ComboBox1->hide();
    // The blocker keeps this reset of the list from emitting its signals.
    const QSignalBlocker blocker(ComboBox1);
    ComboBox1->setCurrentIndex(0);
}

void TForm15::bttnFiscaliteHistoriqueNouveauClick() {
    // A cancelled open dialog leaves the grid and table as they were.
    if (!interaction().runOpenFileDialog(odCSV)) return;
    rempliGrille();
}

void TForm15::rempliGrille() {
    // The list is hidden first because the columns it could sit over are about to change.
    ComboBox1->hide();
    QFile file(odCSV.fileName);
    // A named pipe or a device would hold the open, or the read, for good.
    if (!QFileInfo(odCSV.fileName).isFile() || !file.open(QIODevice::ReadOnly)) {
        // On failure the table and grid are emptied too, so Import cannot send rows of a file that
        // is no longer shown.
        m_table = {};
        grilleCSV->setRowCount(1);
        grilleCSV->setColumnCount(1);
        grilleCSV->clearCells();
        interaction().error(QStringLiteral("Le fichier « %1 » ne peut pas être lu.").arg(odCSV.fileName));
        return;
    }
    // Only the first character of the separator item is passed. Encoding index 1 ("ANSI") selects
    // Ansi, and any other index selects UTF-8.
    m_table = litTableCsv(file.readAll(), cbCSVSeparateur->currentText().at(0),
                          cbCSVEncodage->currentIndex() == 1 ? CsvEncoding::Ansi : CsvEncoding::Utf8,
                          cbPremiereLigne->isChecked());
    const GridUpdateBatch batch(*grilleCSV);
    // The grid is cut to one row and cleared before it is sized for the new table.
    grilleCSV->setRowCount(1);
    grilleCSV->clearCells();
    grilleCSV->setColumnCount(m_table.columnCount);
    // One row more than the data, for heading row 0: 10 CSV rows give 11 grid rows.
    grilleCSV->setRowCount(static_cast<int>(m_table.rows.size()) + 1);
    for (int col = 0; col < m_table.columnCount; ++col)
        grilleCSV->setColumnWidth(col, columnWidth);
    for (int index = 0; index < static_cast<int>(m_table.rows.size()); ++index) {
        const QStringList& fields = m_table.rows[index].fields;
        // A row with fewer fields than columnCount leaves its last cells empty. Each field goes
        // through escapeCellText before it becomes a cell.
        for (int col = 0; col < fields.size(); ++col)
            grilleCSV->setCell(col, index + 1, escapeCellText(fields.at(col)));
    }
}

void TForm15::grilleCSVSelectCell(int col, int row) {
    // Only a click on row 0, the heading row, opens the list; data cells do nothing.
    if (row != 0) return;
    m_headingColumn = col;
    QTableView* view = grilleCSV->view();
    // The cell rectangle is in viewport coordinates. Mapping it to the dialog and shrinking it by
    // one pixel on each side places the combo just inside the cell borders.
    const QRect cell = view->visualRect(view->model()->index(0, col));
    ComboBox1->setGeometry(
        QRect(view->viewport()->mapTo(this, cell.topLeft()), cell.size()).adjusted(1, 1, -1, -1));
    {
        const QSignalBlocker blocker(ComboBox1);
        // The cell's current heading is preselected; an empty or unknown heading gives index -1,
        // so no item shows.
        ComboBox1->setCurrentIndex(ComboBox1->findText(grilleCSV->cell(col, 0)));
    }
    ComboBox1->show();
    ComboBox1->raise();
    ComboBox1->setFocus();
}

void TForm15::ComboBox1Change() {
    // A choice made before any heading cell was clicked is ignored.
    if (m_headingColumn < 0) return;
    grilleCSV->setCell(m_headingColumn, 0, ComboBox1->currentText());
    ComboBox1->hide();
    grilleCSV->setFocus();
}

void TForm15::bttnCSVImporterClick() {
    // One heading per grid column, which may be empty. The row count minus the heading row is the
    // number of data rows passed to the check.
    QStringList headings;
    for (int col = 0; col < grilleCSV->columnCount(); ++col)
        headings << grilleCSV->cell(col, 0);
    if (const std::optional<QString> refusal = verifieEntetesCsv(headings, grilleCSV->rowCount() - 1)) {
        interaction().information(*refusal);
        return;
    }
    // Headings are checked before the work file, so heading problems are reported even when no
    // file is open.
    if (!workFileIsOpen()) {
        interaction().information(msgOuvrezUnFichier);
        return;
    }
    const CsvImportResult result = importeEmployeursCsv(m_table.rows, headings);
    // When written is false, nothing was added. Otherwise only skipped lines are reported, and a
    // fully successful import shows no message.
    if (!result.written) {
        interaction().error(
            QStringLiteral("Le fichier de travail a refusé l'importation : aucun employeur n'a été ajouté."));
        return;
    }
    if (!result.skippedLines.isEmpty())
        interaction().information(
            QStringLiteral(
                "Ces lignes n'ont pas été importées, parce que leurs caractères ne sont pas lisibles dans "
                "l'encodage choisi ou parce qu'un employeur de même enseigne, même code postal et même "
                "commune existe déjà : %1.")
                .arg(lineNumbers(result.skippedLines)));
}
