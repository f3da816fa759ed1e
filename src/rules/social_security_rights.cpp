/*
 * Answers whether the person is entitled to each health-insurance benefit at a date V. First the
 * database gives the starts of the windows ending on V. Then the hours and gross pay of done
 * contracts starting in each window are summed. Last, those sums are compared with the conditions
 * row in force at V. Only the sums touch the database; the answers are computed from them alone.
 */
#include "rules/social_security_rights.h"

#include "platform/clock.h"
#include "platform/errors.h"
#include "platform/sqlite.h"
#include "rules/legal_rates.h"
#include "store/queries.h"
#include "store/rule_aggregates.h"
#include "store/variables.h"
#include "store/work_file_context.h"

#include <algorithm>
#include <iterator>

namespace {

// The conditions of the benefits by the date checked, each an amount of hours or of hourly minimum
// wages; a row applies from its date on.
struct EntitlementConditions {
    int year, month, day;
    bool medicalAlways; // no activity condition for medical costs
    int medicalMonthHours;
    double medicalMonthSmics;
    int medicalYearHours;
    double medicalYearSmics;
    int shortIllnessHours;     // over the last 3 months
    double shortIllnessSmics;  // over the last 6 months
    int longIllnessHours;      // over the year or the last 365 days
    int longIllnessFirstHours; // of which over the first 3 months of the 365 days
    double longIllnessSmics;   // over the last 12 months
    int maternityQuarterHours;
};

constexpr int startOfTable = 0;

constexpr EntitlementConditions entitlementConditions[] = {
    {startOfTable, 1, 1, false, 60, 60, 1200, 2030, 200, 1015, 800, 200, 2030, 200},
    {2015, 2, 1, false, 60, 60, 1200, 2030, 150, 1015, 600, 0, 2030, 150}, // décret 2015-86
    {2016, 1, 1, true, 60, 60, 1200, 2030, 150, 1015, 600, 0, 2030, 150},  // universal health protection
};

const EntitlementConditions& conditionsAt(const QDate& date) {
    const auto later =
        std::find_if(std::begin(entitlementConditions), std::end(entitlementConditions),
                     [&](const EntitlementConditions& row) {
                         // The first row never counts as later, so the search stops at the first
                         // dated row after the date, and the row before it is the one in force. A
                         // date between the second and third rows' starts stops at the third and
                         // returns the second. A date after every start reaches the end and
                         // returns the last row.
                         return row.year != startOfTable && QDate(row.year, row.month, row.day) > date;
                     });
    return later == std::begin(entitlementConditions) ? entitlementConditions[0] : *std::prev(later);
}

struct WindowSum {
    int hours = 0;
    double pay = 0;
};

// Done contracts starting between the two stored-date texts, both included.
WindowSum sumBetween(const QString& from, const QString& to) {
    // Contracts are picked by their start alone, so one starting in the window counts in full even
    // if it ends after V.
    SqlStatement query(workFileContext().DB,
                       QStringLiteral("SELECT SUM(c_nbre_heures), SUM(c_salaire_brut) FROM contrats "
                                      "WHERE (c_debut_contrat BETWEEN ? AND ?) AND (c_effectue=1);"));
    query.bind(1, from).bind(2, to);
    if (!query.next()) return {};
    return {query.integer(0), query.real(1)};
}

// The end of the done contract that starts last in the current period, else the period's start.
QDate smicReferenceDate(const QDate& debutPeriode) {
    SqlStatement query(workFileContext().DB,
                       QStringLiteral("SELECT c_fin_contrat FROM contrats WHERE (c_debut_contrat>=?) "
                                      "AND (c_effectue=1) ORDER BY c_debut_contrat DESC LIMIT 1;"));
    query.bind(1, dateVersSql(debutPeriode));
    // A missing, empty or unreadable end falls back to the period's start, so the minimum wage is
    // looked up at some date either way.
    if (!query.next() || query.text(0).isEmpty()) return debutPeriode;
    try {
        return dateSqlVersDate(query.text(0));
    } catch (const ConversionError&) {
        return debutPeriode;
    }
}

int doneContracts() {
    SqlStatement query(workFileContext().DB,
                       QStringLiteral("SELECT COUNT(*) FROM contrats WHERE c_effectue=1;"));
    return query.next() ? query.integer(0) : 0;
}

QDate quarterStartInYear(const QDate& date, int year) {
    // Integer division maps months 1 to 3 onto 1, 4 to 6 onto 4, and so on. The year is passed
    // separately, so the quarter can be placed in a year other than the date's.
    return QDate(year, (date.month() - 1) / 3 * 3 + 1, 1);
}

} // namespace

BornesDroitsSecuriteSociale bornesDroitsSecuriteSociale(const QDate& verification) {
    // One parameter feeds every expression, so all seven starts come from V's text in a single
    // query. The 365-day window starts on V - 365 days itself, not on the day after as the month
    // windows do.
    SqlStatement query(workFileContext().DB,
                       QStringLiteral("SELECT date(?1, 'start of month'), date(?1, '-1 month', '+1 day'), "
                                      "date(?1, '-3 month', '+1 day'), date(?1, '-6 month', '+1 day'), "
                                      "date(?1, '-12 month', '+1 day'), date(?1, '-365 day'), "
                                      "date(?1, '-365 day', '+3 month', '-1 day');"));
    query.bind(1, dateVersSql(verification));
    if (!query.next()) return {};
    return {query.text(0), query.text(1), query.text(2), query.text(3),
            query.text(4), query.text(5), query.text(6)};
}

SommesDroitsSecuriteSociale sommesDroitsSecuriteSociale(const QDate& verification, const QDate& aujourdhui,
                                                        const QDate& debutPeriode) {
    const BornesDroitsSecuriteSociale bornes = bornesDroitsSecuriteSociale(verification);
    const QString v = dateVersSql(verification);
    SommesDroitsSecuriteSociale sommes;
    // The minimum wage is taken at the end of the period's last done contract, not at V, so every
    // pay condition compares with that same rate.
    sommes.smic = smicHoraireALaDate(smicReferenceDate(debutPeriode));
    const WindowSum calendarMonth = sumBetween(bornes.debutMois, v);
    sommes.heuresMoisCivil = calendarMonth.hours;
    sommes.salairesMoisCivil = calendarMonth.pay;
    const WindowSum monthToDate = sumBetween(bornes.moisDeDateADate, v);
    sommes.heuresMoisDeDateADate = monthToDate.hours;
    sommes.salairesMoisDeDateADate = monthToDate.pay;
    sommes.heures365Jours = sumBetween(bornes.troisCentSoixanteCinqJours, v).hours;
    sommes.salaires12Mois = sumBetween(bornes.douzeMois, v).pay;
    sommes.salaires6Mois = sumBetween(bornes.sixMois, v).pay;
    // The last day of the first three months is a bound included: stored dates carry a time.
    sommes.heuresPremiers3Mois =
        sumBetween(bornes.troisCentSoixanteCinqJours,
                   dateVersSql(QDate::fromString(bornes.finPremiersTroisMois, Qt::ISODate)))
            .hours;
    // The year's window ends today and not on V, so for a past V it still counts up to today.
    const WindowSum year = sumBetween(dateVersSql(QDate(aujourdhui.year(), 1, 1)), dateVersSql(aujourdhui));
    sommes.heuresAnnee = year.hours;
    sommes.salairesAnnee = year.pay;
    sommes.heuresTrimestre =
        sumBetween(dateVersSql(quarterStartInYear(verification, aujourdhui.year())), v).hours;
    sommes.heures3Mois = sumBetween(bornes.troisMois, v).hours;
    sommes.contratsEffectues = doneContracts();
    return sommes;
}

DroitsSecuriteSociale droitsSecuriteSociale(const SommesDroitsSecuriteSociale& s, const QDate& verification) {
    const EntitlementConditions& c = conditionsAt(verification);
    const bool shortHours = s.heures3Mois >= c.shortIllnessHours;
    const bool shortPay = s.salaires6Mois >= c.shortIllnessSmics * s.smic;
    DroitsSecuriteSociale droits;
    // Work accidents and occupational illness need just one done contract anywhere in the file, at
    // any date.
    droits.accidentDuTravail = s.contratsEffectues >= 1;
    droits.maladieProfessionnelle = s.contratsEffectues >= 1;
    // Medical costs are open when the row says so, or when any one hour or pay test passes over
    // the calendar month, the month ending on V, or the year.
    droits.fraisMedicaux = c.medicalAlways || s.heuresMoisCivil >= c.medicalMonthHours ||
                           s.heuresMoisDeDateADate >= c.medicalMonthHours ||
                           s.salairesMoisCivil >= c.medicalMonthSmics * s.smic ||
                           s.salairesMoisDeDateADate >= c.medicalMonthSmics * s.smic ||
                           s.heuresAnnee >= c.medicalYearHours ||
                           s.salairesAnnee >= c.medicalYearSmics * s.smic;
    droits.maladieJusqua6Mois = shortHours || shortPay;
    // Beyond six months, the hours over the year or the 365 days count only together with enough
    // hours in the first three months; the 12-month pay test stands alone. The second and third
    // rows set that first-months share to 0, so any non-negative count meets it there.
    droits.maladiePlusDe6Mois =
        ((s.heuresAnnee >= c.longIllnessHours || s.heures365Jours >= c.longIllnessHours) &&
         s.heuresPremiers3Mois >= c.longIllnessFirstHours) ||
        s.salaires12Mois >= c.longIllnessSmics * s.smic;
    // Maternity or paternity opens on the quarter's hours or on either short-illness test.
    droits.materniteOuPaternite = s.heuresTrimestre >= c.maternityQuarterHours || shortHours || shortPay;
    return droits;
}
