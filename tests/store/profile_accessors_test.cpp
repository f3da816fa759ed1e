/*
 * Checks the accessors over the profile row in utilisateur, the remembered period dates and the
 * periods table, all on the store fixture's open work file. Readers give neutral values when the
 * row is missing or no file is open, and writers then return false. The birth date is the
 * exception: a stored but unreadable value throws ConversionError. Each test changes the data with
 * sql and reads it back through the accessors.
 */
#include "store/profile_accessors.h"

#include "platform/errors.h"
#include "store/queries.h"
#include "support/store_fixture.h"

#include <functional>

namespace {

using ProfileAccessorsTest = StoreFixture;

// The first group comes from the fixture's profile row. Note that the activity default here is 1,
// while without a file it reads as 3.
TEST_F(ProfileAccessorsTest, ReadsTheProfileRow) {
    EXPECT_EQ(profilEmploiId(), 1);
    EXPECT_EQ(profilEmploi(), "Artiste");
    EXPECT_EQ(profilDateNaissance(), QDate(1980, 6, 15));
    EXPECT_EQ(profilAbattement(), 2);
    EXPECT_DOUBLE_EQ(profilTauxValide(), 56.78);
    EXPECT_EQ(profilNom(), "Durand");
    EXPECT_EQ(profilPrenom(), "Élise");
    EXPECT_EQ(profilPhoto(), "/images/élise.png");
    EXPECT_DOUBLE_EQ(profilPas(), 7.5);
    EXPECT_EQ(profilPeriodeEnCours(), 2);
    // Column defaults of a profile row that never set them.
    EXPECT_FALSE(profilAnneeBlanche());
    EXPECT_FALSE(profilAutoEntrepreneur());
    EXPECT_EQ(profilAeCategoriePro(), 1);
    EXPECT_EQ(profilAeActivite(), 1);
    EXPECT_FALSE(profilAePrelevementLiberatoire());
    EXPECT_FALSE(profilEstMonsieur());
}

// Job 1 gives 12 hours per engagement day; every other id, including the unknown 99, gives 8.
TEST_F(ProfileAccessorsTest, HoursPerEngagementDayDependOnTheJob) {
    const struct {
        int emploiId;
        int heures;
    } cases[] = {{1, 12}, {2, 8}, {3, 8}, {4, 8}, {5, 8}, {99, 8}};
    for (const auto& c : cases) {
        sql(QStringLiteral("UPDATE utilisateur SET u_emploi_id = %1;").arg(c.emploiId));
        EXPECT_EQ(heuresParCachet(), c.heures) << "job " << c.emploiId;
    }
}

// A stored 2 reads true for u_annee_blanche but false for the tax option, and the civility reads
// true only for 3.
TEST_F(ProfileAccessorsTest, FlagsFollowTheirOwnRule) {
    // The tax option and the civility want one value exactly; the other flags any non-zero value.
    const struct {
        const char* column;
        int stored;
        std::function<bool()> read;
        bool expected;
    } cases[] = {
        {"u_annee_blanche", 1, profilAnneeBlanche, true},
        {"u_annee_blanche", 2, profilAnneeBlanche, true},
        {"u_autoentrepreneur_flag", 2, profilAutoEntrepreneur, true},
        {"u_autoentrepreneur_flag", 0, profilAutoEntrepreneur, false},
        {"u_ae_prelevementliberatoire", 1, profilAePrelevementLiberatoire, true},
        {"u_ae_prelevementliberatoire", 2, profilAePrelevementLiberatoire, false},
        {"u_civilite_id", 3, profilEstMonsieur, true},
        {"u_civilite_id", 2, profilEstMonsieur, false},
    };
    for (const auto& c : cases) {
        sql(QStringLiteral("UPDATE utilisateur SET %1 = %2;").arg(c.column).arg(c.stored));
        EXPECT_EQ(c.read(), c.expected) << c.column << " = " << c.stored;
    }
}

// The reset returns true and leaves the mark cleared for the next read.
TEST_F(ProfileAccessorsTest, RazAnneeBlancheClearsTheMark) {
    sql("UPDATE utilisateur SET u_annee_blanche = 1;");
    ASSERT_TRUE(profilAnneeBlanche());
    EXPECT_TRUE(razProfilAnneeBlanche());
    EXPECT_FALSE(profilAnneeBlanche());
}

// Alsace means a code starting with 67 or 68, and Moselle one starting with 57, only when the code
// has exactly five characters. So "6700", "670000" and " 6700" all fail, and NULL reads false.
TEST_F(ProfileAccessorsTest, PostcodeRegions) {
    const struct {
        const char* codePostal;
        bool alsace;
        bool moselle;
    } cases[] = {
        {"67000", true, false},  {"68100", true, false}, {"57000", false, true},
        {"75011", false, false}, {"6700", false, false}, {"670000", false, false},
        {" 6700", false, false}, {"", false, false},     {"5700", false, false},
    };
    for (const auto& c : cases) {
        sql(QStringLiteral("UPDATE utilisateur SET u_codepostal = '%1';").arg(c.codePostal));
        EXPECT_EQ(profilCodePostalAlsace(), c.alsace) << '"' << c.codePostal << '"';
        EXPECT_EQ(profilCodePostalMoselle(), c.moselle) << '"' << c.codePostal << '"';
    }
    sql("UPDATE utilisateur SET u_codepostal = NULL;");
    EXPECT_FALSE(profilCodePostalAlsace());
}

// With no row, the job reads 0, so hours per day fall back to 8 rather than job 1's 12. The
// category reads 0 here, not its column default of 1, and the writer finds no row and returns
// false.
TEST_F(ProfileAccessorsTest, MissingProfileRowReadsAsNothing) {
    sql("DELETE FROM utilisateur;");
    EXPECT_EQ(profilEmploiId(), 0);
    EXPECT_EQ(profilEmploi(), "");
    EXPECT_EQ(heuresParCachet(), 8);
    EXPECT_EQ(profilNom(), "");
    EXPECT_EQ(profilPeriodeEnCours(), 0);
    EXPECT_EQ(profilAeCategoriePro(), 0);
    EXPECT_FALSE(profilEstMonsieur());
    EXPECT_FALSE(ecritProfilPeriodeEnCours(1));
}

// NULL, an empty text and month 13 each throw, rather than giving the neutral date used without a
// file.
TEST_F(ProfileAccessorsTest, UnreadableBirthDateIsAnError) {
    for (const char* stored : {"NULL", "''", "'1980-13-01 00:00:00.000'"}) {
        sql(QStringLiteral("UPDATE utilisateur SET u_naissance = %1;").arg(stored));
        EXPECT_THROW(profilDateNaissance(), ConversionError) << stored;
    }
}

// The date is written as text with a zero time and milliseconds, and read back at midnight.
TEST_F(ProfileAccessorsTest, RememberedDateIsWrittenPaddedAndReadBackAtMidnight) {
    ASSERT_TRUE(ecritDatePeriodePreferee(3, QDate(2024, 3, 5)));
    SqlStatement row(db(), "SELECT dpp_date FROM datesPeriodesPreferees WHERE dpp_id = 3;");
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.text(0), "2024-03-05 00:00:00.000");
    EXPECT_EQ(litDatePeriodePreferee(3), QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
    // The other slots keep their dates.
    EXPECT_EQ(litDatePeriodePreferee(4), QDateTime(QDate(2023, 9, 1), QTime(0, 0)));
}

// Both refusals return false, and slot 3 keeps the date it held.
TEST_F(ProfileAccessorsTest, RememberedDateRefusesWhatItCannotStore) {
    EXPECT_FALSE(ecritDatePeriodePreferee(16, QDate(2024, 3, 5)));
    EXPECT_FALSE(ecritDatePeriodePreferee(3, QDate()));
    EXPECT_EQ(litDatePeriodePreferee(3), QDateTime(QDate(2023, 9, 1), QTime(0, 0)));
}

// A missing slot and a text not in the stored format both fall back to fixedNow, the fixture's
// clock.
TEST_F(ProfileAccessorsTest, MissingOrUnreadableRememberedDateGivesNow) {
    EXPECT_EQ(litDatePeriodePreferee(16), fixedNow);
    sql("UPDATE datesPeriodesPreferees SET dpp_date = '--31.01.2021 00:00:00.000' WHERE dpp_id = 5;");
    EXPECT_EQ(litDatePeriodePreferee(5), fixedNow);
}

TEST_F(ProfileAccessorsTest, CurrentPeriodIsWrittenAndRead) {
    EXPECT_TRUE(ecritProfilPeriodeEnCours(1));
    EXPECT_EQ(profilPeriodeEnCours(), 1);
}

// Period 3 and id 0 give 0 for both holidays and franchise.
TEST_F(ProfileAccessorsTest, PeriodFranchisesById) {
    const struct {
        int periodeId;
        int conges;
        int franchise;
    } cases[] = {{1, 5, 3}, {2, 12, 7}, {3, 0, 0}, {0, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(congesPeriodeDepuisId(c.periodeId), c.conges) << c.periodeId;
        EXPECT_EQ(franchiseSalairesPeriodeDepuisId(c.periodeId), c.franchise) << c.periodeId;
    }
}

// Before the inserts, period 2 ends last. Periods 9 and 4 both end 30/06/2025, and 4 wins. Period
// 5, with a NULL end, is never chosen. The quoted text of period 6 is compared as text, and
// "2099..." sorts after "2025-06-30...", so 6 wins. An empty table gives 0.
TEST_F(ProfileAccessorsTest, LastPeriodIsTheOneEndingLast) {
    EXPECT_EQ(idDernierePeriode(), 2);
    // A tie on the latest end goes to the lower id, whatever the insertion order.
    sql("INSERT INTO periodes (p_id, p_date_fin, p_libelle) VALUES (9, '2025-06-30 00:00:00.000', 'a');"
        "INSERT INTO periodes (p_id, p_date_fin, p_libelle) VALUES (4, '2025-06-30 00:00:00.000', 'b');"
        "INSERT INTO periodes (p_id, p_date_fin, p_libelle) VALUES (5, NULL, 'c');");
    EXPECT_EQ(idDernierePeriode(), 4);
    // An end date holding a quote is compared as a value.
    sql("INSERT INTO periodes (p_id, p_date_fin, p_libelle) VALUES (6, '2099'' OR ''1', 'd');");
    EXPECT_EQ(idDernierePeriode(), 6);
    sql("DELETE FROM periodes;");
    EXPECT_EQ(idDernierePeriode(), 0);
}

// Without a file, the birth date is today's date from fixedNow and the activity reads 3, unlike
// the values read from the fixture's row.
TEST_F(ProfileAccessorsTest, NeutralValuesWithoutAWorkFile) {
    closeWorkFile();
    EXPECT_EQ(profilEmploiId(), 0);
    EXPECT_EQ(profilEmploi(), "");
    EXPECT_EQ(heuresParCachet(), 8);
    EXPECT_EQ(profilDateNaissance(), fixedNow.date());
    EXPECT_EQ(profilAbattement(), 0);
    EXPECT_EQ(profilTauxValide(), 0.0);
    EXPECT_EQ(profilNom(), "");
    EXPECT_EQ(profilPrenom(), "");
    EXPECT_EQ(profilPhoto(), "");
    EXPECT_EQ(profilPas(), 0.0);
    EXPECT_FALSE(profilAnneeBlanche());
    EXPECT_FALSE(profilAutoEntrepreneur());
    EXPECT_EQ(profilAeCategoriePro(), 1);
    EXPECT_EQ(profilAeActivite(), 3);
    EXPECT_FALSE(profilAePrelevementLiberatoire());
    EXPECT_FALSE(profilEstMonsieur());
    EXPECT_FALSE(profilCodePostalAlsace());
    EXPECT_FALSE(profilCodePostalMoselle());
    EXPECT_EQ(litDatePeriodePreferee(3), fixedNow);
    EXPECT_EQ(profilPeriodeEnCours(), 0);
    EXPECT_EQ(idDernierePeriode(), 0);
    EXPECT_EQ(congesPeriodeDepuisId(2), 0);
    EXPECT_EQ(franchiseSalairesPeriodeDepuisId(2), 0);

    // Writers touch nothing.
    sql("UPDATE utilisateur SET u_annee_blanche = 1;");
    EXPECT_FALSE(razProfilAnneeBlanche());
    EXPECT_FALSE(ecritDatePeriodePreferee(3, QDate(2024, 3, 5)));
    EXPECT_FALSE(ecritProfilPeriodeEnCours(1));
    // Pointing the context back at the file shows that the direct sql update took effect while the
    // accessors wrote nothing: the remembered date is still 01/09/2023 and the current period
    // still 2.
    context().db_path = dir.filePath("essai.vl4");
    EXPECT_TRUE(profilAnneeBlanche());
    EXPECT_EQ(litDatePeriodePreferee(3), QDateTime(QDate(2023, 9, 1), QTime(0, 0)));
    EXPECT_EQ(profilPeriodeEnCours(), 2);
}

} // namespace
