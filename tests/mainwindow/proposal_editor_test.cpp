/*
 * Drives the proposal editor, its line popup and the services and discounts windows through their
 * handlers, without showing them, and checks the editor's fields and totals and the rows written
 * to the work file. SetUp seeds a customer, shows the proposals tab and opens a new proposal for
 * that customer. Helpers add lines through the popup, set service prices by SQL and reopen a saved
 * proposal by its title. Saving goes through bttnAddClick. Reloading goes through FormShow with
 * nouvelleProposition 0 after the list row is selected, and the tests compare widgets with rows
 * read back from the file.
 */
#include "dialogs/discounts_window.h"
#include "dialogs/proposal_editor.h"
#include "dialogs/record_popups.h"
#include "dialogs/services_window.h"
#include "mainwindow/main_window.h"
#include "pages/proposal_grids.h"
#include "platform/grid.h"
#include "platform/grid_cell_html.h"
#include "platform/money_edit.h"
#include "platform/settings_file.h"
#include "platform/sqlite.h"
#include "store/proposal_records.h"
#include "store/queries.h"
#include "support/app_fixture.h"
#include "support/work_file_reader.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimeEdit>

// A new work file (services "Spectacle de Magie" 1500, "Local" 50 in "Déplacement", …); today is
// 12/12/2026. The editor is prepared as its show prepares it, without being shown.
namespace {

class ProposalEditorTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        path = createWorkFile();
        exec("INSERT INTO employeurs (e_id, e_raison_sociale, e_commune, e_qualite_id) VALUES "
             "(50, 'Salle Lune', 'Lyon', 1);");
        Form1->pageManagerTabs->setCurrentWidget(Form1->tabPropositions);
        Form1->tabPropositionsShow();
        newProposal();
    }


    // nouvelleProposition must be set before FormShow: 1 prepares an empty proposal, and 0 loads
    // the one selected in the list.
    static void newProposal() {
        Form14->nouvelleProposition = 1;
        Form14->FormShow();
        Form14->cbProposEmployeurs->setCurrentText("Salle Lune");
    }

    // A line through the line popup: group, service, persons.
    static void addLine(const QString& group, const QString& service, const QString& persons = {}) {
        // Each change handler is called by hand after its combo text is set, because the service
        // list depends on the chosen group and the persons field on the chosen service; the final
        // click adds the line to the editor's grid.
        Form24->AjoutDePrestationPopupShow();
        Form24->cbProposPrestations->setCurrentText(group);
        Form24->cbProposPrestationsChange();
        Form24->cbProposPrestationsTypes->setCurrentText(service);
        Form24->cbProposPrestationsTypesChange();
        if (!persons.isEmpty()) {
            Form24->editNombrePersonnes->setText(persons);
            Form24->editNombrePersonnesChange();
        }
        Form24->AdvMetroButton15Click();
    }

    // Prices are set directly in prestationstypes; perPerson 1 makes the service multiply by its
    // persons.
    static void setPrice(const QString& service, double price, int perPerson = 0) {
        exec(QStringLiteral(
                 "UPDATE prestationstypes SET pt_montant = %1, pt_par_personne = %2 WHERE pt_libelle = '%3';")
                 .arg(price)
                 .arg(perPerson)
                 .arg(service));
    }

    // Refreshes the list and selects the row whose column 3 plain text matches the title, then
    // loads it; with no match the current row stays as it was.
    static void openInEditor(const QString& title) {
        Form1->tabPropositionsShow();
        const Grid& grid = *Form1->grilleProposExistantesNew;
        for (int row = 1; row < grid.rowCount(); ++row)
            if (parseCellHtml(grid.cell(3, row)).plainText == title)
                Form1->grilleProposExistantesNew->setCurrentRow(row);
        Form14->nouvelleProposition = 0;
        Form14->FormShow();
    }

    QList<QVariantList> rows(const QString& sql) const { return readRows(path, sql); }

    QString path;
};

// A new proposal shows today's date, 20:00 for four hours with both boxes ticked, no discount
// ticked, zero totals, a two-row grid with no line, and the first discount and delay of their
// lists.
TEST_F(ProposalEditorTest, ANewProposalStartsEmptyAtTodayWithItsUsualTimes) {
    EXPECT_EQ(Form14->dtpProposDateRedaction->date(), QDate(2026, 12, 12));
    EXPECT_EQ(Form14->dtpProposHeure->time(), QTime(20, 0, 0));
    EXPECT_EQ(Form14->dtpProposDuree->time(), QTime(4, 0, 0));
    EXPECT_TRUE(Form14->cbProposHeure->isChecked());
    EXPECT_TRUE(Form14->cbProposDuree->isChecked());
    EXPECT_FALSE(Form14->cbProposRemise->isChecked());
    EXPECT_EQ(TForm14::montantDe(Form14->meProposTotal), 0);
    EXPECT_EQ(TForm14::montantDe(Form14->meProposTotalRemise), 0);
    EXPECT_EQ(Form14->grillePropos->rowCount(), 2);
    EXPECT_EQ(Form14->cbProposRemises->currentText(), "5,00 %");
    EXPECT_EQ(Form14->cbProposDelais->currentText(), "7 jours");
}

// 100 + 200 + 50 charges = 350 while the charge combo is at index 1, and a ticked 10 % gives 315;
// the label shows that discount's note. Index 0 leaves the charges out: 300.
TEST_F(ProposalEditorTest, LinesChargesAndDiscountMakeTheTotals) {
    setPrice("Bal", 100);
    setPrice("DJ", 200);
    addLine("Concert", "Bal");
    addLine("Concert", "DJ");
    Form14->meProposCharges->setText("50");
    Form14->cbProposCharges->setCurrentIndex(1);
    Form14->cbProposChargesChange();
    EXPECT_EQ(TForm14::montantDe(Form14->meProposTotal), 350);
    Form14->cbProposRemise->setChecked(true);
    Form14->cbProposRemises->setCurrentText("10,00 %");
    Form14->cbProposRemisesChange();
    EXPECT_EQ(TForm14::montantDe(Form14->meProposTotalRemise), 315);
    EXPECT_EQ(Form14->lblProposRemise->text(), "Pour 5 contrats");

    Form14->cbProposCharges->setCurrentIndex(0);
    Form14->cbProposChargesChange();
    EXPECT_EQ(TForm14::montantDe(Form14->meProposTotal), 300);

    // Removing a line takes its plain amount off, whatever its shown text.
    Form14->grillePropos->setCell(4, 1, "cent euros");
    // Deleting row 1 (Bal, 100) after its column 4 text was changed still takes 100 off: 300 →
    // 200, and 180 after 10 %. The grid drops from four rows to three.
    Form14->grillePropos->setCurrentRow(1);
    Form14->bttnDelPrestationClick();
    EXPECT_EQ(TForm14::montantDe(Form14->meProposTotal), 200);
    EXPECT_EQ(TForm14::montantDe(Form14->meProposTotalRemise), 180);
    EXPECT_EQ(Form14->grillePropos->rowCount(), 3);
}

TEST_F(ProposalEditorTest, APerPersonServiceCountsItsPersons) {
    // Local at 50 per person with 3 persons gives 150,00 in column 5 and 3 in column 6, with the
    // count added to the description. Only this travel line adds to the travel costs, 150.
    setPrice("Local", 50, 1);
    addLine("Déplacement", "Local", "3");
    EXPECT_TRUE(Form24->editNombrePersonnes->isVisibleTo(Form24->AjoutDePrestationPopup));
    addLine("Concert", "Bal");
    const Grid& grid = *Form14->grillePropos;
    EXPECT_EQ(grid.cell(5, 1), "150,00");
    EXPECT_EQ(grid.cell(6, 1), "3");
    EXPECT_EQ(parseCellHtml(grid.cell(3, 1)).plainText, "Rayon de 35 km (3 personnes)");
    EXPECT_EQ(grid.cell(5, 2), "4500,00");
    EXPECT_EQ(fraisDeplacementsProposition(), 150);
    EXPECT_EQ(grid.cell(0, 1), "12/12/2026");
}

TEST_F(ProposalEditorTest, ThePersonsFieldTakesDigitsAndBackspaceOnly) {
    // The handler returns true when it handles the key itself. A letter is refused and a digit is
    // left to the field. Backspace is applied by the handler, trimming 12 to 1, but never below
    // one digit.
    Form24->editNombrePersonnes->setText("12");
    EXPECT_TRUE(Form24->editNombrePersonnesKeyPress(Qt::Key_A, "a"));
    EXPECT_FALSE(Form24->editNombrePersonnesKeyPress(Qt::Key_3, "3"));
    EXPECT_TRUE(Form24->editNombrePersonnesKeyPress(Qt::Key_Backspace, "\b"));
    EXPECT_EQ(Form24->editNombrePersonnes->text(), "1");
    Form24->editNombrePersonnesKeyPress(Qt::Key_Backspace, "\b");
    EXPECT_EQ(Form24->editNombrePersonnes->text(), "1") << "an empty count counts one";
}

TEST_F(ProposalEditorTest, SavingWritesTheHeaderAndItsLinesAndReloadsThem) {
    // Saving with no title and no line is refused with an information message.
    scripted.expectInformation("Un libellé ainsi qu'au moins un élément");
    Form14->bttnAddClick();
    addLine("Animation", "Spectacle de Magie");
    addLine("Déplacement", "Local");
    Form14->editProposLibelle->setText("Gala d'hiver");
    Form14->editProposCommune->setText("Vienne");
    Form14->meProposCharges->setText("80");
    // Unticking the duration stores pl_duree_flag 0 but keeps the 04:00:00 time; the charges are
    // stored with flag 1, the combo left as the editor opened it.
    Form14->cbProposDuree->setChecked(false);
    Form14->bttnAddClick();

    const QList<QVariantList> header = rows("SELECT pl_id, pl_employeur_id, pl_date, pl_commune, pl_heure, "
                                            "pl_duree, pl_charges_montant, pl_charges_flag, pl_duree_flag, "
                                            "pl_statut FROM propositionslibelles");
    ASSERT_EQ(header.size(), 1);
    EXPECT_EQ(header[0][1].toInt(), 50);
    EXPECT_EQ(header[0][2].toString(), dateVersSql(QDate(2026, 12, 12)));
    EXPECT_EQ(header[0][3].toString(), "Vienne");
    EXPECT_EQ(header[0][4].toString(), "20:00:00");
    EXPECT_EQ(header[0][5].toString(), "04:00:00");
    EXPECT_EQ(header[0][6].toDouble(), 80);
    EXPECT_EQ(header[0][7].toInt(), 1);
    EXPECT_EQ(header[0][8].toInt(), 0);
    // Each line stores discount 1, delay 1 and today's date; Local is service 9.
    const QList<QVariantList> lines =
        rows("SELECT p_remise_id, p_prestationtype_id, p_delai_id, p_date FROM propositions ORDER BY p_id");
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], (QVariantList{1LL, 1LL, 1LL, dateVersSql(QDate(2026, 12, 12))}));
    EXPECT_EQ(lines[1][0].toInt(), 1) << "an unticked discount is stored as 1 on every line";
    EXPECT_EQ(lines[1][1].toInt(), 9);

    // Reloading by title restores the id, four grid rows for two lines, the town and the flags;
    // the total is 1500 + 50 = 1550, without the 80 charges.
    openInEditor("Gala d'hiver");
    EXPECT_EQ(Form14->propositionChargeeId, header[0][0].toInt());
    EXPECT_EQ(Form14->grillePropos->rowCount(), 4);
    EXPECT_EQ(Form14->editProposCommune->text(), "Vienne");
    EXPECT_FALSE(Form14->cbProposDuree->isChecked());
    EXPECT_FALSE(Form14->cbProposRemise->isChecked());
    EXPECT_EQ(TForm14::montantDe(Form14->meProposTotal), 1550);
}

// Saving a reopened proposal replaces its header and lines under a new id and resets the status
// from 1 to 0. The one line takes the newly chosen discount.
TEST_F(ProposalEditorTest, SavingUnderTheSameTitleReplacesUnderANewIdWithStatusZero) {
    addLine("Animation", "Spectacle de Magie");
    Form14->editProposLibelle->setText("Gala");
    Form14->bttnAddClick();
    exec("UPDATE propositionslibelles SET pl_statut = 1;");
    const int first = readValue(path, "SELECT pl_id FROM propositionslibelles").toInt();

    openInEditor("Gala");
    Form14->cbProposRemise->setChecked(true);
    Form14->cbProposRemises->setCurrentText("50,00 €");
    Form14->bttnAddClick();
    const QList<QVariantList> saved = rows("SELECT pl_id, pl_statut FROM propositionslibelles");
    ASSERT_EQ(saved.size(), 1);
    EXPECT_NE(saved[0][0].toInt(), first);
    EXPECT_EQ(saved[0][1].toInt(), 0);
    EXPECT_EQ(rows("SELECT p_remise_id FROM propositions WHERE p_libelle_id = " + saved[0][0].toString()),
              (QList<QVariantList>{{6LL}}));
    EXPECT_EQ(readValue(path, "SELECT COUNT(*) FROM propositions").toInt(), 1);
}

// A second new proposal may not take an existing title, and a proposal referenced by an evenements
// row may not be saved. In both cases the file keeps the first proposal and its single line.
TEST_F(ProposalEditorTest, AnotherProposalsTitleOrALinkedEventStopsTheSave) {
    addLine("Animation", "Spectacle de Magie");
    Form14->editProposLibelle->setText("Gala");
    Form14->bttnAddClick();

    newProposal();
    addLine("Animation", "Spectacle de Ballons");
    Form14->editProposLibelle->setText("Gala");
    scripted.expectInformation("Une autre proposition porte déjà le titre");
    Form14->bttnAddClick();

    const int id = readValue(path, "SELECT pl_id FROM propositionslibelles").toInt();
    exec(QStringLiteral("INSERT INTO evenements (e_nom, e_proposition_id) VALUES ('Soirée', %1);").arg(id));
    openInEditor("Gala");
    scripted.expectInformation("liée à un événement");
    Form14->bttnAddClick();
    EXPECT_EQ(rows("SELECT pl_id FROM propositionslibelles"), (QList<QVariantList>{{qlonglong(id)}}));
    EXPECT_EQ(rows("SELECT p_prestationtype_id FROM propositions"), (QList<QVariantList>{{1LL}}));
}

TEST_F(ProposalEditorTest, AFailedSaveLeavesTheOldProposalWhole) {
    addLine("Animation", "Spectacle de Magie");
    addLine("Animation", "Spectacle de Ballons");
    Form14->editProposLibelle->setText("Gala");
    Form14->bttnAddClick();
    // The trigger aborts any insert of service 9, so a save that adds the Local line fails
    // partway. The error and the unchanged header and two lines show that the old proposal is
    // kept.
    exec("CREATE TRIGGER refuse BEFORE INSERT ON propositions WHEN NEW.p_prestationtype_id = 9 "
         "BEGIN SELECT RAISE(ABORT, 'disque plein'); END;");

    openInEditor("Gala");
    addLine("Déplacement", "Local");
    scripted.expectError("celle qui existait reste telle quelle");
    Form14->bttnAddClick();
    EXPECT_EQ(readValue(path, "SELECT COUNT(*) FROM propositionslibelles").toInt(), 1);
    EXPECT_EQ(rows("SELECT p_prestationtype_id FROM propositions ORDER BY p_id"),
              (QList<QVariantList>{{1LL}, {2LL}}));

    // A work file opened read-only refuses the save the same way.
    exec("DROP TRIGGER refuse;");
    // Reopening the file read-only makes the next save fail the same way, with the same lines
    // left.
    Form1->DB.close();
    ASSERT_TRUE(Form1->DB.open(path, SQLITE_OPEN_READONLY));
    scripted.expectError("celle qui existait reste telle quelle");
    Form14->bttnAddClick();
    EXPECT_EQ(rows("SELECT p_prestationtype_id FROM propositions ORDER BY p_id"),
              (QList<QVariantList>{{1LL}, {2LL}}));
}

// The services window opens on the first group and type with its amount and note. Deleting a group
// that still has types is refused with a message.
TEST_F(ProposalEditorTest, TheServicesWindowShowsDeletesAndAddsThroughItsPopups) {
    TForm12& w = *Form12;
    w.FormShow();
    EXPECT_EQ(w.cbProposPrestationsPourTypes->currentText(), "Animation");
    EXPECT_EQ(w.cbProposPrestationsTypes->currentText(), "Spectacle de Ballons");
    EXPECT_EQ(w.meProposTypeMontant->text(), "700,00");
    EXPECT_EQ(w.memoProposTypeNote->toPlainText(), "Découvrez de nouvelles formes");

    scripted.expectMessage(MessageIcon::None, "Supprimer d'abord les Types de la Prestation.");
    w.bttnPrestationDelClick();

    // A group added through the popup is selected in the window; adding the same name again is
    // refused.
    Form24->editProposPrestation->setText("Atelier");
    Form24->AdvMetroButton5Click();
    EXPECT_EQ(w.cbProposPrestationsPourTypes->currentText(), "Atelier");
    scripted.expectInformation("Cette prestation existe déjà...");
    Form24->editProposPrestation->setText("Atelier");
    Form24->AdvMetroButton5Click();

    // The popup's group list is cut down to Atelier so the new type goes under it. 12,5 comes back
    // as 12,50, and the per-person box follows.
    Form24->cbProposPrestationsPourTypes->clear();
    Form24->cbProposPrestationsPourTypes->addItems({"Atelier"});
    Form24->editProposPrestationType->setText("Masques");
    Form24->meProposPrestationMontant->setText("12,5");
    Form24->cbProposPrestationsParPersonne->setChecked(true);
    Form24->memoProposNote->setPlainText("Par enfant");
    Form24->AdvMetroButton6Click();
    EXPECT_EQ(w.cbProposPrestationsTypes->currentText(), "Masques");
    EXPECT_EQ(w.meProposTypeMontant->text(), "12,50");
    EXPECT_TRUE(w.cbProposTypeParPersonne->isChecked());

    // Deleting the type first lets the group be deleted, and the window falls back to Animation.
    w.bttnTypeDelClick();
    w.bttnPrestationDelClick();
    EXPECT_EQ(readValue(path, "SELECT COUNT(*) FROM prestations WHERE p_libelle = 'Atelier'").toInt(), 0);
    EXPECT_EQ(w.cbProposPrestationsPourTypes->currentText(), "Animation");
}

// Once a saved line uses service 2 and the 10 % discount, neither can be deleted, while the unused
// 15 % discount can.
TEST_F(ProposalEditorTest, AServiceOrDiscountThatProposalLinesUseCannotBeDeleted) {
    addLine("Animation", "Spectacle de Ballons");
    Form14->cbProposRemise->setChecked(true);
    Form14->cbProposRemises->setCurrentText("10,00 %");
    Form14->editProposLibelle->setText("Gala");
    Form14->bttnAddClick();

    Form12->FormShow();
    scripted.expectInformation("des propositions l'utilisent");
    Form12->bttnTypeDelClick();
    EXPECT_EQ(readValue(path, "SELECT COUNT(*) FROM prestationstypes WHERE pt_id = 2").toInt(), 1);

    TForm13& d = *Form13;
    d.FormShow();
    QStringList listed;
    for (int i = 0; i < d.cbProposRemises->count(); ++i)
        listed << d.cbProposRemises->itemText(i);
    EXPECT_EQ(listed, (QStringList{"5,00 %", "10,00 %", "15,00 %", "20,00 %", "50,00 €", "200,00 €"}))
        << "never \"Aucune remise\"";
    d.cbProposRemises->setCurrentText("10,00 %");
    scripted.expectInformation("des propositions l'utilisent");
    d.AdvMetroButton1Click();
    d.cbProposRemises->setCurrentText("15,00 %");
    d.AdvMetroButton1Click();
    EXPECT_EQ(readValue(path, "SELECT COUNT(*) FROM remises WHERE r_montant = 15").toInt(), 0);
    EXPECT_EQ(readValue(path, "SELECT COUNT(*) FROM remises WHERE r_montant = 10").toInt(), 1);
}

TEST_F(ProposalEditorTest, ANewDiscountIsChosenInTheWindowAndListedInTheEditor) {
    // A discount added from the popup, 12,5 with type index 0, is selected in the discounts window
    // with its note and also becomes the editor's current choice.
    Form13->FormShow();
    Form24->meProposRemiseMontant->setText("12,5");
    Form24->cbProposRemiseType->setCurrentIndex(0);
    Form24->memoProposRemiseNote->setPlainText("Fidélité");
    Form24->AdvMetroButton7Click();
    EXPECT_EQ(Form13->cbProposRemises->currentText(), "12,50 %");
    EXPECT_EQ(Form13->memoProposRemiseExistanteNote->toPlainText(), "Fidélité");
    EXPECT_EQ(Form14->cbProposRemises->currentText(), "12,50 %");
}

// A file may hold a discount typed with more decimals than the lists show (12.3449 shows "12,34 %").
TEST_F(ProposalEditorTest, ADiscountStoredWithMoreDecimalsIsKeptShownAndDeletable) {
    // Discounts 20 and 21 have more decimals than the lists show. Choosing 12,34 % selects id 20
    // and shows its note, and every saved line stores 20.
    exec("INSERT INTO remises (r_id, r_montant, r_type, r_note) VALUES (20, 12.3449, 0, 'Ancienne'), "
         "(21, 3.001, 0, 'Inutile');");
    newProposal();
    addLine("Animation", "Spectacle de Magie");
    Form14->cbProposRemise->setChecked(true);
    Form14->cbProposRemises->setCurrentText("12,34 %");
    Form14->cbProposRemisesChange();
    EXPECT_EQ(Form14->lblProposRemise->text(), "Ancienne");
    Form14->editProposLibelle->setText("Gala");
    Form14->bttnAddClick();
    EXPECT_EQ(rows("SELECT DISTINCT p_remise_id FROM propositions"), (QList<QVariantList>{{20LL}}));

    // Reopening ticks the discount and shows the same rounded text.
    openInEditor("Gala");
    EXPECT_TRUE(Form14->cbProposRemise->isChecked());
    EXPECT_EQ(Form14->cbProposRemises->currentText(), "12,34 %");

    TForm13& discounts = *Form13;
    discounts.FormShow();
    // 3,00 % picks discount 21 by its shown text, and deleting it removes that row.
    discounts.cbProposRemises->setCurrentText("3,00 %");
    discounts.cbProposRemisesChange();
    EXPECT_EQ(discounts.memoProposRemiseExistanteNote->toPlainText(), "Inutile");
    discounts.AdvMetroButton1Click();
    EXPECT_EQ(readValue(path, "SELECT COUNT(*) FROM remises WHERE r_id = 21").toInt(), 0);
}

} // namespace
