/*
 * Computes the windows that the unemployment-insurance page presets, apart from its controls. The
 * date helpers only compute. finDernierContratEffectue is the only one that reads the open work
 * file, and its result is what fenetreFondTransitoire takes as its second argument, so that end is
 * read first. The fixed date debutProtocole2007 both picks the box's caption and decides which end
 * anchors the one-year window.
 */
#include "pages/simulation_presets.h"

#include "mainwindow/main_window.h"
#include "platform/sqlite.h"
#include "store/edit_panel_state.h"
#include "store/queries.h"

namespace {

const QDate debutProtocole2007{2007, 4, 1};
// joursParAn - 1: a window of one year, both ends included.
constexpr int joursFenetreAnnuelle = 364;

} // namespace

std::optional<QDate> finFenetreSimulation(const QDate& debut, const QString& emploi) {
    if (emploi == QLatin1String("Artiste")) return changedPeriodEnd(debut, 1);
    if (emploi == QLatin1String("Ouvrier") || emploi == QLatin1String("Technicien"))
        return changedPeriodEnd(debut, 3);
    return std::nullopt;
}

bool fondTransitoireOffert(const QDate& aujourdhui) {
    return aujourdhui < QDate(2008, 1, 1);
}

QString legendeFondTransitoire(const QDate& finFenetre) {
    return finFenetre < debutProtocole2007 ? QStringLiteral("Fond transitoire")
                                           : QStringLiteral("Allocation transitoire");
}

FenetreFondTransitoire fenetreFondTransitoire(const QDate& debutPeriode,
                                              std::optional<QDate> finDernierEffectue) {
    // A done contract ending 2007-06-30 gives the window 2006-07-01 to 2007-06-30. One ending
    // 2007-03-31 is before the fixed date and falls to the period-start branch below.
    if (finDernierEffectue && *finDernierEffectue >= debutProtocole2007)
        return {finDernierEffectue->addDays(-joursFenetreAnnuelle), *finDernierEffectue};
    // Both ends are included, so a period starting 2006-01-01 gives 2006-01-01 to 2006-12-31.
    return {debutPeriode, debutPeriode.addDays(joursFenetreAnnuelle)};
}

std::optional<QDate> finDernierContratEffectue(const QDate& debutPeriode) {
    if (!workFileIsOpen()) return std::nullopt;
    SqlStatement requete(Form1->DB,
                         QStringLiteral("SELECT c_fin_contrat FROM contrats WHERE (c_debut_contrat >= "
                                        "?1) AND (c_effectue=1) ORDER BY c_debut_contrat DESC LIMIT 1;"));
    requete.bind(1, dateVersSql(debutPeriode));
    // A period with no done contract starting on or after its start gives no end, and the caller's
    // window then starts with the period.
    if (!requete.next()) return std::nullopt;
    return dateSqlVersDate(requete.text(0));
}
