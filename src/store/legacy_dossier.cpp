/*
 * Reads the whole legacy dossier through LegacyDatabase::select and normalises each value with
 * legacyText, legacyNumber and legacyDate. The version decides which columns and tables are
 * queried, and readLegacyDossier reads archives only for version 2. Version-1 contracts get their
 * day list and day count from their dates. Version-2 contracts are declarations, marked done,
 * followed by planned cachets, marked not done. A failing query throws UserError out of
 * readLegacyDossier.
 */
#include "store/legacy_dossier.h"

#include "platform/errors.h"
#include "platform/french_format.h"
#include "store/legacy_database.h"
#include "store/text_helpers.h"

namespace {

// Only the row with u_id 1 is read; without it, an empty profile is returned. The column indices
// below follow the order of the SELECT list, so the two must change together.
LegacyProfile readProfile(LegacyDatabase& database, int version) {
    const QString common =
        QStringLiteral("u_job, u_nom, u_prenom, u_nomusage, u_telephone, u_nir, u_naissance, "
                       "u_adresse, u_codepostal, u_commune, u_identifiant");
    const QString laterOnes =
        QStringLiteral(", u_date_debut_dossier, u_sexe, U_SRJ, U_TAUX_JOURNALIER, "
                       "u_conges_spectacles, u_guso, u_audiens, u_email, u_lieu_naissance, "
                       "u_nationalite, u_pays, u_fax, u_photo");
    const std::vector<LegacyRow> rows =
        database.select(QStringLiteral("SELECT ") + common + (version == 2 ? laterOnes : QString()) +
                        QStringLiteral(" FROM utilisateur WHERE u_id = 1"));
    LegacyProfile profile;
    if (rows.empty()) return profile;
    const LegacyRow& row = rows.front();
    auto text = [&](int column) { return legacyText(row.value(column)); };
    profile.job = text(0);
    profile.surname = text(1);
    profile.firstName = text(2);
    profile.usageName = text(3);
    profile.phone = text(4);
    profile.nir = text(5);
    profile.birth = legacyDate(row.value(6));
    profile.address = text(7);
    profile.postcode = text(8);
    profile.town = text(9);
    profile.identifier = text(10);
    // Version 1 stops after the eleven common columns, leaving the later fields at their defaults.
    if (version != 2) return profile;
    profile.fileStart = legacyDate(row.value(11));
    profile.civility = text(12);
    profile.dailyReference = legacyNumber(row.value(13));
    profile.dailyRate = legacyNumber(row.value(14));
    profile.congesSpectacles = text(15);
    profile.guso = text(16);
    profile.audiens = text(17);
    profile.email = text(18);
    profile.birthPlace = text(19);
    profile.nationality = text(20);
    profile.country = text(21);
    profile.fax = text(22);
    profile.photo = text(23);
    return profile;
}

// Version 1 selects no e_email, so row.value(4) is out of range and gives an invalid QVariant,
// which legacyText turns into an empty email.
std::vector<LegacyEmployer> readEmployers(LegacyDatabase& database, int version) {
    std::vector<LegacyEmployer> employers;
    for (const LegacyRow& row :
         database.select(QStringLiteral("SELECT e_raison_sociale, e_adresse, e_codepostal, e_commune") +
                         (version == 2 ? QStringLiteral(", e_email") : QString()) +
                         QStringLiteral(" FROM etablissements ORDER BY e_id")))
        employers.push_back({legacyText(row.value(0)), legacyText(row.value(1)), legacyText(row.value(2)),
                             legacyText(row.value(3)), legacyText(row.value(4))});
    return employers;
}

std::vector<LegacyExpense> readExpenses(LegacyDatabase& database) {
    std::vector<LegacyExpense> expenses;
    for (const LegacyRow& row : database.select(
             QStringLiteral("SELECT f_categorie, f_libelle, f_montant, f_date FROM frais ORDER BY f_id")))
        expenses.push_back({legacyText(row.value(0)), legacyText(row.value(1)), legacyNumber(row.value(2)),
                            legacyDate(row.value(3))});
    return expenses;
}

// Columns of a contract row: employer, job, start, end, hours, gross, net, abatement, days, day list.
LegacyContract contractOf(const LegacyRow& row, bool done) {
    LegacyContract contract;
    contract.employer = legacyText(row.value(0));
    contract.job = legacyText(row.value(1));
    contract.start = legacyDate(row.value(2));
    contract.end = legacyDate(row.value(3));
    contract.hours = legacyNumber(row.value(4));
    contract.gross = legacyNumber(row.value(5));
    contract.net = legacyNumber(row.value(6));
    contract.abatement = legacyNumber(row.value(7));
    // The day count may come back as a decimal and is rounded to the nearest whole day.
    contract.days = qRound(legacyNumber(row.value(8)));
    // Every space is removed, so "1, 2, 3" becomes "1,2,3".
    contract.dayList = legacyText(row.value(9)).remove(u' ');
    contract.done = done;
    return contract;
}

void readContracts(LegacyDatabase& database, int version, std::vector<LegacyContract>& contracts) {
    const QString declarations =
        QStringLiteral("SELECT e.e_raison_sociale, d.d_emploi, d.d_debut_contrat, d.d_fin_contrat, "
                       "d.d_nbre_heures, d.d_salaire_brut, d.d_salaire_net, d.d_abattement") +
        (version == 2 ? QStringLiteral(", d.d_nbre_jours, d.d_liste_dates") : QString()) +
        QStringLiteral(" FROM declarations d JOIN etablissements e ON d.d_etablissement_id = e.e_id"
                       " ORDER BY d.d_id");
    for (const LegacyRow& row : database.select(declarations)) {
        LegacyContract contract = contractOf(row, true);
        if (version != 2) {
            // For example, a start on the 30th of a 31-day month and an end on the 2nd of the next
            // month give "30,31,1,2" and 4 days. Invalid or reversed dates give an empty list and
            // 0 days.
            contract.dayList = dayListBetween(contract.start, contract.end);
            contract.days = contract.start.isValid() && contract.end >= contract.start
                                ? int(contract.start.daysTo(contract.end)) + 1
                                : 0;
        }
        contracts.push_back(contract);
    }
    if (version != 2) return;
    for (const LegacyRow& row : database.select(QStringLiteral(
             "SELECT e.e_raison_sociale, c.cp_emploi, c.cp_debut_contrat, c.cp_fin_contrat, "
             "c.cp_nbre_heures, "
             "c.cp_salaire_brut, c.cp_salaire_net, c.cp_abattement, c.cp_nbre_jours, c.cp_liste_dates "
             "FROM cachets_planifies c JOIN etablissements e ON c.cp_etablissement_id = e.e_id "
             "ORDER BY c.cp_id")))
        contracts.push_back(contractOf(row, false));
}

std::vector<LegacyArchive> readArchives(LegacyDatabase& database) {
    std::vector<LegacyArchive> archives;
    for (const LegacyRow& row :
         database.select(QStringLiteral("SELECT a_date_debut, a_date_fin FROM archives ORDER BY a_id")))
        archives.push_back({legacyDate(row.value(0)), legacyDate(row.value(1))});
    return archives;
}

} // namespace

// Queries run in a fixed order; the first to fail throws, and nothing is returned.
LegacyDossier readLegacyDossier(LegacyDatabase& database, int version) {
    LegacyDossier dossier;
    dossier.version = version;
    dossier.profile = readProfile(database, version);
    dossier.employers = readEmployers(database, version);
    dossier.expenses = readExpenses(database);
    readContracts(database, version, dossier.contracts);
    if (version == 2) dossier.archives = readArchives(database);
    return dossier;
}

// Lists the day-of-month numbers from start to end inclusive, joined by commas. An invalid or
// reversed range gives an empty text.
QString dayListBetween(const QDate& start, const QDate& end) {
    if (!start.isValid() || !end.isValid() || end < start) return {};
    QStringList days;
    for (QDate day = start; day <= end; day = day.addDays(1))
        days.append(QString::number(day.day()));
    return days.join(u',');
}

// Doubles keep up to 15 significant digits, so 12.5 gives "12.5". Dates go through formatDate.
// Anything else goes through toString, which turns an invalid value into an empty text.
QString legacyText(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Double:
        return QString::number(value.toDouble(), 'g', 15);
    case QMetaType::QDate:
        return formatDate(value.toDate());
    default:
        return value.toString();
    }
}

double legacyNumber(const QVariant& value) {
    if (value.typeId() != QMetaType::QString) return value.toDouble();
    try {
        return texteVersReel(value.toString().trimmed());
    } catch (const ConversionError&) {
        return 0.0;
    }
}

// A stored date is kept as it is. A text is first tried with parseDate and then read as ISO from
// its first ten characters, so "YYYY-MM-DD hh:mm" still gives its date. Any other type gives an
// invalid date.
QDate legacyDate(const QVariant& value) {
    if (value.typeId() == QMetaType::QDate) return value.toDate();
    if (value.typeId() != QMetaType::QString) return {};
    const QString text = value.toString().trimmed();
    if (std::optional<QDate> date = parseDate(text)) return *date;
    return QDate::fromString(text.left(10), Qt::ISODate);
}
