/*
 * Brings the schema of an opened work file up to the current one through a fixed list of steps,
 * each run only when a check shows it is due. upgradeSteps builds the list once. Many steps take
 * their CREATE TABLE and INSERT text from the creation script, which creationStatements splits
 * into single statements with sqlite3_complete. metAJourSchema checks the steps in list order with
 * isDue and hands each due one to runWhole, which runs its statements and then its optional
 * back-fill in one transaction, committed only when every part succeeded. Back-fills write values
 * into existing rows, reading all needed rows before any write.
 */
#include "store/schema_upgrade.h"

#include "platform/errors.h"
#include "platform/sqlite.h"
#include "store/queries.h"
#include "store/schema.h"
#include "store/text_helpers.h"
#include "store/work_file_context.h"

#include <QStringList>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Writes the rows a step adds data to; false when a write failed, which rolls the step back.
using BackFill = std::function<bool()>;

// One upgrade step. It is due when its probe statement fails with SQLITE_ERROR (a missing column or
// table) or, for a count step, when the counted table holds exactly `dueCount` rows.
struct UpgradeStep {
    // SQL run only to see whether it fails. It is empty for a count step.
    QString probe;
    // A non-empty name marks a count step, and isDue then ignores probe.
    QString countedTable;
    int dueCount = 0;
    // Run in order by runWhole. The first one that fails abandons the whole step.
    QStringList statements;
    // Optional. It is called after the statements, inside the same transaction.
    BackFill backFill;
};

UpgradeStep whenMissing(const char* probe, QStringList statements, BackFill backFill = {}) {
    return {QString::fromUtf8(probe), {}, 0, std::move(statements), std::move(backFill)};
}

UpgradeStep whenCounting(const char* table, int count, QStringList inserts) {
    return {{}, QString::fromUtf8(table), count, std::move(inserts), {}};
}

QStringList sql(std::initializer_list<const char*> statements) {
    QStringList list;
    for (const char* statement : statements)
        list.append(QString::fromUtf8(statement));
    return list;
}

// Produces one ALTER TABLE statement per declaration, because SQLite's ADD COLUMN adds a single
// column per statement.
QStringList addColumns(const char* table, std::initializer_list<const char*> declarations) {
    QStringList list;
    for (const char* declaration : declarations)
        list.append(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2;")
                        .arg(QString::fromUtf8(table), QString::fromUtf8(declaration)));
    return list;
}

// The statements of the creation script, one per entry.
const QStringList& creationStatements() {
    // Built on first use. Lines are accumulated until sqlite3_complete reports that the text ends
    // a full statement, so a CREATE TABLE spanning several lines becomes one entry. Each entry is
    // trimmed and keeps its final semicolon.
    static const QStringList statements = [] {
        QStringList list;
        QString pending;
        for (const QString& line : workFileCreationScript().split(u'\n')) {
            pending += line + u'\n';
            // sqlite3_complete reads UTF-8 and returns nonzero only when the text ends with a
            // complete statement. Semicolons inside quoted strings, such as in 'Chef
            // d''orchestre', do not end a statement.
            if (sqlite3_complete(pending.toUtf8().constData())) {
                list.append(pending.trimmed());
                pending.clear();
            }
        }
        return list;
    }();
    return statements;
}

// A prefix match on the trimmed statement, so the exact spacing of the script matters.
QStringList creationStatementsStartingWith(const QString& prefix) {
    QStringList list;
    for (const QString& statement : creationStatements())
        if (statement.startsWith(prefix)) list.append(statement);
    return list;
}

// A table as a new file declares it, without its reference rows.
QStringList createTable(const char* table) {
    // The trailing " (" keeps "contrats" from matching "contrats_frais" or "contratsmodeles", and
    // "droitsvoisins" from matching "droitsvoisinstypes".
    return creationStatementsStartingWith(QStringLiteral("CREATE TABLE %1 (").arg(QString::fromUtf8(table)));
}

// The reference rows a new file inserts into the table.
QStringList seedRows(const char* table) {
    // Returns the INSERTs in script order, and an empty list for a table the script does not seed.
    return creationStatementsStartingWith(QStringLiteral("INSERT INTO %1 (").arg(QString::fromUtf8(table)));
}

QStringList createSeededTable(const char* table) {
    // The CREATE TABLE comes first and the INSERTs follow, so index 0 is the CREATE and index n is
    // the nth reference row.
    return createTable(table) + seedRows(table);
}

// Reads (c_id, value) pairs first and writes afterwards, so no update runs under an open read of
// the same table. A row for which `derive` gives nothing keeps its value.
template <typename Value>
bool updateEachRow(const QString& select, const QString& update,
                   const std::function<std::optional<Value>(const SqlStatement&)>& derive) {
    // Each collected value is paired with the row's c_id, read as a 64-bit integer from column 0.
    std::vector<std::pair<qint64, Value>> values;
    {
        SqlStatement rows(workFileContext().DB, select);
        // A select that does not prepare makes the back-fill fail, so its step is not committed.
        if (!rows.isValid()) return false;
        while (rows.next())
            if (std::optional<Value> value = derive(rows)) values.emplace_back(rows.integer64(0), *value);
    }
    // The read statement's scope has already ended here, before the first write.
    SqlStatement write(workFileContext().DB, update);
    for (const auto& [id, value] : values) {
        // reset lets the one prepared UPDATE run again for each row.
        write.reset();
        // The UPDATE text must take the value as ?1 and the c_id as ?2.
        write.bind(1, value).bind(2, id);
        // The first failing write returns false, and runWhole then returns without committing the
        // step.
        if (!write.execute()) return false;
    }
    // An empty table, or one in which derive gives nothing for every row, makes no writes and
    // counts as success.
    return true;
}

std::optional<QDate> readableDate(const QString& stored) {
    try {
        return dateSqlVersDate(stored);
    } catch (const ConversionError&) {
        return std::nullopt;
    }
}

// The lambda captures the pointers themselves, so table and column must outlive the step list;
// every call here passes string literals. The UPDATE has no WHERE clause, so every existing row
// gets the value.
BackFill setEveryRow(const char* table, const char* column, int value) {
    return [table, column, value] {
        SqlStatement update(
            workFileContext().DB,
            QStringLiteral("UPDATE %1 SET %2 = ?;").arg(QString::fromUtf8(table), QString::fromUtf8(column)));
        update.bind(1, value);
        return update.execute();
    };
}

// The first day of a contract as day/month/year, its stored zero padding kept; empty when the
// stored text holds no real date.
std::optional<QString> firstDayAsWorkedDate(const QString& storedStart) {
    // The stored start is split at spaces by extraitChamp, and field 0 is split on '-'. Exactly
    // three fields are needed.
    const QStringList fields = extraitChamp(QStringLiteral(" "), storedStart, 0).split(u'-');
    if (fields.size() != 3) return std::nullopt;
    const std::optional<int> year = parseUnsignedInteger(fields[0]);
    const std::optional<int> month = parseUnsignedInteger(fields[1]);
    const std::optional<int> day = parseUnsignedInteger(fields[2]);
    // The fields must parse as unsigned integers and form a real calendar date. For example, day
    // 30 of month 2 gives nullopt.
    if (!year || !month || !day || !QDate(*year, *month, *day).isValid()) return std::nullopt;
    // The stored field texts are reused rather than the parsed numbers, so fields "yyyy", "04" and
    // "05" give "05/04/yyyy" with their padding kept.
    return fields[2] + u'/' + fields[1] + u'/' + fields[0];
}

// Only rows whose c_dates_travaillees is NULL or empty are read, in c_id order.
bool rebuildWorkedDates() {
    return updateEachRow<QString>(
        QStringLiteral("SELECT c_id, c_debut_contrat, c_fin_contrat, c_liste_dates FROM contrats"
                       " WHERE IFNULL(c_dates_travaillees, '') = '' ORDER BY c_id;"),
        QStringLiteral("UPDATE contrats SET c_dates_travaillees = ? WHERE c_id = ?;"),
        [](const SqlStatement& row) -> std::optional<QString> {
            const QString dayList = row.text(3);
            // Without a day list, the worked dates are just the first day.
            if (dayList.trimmed().isEmpty()) return firstDayAsWorkedDate(row.text(1));
            const std::optional<QDate> firstDay = readableDate(row.text(1));
            // A day list with an unreadable start cannot be placed in a month, so the row keeps
            // its value.
            if (!firstDay) return std::nullopt;
            const QString dates =
                workedDatesFromDayList(dayList, *firstDay, readableDate(row.text(2)).value_or(QDate()));
            // A list that yields no valid day leaves the row unchanged.
            return dates.isEmpty() ? std::nullopt : std::optional<QString>(dates);
        });
}

// Every contract is read. One with an unreadable start keeps the freshly added
// c_annee_encaissement empty, since that column has no default.
bool fillYearOfPayment() {
    return updateEachRow<int>(QStringLiteral("SELECT c_id, c_debut_contrat FROM contrats;"),
                              QStringLiteral("UPDATE contrats SET c_annee_encaissement = ? WHERE c_id = ?;"),
                              [](const SqlStatement& row) -> std::optional<int> {
                                  const std::optional<QDate> start = readableDate(row.text(1));
                                  return start ? std::optional<int>(start->year()) : std::nullopt;
                              });
}

// The steps in the order they were introduced; their order decides the column order of old files.
const std::vector<UpgradeStep>& upgradeSteps() {
    // Count steps depend on the row count at their turn in the list. For example, emplois with 3
    // rows gets 'Régime Général' and, now holding 4, gets 'Auto Entrepreneur' from the later step
    // in the same pass, while a table already at 5 gets neither.
    static const std::vector<UpgradeStep> steps = [] {
        // The list is indexed as createSeededTable builds it: entry 0 is the CREATE, so entry 6 is
        // the sixth INSERT. It is replaced here with a row of r_type 0 instead of the creation
        // script's r_type 1.
        QStringList remises = createSeededTable("remises");
        // Files that received the table from the upgrade have always had row 6 as a 50 % discount.
        remises[6] = QStringLiteral("INSERT INTO remises (r_montant, r_type, r_note)"
                                    " VALUES (50, 0, 'Frais de déplacements offerts');");

        return std::vector<UpgradeStep>{
            whenMissing("SELECT cm_employeur FROM contratsmodeles;",
                        addColumns("contratsmodeles", {"cm_employeur INTEGER"}),
                        setEveryRow("contratsmodeles", "cm_employeur", 1)),
            whenMissing("SELECT ss_total_ij FROM securitesociale;",
                        addColumns("securitesociale", {"ss_total_ij REAL"}),
                        setEveryRow("securitesociale", "ss_total_ij", 0)),
            whenMissing("SELECT ss_ald FROM securitesociale;",
                        addColumns("securitesociale", {"ss_ald INTEGER"}),
                        setEveryRow("securitesociale", "ss_ald", 0)),
            whenMissing("SELECT e_conventionne FROM employeurs;",
                        addColumns("employeurs", {"e_conventionne INTEGER"}),
                        setEveryRow("employeurs", "e_conventionne", 1)),
            whenCounting("emplois", 3, sql({"INSERT INTO emplois (e_emploi) VALUES ('Régime Général');"})),
            whenCounting("contratstypes", 3,
                         sql({"INSERT INTO contratstypes (ct_type) VALUES ('Régime Général');"})),
            whenMissing(
                "SELECT e_latitude FROM employeurs;",
                addColumns("employeurs", {"e_latitude REAL DEFAULT 0", "e_longitude REAL DEFAULT 0"})),
            whenCounting("emplois", 4, sql({"INSERT INTO emplois (e_emploi) VALUES ('Auto Entrepreneur');"})),
            whenMissing("SELECT * FROM autoentrepreneurtypes;", createSeededTable("autoentrepreneurtypes")),
            whenMissing("SELECT * FROM autoentrepreneuractivites;",
                        createSeededTable("autoentrepreneuractivites")),
            whenMissing("SELECT u_autoentrepreneur_flag FROM utilisateur WHERE u_id = 1;",
                        addColumns("utilisateur", {"u_autoentrepreneur_flag INTEGER DEFAULT 0",
                                                   "u_autoentrepreneur_periode INTEGER DEFAULT 3",
                                                   "u_ae_prelevementliberatoire INTEGER DEFAULT 0",
                                                   "u_ae_categoriepro INTEGER DEFAULT 1",
                                                   "u_ae_activite INTEGER DEFAULT 1"})),
            whenCounting(
                "securitesocialetypes", 4,
                sql({"INSERT INTO securitesocialetypes (sst_type) VALUES ('Consultation Généraliste');",
                     "INSERT INTO securitesocialetypes (sst_type) VALUES ('Consultation Spécialiste');",
                     "INSERT INTO securitesocialetypes (sst_type) VALUES ('Pharmacie');"})),
            whenMissing("SELECT ss_rembourse_mutuelle FROM securitesociale;",
                        addColumns("securitesociale", {"ss_rembourse_mutuelle INTEGER DEFAULT 0"})),
            whenMissing(
                "SELECT e_no_siret FROM employeurs;",
                addColumns("employeurs", {"e_no_siret DEFAULT ''", "e_no_licence_spectacle DEFAULT ''",
                                          "e_prospect DEFAULT 0"})),
            whenMissing("SELECT * FROM prestations;", createSeededTable("prestations")),
            whenMissing("SELECT * FROM prestationstypes;", createSeededTable("prestationstypes")),
            whenMissing("SELECT * FROM remises;", remises),
            whenMissing("SELECT * FROM delais;", createSeededTable("delais")),
            whenMissing("SELECT * FROM propositionslibelles;",
                        createTable("propositionslibelles") +
                            sql({"INSERT INTO delais (d_nombre, d_type) VALUES (15, 0);"})),
            whenMissing("SELECT * FROM propositions;",
                        sql({"CREATE TABLE propositions (p_id INTEGER PRIMARY KEY, p_libelle_id INTEGER,"
                             " p_employeur_id INTEGER, p_remise_id INTEGER, p_prestationtype_id INTEGER,"
                             " p_delai_id INTEGER, p_date DATETIME);"})),
            whenMissing("SELECT f_demo FROM file;", addColumns("file", {"f_demo INTEGER DEFAULT 0"})),
            whenMissing("SELECT c_dates_travaillees FROM contrats;",
                        addColumns("contrats", {"c_dates_travaillees VARCHAR DEFAULT ''"}),
                        rebuildWorkedDates),
            whenMissing("SELECT c_frais_lies FROM contrats;",
                        addColumns("contrats", {"c_frais_lies VARCHAR DEFAULT ''"})),
            whenMissing("SELECT f_contrat_lie FROM frais;",
                        addColumns("frais", {"f_contrat_lie VARCHAR DEFAULT ''"})),
            whenMissing("SELECT u_web FROM utilisateur;",
                        addColumns("utilisateur", {"u_web VARCHAR DEFAULT ''"})),
            whenMissing("SELECT u_vehicule_type FROM utilisateur;",
                        addColumns("utilisateur", {"u_vehicule_type INTEGER DEFAULT 1",
                                                   "u_vehicule_puissance INTEGER DEFAULT 0"})),
            whenMissing("SELECT cm_associer_frais FROM contratsmodeles;",
                        addColumns("contratsmodeles",
                                   {"cm_associer_frais INTEGER DEFAULT 0", "cm_fraistype_id INTEGER",
                                    "cm_frais_montant REAL", "cm_frais_details VARCHAR DEFAULT ''"})),
            whenMissing("SELECT c_salaire_net_a_payer FROM contrats;",
                        addColumns("contrats", {"c_salaire_net_a_payer REAL DEFAULT 0"})),
            whenMissing("SELECT c_annee_encaissement FROM contrats;",
                        addColumns("contrats", {"c_annee_encaissement INTEGER"}), fillYearOfPayment),
            whenMissing("SELECT f_rembourse FROM frais;",
                        addColumns("frais", {"f_rembourse INTEGER DEFAULT 1"})),
            whenMissing("SELECT e_couleur FROM employeurs;",
                        addColumns("employeurs", {"e_couleur VARCHAR DEFAULT '0,0,0'"})),
            whenMissing("SELECT u_poleemploi_password FROM utilisateur;",
                        addColumns("utilisateur", {"u_poleemploi_password VARCHAR"})),
            whenMissing("SELECT c_lieu FROM contrats;",
                        addColumns("contrats", {"c_lieu VARCHAR DEFAULT ''"})),
            whenMissing("SELECT * FROM file;",
                        sql({"CREATE TABLE file (f_id INTEGER PRIMARY KEY, f_version INTEGER DEFAULT 4,"
                             " f_locked INTEGER, f_password VARCHAR);",
                             "INSERT INTO file (f_locked) VALUES (0);"})),
            whenMissing("SELECT * FROM factures;", createTable("factures")),
            whenMissing(
                "SELECT u_latitude FROM utilisateur;",
                addColumns("utilisateur", {"u_latitude REAL DEFAULT 0", "u_longitude REAL DEFAULT 0"})),
            whenMissing("SELECT u_conges_password FROM utilisateur;",
                        addColumns("utilisateur", {"u_conges_password VARCHAR DEFAULT ''"})),
            whenMissing("SELECT u_ae_siret FROM utilisateur;",
                        addColumns("utilisateur",
                                   {"u_ae_siret VARCHAR DEFAULT ''", "u_ae_password VARCHAR DEFAULT ''"})),
            whenMissing("SELECT e_guso FROM employeurs;",
                        addColumns("employeurs", {"e_guso INTEGER DEFAULT 0"})),
            whenMissing("SELECT * FROM droitsvoisinstypes;",
                        createSeededTable("droitsvoisinstypes") + createTable("droitsvoisinsorganismes") +
                            sql({"INSERT INTO droitsvoisinsorganismes (dvo_nom) VALUES ('Adami');",
                                 "INSERT INTO droitsvoisinsorganismes (dvo_nom) VALUES ('Sacem');",
                                 "INSERT INTO droitsvoisinsorganismes (dvo_nom) VALUES ('Scpp');",
                                 "INSERT INTO droitsvoisinsorganismes (dvo_nom) VALUES ('Spedidam');",
                                 "INSERT INTO droitsvoisinsorganismes (dvo_nom) VALUES ('Sppf');",
                                 "INSERT INTO droitsvoisinsorganismes (dvo_nom) VALUES ('Spré');"}) +
                            createTable("droitsvoisins")),
            whenMissing("SELECT pt_par_personne FROM prestationstypes;",
                        addColumns("prestationstypes", {"pt_par_personne INTEGER DEFAULT 0"})),
            whenMissing("SELECT p_nbre_personnes FROM propositions;",
                        addColumns("propositions", {"p_nbre_personnes INTEGER DEFAULT 0"})),
            whenMissing("SELECT * FROM qualites;",
                        createSeededTable("qualites") +
                            addColumns("employeurs", {"e_qualite_id INTEGER DEFAULT 2"})),
            whenMissing("SELECT e_no_guso FROM employeurs;",
                        addColumns("employeurs", {"e_no_guso VARCHAR DEFAULT ''"})),
            whenMissing("SELECT e_code_ape FROM employeurs;",
                        addColumns("employeurs", {"e_code_ape VARCHAR DEFAULT ''"})),
            whenMissing("SELECT * FROM structures;", createTable("structures") + createTable("employes")),
            whenMissing("SELECT * FROM evenements;",
                        createTable("evenements") + createTable("evenementspaiements")),
            whenMissing("SELECT u_sacem FROM utilisateur;",
                        addColumns("utilisateur", {"u_sacem VARCHAR DEFAULT ''"})),
            whenMissing("SELECT c_aem_fp FROM contrats;",
                        addColumns("contrats", {"c_aem_fp INTEGER DEFAULT 1"})),
            whenMissing("SELECT cm_salaire_net_a_payer FROM contratsmodeles;",
                        addColumns("contratsmodeles", {"cm_salaire_net_a_payer REAL DEFAULT 0"})),
            whenMissing("SELECT u_rib_iban FROM utilisateur;",
                        addColumns("utilisateur", {"u_rib_iban VARCHAR DEFAULT ''"})),
            whenCounting("droitsvoisinsorganismes", 6,
                         sql({"INSERT INTO droitsvoisinsorganismes (dvo_nom) VALUES ('Agessa');"})),
            whenMissing("SELECT p_conges FROM periodes;",
                        addColumns("periodes", {"p_conges TINYINT DEFAULT 0"})),
            whenMissing("SELECT p_franchise_salaires FROM periodes;",
                        addColumns("periodes", {"p_franchise_salaires TINYINT DEFAULT 0"})),
            whenCounting("droitsvoisinsorganismes", 7,
                         sql({"INSERT INTO droitsvoisinsorganismes (dvo_nom) VALUES ('SACD');"})),
            whenMissing("SELECT p_attente FROM periodes;",
                        addColumns("periodes", {"p_attente TINYINT DEFAULT 7"})),
            whenMissing("SELECT u_pas FROM utilisateur;",
                        addColumns("utilisateur", {"u_pas REAL DEFAULT 0"}) +
                            addColumns("contrats", {"c_pas REAL DEFAULT 0"})),
            // An expense stays linked when any contract lists it, whichever contract it names itself;
            // the others lose their link before the link rows are copied.
            whenMissing(
                "SELECT id FROM contrats_frais;",
                createTable("contrats_frais") +
                    sql({"UPDATE frais SET f_contrat_lie = '' WHERE f_contrat_lie != '' AND NOT EXISTS"
                         " (SELECT C.c_id, C.c_frais_lies FROM contrats C WHERE C.c_frais_lies = f_id"
                         " OR C.c_frais_lies LIKE f_id || ',%' OR C.c_frais_lies LIKE '%,' || f_id || ',%'"
                         " OR C.c_frais_lies LIKE '%,' || f_id);",
                         "INSERT INTO contrats_frais (contrat_id, frais_id)"
                         " SELECT f_contrat_lie, f_id FROM frais WHERE f_contrat_lie != '';"})),
            whenMissing("SELECT u_annee_blanche FROM utilisateur;",
                        addColumns("utilisateur", {"u_annee_blanche TINYINT DEFAULT 0"})),
        };
    }();
    return steps;
}

// A count step is due only at exactly dueCount rows. A table holding more rows, or fewer, is left
// alone.
bool isDue(const UpgradeStep& step) {
    if (!step.countedTable.isEmpty()) return compteLignes(step.countedTable) == step.dueCount;
    // Any other result, success or another error code, means not due. The probe is run only for
    // its result code.
    return workFileContext().DB.exec(step.probe) == SQLITE_ERROR;
}

void runWhole(const UpgradeStep& step) {
    // One transaction per step. A failing statement or back-fill returns before commit, so that
    // step is not committed, and the remaining steps are still checked with their own probes.
    SqlTransaction transaction(workFileContext().DB);
    // Without an active transaction the step is skipped rather than run piece by piece.
    if (!transaction.isActive()) return;
    for (const QString& statement : step.statements)
        if (workFileContext().DB.exec(statement) != SQLITE_OK) return;
    if (step.backFill && !step.backFill()) return;
    transaction.commit();
}

} // namespace

void metAJourSchema() {
    // Nothing is done without an installed context and an open database.
    if (!installedWorkFileContext() || !workFileContext().DB.isOpen()) return;
    // Steps run in list order, and each check sees the effect of earlier steps committed during
    // the same call.
    for (const UpgradeStep& step : upgradeSteps())
        if (isDue(step)) runWhole(step);
}

// Turns a comma-separated list of day numbers into d/M/yyyy dates. It starts in firstDay's month
// and moves one month on whenever a day is smaller than the previous one, never going past
// lastDay's month.
QString workedDatesFromDayList(const QString& dayList, const QDate& firstDay, const QDate& lastDay) {
    if (!firstDay.isValid()) return {};
    QDate month(firstDay.year(), firstDay.month(), 1);
    // An invalid last day, or one not later than the first, keeps every date in the first month.
    const QDate lastMonth =
        lastDay.isValid() && lastDay > firstDay ? QDate(lastDay.year(), lastDay.month(), 1) : month;
    QStringList items;
    // Starts at 0 so that the first day never moves the month.
    int previousDay = 0;
    for (const QString& item : dayList.split(u',')) {
        const std::optional<int> day = parseUnsignedInteger(item.trimmed());
        // Items that are not unsigned integers are skipped without changing previousDay.
        if (!day) continue;
        // Example: the list 28,30,2,5 with firstDay in month 1 and lastDay in month 2 gives 28/1,
        // 30/1, 2/2 and 5/2. If lastDay were in month 1, days 2 and 5 would stay in month 1.
        if (*day < previousDay && month < lastMonth) month = month.addMonths(1);
        previousDay = *day;
        // A day that does not exist in the month, such as 31 in a 30-day month or 0, is dropped,
        // but it has already become previousDay.
        if (!QDate::isValid(month.year(), month.month(), *day)) continue;
        // Day and month are written without zero padding, unlike firstDayAsWorkedDate, which keeps
        // the stored padding.
        items.append(QStringLiteral("%1/%2/%3").arg(*day).arg(month.month()).arg(month.year()));
    }
    // Empty when no item gave a valid date, which rebuildWorkedDates treats as nothing to write.
    return items.join(u',');
}
