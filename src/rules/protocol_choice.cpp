/*
 * Picks the rule set from the end of the contract that starts last since the current period's
 * start, mapped through two cut-off dates. The analysis first requires that the done contracts
 * since that start hold hours. The simulation falls back to 2016 when its filter finds no
 * contract, and turns 2003 into Aucun.
 */
#include "rules/protocol_choice.h"

#include "platform/sqlite.h"
#include "rules/rights_queries.h"
#include "store/queries.h"
#include "store/rule_aggregates.h"
#include "store/work_file_context.h"

namespace {

// The comparisons are strict, so an end on 1 April 2007 already maps to 2007, and one on 1 August
// 2016 to 2016.
const QDate debut2007{2007, 4, 1};
const QDate debut2016{2016, 8, 1};

// End of the contract passing `filtre` that starts last since the period start (the one ending last on
// equal starts); nullopt when there is none.
std::optional<QDate> finDernierContrat(const QString& filtre) {
    // `filtre` is spliced into the SQL text, not bound, so it must be a complete condition.
    SqlStatement requete(workFileContext().DB,
                         QStringLiteral("SELECT c_fin_contrat FROM contrats WHERE (c_debut_contrat >= "
                                        "?1) AND %1 ORDER BY c_debut_contrat DESC, c_fin_contrat DESC "
                                        "LIMIT 1;")
                             .arg(filtre));
    requete.bind(1, dateVersSql(debutPeriodeEnCours()));
    if (!requete.next()) return std::nullopt;
    return dateSqlVersDate(requete.text(0));
}

} // namespace

Protocole protocoleDeLaFin(const QDate& fin) {
    if (fin < debut2007) return Protocole::Protocole2003;
    if (fin < debut2016) return Protocole::Protocole2007;
    return Protocole::Protocole2016;
}

Protocole choixProtocoleAnalyse() {
    SqlStatement heures(workFileContext().DB, QStringLiteral("SELECT SUM(c_nbre_heures) FROM contrats WHERE "
                                                             "(c_debut_contrat >= ?1) AND (c_effectue=1);"));
    heures.bind(1, dateVersSql(debutPeriodeEnCours()));
    // A zero sum stops the choice before any end date is read.
    if (!heures.next() || heures.integer(0) == 0) return Protocole::Aucun;
    const std::optional<QDate> fin = finDernierContrat(filtreContratsEffectues);
    return fin ? protocoleDeLaFin(*fin) : Protocole::Aucun;
}

Protocole choixProtocoleSimulation(const QString& filtre) {
    const std::optional<QDate> fin = finDernierContrat(filtre);
    if (!fin) return Protocole::Protocole2016;
    const Protocole protocole = protocoleDeLaFin(*fin);
    // Example: an end on 15 March 2007 maps to 2003, which the simulation reports as Aucun.
    return protocole == Protocole::Protocole2003 ? Protocole::Aucun : protocole;
}
