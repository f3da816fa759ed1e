/*
 * Runs the employers CSV import window, Form15, through user steps. A file is written to the test
 * home, and the window's open button reads it under a scripted open-file answer. Headings are then
 * chosen per column, and the import writes employers to the work file. The window is modal, so its
 * steps run in an onNextModal callback registered before the click that opens it. When the window
 * is reached through the wizard of the files page, that callback nests inside the wizard's, and a
 * flag set at the end shows that the inner steps ran.
 */
#include "dialogs/employers_csv_import.h"
#include "platform/grid.h"
#include "support/named_pipe.h"
#include "support/user_story.h"
#include "support/work_file_reader.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTest>

namespace {

class EmployersCsvStory : public UserStory {
protected:
    // Each call writes to the same home path, truncating what an earlier call left. EXPECT is used
    // rather than ASSERT because googletest's ASSERT cannot be used in a function that returns a
    // value.
    QString writeCsv(const QByteArray& bytes) const {
        const QString path = homePath("employeurs.csv");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // The tax payments window has a button of the same name: this one is the import window's.
    static void openFileButton() {
        // The button is reached through Form15 rather than found by name; settle lets the
        // open-file interaction and the grid refresh finish.
        Form15->bttnFiscaliteHistoriqueNouveau->click();
        settle();
    }
    // The heading list shares its name with a list of the contract panel: it is reached through its
    // window.
    static void chooseHeading(int column, const QString& heading) {
        // Row 0 of the grid is the heading row, and clicking its cell shows the heading list for
        // that column. The choice is made through the popup and Return, so the list's own handling
        // commits it.
        clickCell("grilleCSV", column, 0);
        QComboBox* list = Form15->ComboBox1;
        ASSERT_TRUE(list->isVisible());
        list->showPopup();
        list->view()->setCurrentIndex(list->model()->index(list->findText(heading), 0));
        QTest::keyClick(list->view(), Qt::Key_Return);
        settle();
    }
};

TEST_F(EmployersCsvStory, AnAnsiFileWithItsHeadingLineImportsTheRowsThatHaveATown) {
    const QString workFile = makeDemonstrationFile();
    startProgram();
    const qlonglong before = readValue(workFile, "SELECT COUNT(*) FROM employeurs").toLongLong();
    const QString csv = writeCsv("Enseigne;Ville;Note\r\n"
                                 "Th\xE9\xE2tre;Lyon;\"a;b\"\r\n"
                                 "Cirque;Nantes;\r\n"
                                 "Sans ville;;x\r\n");
    // Set only at the end of the inner callback, so a callback that never ran or stopped early
    // fails the ASSERT below.
    bool imported = false;
    // The files page's "Nouveau" shows the wizard, whose task "Importation CSV" opens the import.
    showPage("bttnFichiers");
    onNextModal([&](QWidget* wizard) {
        onNextModal([&](QWidget* importWindow) {
            scripted.expectOpenFile(csv);
            openFileButton();
            const Grid& grid = *find<Grid>("grilleCSV");
            // Five rows: the heading row plus the four lines of the file. Ticking cbPremiereLigne
            // drops the file's heading line, leaving four, and choosing ANSI makes the first name
            // read Théâtre.
            EXPECT_EQ(grid.rowCount(), 5);
            click("cbPremiereLigne");
            chooseItem("cbCSVEncodage", "ANSI");
            EXPECT_EQ(grid.rowCount(), 4);
            EXPECT_EQ(grid.cell(0, 1), "Théâtre");
            // The quoted field keeps its semicolon as text instead of splitting the row.
            EXPECT_EQ(grid.cell(2, 1), "a;b");

            // Importing before every column has a heading is refused with this message.
            scripted.expectInformation("Veuillez choisir une en-tête pour toutes les colonnes.");
            click("bttnCSVImporter");
            chooseHeading(0, "Raison Sociale");
            chooseHeading(1, "Commune");
            chooseHeading(2, "- Ne pas importer -");
            click("bttnCSVImporter");
            // Only the two rows with a town are added; "Sans ville", whose town is empty, is
            // skipped.
            EXPECT_EQ(readValue(workFile, "SELECT COUNT(*) FROM employeurs").toLongLong(), before + 2);

            // The same file again: both rows are already there, listed by their lines.
            scripted.expectInformation(": 2, 3.");
            click("bttnCSVImporter");
            imported = true;
            importWindow->close();
        });
        // The callback for the import window is already set when this task item opens it from the
        // wizard.
        click("W7TaskItem4");
        wizard->close();
    });
    click("bttnAddEverything");

    ASSERT_TRUE(imported);
    EXPECT_EQ(readValue(workFile, "SELECT COUNT(*) FROM employeurs").toLongLong(), before + 2);
    EXPECT_EQ(readValue(workFile, "SELECT e_commune FROM employeurs WHERE e_raison_sociale = 'Théâtre'"),
              "Lyon");
}

TEST_F(EmployersCsvStory, LinesEndingWithCrLfOrALoneCrAreEachOneRow) {
    startProgramFirstTime();
    const struct {
        const char* name;
        QByteArray bytes;
    } files[] = {
        {"LF", "Cirque;Nantes\nOpéra;Lyon\nSalle;Metz\n"},
        {"CRLF", "Cirque;Nantes\r\nOpéra;Lyon\r\nSalle;Metz\r\n"},
        {"CR (older Mac files)", "Cirque;Nantes\rOpéra;Lyon\rSalle;Metz\r"},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        const QString csv = writeCsv(file.bytes);
        onNextModal([&](QWidget* importWindow) {
            scripted.expectOpenFile(csv);
            openFileButton();
            const Grid& grid = *find<Grid>("grilleCSV");
            // Whatever the line ending, three lines give four rows counting the heading row, with
            // two columns each, and Metz lands in row 3.
            EXPECT_EQ(grid.rowCount(), 4);
            EXPECT_EQ(grid.columnCount(), 2);
            EXPECT_EQ(grid.cell(1, 3), "Metz");
            importWindow->close();
        });
        // On a first start the task item is clicked directly, with no wizard of the files page.
        click("W7TaskItem4");
    }
}

// A named pipe chosen as the CSV file is said unreadable at once; nothing waits on it.
TEST_F(EmployersCsvStory, ANamedPipeChosenAsTheFileIsSaidUnreadable) {
    makeDemonstrationFile();
    startProgram();
    const NamedPipe pipe(homePath("employeurs.csv"));
    ASSERT_TRUE(pipe.made());
    bool refused = false;
    showPage("bttnFichiers");
    onNextModal([&](QWidget* wizard) {
        onNextModal([&](QWidget* importWindow) {
            scripted.expectOpenFile(pipe.path());
            scripted.expectError("ne peut pas être lu");
            openFileButton();
            // Only the heading row remains because nothing was read; wasOpened below checks that
            // the pipe itself was never opened.
            EXPECT_EQ(find<Grid>("grilleCSV")->rowCount(), 1);
            refused = true;
            importWindow->close();
        });
        click("W7TaskItem4");
        wizard->close();
    });
    click("bttnAddEverything");
    ASSERT_TRUE(refused);
    EXPECT_FALSE(pipe.wasOpened());
}

TEST_F(EmployersCsvStory, WithoutAWorkFileNothingIsImported) {
    startProgramFirstTime();
    // The steps below rely on this window, shown at a first start while no work file is open.
    ASSERT_TRUE(find<QWidget>("Form17")->isVisible());
    const QString csv = writeCsv("Cirque;Nantes\n");
    onNextModal([&](QWidget* importWindow) {
        scripted.expectOpenFile(csv);
        openFileButton();
        chooseHeading(0, "Raison Sociale");
        chooseHeading(1, "Commune");
        // The file is read and the headings chosen, but the import stops with this message and
        // writes nothing.
        scripted.expectInformation("Ouvrez un Fichier avant toute nouvelle opération.");
        click("bttnCSVImporter");
        importWindow->close();
    });
    click("W7TaskItem4");
}

} // namespace
