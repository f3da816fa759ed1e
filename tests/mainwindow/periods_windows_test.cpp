/*
 * Checks the window that adds a new period, the window that lists periods, and the dashboard's
 * period choice. The window that adds a period proposes an end date and validates its number
 * fields. The list orders periods by start date and refuses to delete the current or the last
 * period. Editing a period through popup Form24 rewrites its label. The fixture keeps the work
 * file path and the id of the current period, reads results back from the file, and reads the
 * list's cells as plain text.
 */
#include "dialogs/new_period_window.h"
#include "dialogs/periods_window.h"
#include "dialogs/record_popups.h"
#include "mainwindow/main_window.h"
#include "platform/anchored_popup.h"
#include "platform/grid.h"
#include "platform/grid_cell_html.h"
#include "platform/money_edit.h"
#include "support/app_fixture.h"
#include "support/work_file_reader.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

// A new work file whose one period starts on 01/09/2026 (the current one); today is 12/12/2026.
namespace {

class PeriodsWindowsTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        path = createWorkFile();
        // The id of the file's one period, which starts as the current one.
        current = readValue(path, "SELECT u_periode_en_cours FROM utilisateur").toInt();
    }

    // Inserts a period with the label "Période" and returns its id from the program's connection,
    // so it must run on the same connection as exec.
    int addPeriod(const char* start, const char* end, const char* notes = "") {
        exec(QString("INSERT INTO periodes (p_date_debut, p_date_fin, p_libelle, p_notes) VALUES "
                     "('%1 00:00:00.000', '%2 00:00:00.000', 'Période', '%3')")
                 .arg(start, end, notes));
        return int(Form1->DB.lastInsertRowId());
    }
    qlonglong count(const QString& sql) const { return readValue(path, sql).toLongLong(); }
    // The column of the list's data rows as shown.
    static QStringList shown(int column) {
        QStringList texts;
        for (int row = 1; row < Form10->listePeriodes->rowCount(); ++row)
            texts << parseCellHtml(Form10->listePeriodes->cell(column, row)).plainText;
        return texts;
    }
    // Matches the id as text in column 0; returns -1 when it is absent.
    static int rowOf(int id) {
        for (int row = 1; row < Form10->listePeriodes->rowCount(); ++row)
            if (Form10->listePeriodes->cell(0, row) == QString::number(id)) return row;
        return -1;
    }
    // Showing fills the list, and hiding it again keeps the tests free of an open window.
    static void showPeriods() {
        Form10->show();
        Form10->hide();
    }

    QString path;
    int current = 0;
};

TEST_F(PeriodsWindowsTest, TheAssistantProposesTheEndOfTheReferencePeriod) {
    Form5->show();
    // On show, the start date is today and the proposed end is one day short of twelve months
    // later.
    EXPECT_EQ(Form5->dtpPeriodesNouvelleDebut->date(), QDate(2026, 12, 12));
    EXPECT_EQ(Form5->dtpPeriodesNouvelleFin->date(), QDate(2027, 12, 11)) << "twelve months on show";
    EXPECT_EQ(Form5->editArchivageAttente->text(), "7");
    EXPECT_FALSE(Form5->editArchivageSRJ->isVisible());
    const struct {
        int job;
        QDate start, end;
    } cases[] = {{1, {2023, 5, 11}, {2024, 5, 10}},
                 {1, {2027, 3, 1}, {2028, 2, 29}},
                 {1, {2016, 3, 1}, {2017, 1, 13}},
                 {2, {2016, 3, 1}, {2016, 12, 29}}};
    for (const auto& c : cases) {
        // The job is changed in the file before each case, and the change handler is called
        // directly after the date is set.
        exec(QString("UPDATE utilisateur SET u_emploi_id = %1").arg(c.job));
        Form5->dtpPeriodesNouvelleDebut->setDate(c.start);
        Form5->dtpPeriodesNouvelleDebutChange();
        EXPECT_EQ(Form5->dtpPeriodesNouvelleFin->date(), c.end) << c.start.toString().toStdString();
    }
    Form5->hide();
}

TEST_F(PeriodsWindowsTest, TheAssistantAddsThePeriodAndUpdatesTheProfileOnlyWhenAsked) {
    const QVariantList profileBefore =
        readRows(path, "SELECT u_date_debut_dossier, u_srj_valide, u_taux_valide FROM utilisateur").value(0);
    Form5->show();
    Form5->dtpPeriodesNouvelleDebut->setDate({2027, 1, 4});
    Form5->dtpPeriodesNouvelleFin->setDate({2028, 1, 3});
    Form5->editPeriodesNouvelleNotes->setText("Reprise d'\"Hamlet\" <2>");
    Form5->editArchivageTaux->setText("58,20");
    Form5->editArchivageConges->setText("12");
    Form5->cbArchivesMAJ->setChecked(false);
    // With the profile update unchecked, only the period row is written.
    ASSERT_TRUE(Form5->bttnPeriodesNouvelleValiderClick());
    EXPECT_EQ(
        readRows(path,
                 "SELECT p_libelle, p_notes, p_conges, p_franchise_salaires, p_attente FROM periodes "
                 "WHERE p_date_debut = '2027-01-04 00:00:00.000' AND p_date_fin = '2028-01-03 00:00:00.000'"),
        (QList<QVariantList>{
            {"Période du 04/01/2027 au 03/01/2028", "Reprise d'\"Hamlet\" <2>", 12LL, 0LL, 7LL}}));
    EXPECT_EQ(
        readRows(path, "SELECT u_date_debut_dossier, u_srj_valide, u_taux_valide FROM utilisateur").value(0),
        profileBefore);
    EXPECT_FALSE(Form5->isVisible());
    EXPECT_EQ(Form1->cbArchivesLibelle->count(), 2);

    // The same start and end again: refused, the window stays open with its values.
    Form5->show();
    Form5->dtpPeriodesNouvelleDebut->setDate({2027, 1, 4});
    Form5->dtpPeriodesNouvelleFin->setDate({2028, 1, 3});
    // A period with the same start and end is refused with a message, and the window keeps its
    // values.
    scripted.expectInformation("Cette période existe déjà.");
    EXPECT_FALSE(Form5->bttnPeriodesNouvelleValiderClick());
    EXPECT_TRUE(Form5->isVisible());

    Form5->dtpPeriodesNouvelleDebut->setDate({2028, 1, 4});
    Form5->dtpPeriodesNouvelleFin->setDate({2029, 1, 3});
    Form5->editArchivageTaux->setText("61,5");
    Form5->cbArchivesMAJ->setChecked(true);
    // Enter in the notes field saves. With the update checked, the profile takes the new start
    // date, a zero SRJ and the rate 61.5 read from "61,5".
    QTest::keyClick(Form5->editPeriodesNouvelleNotes, Qt::Key_Return);
    EXPECT_FALSE(Form5->isVisible()) << "Enter saves";
    EXPECT_EQ(
        readRows(path, "SELECT u_date_debut_dossier, u_srj_valide, u_taux_valide FROM utilisateur").value(0),
        (QVariantList{"2028-01-04 00:00:00.000", 0.0, 61.5}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM periodes"), 3);
    // Adding a period never changes which period is current.
    EXPECT_EQ(count("SELECT u_periode_en_cours FROM utilisateur"), current) << "the current period stays";
}

TEST_F(PeriodsWindowsTest, TheAssistantWritesNothingWhenAFieldHoldsNoNumber) {
    // Each case puts one invalid text in one field: a fraction, a negative number, words, or two
    // commas. Each must be refused with a message naming the field, and no period may be written.
    // The last two fields are checked with the profile update on.
    const struct {
        MoneyEdit* field;
        const char* text;
        const char* message;
        bool updateProfile;
    } cases[] = {{Form5->editArchivageConges, "2,5", "Congés Spectacles acquis", false},
                 {Form5->editArchivageFranchiseSalaires, "-3", "Franchise salaires", false},
                 {Form5->editArchivageAttente, "sept", "Délai d'attente", false},
                 {Form5->editArchivageTaux, "58,2,0", "Alloc. journalière", true},
                 {Form5->editArchivageSRJ, "x", "Salaire de référence", true}};
    for (const auto& c : cases) {
        Form5->show();
        Form5->dtpPeriodesNouvelleDebut->setDate({2027, 2, 1});
        Form5->dtpPeriodesNouvelleFin->setDate({2028, 1, 31});
        Form5->cbArchivesMAJ->setChecked(c.updateProfile);
        c.field->setText(c.text);
        scripted.expectInformation(QString::fromUtf8(c.message));
        EXPECT_FALSE(Form5->bttnPeriodesNouvelleValiderClick()) << c.message;
        EXPECT_EQ(count("SELECT COUNT(*) FROM periodes"), 1) << c.message;
        // The field goes back to "0" so that only one field is invalid in the next case.
        c.field->setText("0");
        Form5->hide();
    }
}

TEST_F(PeriodsWindowsTest, TheListShowsThePeriodsOldestFirstAsTyped) {
    const int later = addPeriod("2027-09-01", "2028-08-31", "Tournée <b>été</b> & \"automne\"");
    const int earlier = addPeriod("2020-01-06", "2021-01-05", "Été");
    showPeriods();
    // Three periods plus the header. The ids come out in start-date order, not in insertion order.
    EXPECT_EQ(Form10->listePeriodes->rowCount(), 4);
    EXPECT_EQ(shown(0),
              (QStringList{QString::number(earlier), QString::number(current), QString::number(later)}));
    EXPECT_EQ(shown(1), (QStringList{"06/01/2020", "01/09/2026", "01/09/2027"}));
    // The current period's end date is read from the file, and its first ten characters are
    // reformatted as dd/MM/yyyy.
    const QString currentEnd =
        QDate::fromString(
            readValue(path, QString("SELECT p_date_fin FROM periodes WHERE p_id = %1").arg(current))
                .toString()
                .left(10),
            "yyyy-MM-dd")
            .toString("dd/MM/yyyy");
    EXPECT_EQ(shown(2), (QStringList{"05/01/2021", currentEnd, "31/08/2028"}));
    // The notes column shows the typed markup as text rather than rendering it.
    EXPECT_EQ(shown(4).value(2), "Tournée <b>été</b> & \"automne\"");
    // Columns 0 and 3 have zero width, so the id and column 3 are hidden from the user.
    EXPECT_EQ(Form10->listePeriodes->columnWidths().mid(0, 5), (QList<int>{0, 80, 80, 0, 260}));

    // A file without any period (as a damaged one may be) leaves the header row alone.
    exec("DELETE FROM periodes");
    showPeriods();
    EXPECT_EQ(Form10->listePeriodes->rowCount(), 1);
    EXPECT_EQ(Form10->listePeriodes->cell(1, 0), "Début");
}

TEST_F(PeriodsWindowsTest, NeitherTheCurrentNorTheLastPeriodIsDeleted) {
    showPeriods();
    // Row 1 is the current period, which is also the only one.
    Form10->listePeriodes->setCurrentRow(1);
    scripted.expectError("Cette période est en cours d'utilisation, vous ne pouvez pas la supprimer.");
    Form10->deleteButtonClick();

    // Alone in the file but not the current one of the profile: still kept.
    const int other = addPeriod("2025-01-01", "2025-12-31");
    // Makes another period current and then deletes it, so the remaining one is the last period
    // but not the current one.
    exec(QString("UPDATE utilisateur SET u_periode_en_cours = %1").arg(other));
    exec(QString("DELETE FROM periodes WHERE p_id = %1").arg(other));
    showPeriods();
    Form10->listePeriodes->setCurrentRow(1);
    scripted.expectInformation("Au moins une période doit être active.");
    Form10->deleteButtonClick();
    // The last period survives both refusals.
    EXPECT_EQ(count("SELECT COUNT(*) FROM periodes"), 1);
}

TEST_F(PeriodsWindowsTest, DeletingAPeriodListsEveryPeriodLeftAndKeepsTheCurrentOneShown) {
    const int first = addPeriod("2020-01-06", "2021-01-05");
    const int second = addPeriod("2022-03-01", "2023-02-28");
    Form1->pageTableauDeBordShow();
    const QString currentLabel = Form1->cbArchivesLibelle->currentText();
    showPeriods();
    // With several rows selectable, the delete acts on the current row and asks no question.
    Form10->listePeriodes->setMultiRowSelection(true);
    Form10->listePeriodes->setCurrentRow(rowOf(first));
    Form10->deleteButtonClick();
    EXPECT_EQ(count(QString("SELECT COUNT(*) FROM periodes WHERE p_id = %1").arg(first)), 0);
    // The remaining periods are listed in start-date order, and the dashboard choice keeps its
    // text with one entry less.
    EXPECT_EQ(shown(0), (QStringList{QString::number(second), QString::number(current)}));
    EXPECT_EQ(Form1->cbArchivesLibelle->count(), 2);
    EXPECT_EQ(Form1->cbArchivesLibelle->currentText(), currentLabel);
    EXPECT_TRUE(Form1->etatEditionDonnees.isEmpty());
}

TEST_F(PeriodsWindowsTest, ChoosingAPeriodOnTheDashboardMakesItCurrentUnlessTheFileHasNone) {
    const int other = addPeriod("2022-03-01", "2023-02-28");
    exec(QString("UPDATE periodes SET p_libelle = 'Autre' WHERE p_id = %1").arg(other));
    Form1->pageTableauDeBordShow();
    const struct {
        QString label;
        int currentAfter;
    } cases[] = {{"Autre", other}, {"Période d'un autre fichier", other}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label.toStdString());
        if (Form1->cbArchivesLibelle->findText(c.label) < 0) Form1->cbArchivesLibelle->addItem(c.label);
        Form1->cbArchivesLibelle->setCurrentText(c.label);
        Form1->cbArchivesLibelleClick();
        EXPECT_EQ(count("SELECT u_periode_en_cours FROM utilisateur"), c.currentAfter);
        EXPECT_EQ(Form1->cbArchivesLibelle->currentText(), "Autre");
    }
}

TEST_F(PeriodsWindowsTest, ModifyingOpensThePopupWithTheStoredValuesAndSavesInPlace) {
    exec(QString(
             "UPDATE periodes SET p_notes = 'Avant', p_conges = 4, p_franchise_salaires = 2, p_attente = 9 "
             "WHERE p_id = %1")
             .arg(current));
    Form1->pageTableauDeBordShow();
    showPeriods();
    Form10->listePeriodes->setCurrentRow(1);
    // Modifying the current period raises a warning before the popup opens.
    scripted.expectWarning("Vous allez modifier la période en cours d'utilisation...");
    Form10->bttnPeriodesGestionModifClick();
    EXPECT_EQ(Form1->etatEditionDonnees, "modif");
    EXPECT_EQ(Form24->dtpPeriodesGestionDebut->date(), QDate(2026, 9, 1));
    EXPECT_EQ(Form24->editPeriodesGestionNotes->text(), "Avant");
    // The number fields are read as text, so they show the stored integers without decimals.
    EXPECT_EQ(Form24->dtpPeriodesGestionConges->text(), "4");
    EXPECT_EQ(Form24->dtpPeriodesFranchiseSalaires->text(), "2");
    EXPECT_EQ(Form24->dtpPeriodesDelaiAttente->text(), "9");

    Form24->dtpPeriodesGestionFin->setDate({2027, 9, 30});
    Form24->editPeriodesGestionNotes->setText("Après <i>");
    // The save rewrites the end date, the label built from the two dates, and the notes. It
    // refreshes both the list and the dashboard choice, and it clears the edit state.
    Form24->AdvMetroButton4Click();
    EXPECT_EQ(
        readRows(path,
                 QString("SELECT p_date_fin, p_libelle, p_notes FROM periodes WHERE p_id = %1").arg(current)),
        (QList<QVariantList>{
            {"2027-09-30 00:00:00.000", "Période du 01/09/2026 au 30/09/2027", "Après <i>"}}));
    EXPECT_EQ(shown(2), QStringList{"30/09/2027"});
    EXPECT_EQ(shown(4), QStringList{"Après <i>"});
    EXPECT_EQ(Form1->cbArchivesLibelle->currentText(), "Période du 01/09/2026 au 30/09/2027");
    EXPECT_TRUE(Form1->etatEditionDonnees.isEmpty());
}

} // namespace
