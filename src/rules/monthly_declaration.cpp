/*
 * Turns the done contracts touching a month into that month's declaration and an estimate of its
 * allowance. litContratsDeclares reads one group from the work file: contracts started the month
 * before and ending in the month, those starting and ending in it, or those starting in it and
 * ending the next month. calculeDeclaration adds inside contracts whole and only the month's share
 * of the others, and builds the lines and a list of worked days. estimeAllocation checks those
 * days against the periods from litPeriodesDroits, deducts the days not indemnified and applies
 * the monthly ceiling.
 */
#include "rules/monthly_declaration.h"

#include "platform/bounded_integer.h"
#include "platform/errors.h"
#include "platform/sqlite.h"
#include "rules/monthly_allowance_ceiling.h"
#include "rules/rounding.h"
#include "store/profile_accessors.h"
#include "store/queries.h"
#include "store/rule_aggregates.h"
#include "store/stored_date_text.h"
#include "store/text_helpers.h"
#include "store/work_file_context.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

bool spansFiveDays(const ContratDeclare& contrat) {
    // Counts both ends: 1 to 5 March gives 4 + 1 = 5 days, enough for a grouped period.
    return contrat.debut.isValid() && contrat.fin.isValid() && contrat.debut.daysTo(contrat.fin) + 1 >= 5;
}

// The stored text may hold any number: it is taken within the stored-integer limit.
int wholeHours(const ContratDeclare& contrat) {
    return boundedIntegerFromReal(contrat.heures.toDouble());
}

// The worked days of a contract that fall in the declared month, as a share of the contract.
struct Share {
    int jours = 0;
    double heures = 0;
    double bruts = 0;
    double abattus = 0;
};

// Per-day averages of the contract times the counted days: 4 days of a 10-day contract with 80
// hours and 1000 gross give 32 hours and 400 gross. A contract without days gives an empty share
// instead of dividing by zero.
Share shareOf(const ContratDeclare& contrat, int countedDays) {
    Share share;
    if (contrat.jours <= 0) return share;
    const double n = contrat.jours;
    share.jours = countedDays;
    share.heures = countedDays * (wholeHours(contrat) / n);
    share.bruts = countedDays * (contrat.brut / n);
    share.abattus = countedDays * (montantAbattu(contrat.brut, contrat.type, contrat.abattement) / n);
    return share;
}

// The items present among the first `jours` ones: a shorter list is walked as far as it goes.
QStringList workedItems(const ContratDeclare& contrat) {
    // Splitting empty text yields one empty item, hence the clear; the max keeps mid from getting
    // a negative day count.
    QStringList items = contrat.datesTravaillees.split(u',');
    if (contrat.datesTravaillees.isEmpty()) items.clear();
    if (items.size() > contrat.jours) items = items.mid(0, std::max(0, contrat.jours));
    return items;
}

// How many times each item counts. Incoming: every position where the dates go back (a new month)
// counts all the items from it on; a later such position counts its items once more.
std::vector<int> incomingCounts(const QStringList& items) {
    // Items are compared as text, not as dates. For 28/2/2024, 29/2/2024, 1/3/2024, 2/3/2024 the
    // only going back is at 1/3/2024, so the counts are 0, 0, 1, 1 and two days fall in the month.
    std::vector<int> counts(items.size(), 0);
    int positions = 0;
    for (int i = 1; i < items.size(); ++i) {
        if (items[i] < items[i - 1]) ++positions;
        counts[i] = positions;
    }
    return counts;
}

// Outgoing: the items up to the first going back, an item equal to the one before skipped.
std::vector<int> outgoingCounts(const QStringList& items) {
    // For 30/3/2024, 31/3/2024, 1/4/2024 the walk stops at 1/4/2024, giving 1, 1, 0: two days in
    // the month.
    std::vector<int> counts(items.size(), 0);
    for (int i = 0; i < items.size(); ++i) {
        if (i >= 1 && items[i] < items[i - 1]) break;
        if (i == 0 || items[i] > items[i - 1]) counts[i] = 1;
    }
    return counts;
}

int countedDays(const std::vector<int>& counts) {
    int days = 0;
    for (int count : counts)
        days = boundedSum(days, count);
    return days;
}

// The counted items whose date reads, each with its share of the contract's hours and abated pay.
// Returns how many items read.
int addWorkedDays(std::vector<JourTravaille>& days, const ContratDeclare& contrat, const QStringList& items,
                  const std::vector<int>& counts) {
    // Each counted item is one day's share times its count. An item with count 0, or whose date is
    // not in d/M/yyyy form, adds no worked day and is not counted as read.
    if (contrat.jours <= 0) return 0;
    const Share share = shareOf(contrat, 1);
    int read = 0;
    for (int i = 0; i < items.size(); ++i) {
        if (counts[i] == 0) continue;
        if (const QDate date = QDate::fromString(items[i], QStringLiteral("d/M/yyyy")); date.isValid()) {
            days.push_back({date, share.heures * counts[i], share.abattus * counts[i]});
            ++read;
        }
    }
    return read;
}

// A contract inside the month: its dated days keep their share, and the share of the days whose date is
// missing or unreadable is spread evenly over the days from its start to its end.
void addInsideDays(std::vector<JourTravaille>& days, const ContratDeclare& contrat,
                   const QStringList& items) {
    const int read = addWorkedDays(days, contrat, items, std::vector<int>(items.size(), 1));
    // Without a valid start, or with an end before it, there is no span to spread the undated
    // share over.
    if (!contrat.debut.isValid() || contrat.fin < contrat.debut) return;
    // Items are cut to the day count, so read never exceeds it. With 4 days of which 3 read, over
    // 1 to 10 March with 80 hours, 0.25 × 80 / 10 = 2 hours go on each of the 10 days. With no day
    // count the whole contract is undated.
    const double undatedPart = contrat.jours > 0 ? double(contrat.jours - read) / contrat.jours : 1.0;
    if (undatedPart <= 0) return;
    const double spanDays = double(contrat.debut.daysTo(contrat.fin) + 1);
    const double hours = wholeHours(contrat) * undatedPart / spanDays;
    const double abated =
        montantAbattu(contrat.brut, contrat.type, contrat.abattement) * undatedPart / spanDays;
    for (QDate date = contrat.debut; date <= contrat.fin; date = date.addDays(1))
        days.push_back({date, hours, abated});
}

QDate outgoingStart(const ContratDeclare& contrat, const QStringList& items) {
    if (items.isEmpty()) return contrat.debut;
    bool ok = false;
    // The day read from the first item is placed in the contract's start month and year. A
    // non-numeric field gives day 0, whose date is invalid, and an invalid date falls back to the
    // contract start.
    const int day = extraitChamp(QStringLiteral("/"), items.first(), 0).toInt(&ok);
    const QDate start(contrat.debut.year(), contrat.debut.month(), ok ? day : 0);
    return start.isValid() ? start : contrat.debut;
}

void addHours(HeuresParType& heures, int type, int hours) {
    // Type 1 goes to prestations, 2 to enseignements, 3 to formations, and any other type,
    // micro-enterprise ones included, to securiteSociale.
    int& row = type == 1   ? heures.prestations
               : type == 3 ? heures.formations
               : type == 2 ? heures.enseignements
                           : heures.securiteSociale;
    row = boundedSum(row, hours);
}

// A day is open when some period holds it and no period's waiting period does.
bool droitsOuverts(const QDate& day, const std::vector<PeriodeDroits>& periodes) {
    const auto holds = [&day](const PeriodeDroits& p) { return p.debut <= day && day <= p.fin; };
    // Waiting days are the attente days from a period's start: from 1 March with attente 7, 1 to 7
    // March wait and 8 March is the first open day. A waiting day of any period closes the day
    // even if another period holds it.
    const auto waits = [&day](const PeriodeDroits& p) {
        return p.debut <= day && p.debut.daysTo(day) < p.attente;
    };
    return std::any_of(periodes.begin(), periodes.end(), holds) &&
           std::none_of(periodes.begin(), periodes.end(), waits);
}

// Among the periods holding days of the month from `first` to `last`, those whose days there are all
// their own waiting days: the one that opens last.
std::optional<PeriodeDroits> periodeEnAttente(const QDate& first, const QDate& last,
                                              const std::vector<PeriodeDroits>& periodes) {
    std::optional<PeriodeDroits> found;
    for (const PeriodeDroits& p : periodes) {
        const QDate from = std::max(first, p.debut), to = std::min(last, p.fin);
        // Skips a period that misses the month, or whose overlap ends past its waiting days; among
        // the rest the latest start wins.
        if (from > to || p.debut.daysTo(to) >= p.attente) continue;
        if (!found || p.debut > found->debut) found = p;
    }
    return found;
}

QString bareDate(const QDate& date) {
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace

bool estMicroEntreprise(int type) {
    return type >= 100 && type <= 103;
}

// Micro-enterprise types take a fixed allowance of 71, 50 or 34 percent, then round to the cent:
// 1000 of type 100 gives 290. Other types round the gross to the cent, then subtract the
// contract's abattement percentage of the unrounded gross: 1000 at 20 gives 800.
double montantAbattu(double brut, int type, int abattement) {
    switch (type) {
    case 100:
        return roundToCents(brut - brut * 71 / 100);
    case 101:
        return roundToCents(brut - brut * 50 / 100);
    case 102:
    case 103:
        return roundToCents(brut - brut * 34 / 100);
    default:
        return roundToCents(brut) - brut * abattement / 100;
    }
}

DeclarationMensuelle calculeDeclaration(const QDate& mois, const std::vector<ContratDeclare>& entrants,
                                        const std::vector<ContratDeclare>& interieurs,
                                        const std::vector<ContratDeclare>& sortants,
                                        bool profilMicroEntreprise) {
    DeclarationMensuelle declaration;
    // Whatever day mois holds, the month is taken from its first day; dernierJour is the day
    // before the next month's first.
    declaration.premierJour = QDate(mois.year(), mois.month(), 1);
    declaration.dernierJour = declaration.premierJour.addMonths(1).addDays(-1);
    int microEnterpriseHours = 0;
    const auto addShare = [&](const ContratDeclare& contrat, const Share& share, const QDate& du,
                              const QDate& au) {
        // Hours are rounded half to even per line, 12.5 giving 12, before entering the totals and
        // the line.
        const int hours = boundedIntegerFromReal(roundHalfToEven(share.heures));
        declaration.jours = boundedSum(declaration.jours, share.jours);
        declaration.heures = boundedSum(declaration.heures, hours);
        addHours(declaration.heuresParType, contrat.type, hours);
        declaration.bruts += share.bruts;
        declaration.abattus += share.abattus;
        declaration.lignes.push_back({estMicroEntreprise(contrat.type), contrat.employeur, du, au,
                                      QString::number(hours), share.abattus, share.bruts});
    };
    // Applied to all three groups: micro-enterprise hours decide the extra line at the end, and
    // each contract of five days or more adds a grouped period.
    const auto countCommon = [&](const ContratDeclare& contrat) {
        if (estMicroEntreprise(contrat.type))
            microEnterpriseHours = boundedSum(microEnterpriseHours, wholeHours(contrat));
        if (spansFiveDays(contrat)) ++declaration.periodesGroupees;
    };

    for (const ContratDeclare& contrat : entrants) {
        countCommon(contrat);
        // An incoming contract's line runs from the first of the month it ends in to its end.
        const QDate du(contrat.fin.year(), contrat.fin.month(), 1);
        const QStringList items = workedItems(contrat);
        const std::vector<int> counts = incomingCounts(items);
        addShare(contrat, shareOf(contrat, countedDays(counts)), du, contrat.fin);
        addWorkedDays(declaration.joursTravailles, contrat, items, counts);
    }
    for (const ContratDeclare& contrat : interieurs) {
        countCommon(contrat);
        ++declaration.contratsComptes;
        declaration.jours = boundedSum(declaration.jours, contrat.jours);
        declaration.heures = boundedSum(declaration.heures, wholeHours(contrat));
        addHours(declaration.heuresParType, contrat.type, wholeHours(contrat));
        declaration.bruts += contrat.brut;
        declaration.abattus += montantAbattu(contrat.brut, contrat.type, contrat.abattement);
        // For a non-micro contract the shown amount subtracts the abattement from the unrounded
        // gross, while abattus sums montantAbattu, so the two can differ by cents.
        const double shown = estMicroEntreprise(contrat.type)
                                 ? montantAbattu(contrat.brut, contrat.type, contrat.abattement)
                                 : contrat.brut - contrat.brut * contrat.abattement / 100;
        declaration.lignes.push_back({estMicroEntreprise(contrat.type), contrat.employeur, contrat.debut,
                                      contrat.fin, contrat.heures, shown, contrat.brut});
        addInsideDays(declaration.joursTravailles, contrat, workedItems(contrat));
    }
    for (const ContratDeclare& contrat : sortants) {
        countCommon(contrat);
        ++declaration.contratsComptes;
        const QStringList items = workedItems(contrat);
        const std::vector<int> counts = outgoingCounts(items);
        // An outgoing contract's line runs from outgoingStart to the month's last day.
        addShare(contrat, shareOf(contrat, countedDays(counts)), outgoingStart(contrat, items),
                 declaration.dernierJour);
        addWorkedDays(declaration.joursTravailles, contrat, items, counts);
    }
    // When the profile is a micro-enterprise and its contracts bring no micro-enterprise hours, a
    // whole-month line with 1 hour and 1 euro is added; it enters no total.
    if (profilMicroEntreprise && microEnterpriseHours == 0)
        declaration.lignes.push_back({true, QStringLiteral("Auto Entrepreneur"), declaration.premierJour,
                                      declaration.dernierJour, QStringLiteral("1"), 1, 1});
    return declaration;
}

std::vector<ContratDeclare> litContratsDeclares(GroupeDeclaration groupe, const QDate& mois) {
    std::vector<ContratDeclare> contrats;
    if (!workFileIsOpen()) return contrats;
    const QDate first(mois.year(), mois.month(), 1);
    // Bare "yyyy-MM-dd" bounds: a stored date on the upper bound's day sorts after it and stays out.
    const QString before = bareDate(first.addMonths(-1)), start = bareDate(first),
                  next = bareDate(first.addMonths(1)), after = bareDate(first.addMonths(2));
    QString starts[2], ends[2];
    switch (groupe) {
    case GroupeDeclaration::Entrant:
        starts[0] = before, starts[1] = start, ends[0] = start, ends[1] = next;
        break;
    case GroupeDeclaration::Interieur:
        starts[0] = start, starts[1] = next, ends[0] = start, ends[1] = next;
        break;
    case GroupeDeclaration::Sortant:
        starts[0] = start, starts[1] = next, ends[0] = next, ends[1] = after;
        break;
    }
    // The inner joins leave out a contract without a matching employer or abatement row; only the
    // inside group is ordered, by start.
    SqlStatement query(
        workFileContext().DB,
        QStringLiteral(
            "SELECT c_debut_contrat, c_fin_contrat, c_salaire_brut, a_pourcentage, e_raison_sociale, "
            "c_nbre_heures, c_nbre_jours, c_type, c_dates_travaillees FROM contrats JOIN employeurs ON "
            "c_employeur_id = e_id JOIN abattements ON c_abattement = a_id WHERE (c_debut_contrat BETWEEN "
            "?1 AND ?2) AND (c_fin_contrat BETWEEN ?3 AND ?4) AND (c_effectue = 1)") +
            (groupe == GroupeDeclaration::Interieur ? QStringLiteral(" ORDER BY c_debut_contrat ASC;")
                                                    : QStringLiteral(";")));
    query.bind(1, starts[0]).bind(2, starts[1]).bind(3, ends[0]).bind(4, ends[1]);
    while (query.next()) {
        ContratDeclare& contrat = contrats.emplace_back();
        try {
            contrat.debut = dateSqlVersDate(query.text(0));
            contrat.fin = dateSqlVersDate(query.text(1));
        } catch (const ConversionError&) {
            contrats.pop_back();
            continue;
        }
        contrat.brut = query.real(2);
        contrat.abattement = query.integer(3);
        contrat.employeur = query.text(4);
        contrat.heures = query.text(5);
        contrat.jours = query.integer(6);
        contrat.type = query.integer(7);
        contrat.datesTravaillees = query.text(8);
    }
    return contrats;
}

std::vector<PeriodeDroits> litPeriodesDroits(const QDate& dernierJourDuMois) {
    std::vector<PeriodeDroits> periodes;
    if (!workFileIsOpen()) return periodes;
    // The current period's end, and that of any period without a readable end, is the extended end
    // when one is computed, else the declared month's last day.
    const std::optional<PeriodeAllongee> allongee = calculeFinPeriodeEnCoursAllongee();
    const QDate finOuverte = allongee ? allongee->fin : dernierJourDuMois;
    const int enCours = profilPeriodeEnCours();
    SqlStatement query(workFileContext().DB,
                       QStringLiteral("SELECT p_id, p_date_debut, p_date_fin, p_attente FROM periodes;"));
    while (query.next()) {
        const std::optional<QDate> debut = storedDate(query.text(1));
        // Rows without a readable start are left out; a negative waiting count becomes 0 below.
        if (!debut) continue;
        const std::optional<QDate> fin = storedDate(query.text(2));
        periodes.push_back(
            {*debut, query.integer(0) == enCours || !fin ? finOuverte : *fin, std::max(0, query.integer(3))});
    }
    return periodes;
}

EstimationAllocation estimeAllocation(const DeclarationMensuelle& declaration,
                                      const DonneesEstimation& donnees, const QDate& aujourdhui) {
    EstimationAllocation estimation;
    const auto open = [&donnees](const QDate& day) { return droitsOuverts(day, donnees.periodes); };
    const int daysInMonth = declaration.premierJour.daysInMonth();
    const QDate lastDay = declaration.premierJour.addDays(daysInMonth - 1);
    int openDays = 0;
    for (int i = 0; i < daysInMonth; ++i)
        openDays += open(declaration.premierJour.addDays(i)) ? 1 : 0;
    // With no open day, the month is either waiting days of some period or outside every period.
    if (openDays == 0) {
        const std::optional<PeriodeDroits> waiting =
            periodeEnAttente(declaration.premierJour, lastDay, donnees.periodes);
        estimation.etat =
            waiting ? EstimationAllocation::Etat::DelaiAttente : EstimationAllocation::Etat::AucunDroitOuvert;
        if (waiting) estimation.periodeEnAttente = *waiting;
        return estimation;
    }
    // Periods starting before 1 April 2007 count paid days from srjValide, so it must be set as
    // well as tauxValide.
    const bool before2007 = donnees.debutPeriode < QDate(2007, 4, 1);
    if (donnees.tauxValide == 0 || (before2007 && donnees.srjValide == 0)) {
        estimation.etat = EstimationAllocation::Etat::TauxNonValide;
        return estimation;
    }
    estimation.taux = donnees.tauxValide;
    // What was worked on days without open rights cuts no paid day.
    double hoursOffRights = 0;
    double abatedOffRights = 0;
    for (const JourTravaille& day : declaration.joursTravailles) {
        if (open(day.date)) continue;
        hoursOffRights += day.heures;
        abatedOffRights += day.abattus;
    }
    double allocation = 0;
    if (before2007) {
        const double abatedOnOpenDays = declaration.abattus - abatedOffRights;
        // Open days less the abated pay on them divided by srjValide: 30 open days, 1500 abated
        // and srjValide 100 give 30 - 15 = 15 days.
        estimation.joursIndemnisables =
            std::max(0, openDays - boundedIntegerFromReal(abatedOnOpenDays / donnees.srjValide));
        allocation = estimation.joursIndemnisables * donnees.tauxValide;
    } else {
        const int hours =
            std::max(0, declaration.heures - boundedIntegerFromReal(roundHalfToEven(hoursOffRights)));
        // Franchise days count only for periods starting on or after 1 August 2016.
        const int franchises = donnees.debutPeriode >= QDate(2016, 8, 1)
                                   ? donnees.franchiseConges + donnees.franchiseSalaires
                                   : 0;
        // Non-indemnified days, truncated: 100 hours of an artist give 13, and 80 hours otherwise
        // give 14, so 30 open days without franchise leave 16 paid days.
        const int notIndemnified =
            static_cast<int>(donnees.artiste ? std::trunc(hours * 1.3 / 10) : std::trunc(hours * 1.4 / 8));
        estimation.joursIndemnisables = std::max(0, openDays - franchises - notIndemnified);
        allocation = std::max(0.0, estimation.joursIndemnisables * donnees.tauxValide);
    }
    // The cap uses the whole month's abated pay, days without rights included; plafonnee is set
    // only when the cap lowered the amount.
    estimation.montant =
        allocationMensuellePlafonnee(declaration.abattus, allocation, declaration.premierJour, aujourdhui);
    estimation.plafonnee = estimation.montant < allocation;
    return estimation;
}
