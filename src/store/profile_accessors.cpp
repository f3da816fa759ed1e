/*
 * Reads and writes single values of the profile row, the remembered view dates and the reference
 * periods in the open work file. Most readers test workFileIsOpen first and return a fixed neutral
 * value otherwise, then run a one-value query through readInteger, readText or readReal. Writers
 * that must touch an existing row go through writeRows. The postcode tests call profilCodePostal
 * only after their own open-file check.
 */
#include "store/profile_accessors.h"

#include "platform/clock.h"
#include "platform/errors.h"
#include "platform/sqlite.h"
#include "store/queries.h"
#include "store/variables.h"
#include "store/work_file_context.h"

#include <algorithm>
#include <initializer_list>

namespace {

// Column 0 of the first row of a query on the open work file; callers have checked that one is open.
int readInteger(const QString& sql, std::initializer_list<int> parameters = {}) {
    SqlStatement query(workFileContext().DB, sql);
    // Parameters bind in list order from position 1, so {periodeId} fills the single "?".
    int position = 1;
    for (const int value : parameters)
        query.bind(position++, value);
    // The result of next() is not tested, so a query with no row still returns integer(0); the
    // header states that this reads as 0.
    query.next();
    return query.integer(0);
}

QString readText(const QString& sql) {
    SqlStatement query(workFileContext().DB, sql);
    query.next();
    return query.text(0);
}

double readReal(const QString& sql) {
    SqlStatement query(workFileContext().DB, sql);
    query.next();
    return query.real(0);
}

// Runs a write that must change at least one row.
bool writeRows(SqlStatement& write) {
    // sqlite3_changes refers to the last statement run on this connection, so it is read right
    // after execute; an update whose WHERE matches nothing gives false.
    return write.execute() && sqlite3_changes(workFileContext().DB.handle()) > 0;
}

bool codePostalCommencePar(const QString& codePostal, std::initializer_list<const char*> prefixes) {
    // Length is checked first, so "6700" fails although it starts with "67"; only length and
    // prefix are tested, not that the other characters are digits.
    if (codePostal.size() != 5) return false;
    for (const char* prefix : prefixes)
        if (codePostal.startsWith(QLatin1String(prefix))) return true;
    return false;
}

} // namespace

QString profilCodePostal() {
    return readText(QStringLiteral("SELECT u_codepostal FROM utilisateur WHERE u_id = 1;"));
}

int profilEmploiId() {
    if (!workFileIsOpen()) return 0;
    return readInteger(QStringLiteral("SELECT u_emploi_id FROM utilisateur WHERE u_id = 1;"));
}

QString profilEmploi() {
    if (!workFileIsOpen()) return {};
    return readText(QStringLiteral("SELECT e_emploi FROM emplois JOIN utilisateur "
                                   "ON utilisateur.u_emploi_id = emplois.e_id WHERE utilisateur.u_id = 1;"));
}

int heuresParCachet() {
    // Matches on the job label, not on the id, against the first entry of libellesEmplois.
    return profilEmploi() == libellesEmplois[0] ? 12 : 8;
}

QDate profilDateNaissance() {
    if (!workFileIsOpen()) return currentDate();
    // dateSqlVersDate is not guarded here, so the ConversionError described in the header reaches
    // the caller.
    return dateSqlVersDate(readText(QStringLiteral("SELECT u_naissance FROM utilisateur WHERE u_id = 1;")));
}

int profilAbattement() {
    if (!workFileIsOpen()) return 0;
    return readInteger(QStringLiteral("SELECT u_abattement FROM utilisateur WHERE u_id = 1;"));
}

double profilTauxValide() {
    if (!workFileIsOpen()) return 0.0;
    return readReal(QStringLiteral("SELECT u_taux_valide FROM utilisateur WHERE u_id = 1;"));
}

QString profilNom() {
    if (!workFileIsOpen()) return {};
    return readText(QStringLiteral("SELECT u_nom FROM utilisateur WHERE u_id = 1;"));
}

QString profilPrenom() {
    if (!workFileIsOpen()) return {};
    return readText(QStringLiteral("SELECT u_prenom FROM utilisateur WHERE u_id = 1;"));
}

QString profilPhoto() {
    if (!workFileIsOpen()) return {};
    return readText(QStringLiteral("SELECT u_photo FROM utilisateur WHERE u_id = 1;"));
}

double profilPas() {
    if (!workFileIsOpen()) return 0.0;
    return readReal(QStringLiteral("SELECT u_pas FROM utilisateur WHERE u_id = 1;"));
}

bool profilAnneeBlanche() {
    if (!workFileIsOpen()) return false;
    return readInteger(QStringLiteral("SELECT u_annee_blanche FROM utilisateur WHERE u_id = 1;")) != 0;
}

bool razProfilAnneeBlanche() {
    if (!workFileIsOpen()) return false;
    // No WHERE clause, so every profile row is cleared; only execute decides the result, so an
    // empty table still gives true.
    SqlStatement update(workFileContext().DB, QStringLiteral("UPDATE utilisateur SET u_annee_blanche = 0;"));
    return update.execute();
}

bool profilAutoEntrepreneur() {
    if (!workFileIsOpen()) return false;
    return readInteger(QStringLiteral("SELECT u_autoentrepreneur_flag FROM utilisateur WHERE u_id = 1;")) !=
           0;
}

int profilAeCategoriePro() {
    if (!workFileIsOpen()) return 1;
    return readInteger(QStringLiteral("SELECT u_ae_categoriepro FROM utilisateur WHERE u_id = 1;"));
}

int profilAeActivite() {
    if (!workFileIsOpen()) return 3;
    return readInteger(QStringLiteral("SELECT u_ae_activite FROM utilisateur WHERE u_id = 1;"));
}

bool profilAePrelevementLiberatoire() {
    if (!workFileIsOpen()) return false;
    // Only 1 counts: a stored 2 reads false, unlike the non-zero tests of profilAnneeBlanche and
    // profilAutoEntrepreneur.
    return readInteger(
               QStringLiteral("SELECT u_ae_prelevementliberatoire FROM utilisateur WHERE u_id = 1;")) == 1;
}

bool profilEstMonsieur() {
    if (!workFileIsOpen()) return false;
    return readInteger(QStringLiteral("SELECT u_civilite_id FROM utilisateur WHERE u_id = 1;")) == 3;
}

bool profilCodePostalAlsace() {
    if (!workFileIsOpen()) return false;
    return codePostalCommencePar(profilCodePostal(), {"67", "68"});
}

bool profilCodePostalMoselle() {
    if (!workFileIsOpen()) return false;
    return codePostalCommencePar(profilCodePostal(), {"57"});
}

bool ecritDatePeriodePreferee(int dppId, const QDate& date) {
    // An invalid date is refused before any statement is prepared.
    if (!workFileIsOpen() || !date.isValid()) return false;
    SqlStatement update(workFileContext().DB,
                        QStringLiteral("UPDATE datesPeriodesPreferees SET dpp_date = ? WHERE dpp_id = ?;"));
    update.bind(1, dateVersSql(date)).bind(2, dppId);
    // A slot id with no row, such as 0, matches nothing and gives false through writeRows.
    return writeRows(update);
}

QDateTime litDatePeriodePreferee(int dppId) {
    if (!workFileIsOpen()) return currentDateTime();
    SqlStatement query(workFileContext().DB,
                       QStringLiteral("SELECT dpp_date FROM datesPeriodesPreferees WHERE dpp_id = ?;"));
    query.bind(1, dppId);
    // A missing slot here and an unreadable date below both fall back to the current date and
    // time, as with no work file, so the result alone does not show which case happened.
    if (!query.next()) return currentDateTime();
    try {
        return QDateTime(dateSqlVersDate(query.text(0)), QTime(0, 0));
    } catch (const ConversionError&) {
        return currentDateTime();
    }
}

int profilPeriodeEnCours() {
    if (!workFileIsOpen()) return 0;
    return readInteger(QStringLiteral("SELECT u_periode_en_cours FROM utilisateur WHERE u_id = 1;"));
}

bool ecritProfilPeriodeEnCours(int periodeId) {
    if (!workFileIsOpen()) return false;
    SqlStatement update(workFileContext().DB,
                        QStringLiteral("UPDATE utilisateur SET u_periode_en_cours = ?;"));
    update.bind(1, periodeId);
    return writeRows(update);
}

int idDernierePeriode() {
    if (!workFileIsOpen()) return 0;
    // Rows with a NULL end are skipped, the order is on the stored end text, and ties go to the
    // lowest p_id; with no row readInteger gives 0.
    return readInteger(QStringLiteral("SELECT p_id FROM periodes WHERE p_date_fin IS NOT NULL "
                                      "ORDER BY p_date_fin DESC, p_id ASC LIMIT 1;"));
}

int congesPeriodeDepuisId(int periodeId) {
    if (!workFileIsOpen()) return 0;
    return readInteger(QStringLiteral("SELECT p_conges FROM periodes WHERE p_id = ?;"), {periodeId});
}

int franchiseSalairesPeriodeDepuisId(int periodeId) {
    if (!workFileIsOpen()) return 0;
    return readInteger(QStringLiteral("SELECT p_franchise_salaires FROM periodes WHERE p_id = ?;"),
                       {periodeId});
}

int attentePeriodeDepuisId(int periodeId) {
    if (!workFileIsOpen()) return 0;
    // Clamps at 0 from below: a stored -3 gives 0 and 7 gives 7, while a missing period also gives
    // 0.
    return std::max(
        0, readInteger(QStringLiteral("SELECT p_attente FROM periodes WHERE p_id = ?;"), {periodeId}));
}
