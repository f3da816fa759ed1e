/*
 * Drives the proposals page of the program through its windows over a demonstration work file,
 * then checks what was written to the file and what the page lists. ProposalsStory adds two
 * helpers: chooseByKeys moves a combo box to an entry with the arrow keys, and listedRow finds a
 * proposal's row in the grid of existing proposals by its title. Each test makes the file, starts
 * the program, shows the page and its tab, and registers a handler with onNextModal before the
 * click that opens the modal window, so the handler's steps run inside that window.
 */
#include "platform/french_format.h"
#include "platform/grid.h"
#include "platform/grid_cell_html.h"
#include "support/user_story.h"
#include "support/work_file_reader.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

// The demonstration file's catalogue of services; today is 12/12/2026.
namespace {

class ProposalsStory : public UserStory {
protected:
    // A list inside a popup, chosen with the arrow keys: a drop-down would take the activation and close
    // the popup. The popup is named when another window's list carries the same name.
    static void chooseByKeys(const QString& comboName, const QString& text, const QString& popupName = {}) {
        // With a popup name the combo is looked up under that popup only, so a same-named combo
        // elsewhere cannot be picked.
        auto* combo = popupName.isEmpty() ? find<QComboBox>(comboName)
                                          : find<QWidget>(popupName)->findChild<QComboBox*>(comboName);
        // An ASSERT failure returns from this helper only; the calling test goes on.
        ASSERT_TRUE(combo && combo->isVisible()) << comboName.toStdString();
        // findText gives -1 for an entry that is not there, which the next assertion reports with
        // the missing text.
        const int index = combo->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        combo->setFocus(Qt::TabFocusReason);
        // One key press per step towards the target: from entry 0 to entry 2 it sends Down twice,
        // from 2 to 0 Up twice.
        while (combo->currentIndex() != index)
            QTest::keyClick(combo, combo->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
        settle();
    }

    // Row 0 is skipped. Cells may hold markup, so their plain text is compared. The first matching
    // row wins, and -1 means no row carries the title.
    static int listedRow(const QString& title) {
        const Grid& grid = *find<Grid>("grilleProposExistantesNew");
        for (int row = 1; row < grid.rowCount(); ++row)
            if (parseCellHtml(grid.cell(3, row)).plainText == title) return row;
        return -1;
    }
};

TEST_F(ProposalsStory, AServiceMadeInTheCatalogueIsQuotedWithADiscountAndListed) {
    const QString path = makeDemonstrationFile();
    startProgram();
    showPage("tbPropositions");
    chooseTab("pageManagerTabs", "Propositions");

    // The catalogue: a new group and a service of it counted per person.
    onNextModal([&](QWidget* services) {
        // This handler runs in the services window opened by the click on bttnProposPrestations
        // below.
        click("bttnPrestationAdd");
        typeInto("editProposPrestation", "Ateliers");
        click("AdvMetroButton5");
        EXPECT_EQ(
            find<QWidget>("Form12")->findChild<QComboBox*>("cbProposPrestationsPourTypes")->currentText(),
            "Ateliers");
        click("bttnTypeNew");
        // The popup is named because Form12 holds a combo of the same name.
        chooseByKeys("cbProposPrestationsPourTypes", "Ateliers", "PrestationPopup");
        typeInto("editProposPrestationType", "Masques <enfants>");
        // Typed with a decimal comma; the file is expected to hold 12.5.
        typeInto("meProposPrestationMontant", "12,5");
        // The box spans the popup: the space bar ticks it.
        pressKey("cbProposPrestationsParPersonne", Qt::Key_Space);
        click("AdvMetroButton6");
        EXPECT_EQ(find<QComboBox>("cbProposPrestationsTypes")->currentText(), "Masques <enfants>");
        // Closing the window ends the modal loop, so the click that opened it returns.
        services->close();
    });
    click("bttnProposPrestations");
    EXPECT_EQ(
        readValue(path, "SELECT pt_montant FROM prestationstypes WHERE pt_libelle = 'Masques <enfants>'"),
        QVariant(12.5));

    // "Nouvelle" opens the editor: two lines, a new discount of 7 %, then the save.
    onNextModal([&](QWidget*) {
        // The double quotes in the title are matched later inside a single-quoted SQL literal.
        typeInto("editProposLibelle", "Carnaval \"Lyon\"");
        click("bttnAddPrestation");
        chooseByKeys("cbProposPrestations", "Ateliers");
        typeInto("editNombrePersonnes", "20");
        click("AdvMetroButton15");
        click("bttnAddPrestation");
        // The second line takes a group and type already in the demonstration catalogue.
        chooseByKeys("cbProposPrestations", "Déplacement");
        chooseByKeys("cbProposPrestationsTypes", "National", "AjoutDePrestationPopup");
        click("AdvMetroButton15");
        EXPECT_EQ(find<Grid>("grillePropos")->rowCount(), 4);
        // 20 persons × 12,5 gives 250 for the workshop line, so the National line accounts for the
        // other 200.
        EXPECT_EQ(find<QLineEdit>("meProposTotal")->text(), "450,00");

        click("AdvMetroButton2");
        typeInto("meProposRemiseMontant", "7");
        click("AdvMetroButton7");
        pressKey("cbProposRemise", Qt::Key_Space);
        EXPECT_EQ(find<QComboBox>("cbProposRemises")->currentText(), "7,00 %");
        // 450 less 7 % is 450 × 0.93 = 418,50.
        EXPECT_EQ(find<QLineEdit>("meProposTotalRemise")->text(), "418,50");
        click("bttnAdd");
    });
    EXPECT_EQ(find<QWidget>("bttnAddEverything")->property("text").toString(), "Nouvelle");
    click("bttnAddEverything");

    // Ordered by line id, so the lines come back in the order they were added.
    const QList<QVariantList> lines = readRows(
        path, "SELECT pt_libelle, p_nbre_personnes, r_montant FROM propositions JOIN prestationstypes ON "
              "p_prestationtype_id = pt_id JOIN remises ON p_remise_id = r_id JOIN propositionslibelles ON "
              "p_libelle_id = pl_id WHERE pl_libelle = 'Carnaval \"Lyon\"' ORDER BY propositions.p_id");
    // Integers come back as qlonglong, hence 20LL. The second line was given no count of persons
    // but is expected with 20 too.
    EXPECT_EQ(lines, (QList<QVariantList>{{"Masques <enfants>", 20LL, 7.0}, {"National", 20LL, 7.0}}));
    const int row = listedRow("Carnaval \"Lyon\"");
    ASSERT_GT(row, 0);
    // Column 6 of the listed proposal shows the discounted total.
    EXPECT_EQ(find<Grid>("grilleProposExistantesNew")->cell(6, row), formatMoney(418.5));
}

TEST_F(ProposalsStory, AListedProposalChangesStatusIsReplacedWhenSavedAgainAndDeleted) {
    const QString path = makeDemonstrationFile();
    startProgram();
    showPage("tbPropositions");
    chooseTab("pageManagerTabs", "Propositions");
    onNextModal([&](QWidget*) {
        typeInto("editProposLibelle", "Bal d'été");
        click("bttnAddPrestation");
        click("AdvMetroButton15");
        click("bttnAdd");
    });
    click("bttnAddEverything");
    // The apostrophe is doubled inside the SQL literal.
    const qlonglong first =
        readValue(path, "SELECT pl_id FROM propositionslibelles WHERE pl_libelle = 'Bal d''été'")
            .toLongLong();
    ASSERT_GT(first, 0);

    // "Envoyée" is stored as 2.
    clickCell("grilleProposExistantesNew", 3, listedRow("Bal d'été"));
    // Choosing the status is expected to write it at once, with no save step.
    chooseItem("cbProposStatuts", "Envoyée");
    EXPECT_EQ(
        readValue(path, "SELECT pl_statut FROM propositionslibelles WHERE pl_id = " + QString::number(first)),
        QVariant(2LL));

    // A double click opens it; saved again under its title it is written anew, drafted.
    onNextModal([&](QWidget*) {
        EXPECT_EQ(find<QLineEdit>("editProposLibelle")->text(), "Bal d'été");
        // One line gives three rows, as two lines gave four in the first test.
        EXPECT_EQ(find<Grid>("grillePropos")->rowCount(), 3);
        click("bttnAdd");
    });
    QTableView* view = find<Grid>("grilleProposExistantesNew")->view();
    // The model row is one less than the grid row that listedRow returns.
    const QPoint place = view->visualRect(view->model()->index(listedRow("Bal d'été") - 1, 3)).center();
    // A click, then a double click on the title cell's centre; the handler above runs when the
    // editor opens.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, place);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, place);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, place);
    settle();
    const QList<QVariantList> saved =
        readRows(path, "SELECT pl_id, pl_statut FROM propositionslibelles WHERE pl_libelle = 'Bal d''été'");
    // Saving under the same title is expected to replace the proposal: still one record, with a
    // new id and status 0.
    ASSERT_EQ(saved.size(), 1);
    EXPECT_NE(saved[0][0].toLongLong(), first);
    EXPECT_EQ(saved[0][1], QVariant(0LL));

    // The Delete key deletes it with its lines.
    clickCell("grilleProposExistantesNew", 3, listedRow("Bal d'été"));
    // The Delete key goes to the view once the row is selected.
    QTest::keyClick(view, Qt::Key_Delete);
    settle();
    // Counts every line in the table, not only this proposal's.
    EXPECT_EQ(readValue(path, "SELECT COUNT(*) FROM propositions"), QVariant(0LL));
    EXPECT_EQ(listedRow("Bal d'été"), -1);
}

} // namespace
