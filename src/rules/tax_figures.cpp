/*
 * Gathers the figures of the tax view for one request into a FiguresFiscalite. It reads totals of
 * the frais, assedichistorique, congeshistorique and securitesociale tables over the request's
 * start and end. It also reads the done contracts and their sums per employer, the droitsvoisins
 * payments per organisme, and the micro-enterprise turnovers, then computes the mileage allowance.
 * The contract queries share one WHERE condition: either a picked date range on both start and
 * end, or a cash-in year. contractsCondition builds that condition and bindContractsCondition
 * binds it, so the two must agree on the placeholders.
 */
#include "rules/tax_figures.h"

#include "platform/bounded_integer.h"
#include "platform/french_format.h"
#include "platform/sqlite.h"
#include "rules/mileage_allowance.h"
#include "rules/rounding.h"
#include "store/profile_accessors.h"
#include "store/queries.h"
#include "store/stored_date_text.h"
#include "store/work_file_context.h"

namespace {

// Only these three contract types feed the turnovers; a row of any other type adds nothing.
enum AutoEntrepreneurKind { sales = 100, commercialServices = 101, nonCommercialServices = 102 };

// The spaces on both sides let this text sit between other clauses, which readEmployers relies on
// when it appends GROUP BY right after it.
const QString microEnterpriseOnly =
    QStringLiteral(" AND (c_type = 100 OR c_type = 101 OR c_type = 102 OR c_type = 103) ");

// A total over the range: the query's first column, 0 when it fails or finds nothing.
double totalBetween(const char* sql, const QDate& from, const QDate& to) {
    SqlStatement query(workFileContext().DB, QString::fromUtf8(sql));
    query.bind(1, dateVersSql(from)).bind(2, dateVersSql(to));
    return query.next() ? query.real(0) : 0;
}

// The condition on contrats of the request's contracts; bindContractsCondition binds its values.
QString contractsCondition(const DemandeFiscalite& demande) {
    // The range form needs both the start and the end inside the picked dates, so a contract
    // straddling either edge is left out; the year form tests only the cash-in year column.
    return demande.periode
               ? QStringLiteral("(c_debut_contrat BETWEEN ? AND ?) AND (c_fin_contrat BETWEEN ? AND ?)")
               : QStringLiteral("(c_annee_encaissement = ?)");
}

// Binds four values for the range form and one for the year form, in placeholder order. The kind
// filter adds no placeholder, so these positions hold with or without it. The year comes from the
// request's start.
void bindContractsCondition(SqlStatement& query, const DemandeFiscalite& demande) {
    if (demande.periode) {
        const QString du = dateVersSql(demande.pickerDu);
        const QString au = dateVersSql(demande.pickerAu);
        query.bind(1, du).bind(2, au).bind(3, du).bind(4, au);
    } else {
        query.bind(1, demande.debut.year());
    }
}

QString kindFilter(const DemandeFiscalite& demande) {
    return demande.autoEntrepreneurSeulement ? microEnterpriseOnly : QStringLiteral(" ");
}

void readContracts(const DemandeFiscalite& demande, FiguresFiscalite& figures) {
    SqlStatement query(
        workFileContext().DB,
        QStringLiteral("SELECT c_debut_contrat, c_fin_contrat, c_nbre_heures, c_nbre_jours, c_salaire_net, "
                       "e_raison_sociale, e_codepostal, e_emploi FROM contrats "
                       "JOIN employeurs ON c_employeur_id=employeurs.e_id "
                       "JOIN emplois ON emplois.e_id = c_emploi_id WHERE ") +
            contractsCondition(demande) + QStringLiteral(" AND (c_effectue=1)") + kindFilter(demande) +
            QStringLiteral(" ORDER BY c_debut_contrat ASC;"));
    bindContractsCondition(query, demande);
    while (query.next()) {
        LigneContratFiscalite& ligne = figures.contrats.emplace_back();
        ligne.debut = storedDateDisplayText(query.utf8(0));
        ligne.fin = storedDateDisplayText(query.utf8(1));
        ligne.heures = query.text(2);
        ligne.jours = query.text(3);
        ligne.net = query.real(4);
        ligne.raisonSociale = query.text(5);
        ligne.codePostal = query.text(6);
        ligne.emploi = query.text(7);
        figures.heures = boundedSum(figures.heures, query.integer(2));
        figures.jours = boundedSum(figures.jours, query.integer(3));
        // Nets are totalled only when a rounding mode is set. With whole euros each net is rounded
        // before adding, so 10.40 and 10.40 give 20, where rounding their sum of 20.80 would give
        // 21.
        if (figures.arrondi != ArrondiNets::Aucun) figures.nets += netAffiche(ligne.net, figures.arrondi);
    }
}

QString employersOrder(const DemandeFiscalite& demande) {
    static const QString columns[] = {QStringLiteral(" ORDER BY e_raison_sociale "),
                                      QStringLiteral(" ORDER BY totalHeures "),
                                      QStringLiteral(" ORDER BY totalSalairesNets ")};
    // An out-of-range column gives no ORDER BY at all, which leaves the order to the database.
    if (demande.colonneEmployeurs < 0 || demande.colonneEmployeurs >= static_cast<int>(std::size(columns)))
        return {};
    // Only an exact ASC or DESC is appended; any other direction keeps the SQL default.
    if (demande.sensEmployeurs == QLatin1String("ASC")) return columns[demande.colonneEmployeurs] + "ASC ";
    if (demande.sensEmployeurs == QLatin1String("DESC")) return columns[demande.colonneEmployeurs] + "DESC ";
    return columns[demande.colonneEmployeurs];
}

void readEmployers(const DemandeFiscalite& demande, FiguresFiscalite& figures) {
    SqlStatement query(workFileContext().DB,
                       QStringLiteral("SELECT e_raison_sociale, SUM(c_nbre_heures) AS totalHeures, "
                                      "SUM(c_salaire_net) AS totalSalairesNets, "
                                      "SUM(c_salaire_net * c_pas / 100) AS totalPAS FROM contrats "
                                      "JOIN employeurs ON c_employeur_id = e_id WHERE ") +
                           contractsCondition(demande) + QStringLiteral(" AND (c_effectue=1)") +
                           kindFilter(demande) + QStringLiteral("GROUP BY e_raison_sociale") +
                           employersOrder(demande));
    bindContractsCondition(query, demande);
    while (query.next())
        figures.employeurs.push_back({query.text(0), query.text(1), query.real(2), query.real(3)});
}

void readSocieties(const DemandeFiscalite& demande, FiguresFiscalite& figures) {
    const QString payments = demande.periode ? QStringLiteral("(dv_date BETWEEN ? AND ?)")
                                             : QStringLiteral("(strftime('%Y', dv_date) = ?)");
    // The payment condition sits in the join's ON clause, so every organisme keeps a row even when
    // it has no payment in the range.
    SqlStatement query(workFileContext().DB,
                       QStringLiteral("SELECT dvo_nom, SUM(dv_montant) FROM droitsvoisinsorganismes "
                                      "LEFT JOIN droitsvoisins ON ((dvo_id = dv_organisme_id) AND ") +
                           payments + QStringLiteral(") GROUP BY dvo_id ORDER BY dvo_id ASC;"));
    // The year is bound as text because strftime yields text, and SQLite would not treat a bound
    // integer as equal to it.
    if (demande.periode)
        query.bind(1, dateVersSql(demande.pickerDu)).bind(2, dateVersSql(demande.pickerAu));
    else
        query.bind(1, QString::number(demande.debut.year()));
    while (query.next())
        figures.organismes.push_back({query.text(0), query.real(1)});
}

AutoEntrepreneurInputs readMicroEnterprise(const DemandeFiscalite& demande) {
    const auto [from, to] = plageAutoEntrepreneur(demande);
    AutoEntrepreneurInputs inputs;
    {
        SqlStatement query(workFileContext().DB,
                           QStringLiteral("SELECT c_type, c_salaire_net FROM contrats WHERE "
                                          "(c_debut_contrat BETWEEN ? AND ?) AND "
                                          "(c_fin_contrat BETWEEN ? AND ?) AND (c_effectue=1);"));
        query.bind(1, dateVersSql(from))
            .bind(2, dateVersSql(to))
            .bind(3, dateVersSql(from))
            .bind(4, dateVersSql(to));
        while (query.next()) {
            switch (query.integer(0)) {
            case sales:
                inputs.caVentes += query.real(1);
                break;
            case commercialServices:
                inputs.caBIC += query.real(1);
                break;
            case nonCommercialServices:
                inputs.caBNC += query.real(1);
                break;
            default:
                break;
            }
        }
    }
    inputs.prelevementLiberatoire = profilAePrelevementLiberatoire();
    inputs.alsace = profilCodePostalAlsace();
    inputs.moselle = profilCodePostalMoselle();
    inputs.categoriePro = profilAeCategoriePro();
    inputs.activite = profilAeActivite();
    // The rates in force at the start of the limited range, else today's: the rates change only on the
    // first day of a quarter, so a month's or a quarter's are exact.
    const QDate ratesDate = demande.limiterAutoEntrepreneur ? from : demande.aujourdhui;
    inputs.annee = ratesDate.year();
    inputs.mois = ratesDate.month();
    return inputs;
}

bool allowsMileage(const DemandeFiscalite& demande) {
    // Mileage is computed when the request's year reaches the scale's first year, or when both
    // picked dates do; a single picked date reaching it is not enough.
    return demande.debut.year() >= premiereAnneeBaremeKilometrique ||
           (demande.pickerDu.year() >= premiereAnneeBaremeKilometrique &&
            demande.pickerAu.year() >= premiereAnneeBaremeKilometrique);
}

} // namespace

std::pair<QDate, QDate> plageFiscalite(bool periode, int itemAnnee, const QDate& du, const QDate& au,
                                       const QDate& aujourdhui) {
    // A picked period is returned as is. Otherwise the item counts years back from today, with
    // negatives clamped to 0: item 0 gives today's year and item 2 the year two before, each
    // running from 1 January to 31 December.
    if (periode) return {du, au};
    const int year = aujourdhui.year() - std::max(0, itemAnnee);
    return {QDate(year, 1, 1), QDate(year, 12, 31)};
}

std::pair<QDate, QDate> plageAutoEntrepreneur(const DemandeFiscalite& demande) {
    const int item = demande.periodeAutoEntrepreneur;
    // An unlimited request, or an item outside 0 to 5, keeps the request's own range.
    if (!demande.limiterAutoEntrepreneur || item < 0 || item > 5) return {demande.debut, demande.fin};
    const QDate today = demande.aujourdhui;
    const auto wholeMonths = [](const QDate& first, int months) {
        return std::pair{first, first.addMonths(months).addDays(-1)};
    };
    // Item 0 is last month, which in January falls in the previous year, and item 1 is the current
    // month. Items 2 to 5 are the quarters of today's year; item 3 gives 1 April to 30 June.
    if (item == 0) return wholeMonths(QDate(today.year(), today.month(), 1).addMonths(-1), 1);
    if (item == 1) return wholeMonths(QDate(today.year(), today.month(), 1), 1);
    return wholeMonths(QDate(today.year(), (item - 2) * 3 + 1, 1), 3);
}

ArrondiNets arrondiNets(const QString& toutArrondir) {
    // Any text other than "1" or "0" turns off both the nets total and the daily allowances.
    if (toutArrondir == QLatin1String("1")) return ArrondiNets::EurosEntiers;
    if (toutArrondir == QLatin1String("0")) return ArrondiNets::TelsQuels;
    return ArrondiNets::Aucun;
}

double netAffiche(double net, ArrondiNets arrondi) {
    return arrondi == ArrondiNets::EurosEntiers ? roundHalfAwayFromZero(net) : net;
}

FiguresFiscalite litFiguresFiscalite(const DemandeFiscalite& demande) {
    FiguresFiscalite figures;
    // With no open work file every figure keeps its default.
    if (!workFileIsOpen()) return figures;
    figures.arrondi = arrondiNets(demande.toutArrondir);
    const QDate& s = demande.debut;
    const QDate& u = demande.fin;
    // These totals use the request's start and end, while the contract readers use the picked
    // dates or the cash-in year.
    figures.distance = totalBetween(
        "SELECT SUM(f_montant) FROM frais WHERE (f_date BETWEEN ? AND ?) AND (f_categorie = 1);", s, u);
    figures.frais = totalBetween(
        "SELECT SUM(f_montant) FROM frais WHERE (f_date BETWEEN ? AND ?) AND (f_categorie <> 1);", s, u);
    figures.poleEmploi =
        totalBetween("SELECT SUM(ah_montant) FROM assedichistorique WHERE (ah_date BETWEEN ? AND ?);", s, u);
    figures.conges =
        totalBetween("SELECT SUM(ch_montant) FROM congeshistorique WHERE (ch_date BETWEEN ? AND ?);", s, u);
    // Daily allowances are read only when a rounding mode is set, and only from rows with ss_ald
    // at 0.
    if (figures.arrondi != ArrondiNets::Aucun)
        figures.indemnitesJournalieres = netAffiche(
            totalBetween("SELECT SUM(ss_total_ij) FROM securitesociale WHERE (ss_debut BETWEEN ? AND ?) "
                         "AND (ss_ald=0);",
                         s, u),
            figures.arrondi);

    readContracts(demande, figures);
    figures.du = formatDate(s);
    // The end shown is the display end of the contract that starts last, which need not be the
    // latest end; with no contract it is the request's end.
    figures.au = figures.contrats.empty() ? formatDate(u) : figures.contrats.back().fin;
    readSocieties(demande, figures);
    readEmployers(demande, figures);
    figures.autoEntrepreneur = readMicroEnterprise(demande);
    // The allowance is computed from the category-1 expense total read above, so that total must
    // be read first.
    if (allowsMileage(demande))
        figures.indemniteKilometrique = indemniteKilometrique(demande.debut.year(), figures.distance);
    return figures;
}
