#pragma once

#include "platform/user_interaction.h"
#include "store/employers_csv.h"

#include <QDialog>

class Grid;
class QCheckBox;
class QComboBox;
class QPushButton;

// The CSV import of employers ("Import CSV"), opened by the start-up wizard: a CSV file shown in a
// grid whose first row takes the heading chosen for each column, then imported into the open work
// file.
class TForm15 : public QDialog {
    Q_OBJECT
public:
    explicit TForm15(QWidget* parent = nullptr);

    QComboBox* cbCSVTypeImport = nullptr;
    QComboBox* cbCSVSeparateur = nullptr;
    QComboBox* cbCSVEncodage = nullptr;
    QCheckBox* cbPremiereLigne = nullptr;
    QPushButton* bttnFiscaliteHistoriqueNouveau = nullptr;
    // Row 0 holds the headings, the data from row 1.
    Grid* grilleCSV = nullptr;
    // The heading list shown over a heading cell while the user chooses.
    QComboBox* ComboBox1 = nullptr;
    QPushButton* bttnCSVImporter = nullptr;
    // The open dialog of the CSV file; its file name is the file shown.
    FileDialogState odCSV;

    // Clears the grid and hides the heading list.
    void FormShow();
    // "Ouvrir un fichier": chooses the file and shows it.
    void bttnFiscaliteHistoriqueNouveauClick();
    // Reads the chosen file again with the separator, encoding and first-line choice. A file that
    // cannot be read leaves the grid empty and says so.
    void rempliGrille();
    // A click on a heading cell places the heading list over it.
    void grilleCSVSelectCell(int col, int row);
    // The item chosen in the heading list goes into its heading cell.
    void ComboBox1Change();
    // "Importer": checks the headings, then imports the rows that have a name and a town.
    void bttnCSVImporterClick();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    CsvTable m_table;
    int m_headingColumn = -1;
};

extern TForm15* Form15;
