/*
 * Converts a dossier read from the earlier product's database into the rows of a new work file.
 * litFichierAncien opens the legacy database and reads the whole dossier, turning every failure
 * into one French message. ecritFichierConverti then has buildWorkFile create the file that
 * fichierConverti names, and runs writeConvertedDossier inside its callback. That function writes
 * the profile and the first period, then the remembered dates, employers, expenses, contracts and
 * archives. Employers must precede contracts because writeContract finds employer ids by name, and
 * expense categories are created as they are first met.
 */
#include "store/legacy_conversion.h"

#include "platform/clock.h"
#include "platform/errors.h"
#include "platform/french_format.h"
#include "store/legacy_database.h"
#include "store/legacy_dossier.h"
#include "store/queries.h"
#include "store/schema_upgrade.h"
#include "store/variables.h"
#include "store/work_file_build.h"
#include "store/work_file_create.h"

#include <QFileInfo>

namespace {

// Job ids 1 to 3 of the earlier product's three jobs; any other job counts as the first.
int jobId(const QString& job) {
    // Only the first three labels are compared, and the id is the label's position plus one, so a
    // match at index 2 gives 3.
    for (int index = 0; index < 3; ++index)
        if (job == libellesEmplois[size_t(index)]) return index + 1;
    return 1;
}

// Ids follow the order of libellesCivilites starting at 1. An unknown label gives 3, the same
// value writeProfile stores for a version-1 dossier.
int civilityId(const QString& civility) {
    for (size_t index = 0; index < libellesCivilites.size(); ++index)
        if (civility == libellesCivilites[index]) return int(index) + 1;
    return 3;
}

// Shared by the initial period and every archived period, so all period labels read alike.
QString periodLabel(const QDate& start, const QDate& end) {
    return QStringLiteral("Période du ") + formatDate(start) + QStringLiteral(" au ") + formatDate(end);
}

// Writes the single user row, with id 1. Fields that only version 2 reads are copied as
// readProfile left them, which for version 1 is their defaults. Columns with no legacy counterpart
// get fixed values. The file start is the date writeConvertedDossier chose, not necessarily
// profile.fileStart.
void writeProfile(WorkFileWriter& file, const LegacyDossier& dossier, const QDate& fileStart) {
    const LegacyProfile& profile = dossier.profile;
    // Civility is read only from version-2 databases; otherwise 3 is stored.
    const bool later = dossier.version == 2;
    file.insert(QStringLiteral("utilisateur"),
                {{QStringLiteral("u_id"), 1},
                 {QStringLiteral("u_nom"), profile.surname},
                 {QStringLiteral("u_prenom"), profile.firstName},
                 {QStringLiteral("u_pseudonyme"), profile.usageName},
                 {QStringLiteral("u_telephone"), profile.phone},
                 {QStringLiteral("u_nir"), profile.nir},
                 {QStringLiteral("u_naissance"), dateVersSql(profile.birth)},
                 {QStringLiteral("u_adresse"), profile.address},
                 {QStringLiteral("u_codepostal"), profile.postcode},
                 {QStringLiteral("u_commune"), profile.town},
                 {QStringLiteral("u_emploi_id"), jobId(profile.job)},
                 {QStringLiteral("u_identifiant_assedic"), profile.identifier},
                 {QStringLiteral("u_date_debut_dossier"), dateVersSql(fileStart)},
                 {QStringLiteral("u_conges_spectacles"), profile.congesSpectacles},
                 {QStringLiteral("u_guso"), profile.guso},
                 {QStringLiteral("u_civilite_id"), later ? civilityId(profile.civility) : 3},
                 {QStringLiteral("u_audiens"), profile.audiens},
                 {QStringLiteral("u_email"), profile.email},
                 {QStringLiteral("u_lieu_naissance"), profile.birthPlace},
                 {QStringLiteral("u_nationalite"), profile.nationality},
                 {QStringLiteral("u_pays"), profile.country},
                 {QStringLiteral("u_fax"), profile.fax},
                 {QStringLiteral("u_photo"), profile.photo},
                 {QStringLiteral("u_srj_valide"), profile.dailyReference},
                 {QStringLiteral("u_taux_valide"), profile.dailyRate},
                 {QStringLiteral("u_abattement"), 2},
                 {QStringLiteral("u_periode_en_cours"), 1},
                 {QStringLiteral("u_nbre_enfants"), 0},
                 {QStringLiteral("u_carte_identite"), QString()},
                 {QStringLiteral("u_permis_conduire"), QString()},
                 {QStringLiteral("u_telephone_mobile"), QString()},
                 {QStringLiteral("u_rib_etablissement"), QString()},
                 {QStringLiteral("u_rib_guichet"), QString()},
                 {QStringLiteral("u_rib_compte"), QString()},
                 {QStringLiteral("u_rib_cle"), QString()}});
}

// Sets the preferred period of each screen from the first reference period and today's year. For a
// today in year Y: frais runs over all of Y; congés runs from April 1 of Y-1 to March 31 of Y;
// fiscalité covers all of Y-1. Contracts and simulation reuse start and end.
void writeRememberedDates(WorkFileWriter& file, const QDate& start, const QDate& end, const QDate& today) {
    const int year = today.year();
    const QPair<const char*, QDate> remembered[] = {
        {"contrats_debut", start},
        {"contrats_fin", end},
        {"frais_debut", QDate(year, 1, 1)},
        {"frais_fin", QDate(year, 12, 31)},
        {"conges_debut", QDate(year - 1, 4, 1)},
        {"conges_fin", QDate(year, 3, 31)},
        {"fiscalite_debut", QDate(year - 1, 1, 1)},
        {"fiscalite_fin", QDate(year - 1, 12, 31)},
        {"simulation_debut", start},
        {"simulation_fin", end},
        {"securite_sociale_verification", today},
        {"securite_sociale_debut", today},
        {"securite_sociale_fin", end},
        {"assedichistorique_debut", QDate(year, 1, 1)},
        {"assedichistorique_fin", QDate(year, 12, 31)},
    };
    // One INSERT per slot, fifteen rows in all; each slot name is ASCII text read as Latin-1.
    for (const auto& [slot, date] : remembered)
        file.run(QStringLiteral("INSERT INTO datesPeriodesPreferees (dpp_element, dpp_date) VALUES (?, ?);"),
                 {QString::fromLatin1(slot), dateVersSql(date)});
}

// Employers are inserted in legacy order, skipping "Inconnu". A repeated name gives several rows,
// and writeContract's lookup then picks the lowest id among them.
void writeEmployers(WorkFileWriter& file, const LegacyDossier& dossier) {
    for (const LegacyEmployer& employer : dossier.employers) {
        if (employer.name == QStringLiteral("Inconnu")) continue;
        file.insert(QStringLiteral("employeurs"), {{QStringLiteral("e_raison_sociale"), employer.name},
                                                   {QStringLiteral("e_adresse"), employer.address},
                                                   {QStringLiteral("e_codepostal"), employer.postcode},
                                                   {QStringLiteral("e_commune"), employer.town},
                                                   {QStringLiteral("e_email"), employer.email},
                                                   {QStringLiteral("e_interlocuteur"), QString()},
                                                   {QStringLiteral("e_telephone"), QString()},
                                                   {QStringLiteral("e_fax"), QString()},
                                                   {QStringLiteral("e_contratmodele_id"), 0}});
    }
}

// A category the new file lacks is added, so that the expense keeps its category and shows in the
// lists; an expense without one goes to "Divers".
qint64 categoryId(WorkFileWriter& file, const QString& legacyCategory) {
    // A blank or whitespace-only category becomes "Divers". A non-blank one is kept untrimmed, so
    // " Repas" and "Repas" become two categories.
    const QString name = legacyCategory.trimmed().isEmpty() ? QStringLiteral("Divers") : legacyCategory;
    const QString lookup =
        QStringLiteral("SELECT ft_id FROM fraistypes WHERE ft_type = ? ORDER BY ft_id LIMIT 1;");
    // A result of 0 is taken as no row: the category is inserted and looked up again. When a name
    // repeats, ORDER BY ft_id picks the oldest row.
    if (const qint64 id = file.integer(lookup, {name})) return id;
    file.run(QStringLiteral("INSERT INTO fraistypes (ft_type) VALUES (?);"), {name});
    return file.integer(lookup, {name});
}

// Each expense is stored as reimbursed, with an empty file and no linked contract. Double quotes
// in its label become two single quotes. A category inserted for one expense is found again by
// later expenses with the same category.
void writeExpenses(WorkFileWriter& file, const LegacyDossier& dossier) {
    for (const LegacyExpense& expense : dossier.expenses)
        file.run(QStringLiteral("INSERT INTO frais (f_categorie, f_details, f_montant, f_date, f_fichier, "
                                "f_contrat_lie, f_rembourse) VALUES (?, ?, ?, ?, '', '', 1);"),
                 {categoryId(file, expense.category), guillemetsVersApostrophes(expense.label),
                  expense.amount, dateVersSql(expense.date)});
}

// The employer is matched by exact name, taking the lowest id. When nothing matches, the lookup
// gives 0 and the contract falls back to employer id 1. The abatement is matched the same way on
// its percentage.
void writeContract(WorkFileWriter& file, const LegacyContract& contract) {
    const qint64 employer = file.integer(
        QStringLiteral("SELECT e_id FROM employeurs WHERE e_raison_sociale = ? ORDER BY e_id LIMIT 1;"),
        {contract.employer});
    // An abatement the new file does not know would hide the contract from every list that joins it.
    const qint64 abatement = file.integer(
        QStringLiteral("SELECT a_id FROM abattements WHERE a_pourcentage = ? ORDER BY a_id LIMIT 1;"),
        {contract.abatement});
    // c_effectue and c_paye both take this flag: a declaration is stored as done and paid, a
    // planned cachet as neither.
    const int done = contract.done ? 1 : 0;
    // Worked dates are derived by workedDatesFromDayList from the day list and the contract's
    // dates. The year of payment is the start year, or NULL when the start date is empty. Note,
    // type, function and congés get fixed values.
    file.run(
        QStringLiteral("INSERT INTO contrats (c_employeur_id, c_emploi_id, c_debut_contrat, c_fin_contrat, "
                       "c_nbre_heures, c_salaire_brut, c_salaire_net, c_abattement, c_nbre_jours, "
                       "c_liste_dates, c_effectue, c_paye, c_note, c_type, c_fonction, c_conges, "
                       "c_dates_travaillees, c_annee_encaissement) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '', 1, '', 1, ?, ?);"),
        {employer ? employer : 1, jobId(contract.job), dateVersSql(contract.start), dateVersSql(contract.end),
         contract.hours, contract.gross, contract.net, abatement ? abatement : 1, contract.days,
         contract.dayList, done, done, workedDatesFromDayList(contract.dayList, contract.start, contract.end),
         contract.start.isValid() ? QVariant(contract.start.year()) : QVariant()});
}

// An archive missing either date is dropped. Each kept archive becomes a period with an empty
// note, inserted after the initial period.
void writeArchives(WorkFileWriter& file, const LegacyDossier& dossier) {
    for (const LegacyArchive& archive : dossier.archives) {
        if (!archive.start.isValid() || !archive.end.isValid()) continue;
        file.run(
            QStringLiteral("INSERT INTO periodes (p_date_debut, p_date_fin, p_libelle, p_notes) "
                           "VALUES (?, ?, ?, '');"),
            {dateVersSql(archive.start), dateVersSql(archive.end), periodLabel(archive.start, archive.end)});
    }
}

} // namespace

// For example le "Bal" becomes le ''Bal''. The argument is copied first because QString::replace
// changes the string it is called on.
QString guillemetsVersApostrophes(const QString& text) {
    QString result = text;
    return result.replace(u'"', QStringLiteral("''"));
}

// The last four characters are dropped whatever they are, so "dossier.bbk" in a folder becomes
// "dossier" plus extensionFichierTravail in that folder.
QString fichierConverti(const QString& legacyPath) {
    return legacyPath.left(legacyPath.size() - 4) + extensionFichierTravail;
}

void writeConvertedDossier(WorkFileWriter& file, const LegacyDossier& dossier, const QDate& today,
                           const std::function<void(int)>& progress) {
    // Wraps progress so that an empty std::function is never called.
    const auto reached = [&](int value) {
        if (progress) progress(value);
    };
    // Only a version-2 dossier with a valid file start keeps it; any other dossier starts today.
    // finPremierePeriode derives the end of the first period from the job, the start and today.
    const QDate start =
        dossier.version == 2 && dossier.profile.fileStart.isValid() ? dossier.profile.fileStart : today;
    const QDate end = finPremierePeriode(dossier.profile.job, start, today);
    reached(20);
    writeProfile(file, dossier, start);
    reached(30);
    // Written before the archived periods, so this is the first periodes row the conversion
    // inserts.
    file.run(QStringLiteral("INSERT INTO periodes (p_date_debut, p_date_fin, p_libelle, p_notes) "
                            "VALUES (?, ?, ?, 'Période initiale');"),
             {dateVersSql(start), dateVersSql(end), periodLabel(start, end)});
    reached(40);
    writeRememberedDates(file, start, end, today);
    reached(50);
    // Employers must exist before the contracts, whose employer ids are looked up by name.
    writeEmployers(file, dossier);
    reached(60);
    writeExpenses(file, dossier);
    reached(70);
    for (const LegacyContract& contract : dossier.contracts) {
        if (!contract.done) reached(80);
        writeContract(file, contract);
    }
    reached(90);
    writeArchives(file, dossier);
    reached(100);
}

// The version string "2" selects version-2 reading; any other string reads as version 1. An
// older-engine file gives the shared message. A file that is not a database gets a message naming
// the file and quoting the engine's error. The database closes when it leaves scope.
LegacyReading litFichierAncien(const QString& legacyPath, const QString& version) {
    const QString legacyName = QFileInfo(legacyPath).fileName();
    LegacyDatabase database;
    switch (database.open(legacyPath)) {
    case LegacyDatabase::Opening::olderEngine:
        return {std::nullopt, msgFichierAncienMoteur};
    case LegacyDatabase::Opening::notADatabase:
        return {std::nullopt, QStringLiteral("Le fichier ") + legacyName +
                                  QStringLiteral(" n'a pas pu être lu :\r\r") + database.error() +
                                  QStringLiteral("\r\rAucun fichier n'a été converti.")};
    case LegacyDatabase::Opening::opened:
        break;
    }
    try {
        return {readLegacyDossier(database, version == QStringLiteral("2") ? 2 : 1), {}};
    } catch (const UserError& failure) {
        return {std::nullopt, failure.message() + QStringLiteral("\r\rAucun fichier n'a été converti.")};
    }
}

bool ecritFichierConverti(const QString& legacyPath, const LegacyDossier& dossier,
                          const std::function<void(int)>& progress) {
    // Today comes from currentDate, so the first period and the remembered dates follow the clock
    // at the moment of conversion.
    return buildWorkFile(fichierConverti(legacyPath), [&](WorkFileWriter& file) {
        writeConvertedDossier(file, dossier, currentDate(), progress);
    });
}
