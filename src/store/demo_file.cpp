/*
 * Fills a new work file with a made-up person whose jobs and hours per day follow one of three
 * sample kinds. buildDemonstrationFile first copies the open file aside, then reads today's date
 * once and passes it, with the chosen Sample, to four writers that run inside buildWorkFile's
 * callback in a fixed order: profile, first period and remembered dates, employers and expenses,
 * then contracts. Every date is derived from that one today, so the sample always looks recent.
 * The contracts name the employer ids 2 to 6 written just before them and the jobs held in the
 * Sample.
 */
#include "store/demo_file.h"

#include "platform/clock.h"
#include "platform/french_format.h"
#include "platform/settings_file.h"
#include "platform/user_interaction.h"
#include "store/edit_panel_state.h"
#include "store/queries.h"
#include "store/system_helpers.h"
#include "store/work_file_build.h"
#include "store/work_file_context.h"

#include <QFileInfo>

namespace {

// The sample person: two jobs with their hours per day, the first period's start and end.
struct Sample {
    // jobA is the profile's job and the job of most contracts; jobB takes the others, so the mixed
    // sample spreads its contracts over two jobs.
    int jobA = 0;
    int jobB = 0;
    // Hours of a one-day contract for each job; a three-day contract gets three times as many.
    int hoursA = 0;
    int hoursB = 0;
    QDate start;
    QDate end;
};

// The period starts 210 days before today in every case. Items 0 to 2 set jobs and hours and
// replace the end with changedPeriodEnd, which for a start from 1 August 2016 on is the day before
// its anniversary: a start of 13 November 2023 ends 12 November 2024. Any other item keeps jobs
// and hours at 0 and the end at today.
Sample sampleFor(int item, const QDate& today) {
    Sample sample;
    sample.start = today.addDays(-210);
    sample.end = today;
    switch (item) {
    case 0:
        // The job id passed here also picks changedPeriodEnd's rule for starts before 1 August
        // 2016: 318 days for job 1, 303 for job 3.
        sample = {1, 1, 12, 12, sample.start, changedPeriodEnd(sample.start, 1)};
        break;
    case 1:
        sample = {3, 3, 8, 8, sample.start, changedPeriodEnd(sample.start, 3)};
        break;
    case 2:
        sample = {1, 3, 12, 8, sample.start, changedPeriodEnd(sample.start, 1)};
        break;
    default:
        break;
    }
    return sample;
}

// Writes the one profile row, u_id 1: its job is jobA and its file start date is the period's
// start, so the profile agrees with the period written next; the rest are fixed sample values,
// with identity documents and bank details left blank.
void writeProfile(WorkFileWriter& file, const Sample& sample) {
    file.insert(QStringLiteral("utilisateur"),
                {{QStringLiteral("u_id"), 1},
                 {QStringLiteral("u_nom"), QStringLiteral("Lestrade")},
                 {QStringLiteral("u_prenom"), QStringLiteral("Bastien")},
                 {QStringLiteral("u_pseudonyme"), QStringLiteral("Basto")},
                 {QStringLiteral("u_telephone"), QStringLiteral("0467000000")},
                 {QStringLiteral("u_nir"), QStringLiteral("172113400000000")},
                 {QStringLiteral("u_naissance"), dateVersSql(QDate(1972, 11, 19))},
                 {QStringLiteral("u_adresse"), QStringLiteral("14 rue des Glycines")},
                 {QStringLiteral("u_codepostal"), QStringLiteral("34000")},
                 {QStringLiteral("u_commune"), QStringLiteral("Montpellier")},
                 {QStringLiteral("u_emploi_id"), sample.jobA},
                 {QStringLiteral("u_identifiant_assedic"), QStringLiteral("A1234567")},
                 {QStringLiteral("u_date_debut_dossier"), dateVersSql(sample.start)},
                 {QStringLiteral("u_conges_spectacles"), QStringLiteral("1234567890")},
                 {QStringLiteral("u_guso"), QStringLiteral("1234567890")},
                 {QStringLiteral("u_civilite_id"), 3},
                 {QStringLiteral("u_audiens"), QStringLiteral("1234567890")},
                 {QStringLiteral("u_email"), QStringLiteral("bastien.lestrade@exemple.fr")},
                 {QStringLiteral("u_lieu_naissance"), QStringLiteral("Montpellier")},
                 {QStringLiteral("u_nationalite"), QStringLiteral("Française")},
                 {QStringLiteral("u_pays"), QStringLiteral("France")},
                 {QStringLiteral("u_fax"), QStringLiteral("1234567890")},
                 {QStringLiteral("u_photo"), QString()},
                 {QStringLiteral("u_srj_valide"), 0.0},
                 {QStringLiteral("u_taux_valide"), 48.25},
                 {QStringLiteral("u_abattement"), 2},
                 {QStringLiteral("u_periode_en_cours"), 1},
                 {QStringLiteral("u_nbre_enfants"), 2},
                 {QStringLiteral("u_carte_identite"), QString()},
                 {QStringLiteral("u_permis_conduire"), QString()},
                 {QStringLiteral("u_telephone_mobile"), QString()},
                 {QStringLiteral("u_rib_etablissement"), QString()},
                 {QStringLiteral("u_rib_guichet"), QString()},
                 {QStringLiteral("u_rib_compte"), QString()},
                 {QStringLiteral("u_rib_cle"), QString()}});
}

void writePeriodAndDates(WorkFileWriter& file, const Sample& sample, const QDate& today) {
    // The label is built from the period's own formatted dates, "Période du " + start + " au " +
    // end.
    file.run(QStringLiteral(
                 "INSERT INTO periodes (p_date_debut, p_date_fin, p_libelle, p_notes) VALUES (?, ?, ?, ?);"),
             {dateVersSql(sample.start), dateVersSql(sample.end),
              QStringLiteral("Période du ") + formatDate(sample.start) + QStringLiteral(" au ") +
                  formatDate(sample.end),
              QStringLiteral("Période initiale")});
    // Marks the file as a demonstration by updating the row whose f_id is 1.
    file.run(QStringLiteral("UPDATE file SET f_demo = 1 WHERE f_id = 1;"));

    // Contracts, simulation and social security remember the period's window; fees, tax and the
    // benefit history last calendar year; leave runs 1 April last year to 31 March this year.
    // Today 10 June 2024 gives 2023-01-01 to 2023-12-31 and 2023-04-01 to 2024-03-31.
    const int lastYear = today.year() - 1;
    const QPair<const char*, QDate> remembered[] = {
        {"contrats_debut", sample.start},
        {"contrats_fin", sample.end},
        {"frais_debut", QDate(lastYear, 1, 1)},
        {"frais_fin", QDate(lastYear, 12, 31)},
        {"conges_debut", QDate(lastYear, 4, 1)},
        {"conges_fin", QDate(today.year(), 3, 31)},
        {"fiscalite_debut", QDate(lastYear, 1, 1)},
        {"fiscalite_fin", QDate(lastYear, 12, 31)},
        {"simulation_debut", sample.start},
        {"simulation_fin", sample.end},
        {"securite_sociale_verification", today},
        {"securite_sociale_debut", sample.start},
        {"securite_sociale_fin", sample.end},
        {"assedichistorique_debut", QDate(lastYear, 1, 1)},
        {"assedichistorique_fin", QDate(lastYear, 12, 31)},
    };
    // One row per remembered slot, fifteen in all: the slot name as Latin-1 text and its date in
    // the SQL form.
    for (const auto& [slot, date] : remembered)
        file.run(QStringLiteral("INSERT INTO datesPeriodesPreferees (dpp_element, dpp_date) VALUES (?, ?);"),
                 {QString::fromLatin1(slot), dateVersSql(date)});
}

void writeEmployersAndExpenses(WorkFileWriter& file, const QDate& today) {
    const struct {
        int id;
        const char* name;
        const char* postcode;
        const char* town;
        const char* contact;
        int prospect;
    } employers[] = {
        {2, "Théâtre des Arènes", "34500", "Béziers", "", 0},
        {3, "Compagnie du Pont-Neuf", "75001", "Paris", "", 0},
        {4, "Scène de l'Écusson", "34000", "Montpellier", "", 0},
        {5, "Festival des Calanques", "13000", "Marseille", "", 0},
        {6, "La Halle aux Violettes", "31000", "Toulouse", "", 0},
        {7, "Tréteaux de l'Atlantique", "17000", "La Rochelle", "Hélène Marchal", 1},
    };
    // Ids are written explicitly so the contracts can name 2 to 6; id 7 is a prospect with a
    // contact person and gets no contract. Each employer has empty address, email, phone and fax,
    // contract model 0, e_conventionne 1 and colour -1.
    for (const auto& employer : employers)
        file.run(QStringLiteral(
                     "INSERT INTO employeurs (e_id, e_raison_sociale, e_adresse, e_codepostal, e_commune, "
                     "e_email, e_interlocuteur, e_telephone, e_fax, e_contratmodele_id, e_conventionne, "
                     "e_prospect, e_couleur) VALUES (?, ?, '', ?, ?, '', ?, '', '', 0, 1, ?, -1);"),
                 {employer.id, QString::fromUtf8(employer.name), QString::fromUtf8(employer.postcode),
                  QString::fromUtf8(employer.town), QString::fromUtf8(employer.contact), employer.prospect});

    // Each expense is dated daysAgo days before today, so all thirteen fall between 180 and 5 days
    // ago, after the period's start 210 days back; categories are stored as ids and no file is
    // attached.
    const struct {
        int category;
        const char* details;
        double amount;
        int daysAgo;
    } expenses[] = {
        {10, "Ponts", 1879.00, 180},
        {10, "Lights", 324.99, 150},
        {10, "Table de mixage", 2799.00, 120},
        {7, "Ordinateur portable Nimbus 15", 2499.00, 90},
        {9, "Séquenceur Harmonia Studio", 479.00, 75},
        {1, "Répétition A/R", 25.00, 160},
        {1, "Répétition A/R", 25.00, 135},
        {1, "Répétition A/R", 25.00, 115},
        {1, "Répétition A/R", 25.00, 85},
        {1, "Répétition A/R", 25.00, 60},
        {1, "Répétition A/R", 25.00, 45},
        {1, "Répétition A/R", 25.00, 25},
        {1, "Répétition A/R", 25.00, 5},
    };
    for (const auto& expense : expenses)
        file.run(QStringLiteral("INSERT INTO frais (f_categorie, f_details, f_montant, f_date, f_fichier) "
                                "VALUES (?, ?, ?, ?, '');"),
                 {expense.category, QString::fromUtf8(expense.details), expense.amount,
                  dateVersSql(today.addDays(-expense.daysAgo))});
}

// One sample contract: a single day, or three days of the same month.
struct SampleContract {
    int employer;
    int job;
    QList<int> days;
    int hours;
    bool done;
    bool paid;
    // The day list when it is not written plainly.
    QString dayList{};
};

// For days {12, 13, 14} in March 2023: start 2023-03-12, end 2023-03-14, 3 days, day list
// "12,13,14" and worked dates "12/3/2023,13/3/2023,14/3/2023"; a single day instead takes
// formatDate's form.
void writeContract(WorkFileWriter& file, const SampleContract& contract, int year, int month) {
    const bool oneDay = contract.days.size() == 1;
    QStringList days;
    QStringList workedDates;
    for (int day : contract.days) {
        days.append(QString::number(day));
        workedDates.append(oneDay ? formatDate(QDate(year, month, day))
                                  : QStringLiteral("%1/%2/%3").arg(day).arg(month).arg(year));
    }
    // Amounts follow the day count only: one day gives 170.00 gross and 121.85 net, three days
    // 510.00 and 365.55; the net is stored again as the net to pay.
    const double gross = oneDay ? 170.00 : 510.00;
    const double net = oneDay ? 121.85 : 365.55;
    // days.first() and days.last() need a non-empty list, and every caller gives one or three
    // days. Abatement 2, kind 1 and leave 1 are fixed; the payment year is the contract's year.
    file.run(
        QStringLiteral("INSERT INTO contrats (c_employeur_id, c_emploi_id, c_debut_contrat, c_fin_contrat, "
                       "c_nbre_heures, c_salaire_brut, c_salaire_net, c_abattement, c_nbre_jours, "
                       "c_liste_dates, c_effectue, c_paye, c_note, c_type, c_fonction, c_conges, "
                       "c_dates_travaillees, c_frais_lies, c_salaire_net_a_payer, c_annee_encaissement) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, 2, ?, ?, ?, ?, '', 1, '', 1, ?, '', ?, ?);"),
        {contract.employer, contract.job, dateVersSql(QDate(year, month, contract.days.first())),
         dateVersSql(QDate(year, month, contract.days.last())), contract.hours, gross, net,
         int(contract.days.size()), contract.dayList.isEmpty() ? days.join(u',') : contract.dayList,
         contract.done ? 1 : 0, contract.paid ? 1 : 0, workedDates.join(u','), net, year});
}

void writeContracts(WorkFileWriter& file, const Sample& sample, const QDate& today) {
    const int a = sample.jobA, b = sample.jobB, ha = sample.hoursA, hb = sample.hoursB;
    const int year = today.year();
    // Every day used is 28 or lower, so each date is valid in every month, February included.
    for (int month = 1; month <= 12; ++month) {
        // Last year gets five contracts every month, all done and paid: sixty in all.
        const SampleContract lastYear[] = {
            {2, a, {2}, ha, true, true},
            {3, a, {8}, ha, true, true},
            {4, a, {12, 13, 14}, 3 * ha, true, true},
            {5, b, {18, 20, 22}, 3 * hb, true, true},
            {6, a, {25}, ha, true, true},
        };
        for (const SampleContract& contract : lastYear)
            writeContract(file, contract, year - 1, month);

        // The current month gets only one contract, on the 1st, done and not paid, and skips the
        // five others.
        if (month == today.month()) {
            writeContract(file, {2, a, {1}, ha, true, false}, year, month);
            continue;
        }
        // With today in June, January to May are past and marked done, July to December not.
        const bool past = month < today.month();
        const SampleContract thisYear[] = {
            {2, b, {2}, hb, past, true},
            {3, a, {8}, ha, past, true},
            {4, b, {12, 13, 14}, 3 * hb, past, true},
            {5, a, {18, 20, 22}, 3 * ha, past, true},
            {6, a, {25}, ha, past, true},
        };
        for (const SampleContract& contract : thisYear)
            writeContract(file, contract, year, month);
        // For past months and any jobA other than 1 (the technician sample, or the default with
        // job 0), one more three-day contract on the 26th to 28th, whose day list is stored with
        // spaces.
        if (past && a != 1)
            writeContract(file, {3, a, {26, 27, 28}, 3 * ha, true, true, QStringLiteral("26, 27, 28")}, year,
                          month);
    }
}

// Copies the open work file into the storage folder before the sample replaces anything.
bool copyOpenFile(const QString& open) {
    // No open file means nothing to copy, and the build goes ahead.
    if (open.isEmpty()) return true;
    QString folder = workFileContext().fichierPreferences->readString(QStringLiteral("PROFIL"),
                                                                      QStringLiteral("Stockage"), {});
    // With no storage folder set, the copy goes to dossierSpecial(5) plus "/Velmora".
    if (folder.isEmpty()) folder = dossierSpecial(5) + QStringLiteral("/Velmora");
    // An open file ".../work.vl4" is copied to folder + "/Copie de work.vl4".
    const QString copy = folder + QStringLiteral("/Copie de ") + QFileInfo(open).fileName();
    if (copieFichier(open, copy, false)) return true;
    // The user is told both paths; returning false stops the build before anything is written.
    interaction().error(QStringLiteral("La copie de sauvegarde de ") + open + QStringLiteral(" vers ") +
                        copy + QStringLiteral(" a échoué.\r\rLe fichier exemple n'a pas été créé."));
    return false;
}

} // namespace

bool buildDemonstrationFile(const QString& path, int sampleKind, const QString& fileToCopy) {
    if (!copyOpenFile(fileToCopy)) return false;

    // Today is read once so that all four writers date from the same day.
    const QDate today = currentDate();
    const Sample sample = sampleFor(sampleKind, today);
    // Profile, period and dates, employers and expenses, then contracts, which name the employers
    // written before them.
    return buildWorkFile(path, [&](WorkFileWriter& file) {
        writeProfile(file, sample);
        writePeriodAndDates(file, sample, today);
        writeEmployersAndExpenses(file, today);
        writeContracts(file, sample, today);
    });
}
