/*
 * Tests the saves made by Form24's record popups on a fresh work file: expense categories, periods
 * whose end date is proposed from the start, discounts and a tax payment. Each test types into the
 * popup's fields, calls its save handler directly, then checks the work file's tables through
 * count and readRows. Duplicates are refused with an information message. Some saves depend on
 * Form1's editing state, which the tests set to "ajout" beforehand.
 */
#include "dialogs/record_popups.h"
#include "mainwindow/main_window.h"
#include "platform/money_edit.h"
#include "support/app_fixture.h"
#include "support/work_file_reader.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

// A new work file; today is 12/12/2026.
namespace {

class RecordPopupSavesTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        path = createWorkFile();
    }

    qlonglong count(const QString& sql) const { return readValue(path, sql).toLongLong(); }

    QString path;
};

TEST_F(RecordPopupSavesTest, AnExpenseCategoryIsAddedOnceWhateverTheCaseOfAToZ) {
    Form1->pageFraisShow();
    Form24->FraisCategoriePopup->setTag(0);
    Form24->editFraisCategoriesGestionCategorie->setText("ACCESSOIRE");
    // The upper-case name is refused as a category that already exists.
    scripted.expectInformation("Cette catégorie existe déjà...");
    Form24->AdvMetroButton8Click();
    EXPECT_EQ(Form24->editFraisCategoriesGestionCategorie->text(), "ACCESSOIRE") << "kept in the popup";

    Form24->editFraisCategoriesGestionCategorie->setText("Péage \"A7\"");
    Form24->AdvMetroButton8Click();
    // A name holding double quotes is stored once and becomes the selected entry of the main
    // window's expense type list.
    EXPECT_EQ(count("SELECT COUNT(*) FROM fraistypes WHERE ft_type = 'Péage \"A7\"'"), 1);
    EXPECT_EQ(Form1->cbFraisType->currentText(), "Péage \"A7\"");

    // The successful save emptied the field, so saving again only asks for a name.
    scripted.expectInformation("Veuillez saisir un nom");
    Form24->AdvMetroButton8Click();
}

// The end follows the job. From 01/03/2016, job 1 gives 13/01/2017 and job 2 gives 29/12/2016;
// from 15/09/2016, job 1 gives 14/09/2017, one day short of a year.
TEST_F(RecordPopupSavesTest, ANewPeriodsEndFollowsItsStartAndTheJob) {
    const struct {
        int job;
        QDate start, end;
    } cases[] = {{1, {2016, 3, 1}, {2017, 1, 13}},
                 {2, {2016, 3, 1}, {2016, 12, 29}},
                 {1, {2016, 9, 15}, {2017, 9, 14}}};
    for (const auto& c : cases) {
        // The job is changed in the user row before each start date, so the change handler sees
        // the new job.
        ASSERT_EQ(Form1->DB.exec(QString("UPDATE utilisateur SET u_emploi_id = %1;").arg(c.job)), SQLITE_OK);
        Form24->dtpPeriodesGestionDebut->setDate(c.start);
        Form24->dtpPeriodesGestionDebutChange();
        EXPECT_EQ(Form24->dtpPeriodesGestionFin->date(), c.end)
            << c.job << " " << c.start.toString().toStdString();
    }
}

TEST_F(RecordPopupSavesTest, APeriodStoresWholeDayCountsAndIsAddedOnce) {
    const auto typePeriod = [](const QString& leave) {
        // Every save here runs in the adding state, which is set again before each attempt.
        Form1->etatEditionDonnees = "ajout";
        Form24->dtpPeriodesGestionDebut->setDate({2030, 1, 1});
        Form24->dtpPeriodesGestionFin->setDate({2030, 12, 31});
        Form24->dtpPeriodesGestionConges->setText(leave);
        Form24->dtpPeriodesFranchiseSalaires->setText("5");
        Form24->dtpPeriodesDelaiAttente->setText("7");
    };
    // 2,5 days of leave is refused before anything is written.
    typePeriod("2,5");
    scripted.expectInformation("n'est pas un nombre de jours entier");
    Form24->AdvMetroButton4Click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM periodes WHERE p_date_debut LIKE '2030%'"), 0);

    typePeriod("10");
    Form24->AdvMetroButton4Click();
    const QList<QVariantList> rows = readRows(
        path,
        "SELECT p_libelle, p_conges, p_franchise_salaires, p_attente FROM periodes WHERE p_date_debut = "
        "'2030-01-01 00:00:00.000'");
    ASSERT_EQ(rows.size(), 1);
    // The label is built from both dates in French format, and the three day counts are stored as
    // whole numbers.
    EXPECT_EQ(rows[0], (QVariantList{"Période du 01/01/2030 au 31/12/2030", 10, 5, 7}));

    // The same dates again are refused as an existing period.
    typePeriod("10");
    scripted.expectInformation("Cette période existe déjà.");
    Form24->AdvMetroButton4Click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM periodes WHERE p_date_debut LIKE '2030%'"), 1);
}

TEST_F(RecordPopupSavesTest, ADiscountIsAddedOncePerAmountAndKind) {
    const auto typeDiscount = [](const QString& amount, int kind) {
        Form24->meProposRemiseMontant->setText(amount);
        Form24->cbProposRemiseType->setCurrentIndex(kind);
        Form24->AdvMetroButton7Click();
    };
    // 12,5 % is stored, refused when typed again, and accepted as the other kind, leaving two rows
    // with amount 12.5.
    typeDiscount("12,5", 0);
    scripted.expectInformation("Cette remise existe déjà...");
    typeDiscount("12,5", 0);
    typeDiscount("12,5", 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM remises WHERE r_montant = 12.5"), 2);
    // Text that is not a number raises a warning.
    scripted.expectWarning("n'est pas un nombre");
    typeDiscount("dix", 1);
}

// The lists show discounts to the cent: what is stored is what they show, and one shown twice is refused.
TEST_F(RecordPopupSavesTest, ATypedDiscountIsStoredToTheCent) {
    // An older discount stored below the cent, which shows as 7,00.
    exec("INSERT INTO remises (r_montant, r_type, r_note) VALUES (7.001, 0, 'Ancienne');");
    const struct {
        const char* typed;
        int kind;
        const char* stored; // nullptr: refused as already there
    } cases[] = {
        {"12,345", 0, "12.35"},
        {"12,35", 0, nullptr},
        {"0,125", 1, "0.13"},
        {"7", 0, nullptr},
    };
    // 12,345 is rounded to 12.35, so 12,35 then counts as already there; 0,125 of the other kind
    // becomes 0.13, and 7 collides with the old 7.001 once both are taken to the cent.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const int before = count("SELECT COUNT(*) FROM remises");
        if (!c.stored) scripted.expectInformation("Cette remise existe déjà...");
        Form24->meProposRemiseMontant->setText(c.typed);
        Form24->cbProposRemiseType->setCurrentIndex(c.kind);
        Form24->AdvMetroButton7Click();
        if (!c.stored) {
            EXPECT_EQ(count("SELECT COUNT(*) FROM remises"), before);
            continue;
        }
        EXPECT_EQ(count(QString("SELECT COUNT(*) FROM remises WHERE r_montant = %1 AND r_type = %2")
                            .arg(c.stored)
                            .arg(c.kind)),
                  1);
    }
}

TEST_F(RecordPopupSavesTest, APaymentIsSavedInItsOpenersState) {
    Form1->etatEditionDonnees = "ajout";
    Form24->dtpFiscaliteHistoriqueDate->setDate({2026, 9, 15});
    Form24->meFiscaliteHistoriqueMontant->setText("123,45");
    Form24->cbFiscaliteHistoriqueCredit->setChecked(true);
    // In the adding state the payment is written with its date, amount and credit flag.
    Form24->AdvMetroButton17Click();
    EXPECT_EQ(readRows(path, "SELECT fh_date, fh_montant, fh_credit FROM fiscalitehistorique"),
              (QList<QVariantList>{{"2026-09-15 00:00:00.000", 123.45, 1}}));
    EXPECT_EQ(Form1->etatEditionDonnees, QString()) << "the panel is reset";

    // The reset above left no editing state, so this save must not touch its table.
    Form24->AdvMetroButton13Click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM assedichistorique"), 0) << "no state: nothing written";
}

} // namespace
