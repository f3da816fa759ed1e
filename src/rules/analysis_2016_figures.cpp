#include "rules/analysis_2016.h"

#include "rules/legal_rates.h"
#include "rules/monthly_franchises.h"
#include "rules/rounding.h"
#include "store/variables.h"

#include <algorithm>

namespace {

// The daily amount every part of the allowance is a share of.
constexpr double montantJournalier = 31.36;
constexpr double diviseurSalaires = 5000;
constexpr double tauxSalairesAuDela = 0.05;
constexpr double diviseurHeures = 507;
constexpr double tauxHeures = 0.26;
constexpr double tauxHeuresAuDela = 0.08;
constexpr double tauxRetraiteComplementaire = 0.0093;
constexpr double abattementAssiette = 0.0175;
constexpr double tauxCsg = 0.062;
constexpr double tauxCrds = 0.005;
constexpr double allocationNetteMinimale = 31.36;
constexpr double heuresMensuelles = 151.67;
constexpr double heuresSmicJournalier = 5;
constexpr double diviseurFranchiseSalaires = 3;
constexpr double joursDeduitsFranchiseSalaires = 27;
// From this end date on, the reference salary is the gross before abatement.
const QDate debutSalairesNonAbattus{2017, 7, 1};

int heuresEmploi(const TTableauHeures& heures, int premier) {
    return heures[premier] + heures[premier + 1] + heures[premier + 2];
}

} // namespace

QString emploiDesHeures(const TTableauHeures& heures, const QString& emploiProfil) {
    const int artiste = heuresEmploi(heures, 0);
    const int ouvrier = heuresEmploi(heures, 3);
    const int technicien = heuresEmploi(heures, 6);
    if (artiste > ouvrier && artiste > technicien) return libellesEmplois[0];
    if (technicien > artiste && technicien > ouvrier) return libellesEmplois[2];
    if (ouvrier > artiste && ouvrier > technicien) return libellesEmplois[1];
    return emploiProfil;
}

std::optional<Emploi2016> emploi2016(const QString& emploi) {
    if (emploi == libellesEmplois[0]) return Emploi2016{13700, 0.36, 690, 0.7, 44, 10, paliersArtistes2016};
    if (emploi == libellesEmplois[1] || emploi == libellesEmplois[2])
        return Emploi2016{14400, 0.42, 720, 0.4, 38, 8, paliersTechniciens2016};
    return std::nullopt;
}

Palier2016 palier2016(const std::array<int, 10>& paliers, int allongement, int joursEcoules) {
    const int ajout = std::max(allongement, 0);
    for (int numero = 1; numero < 5; ++numero) {
        const int jours = paliers[2 * numero - 2] + ajout;
        if (joursEcoules < jours) return {numero, jours, paliers[2 * numero - 1]};
    }
    return {5, paliers[8] + ajout, paliers[9]};
}

int plafondFormation2016(int heuresPalier) {
    return int(ceilExact(heuresPalier / 3.0)) * 2;
}

int plafondEnseignement2016(const std::optional<QDate>& naissance, const QDate& aujourdhui) {
    if (!naissance || !naissance->isValid()) return 70;
    const int ecart = aujourdhui.year() - naissance->year();
    const bool cinquanteAns =
        ecart > 50 ||
        (ecart == 50 && (aujourdhui.month() > naissance->month() ||
                         (aujourdhui.month() == naissance->month() && aujourdhui.day() >= naissance->day())));
    return cinquanteAns ? 120 : 70;
}

QDate debutFenetre2016(const QDate& debutPeriode, const QDate& fin, int joursPalier) {
    return std::max(debutPeriode, fin.addDays(-(joursPalier - 1)));
}

ComptageHeures2016 compteHeures2016(const std::vector<LigneHeures2016>& lignes, int seuil,
                                    int plafondEnseignement, int plafondFormation) {
    ComptageHeures2016 c;
    for (const LigneHeures2016& ligne : lignes) {
        if (ligne.securiteSociale) {
            c.securiteSociale += ligne.heures;
        } else if (ligne.type == 1) {
            c.prestations += ligne.heures;
        } else if (ligne.type == 2) {
            c.enseignementsVus += ligne.heures;
            c.enseignementsRetenus += ligne.heures;
            if (c.enseignementsRetenus > plafondEnseignement) {
                c.enseignementsRejetes = c.enseignementsVus - plafondEnseignement;
                c.enseignementsRetenus = plafondEnseignement;
            }
        } else if (ligne.type == 3) {
            c.formationsVues += ligne.heures;
            c.formationsRetenues += ligne.heures;
            // The hours cut by the cap alone are rejected too, so that seen = kept + rejected.
            if (c.formationsRetenues > plafondFormation) {
                c.formationsRejetees = c.formationsVues - plafondFormation;
                c.formationsRetenues = plafondFormation;
            }
            if (c.formationsRetenues + c.enseignementsRetenus > plafondFormation) {
                c.formationsRejetees = c.formationsVues - plafondFormation + c.enseignementsRetenus;
                c.formationsRetenues = plafondFormation - c.enseignementsRetenus;
            }
        }
        c.total = c.prestations + c.enseignementsRetenus + c.formationsRetenues + c.securiteSociale;
        if (c.total >= seuil) {
            c.debutSeuil = ligne.debut;
            break;
        }
    }
    return c;
}

bool codePostalAlsaceMoselle(const QString& codePostal) {
    return codePostal.size() == 5 &&
           (codePostal.startsWith(QLatin1String("57")) || codePostal.startsWith(QLatin1String("67")) ||
            codePostal.startsWith(QLatin1String("68")));
}

Allocation2016 calculeAllocation2016(const Emploi2016& emploi, const AssietteAllocation2016& assiette) {
    Allocation2016 a;
    double sr =
        assiette.fin >= debutSalairesNonAbattus ? assiette.salairesBruts : assiette.salairesBrutsAbattus;
    if (assiette.heuresSecuriteSociale > 0) {
        const double joursArret = ceilExact(assiette.heuresSecuriteSociale / double(heuresParJourSecu));
        // A year without a day left has no salary to bring back to a year.
        if (joursArret < joursParAn) sr = sr / (joursParAn - joursArret) * joursParAn;
    }
    a.salaireReference = sr;

    a.partieA = sr <= emploi.seuilSalaires ? montantJournalier * (emploi.tauxSalaires * sr) / diviseurSalaires
                                           : montantJournalier *
                                                 (emploi.tauxSalaires * emploi.seuilSalaires +
                                                  tauxSalairesAuDela * (sr - emploi.seuilSalaires)) /
                                                 diviseurSalaires;
    const double nh = assiette.heures;
    a.partieB = nh <= emploi.seuilHeures
                    ? montantJournalier * tauxHeures * nh / diviseurHeures
                    : montantJournalier *
                          (tauxHeures * emploi.seuilHeures + tauxHeuresAuDela * (nh - emploi.seuilHeures)) /
                          diviseurHeures;
    a.partieC = montantJournalier * emploi.coefficientFixe;

    double aj = roundToCentsHalfToEven(a.partieA + a.partieB + a.partieC);
    aj = std::max(aj, emploi.allocationMinimale);
    aj = std::min(aj, plafondAllocationJournaliereALaDate(assiette.fin));
    a.allocationBrute = aj;

    const double joursTravailles = emploi.heuresParJour > 0 ? ceilExact(nh / emploi.heuresParJour) : 0;
    a.salaireJournalierReference = joursTravailles > 0 ? roundToCentsHalfToEven(sr / joursTravailles) : 0;
    a.retraiteComplementaire =
        roundToCentsHalfToEven(tauxRetraiteComplementaire * a.salaireJournalierReference);
    double net = std::max(aj - a.retraiteComplementaire, allocationNetteMinimale);

    const double assiettePrelevements = aj - roundToCentsHalfToEven(abattementAssiette * aj);
    a.csg =
        aj > seuilCsgCrdsALaDate(assiette.fin) ? roundToCentsHalfToEven(tauxCsg * assiettePrelevements) : 0;
    a.crds = roundToCentsHalfToEven(tauxCrds * assiettePrelevements);
    net = net - a.csg - a.crds;

    if (codePostalAlsaceMoselle(assiette.codePostal)) {
        a.alsaceMoselle = roundToCents(tauxAlsaceMoselleALaDate(assiette.fin) / 100 * aj);
        net -= a.alsaceMoselle;
    }
    a.allocationNette = net;
    return a;
}

Franchises2016 franchises2016(int joursTravailles, const Allocation2016& allocation, const QDate& fin) {
    Franchises2016 f;
    f.congesPayes = paidLeaveFranchiseDays(joursTravailles);
    const double smic = smicHoraireALaDate(fin);
    const double smicMensuel = roundToCents(heuresMensuelles * smic);
    const double smicJournalier = roundToCents(heuresSmicJournalier * smic);
    const double produit =
        (allocation.salaireReference / smicMensuel) *
        (allocation.salaireJournalierReference / (diviseurFranchiseSalaires * smicJournalier));
    f.salaires = std::max(roundHalfAwayFromZero(produit, 0) - joursDeduitsFranchiseSalaires, 0.0);
    return f;
}
