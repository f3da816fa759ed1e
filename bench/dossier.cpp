/*
 * Builds the one dossier every benchmark shares and the session that opens it. The constructor
 * points the home and XDG folders at a temporary folder that lives as long as the process,
 * installs the fixed clock, creates the application windows and then opens the work file in that
 * folder. Only when that file did not exist yet are the schema created and upgraded and the rows
 * written, so later sessions reuse the same rows. The destructor tears the windows down, deletes
 * their settings file and uninstalls the clock, so the next session starts from default settings.
 */
#include "dossier.h"

#include "app/application_windows.h"
#include "mainwindow/main_window.h"
#include "platform/settings_file.h"
#include "platform/sqlite.h"
#include "store/queries.h"
#include "store/schema.h"
#include "store/schema_upgrade.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <stdexcept>

namespace {

// Counts and bounds of the generated rows: contracts, expenses and sickness periods are spread
// evenly over the days between the two dates.
constexpr int employerCount = 40;
constexpr int sicknessPeriodCount = 100;
const QDate firstDay(2017, 1, 1);
const QDate lastDay(2026, 12, 31);

// A function-local static, so the folder is made on first use and kept, with the work file inside
// it, until the process ends; that is why every session sees the same dossier.
QTemporaryDir& benchHome() {
    static QTemporaryDir home;
    return home;
}

// Everything the windows write (settings, documents) stays in the temporary home.
void pointHomeAtTemporaryFolder() {
    const QString home = benchHome().path();
    // The constructor calls this before any window is created, so the windows find these variables
    // already set when they look up their folders.
    qputenv("HOME", home.toUtf8());
    qputenv("XDG_CONFIG_HOME", (home + "/.config").toUtf8());
    qputenv("XDG_DATA_HOME", (home + "/.local/share").toUtf8());
    qputenv("XDG_CACHE_HOME", (home + "/.cache").toUtf8());
    qputenv("XDG_STATE_HOME", (home + "/.local/state").toUtf8());
}

// Resets the statement after each run so the same prepared insert can be bound and executed again
// for the next row; returns whether execution succeeded.
bool run(SqlStatement& statement) {
    const bool done = statement.execute();
    statement.reset();
    return done;
}

// Fills the new work file open on Form1->DB, in one transaction with bound inserts.
void writeDossier() {
    SqlTransaction transaction(Form1->DB);
    SqlStatement profile(Form1->DB, "INSERT INTO utilisateur (u_id, u_nom, u_emploi_id, u_periode_en_cours) "
                                    "VALUES (1, 'Durand', 1, 1);");
    SqlStatement period(Form1->DB,
                        "INSERT INTO periodes (p_date_debut, p_date_fin, p_libelle) VALUES (?, ?, ?);");
    period.bind(1, dateVersSql(QDate(2026, 3, 1)))
        .bind(2, dateVersSql(QDate(2027, 1, 13)))
        .bind(3, "Période");
    if (!run(profile) || !run(period)) throw std::runtime_error("profile not written");

    SqlStatement employer(Form1->DB,
                          "INSERT INTO employeurs (e_raison_sociale, e_couleur, e_guso) VALUES (?, ?, ?);");
    // Forty employers, each with a colour written as three comma-separated numbers that change
    // with the index (index 2 gives "12,243,128"); every fifth one gets e_guso 1.
    for (int index = 0; index < employerCount; ++index) {
        employer.bind(1, QStringLiteral("Théâtre & Cie n°%1").arg(index))
            .bind(2, QStringLiteral("%1,%2,%3").arg(index * 6).arg(255 - index * 6).arg(128))
            .bind(3, index % 5 == 0 ? 1 : 0);
        if (!run(employer)) throw std::runtime_error("employer not written");
    }

    SqlStatement contract(
        Form1->DB,
        "INSERT INTO contrats (c_employeur_id, c_emploi_id, c_debut_contrat, c_fin_contrat, c_nbre_heures, "
        "c_salaire_brut, c_salaire_net, c_abattement, c_nbre_jours, c_liste_dates, c_effectue, c_paye, "
        "c_note, "
        "c_type, c_fonction, c_conges, c_dates_travaillees, c_salaire_net_a_payer, c_aem_fp, "
        "c_annee_encaissement) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);");
    // The span is the number of days from the first to the last day, 3,651 here; each start date
    // below is index × span / count days after the first day.
    const int span = int(firstDay.daysTo(lastDay));
    const int kinds[] = {1, 1, 1, 2, 3, 4, 101};
    for (int index = 0; index < dossierContractCount; ++index) {
        // The product is taken in 64 bits before the division; index 1000 gives 1000 × 3651 / 5000
        // = 730 days after the first day, and consecutive contracts fall zero or one day apart.
        const QDate start = firstDay.addDays(qint64(index) * span / dossierContractCount);
        // Lengths cycle from one to seven days, so index 9 gives a three-day contract whose end is
        // two days after its start.
        const int days = 1 + index % 7;
        const QDate end = start.addDays(days - 1);
        // dayList keeps only the day numbers, while workedDates keeps day/month/year with no zero
        // padding; both are joined with commas.
        QStringList dayList;
        QStringList workedDates;
        for (QDate day = start; day <= end; day = day.addDays(1)) {
            dayList.append(QString::number(day.day()));
            workedDates.append(QStringLiteral("%1/%2/%3").arg(day.day()).arg(day.month()).arg(day.year()));
        }
        // Gross pay cycles through 37 steps of 17.35 from 120: index 40 gives 40 % 37 = 3, so
        // 172.05. Net is 78% of gross and net to pay is 70%.
        const double gross = 120.0 + (index % 37) * 17.35;
        // Contracts starting before the day the session's clock is set to are marked done, one in
        // four (index % 4 == 0) is left unpaid, and the year of cashing is the end date's year.
        contract.bind(1, 1 + index % employerCount)
            .bind(2, 1 + index % 3)
            .bind(3, dateVersSql(start))
            .bind(4, dateVersSql(end))
            .bind(5, days * 8)
            .bind(6, gross)
            .bind(7, gross * 0.78)
            .bind(8, days)
            .bind(9, dayList.join(u','))
            .bind(10, start < QDate(2026, 12, 12) ? 1 : 0)
            .bind(11, index % 4 == 0 ? 0 : 1)
            .bind(12, QStringLiteral("Représentation n°%1 <salle B>").arg(index))
            .bind(13, kinds[index % 7])
            .bind(14, QStringLiteral("Musicien"))
            .bind(15, index % 3 == 0 ? 1 : 0)
            .bind(16, workedDates.join(u','))
            .bind(17, gross * 0.7)
            .bind(18, index % 2)
            .bind(19, end.year());
        if (!run(contract)) throw std::runtime_error("contract not written");
    }

    SqlStatement expense(
        Form1->DB, "INSERT INTO frais (f_categorie, f_details, f_montant, f_date) VALUES (?, ?, ?, ?);");
    // Expenses are spread over the span the same way; categories cycle from 1 to 9 and amounts
    // from 5 to 94.
    for (int index = 0; index < dossierExpenseCount; ++index) {
        expense.bind(1, 1 + index % 9)
            .bind(2, QStringLiteral("Frais n°%1").arg(index))
            .bind(3, 5.0 + index % 90)
            .bind(4, dateVersSql(firstDay.addDays(qint64(index) * span / dossierExpenseCount)));
        if (!run(expense)) throw std::runtime_error("expense not written");
    }
    // One expense in three is linked to a contract.
    if (Form1->DB.exec(
            "INSERT INTO contrats_frais (contrat_id, frais_id) SELECT c_id, f_id FROM frais JOIN contrats "
            "ON c_id = 1 + (f_id * 7) % (SELECT MAX(c_id) FROM contrats) WHERE f_id % 3 = 0; UPDATE frais "
            "SET f_contrat_lie = (SELECT contrat_id FROM contrats_frais WHERE frais_id = f_id) WHERE f_id % "
            "3 = 0;") != SQLITE_OK)
        throw std::runtime_error("expense links not written");

    SqlStatement sickness(
        Form1->DB, "INSERT INTO securitesociale (ss_debut, ss_fin, ss_type_id, ss_note, ss_nbre_jours, "
                   "ss_nbre_jours_suspendus, ss_incidence_heures, ss_incidence_periode) "
                   "VALUES (?, ?, ?, ?, 3, 1, 2, 0);");
    // A hundred three-day periods (the end is two days after the start), each placed three days
    // after its evenly spread position.
    for (int index = 0; index < sicknessPeriodCount; ++index) {
        const QDate start = firstDay.addDays(qint64(index) * span / sicknessPeriodCount + 3);
        sickness.bind(1, dateVersSql(start))
            .bind(2, dateVersSql(start.addDays(2)))
            .bind(3, 1 + index % 7)
            .bind(4, QStringLiteral("Arrêt n°%1 & suivi").arg(index));
        if (!run(sickness)) throw std::runtime_error("social-security period not written");
    }

    SqlStatement allowance(Form1->DB, "INSERT INTO assedichistorique (ah_date, ah_montant) VALUES (?, ?);");
    // One payment per month on its fifth day, since the loop starts on a first of the month and
    // addMonths keeps that day; the amount is 850 plus ten times the month number, so 880 in
    // March.
    for (QDate month = firstDay; month <= lastDay; month = month.addMonths(1)) {
        allowance.bind(1, dateVersSql(month.addDays(4))).bind(2, 850.0 + month.month() * 10);
        if (!run(allowance)) throw std::runtime_error("allowance not written");
    }
    // Nothing written in this function counts until this commit succeeds; a failed commit throws
    // like a failed insert.
    if (!transaction.commit()) throw std::runtime_error("dossier not committed");
}

} // namespace

DossierSession::DossierSession() {
    pointHomeAtTemporaryFolder();
    installClock(&m_clock);
    createApplicationWindows();
    const QString path = QDir(benchHome().path()).filePath("dossier.vl4");
    // Checked before opening because opening with the create flag makes the file exist either way;
    // only a new file gets the schema and the rows.
    const bool exists = QFile::exists(path);
    if (!Form1->DB.open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE))
        throw std::runtime_error("work file not opened");
    Form1->db_path = path;
    if (!exists) {
        if (runCreationScript(Form1->DB) != SQLITE_OK) throw std::runtime_error("work file not created");
        metAJourSchema();
        writeDossier();
    }
    Form1->cbContratsPeriode->setCurrentIndex(0);
}

DossierSession::~DossierSession() {
    // The settings a benchmark leaves (a filter, a page's choices) would change what the next one reads.
    const QString settings = Form1->fichierPreferences->path();
    // The settings path is read while Form1 and its preferences object still exist, before the
    // windows are destroyed.
    destroyApplicationWindows();
    QFile::remove(settings);
    // The clock is uninstalled last, in the destructor body, so the installed pointer is cleared
    // before the m_clock member is destroyed.
    installClock(nullptr);
}
