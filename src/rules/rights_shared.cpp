/*
 * Pure figure helpers for the rights rules: choosing a job from a nine-slot hours table and
 * mapping it to an annex, choosing a qualifying tier and the start of its window, choosing the
 * teaching cap by age, and counting capped hours. The table is read as three jobs of three
 * consecutive slots: performances, then teaching, then training. The job helpers and the table
 * overload of plafonneHeures add slots with that stride. compte walks the rows in the order given
 * and keeps running totals, so the caps apply first to the rows seen first. compteHeures stops at
 * the threshold, while compteHeuresFenetre counts every row.
 */
#include "rules/rights_shared.h"

#include "rules/rounding.h"
#include "store/variables.h"

#include <algorithm>

namespace {

// Sum of the three consecutive slots from premier. Starting points 0, 3 and 6 give the three jobs,
// so premier + 2 must stay inside the table.
int heuresEmploi(const TTableauHeures& heures, int premier) {
    return heures[premier] + heures[premier + 1] + heures[premier + 2];
}

} // namespace

std::optional<QString> emploiStrictDesHeures(const TTableauHeures& heures) {
    const int artiste = heuresEmploi(heures, 0);
    const int ouvrier = heuresEmploi(heures, 3);
    const int technicien = heuresEmploi(heures, 6);
    // Every test is strict on both sides. With artiste 100, ouvrier 100 and technicien 50, no test
    // passes and the result is nullopt, which leaves the choice to the caller.
    if (artiste > ouvrier && artiste > technicien) return libellesEmplois[0];
    if (technicien > artiste && technicien > ouvrier) return libellesEmplois[2];
    if (ouvrier > artiste && ouvrier > technicien) return libellesEmplois[1];
    return std::nullopt;
}

QString emploiDesHeures(const TTableauHeures& heures, const QString& emploiProfil) {
    return emploiStrictDesHeures(heures).value_or(emploiProfil);
}

QString annexeEmploi(const QString& emploi) {
    // Only these exact labels match; any other text yields an empty annex.
    if (emploi == libellesEmplois[0]) return QStringLiteral("10");
    if (emploi == libellesEmplois[1] || emploi == libellesEmplois[2]) return QStringLiteral("8");
    return {};
}

bool codePostalAlsaceMoselle(const QString& codePostal) {
    return codePostal.size() == 5 &&
           (codePostal.startsWith(QLatin1String("57")) || codePostal.startsWith(QLatin1String("67")) ||
            codePostal.startsWith(QLatin1String("68")));
}

// Tier n reads its days at index 2n-2 and its hours at 2n-1, and a negative extension counts as 0.
// With 300 days for tier 1 and an extension of 10, the bound is 310: 309 elapsed days stay in tier
// 1 and 310 move on. Past tier 4, tier 5 is returned for any count, with its days lengthened the
// same way.
PalierDroits palierDesJours(const std::array<int, 10>& paliers, int allongement, int joursEcoules) {
    const int ajout = std::max(allongement, 0);
    for (int numero = 1; numero < 5; ++numero) {
        const int jours = paliers[2 * numero - 2] + ajout;
        if (joursEcoules < jours) return {numero, jours, paliers[2 * numero - 1]};
    }
    return {5, paliers[8] + ajout, paliers[9]};
}

int plafondFormationPalier(int heuresPalier) {
    // Divides in floating point and rounds up through ceilExact before doubling. 507/3 = 169 gives
    // 338, while 508/3 ≈ 169.33 rounds to 170 and gives 340.
    return int(ceilExact(heuresPalier / 3.0)) * 2;
}

QDate debutFenetrePalier(const QDate& debutPeriode, const QDate& fin, int joursPalier) {
    // The window holds joursPalier days ending on fin, both ends included, hence the -1. With 366
    // days it starts 365 days before fin, and std::max keeps it inside the period.
    return std::max(debutPeriode, fin.addDays(-(joursPalier - 1)));
}

// An absent or invalid birth date counts as under 50. Year, month and day are compared in turn, so
// a birth on 29 February reaches 50 on 1 March in a non-leap year.
bool aCinquanteAns(const std::optional<QDate>& naissance, const QDate& aujourdhui) {
    if (!naissance || !naissance->isValid()) return false;
    const int ecart = aujourdhui.year() - naissance->year();
    return ecart > 50 ||
           (ecart == 50 &&
            (aujourdhui.month() > naissance->month() ||
             (aujourdhui.month() == naissance->month() && aujourdhui.day() >= naissance->day())));
}

int plafondEnseignement(const PlafondsEnseignement& plafonds, const std::optional<QDate>& naissance,
                        const QDate& aujourdhui) {
    return aCinquanteAns(naissance, aujourdhui) ? plafonds.depuis50 : plafonds.avant50;
}

namespace {

// Social-security rows count whatever their type. Rows of a type other than 1 to 3 add nothing,
// but total is still recomputed for them.
ComptageHeures compte(const std::vector<LigneHeures>& lignes, int seuil, int plafondEnseignement,
                      int plafondFormation, bool arretAuSeuil) {
    ComptageHeures c;
    for (const LigneHeures& ligne : lignes) {
        if (ligne.securiteSociale) {
            c.securiteSociale += ligne.heures;
        } else if (ligne.type == 1) {
            c.prestations += ligne.heures;
        } else if (ligne.type == 2) {
            c.enseignementsVus += ligne.heures;
            c.enseignementsRetenus += ligne.heures;
            // The rejected teaching is recomputed from the seen total, not accumulated. With a cap
            // of 70, rows of 50 and then 40 give 90 seen, 70 kept and 20 rejected.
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
            // Training and the teaching kept share the training cap, and this is checked only when
            // a training row comes, so teaching counted later never cuts training already kept.
            // With a cap of 338 and 70 teaching hours kept, a training row of 300 gives 370: 268
            // are kept and 300 - 338 + 70 = 32 are rejected.
            if (c.formationsRetenues + c.enseignementsRetenus > plafondFormation) {
                c.formationsRejetees = c.formationsVues - plafondFormation + c.enseignementsRetenus;
                c.formationsRetenues = plafondFormation - c.enseignementsRetenus;
            }
        }
        c.total = c.prestations + c.enseignementsRetenus + c.formationsRetenues + c.securiteSociale;
        // Only the first row that reaches seuil is noted. When arretAuSeuil is set, the later rows
        // are not counted at all.
        if (!c.debutSeuil && c.total >= seuil) {
            c.debutSeuil = ligne.debut;
            if (arretAuSeuil) break;
        }
    }
    return c;
}

} // namespace

ComptageHeures compteHeures(const std::vector<LigneHeures>& lignes, int seuil, int plafondEnseignement,
                            int plafondFormation) {
    return compte(lignes, seuil, plafondEnseignement, plafondFormation, true);
}

ComptageHeures compteHeuresFenetre(const std::vector<LigneHeures>& lignes, int seuil, int plafondEnseignement,
                                   int plafondFormation) {
    return compte(lignes, seuil, plafondEnseignement, plafondFormation, false);
}

HeuresPlafonnees plafonneHeures(int prestations, int enseignements, int formations, int plafondEnseignement,
                                int plafondFormation) {
    // Aggregate order is prestations, teaching kept, teaching rejected, training kept, training
    // rejected.
    HeuresPlafonnees h{prestations, enseignements, 0, formations, 0};
    if (h.enseignements > plafondEnseignement) {
        h.enseignementsRejetes = h.enseignements - plafondEnseignement;
        h.enseignements = plafondEnseignement;
    }
    // Unlike compte, which counts this excess as rejected, this cut does not count it: training of
    // 400 against a cap of 338 keeps 338 and rejects 0.
    h.formations = std::min(h.formations, plafondFormation);
    if (h.formations + h.enseignements > plafondFormation) {
        // With a cap of 338, 70 teaching hours and 300 training hours, the 370 exceed the cap by
        // 32, so 32 are rejected and 268 kept.
        h.formationsRejetees = h.formations + h.enseignements - plafondFormation;
        h.formations = plafondFormation - h.enseignements;
    }
    return h;
}

HeuresPlafonnees plafonneHeures(const TTableauHeures& heures, int plafondEnseignement, int plafondFormation) {
    return plafonneHeures(heures[0] + heures[3] + heures[6], heures[1] + heures[4] + heures[7],
                          heures[2] + heures[5] + heures[8], plafondEnseignement, plafondFormation);
}
