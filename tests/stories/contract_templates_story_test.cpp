/*
 * Checks the contract templates window opened from the contracts page. A template created there is
 * stored in the work file with its numbers and joins the new-contract menu, opening the window
 * leaves the contracts grid as it was, and a template tied to one of two same-named employers
 * keeps that employer when edited. SetUp builds the demonstration file, keeps its path for SQL
 * reads and starts the program. Each test registers a modal callback before triggering "Gérer les
 * modèles...", and the callback closes the window itself.
 */
#include "platform/grid.h"
#include "platform/grid_cell_html.h"
#include "platform/sqlite.h"
#include "support/user_story.h"
#include "support/work_file_reader.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>

// The demonstration file; today is 12/12/2026.
namespace {

class ContractTemplatesStory : public UserStory {
protected:
    void SetUp() override {
        UserStory::SetUp();
        path = makeDemonstrationFile();
        startProgram();
    }

    // Captions of the new-templates menu, separators left out, read anew on each call so the menu
    // can be compared before and after the window.
    static QStringList menuItems() {
        QStringList texts;
        for (const QAction* item : find<QMenu>("popupContratsNouveauxModeles")->actions())
            if (!item->isSeparator()) texts << item->text();
        return texts;
    }

    // Work file path kept for the SQL reads that check what the window saved.
    QString path;
};

TEST_F(ContractTemplatesStory, ATemplateMadeInItsWindowJoinsTheContractsPageMenu) {
    showPage("tbContrats");
    // Quotes, accents and angle brackets check that the name survives both SQL storage and the
    // HTML grid cell, where it is compared as plain text through parseCellHtml.
    const QString name = "Concert \"Été\" <soir>";
    ASSERT_FALSE(menuItems().contains(name));
    bool done = false;
    onNextModal([&](QWidget* window) {
        click("bttnContratsModelesNouveau");
        typeInto("editContratsModelesLibelle", name);
        chooseItem("cbContratsModelesEmploi", "Artiste");
        typeInto("editContratsModelesJours", "2");
        typeInto("editContratsModelesHeures", "16");
        // The decimal comma is typed as a user would; the row must hold 450.5.
        typeInto("editContratsModelesBrut", "450,5");
        click("bttnContratsModelesValider");
        // Checked while the window is still open, straight after validation.
        EXPECT_EQ(readRows(path, "SELECT cm_nbre_jours, cm_nbre_heures, cm_salaire_brut FROM contratsmodeles "
                                 "WHERE cm_libelle = 'Concert \"Été\" <soir>'"),
                  (QList<QVariantList>{{2, 16, 450.5}}));
        const Grid& list = *find<Grid>("grilleContratsModeles");
        bool listed = false;
        // Row 0 is the header, so the search starts at 1; column 4 holds the name as HTML.
        for (int row = 1; row < list.rowCount(); ++row)
            listed = listed || parseCellHtml(list.cell(4, row)).plainText == name;
        EXPECT_TRUE(listed);
        done = true;
        window->close();
    });
    click("bttnContratsModeles");
    triggerMenuItem(find<QMenu>("popupContratsNouveauxModeles"), "Gérer les modèles...");
    // Fails if the callback never ran, which would otherwise let the menu check below pass or fail
    // for the wrong reason.
    ASSERT_TRUE(done);
    EXPECT_TRUE(menuItems().contains(name));
}

// Managing the templates leaves the contracts list and its statistics as they were, while the window
// is open and after it closes.
TEST_F(ContractTemplatesStory, ManagingTheTemplatesKeepsTheContractsListed) {
    showPage("tbContrats");
    const Grid& contracts = *find<Grid>("grilleContrats");
    const int rows = contracts.rowCount();
    ASSERT_GT(rows, 2) << "the demonstration file lists contracts";
    // The first data row's employer cell is noted, so a reload or reorder of the grid while the
    // window is open would show up.
    const QString firstEmployer = contracts.cell(6, 1);
    bool seen = false;
    onNextModal([&](QWidget* window) {
        EXPECT_GT(find<Grid>("grilleContratsModeles")->rowCount(), 1);
        EXPECT_EQ(contracts.rowCount(), rows);
        EXPECT_EQ(contracts.cell(6, 1), firstEmployer);
        seen = true;
        window->close();
    });
    click("bttnContratsModeles");
    triggerMenuItem(find<QMenu>("popupContratsNouveauxModeles"), "Gérer les modèles...");
    ASSERT_TRUE(seen);
    EXPECT_EQ(contracts.rowCount(), rows);
    EXPECT_EQ(contracts.cell(6, 1), firstEmployer);
}

// Two employers share a trade name: a template kept for the second one stays his when it is edited.
TEST_F(ContractTemplatesStory, ATemplateKeepsItsEmployerWhenAnotherHasTheSameName) {
    {
        // The block closes this direct connection once the rows are in, before the window reads
        // them. Both employers share a trade name, and the template points to 961.
        SqliteConnection file;
        ASSERT_TRUE(file.open(path));
        ASSERT_EQ(
            file.exec("INSERT INTO employeurs (e_id, e_raison_sociale, e_commune) VALUES "
                      "(960, 'Salle d''Or', 'Lyon'), (961, 'Salle d''Or', 'Nantes');"
                      "INSERT INTO contratsmodeles (cm_libelle, cm_emploi_id, cm_type_id, cm_employeur) "
                      "VALUES ('Gala nantais', 1, 1, 961);"),
            SQLITE_OK);
    }
    showPage("tbContrats");
    bool done = false;
    onNextModal([&](QWidget* window) {
        const Grid& list = *find<Grid>("grilleContratsModeles");
        int row = -1;
        for (int r = 1; r < list.rowCount(); ++r)
            if (parseCellHtml(list.cell(4, r)).plainText == "Gala nantais") row = r;
        ASSERT_GT(row, 0);
        clickCell("grilleContratsModeles", 4, row);
        click("bttnEdit");
        // The combo's data carries the employer id, which tells 961 from 960 where the shared text
        // cannot.
        EXPECT_EQ(find<QComboBox>("cbContratsModelesEmployeur")->currentData().toInt(), 961);
        typeInto("editContratsModelesJours", "3");
        click("bttnContratsModelesValider");
        done = true;
        window->close();
    });
    click("bttnContratsModeles");
    triggerMenuItem(find<QMenu>("popupContratsNouveauxModeles"), "Gérer les modèles...");
    ASSERT_TRUE(done);
    // The employer is still 961 after the edit, and the days changed to 3; the integers come back
    // from SQLite as 64-bit values.
    EXPECT_EQ(readRows(path, "SELECT cm_employeur, cm_nbre_jours FROM contratsmodeles WHERE cm_libelle = "
                             "'Gala nantais'"),
              (QList<QVariantList>{{961LL, 3LL}}));
}

} // namespace
