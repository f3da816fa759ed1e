#include "rules/analysis_2016.h"

#include "dialogs/profile_window.h"
#include "mainwindow/main_window.h"
#include "platform/clock.h"
#include "platform/errors.h"
#include "platform/french_format.h"
#include "platform/sqlite.h"
#include "store/profile_accessors.h"
#include "store/queries.h"
#include "store/variables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <cstdlib>

namespace {

const QString filtreEffectues = QStringLiteral("(c_effectue=1)");

// Closes a contract query's date condition: done contracts of kind 1, of kind 3, and of kind 2 with an
// approved employer.
const QString finConditionQualifiante = QStringLiteral(
    ") AND (c_effectue=1) AND ((c_type = 2 AND e_conventionne = 1) OR c_type = 1 OR c_type = 3) "
    "AND (c_type <> 4) AND (c_type <> 100) AND (c_type <> 101) AND (c_type <> 102) ");

// End of the qualifying item that starts last since the period start; nullopt when there is none.
// Throws ConversionError when that end is unreadable.
std::optional<QDate> finDernierElement(const QDate& debutPeriode, bool securiteSociale) {
    QString sql = QStringLiteral("SELECT c_debut_contrat AS debut, c_fin_contrat AS fin FROM contrats JOIN "
                                 "employeurs ON c_employeur_id = e_id WHERE (c_debut_contrat >= ?1") +
                  finConditionQualifiante;
    if (securiteSociale)
        sql += QStringLiteral("UNION SELECT ss_debut AS debut, ss_fin AS fin FROM securitesociale WHERE "
                              "(ss_debut >= ?1) ");
    // Among items starting the same day, the one ending last.
    sql += QStringLiteral("ORDER BY debut DESC, fin DESC LIMIT 1;");
    SqlStatement requete(Form1->DB, sql);
    requete.bind(1, dateVersSql(debutPeriode));
    if (!requete.next()) return std::nullopt;
    return dateSqlVersDate(requete.text(1));
}

// The rows of the window, newest first.
std::vector<LigneHeures2016> lignesHeures(const QDate& debut, const QDate& fin, bool securiteSociale) {
    QString sql =
        QStringLiteral("SELECT c_debut_contrat AS debut, c_nbre_heures AS heures, c_type AS type, 1 AS "
                       "flag FROM contrats JOIN employeurs ON c_employeur_id = e_id WHERE "
                       "(c_debut_contrat BETWEEN ?1 AND ?2") +
        finConditionQualifiante;
    if (securiteSociale)
        sql +=
            QStringLiteral("UNION ALL SELECT ss_debut AS debut, ss_incidence_heures * %1 AS heures, ss_id AS "
                           "type, 2 AS flag FROM securitesociale WHERE (ss_debut BETWEEN ?1 AND ?2 AND "
                           "(ss_incidence_heures > 0)) ")
                .arg(heuresParJourSecu);
    sql += QStringLiteral("ORDER BY debut DESC;");
    SqlStatement requete(Form1->DB, sql);
    requete.bind(1, dateVersSql(debut)).bind(2, dateVersSql(fin));
    std::vector<LigneHeures2016> lignes;
    while (requete.next())
        lignes.push_back({dateSqlVersDate(requete.text(0)), requete.integer(1), requete.integer(2),
                          requete.integer(3) == 2});
    return lignes;
}

struct Totaux {
    int jours = 0;
    double bruts = 0;
    double brutsAbattus = 0;
};

// Days worked and pay of the qualifying contracts starting in the window, with the daily benefits of its
// social-security periods added to the pay when they count.
Totaux totauxFenetre(const QDate& debut, const QDate& fin, bool securiteSociale) {
    SqlStatement contrats(
        Form1->DB, QStringLiteral("SELECT SUM(c_nbre_jours), SUM(c_salaire_brut), SUM(c_salaire_brut - "
                                  "(c_salaire_brut * a_pourcentage) / 100) FROM contrats JOIN abattements ON "
                                  "c_abattement = a_id JOIN employeurs ON c_employeur_id = e_id WHERE "
                                  "(c_debut_contrat BETWEEN ?1 AND ?2") +
                       finConditionQualifiante);
    contrats.bind(1, dateVersSql(debut)).bind(2, dateVersSql(fin));
    Totaux totaux;
    if (contrats.next()) totaux = {contrats.integer(0), contrats.real(1), contrats.real(2)};
    if (securiteSociale) {
        SqlStatement indemnites(Form1->DB,
                                QStringLiteral("SELECT SUM(ss_total_ij) FROM securitesociale WHERE "
                                               "(ss_debut BETWEEN ?1 AND ?2);"));
        indemnites.bind(1, dateVersSql(debut)).bind(2, dateVersSql(fin));
        const double total = indemnites.next() ? indemnites.real(0) : 0;
        totaux.bruts += total;
        totaux.brutsAbattus += total;
    }
    return totaux;
}

std::optional<QDate> dateNaissance() {
    try {
        return profilDateNaissance();
    } catch (const ConversionError&) {
        // Without a birth date the person counts as under 50.
        return std::nullopt;
    }
}

QString heuresTexte(int heures) {
    return QString::number(heures) + QStringLiteral(" h");
}

void remplitGrilles(ResultatAnalyse2016& r, bool securiteSociale) {
    r.periode = {formatDate(r.debutRetenu), formatDate(r.fin),
                 QString::number(r.debutRetenu.daysTo(r.fin) + 1), QString::number(r.joursTravailles),
                 QStringLiteral("0")};
    const ComptageHeures2016& c = r.comptage;
    const int heuresSecu = securiteSociale ? r.heuresSecuriteSocialeFenetre : 0;
    r.heures = {heuresTexte(c.prestations),
                heuresTexte(c.formationsRetenues + c.formationsRejetees),
                QStringLiteral("- ") + heuresTexte(c.formationsRejetees),
                heuresTexte(c.enseignementsRetenus + c.enseignementsRejetes),
                QStringLiteral("- ") + heuresTexte(c.enseignementsRejetes),
                heuresTexte(heuresSecu),
                heuresTexte(c.prestations + c.formationsRetenues + c.enseignementsRetenus + heuresSecu)};
    r.montants = {formatMoney(r.salairesBruts), formatMoney(r.salairesBrutsAbattus)};
}

void sansBareme(ResultatAnalyse2016& r) {
    r.issue = ResultatAnalyse2016::Issue::SansBareme;
    r.texte = {
        ligneDirecte(QStringLiteral("Vos droits en cours démarrent le ") + formatDate(r.debutPeriode) + u'.'),
        ligneDirecte(),
        ligneAssedic(rightsTextRed, QStringLiteral("Aucun barème ne s'applique à l'emploi « %1 » : votre "
                                                   "allocation journalière ne peut être calculée.")
                                        .arg(r.emploi))};
    // Figures of an earlier analysis would read as this one's.
    r.periode = QStringList(5, QString());
    r.heures = QStringList(7, QString());
    r.montants = QStringList(2, QString());
    r.allocationsMasquees = true;
}

} // namespace

ResultatAnalyse2016 calculeAnalyseDroits2016(const EntreesAnalyse2016& entrees) {
    ResultatAnalyse2016 r;
    const bool secu = entrees.securiteSociale;
    const QDate aujourdhui = currentDate();
    r.debutPeriode = debutPeriodeEnCours();
    r.emploi = emploiDesHeures(
        heuresParEmploiEtType(QStringLiteral("analyses"), filtreEffectues, r.debutPeriode, aujourdhui),
        entrees.emploiProfil);

    const std::optional<QDate> fin = finDernierElement(r.debutPeriode, secu);
    if (!fin) {
        r.texte = {attributsAssedic(rightsTextBlack, 0, RichTextStyle::Bold),
                   ligneDirecte(QStringLiteral("Vous n'avez pas encore enregistré de contrat..."))};
        return r;
    }
    r.fin = *fin;
    const std::optional<Emploi2016> emploi = emploi2016(r.emploi);
    if (!emploi) {
        sansBareme(r);
        return r;
    }

    if (secu) r.allongement = calculeAllongementEnJours(r.debutPeriode, r.fin);
    r.joursEcoules = std::abs(int(r.debutPeriode.daysTo(r.fin)));
    r.palier = palier2016(emploi->paliers, r.allongement, r.joursEcoules);
    r.plafondFormation = plafondFormation2016(r.palier.heures);
    r.debutFenetre = debutFenetre2016(r.debutPeriode, r.fin, r.palier.jours);
    r.heuresSecuriteSocialeFenetre =
        heuresParEmploiEtType(QStringLiteral("analyses"), filtreEffectues, r.debutFenetre, r.fin)[9];
    r.plafondEnseignement = plafondEnseignement2016(dateNaissance(), aujourdhui);
    r.comptage = compteHeures2016(lignesHeures(r.debutFenetre, r.fin, secu), r.palier.heures,
                                  r.plafondEnseignement, r.plafondFormation);

    r.debutRetenu = r.comptage.debutSeuil.value_or(r.debutFenetre);
    const Totaux totaux = totauxFenetre(r.debutRetenu, r.fin, secu);
    r.joursTravailles = totaux.jours;
    r.salairesBruts = totaux.bruts;
    r.salairesBrutsAbattus = totaux.brutsAbattus;
    const std::vector<EtapeTexteDroits> plafondMensuel =
        etapesPlafondHeuresMensuelles(QStringLiteral("analyses"), r.debutRetenu, r.fin);

    if (r.comptage.debutSeuil) {
        r.issue = ResultatAnalyse2016::Issue::SeuilAtteint;
        r.allocation =
            calculeAllocation2016(*emploi, {r.salairesBruts, r.salairesBrutsAbattus, r.comptage.total,
                                            r.comptage.securiteSociale, r.fin, entrees.codePostal});
        r.franchises = franchises2016(r.joursTravailles, r.allocation, r.fin);
        r.texte = texteDroitsOuverts2016(r.debutPeriode, r.comptage.total, r.debutRetenu, r.fin, r.franchises,
                                         plafondMensuel);
        r.allocations = cellulesAllocations2016(r.allocation);
        r.nouvelleAllocation = formatMoney(r.allocation.allocationNette);
    } else {
        r.issue = ResultatAnalyse2016::Issue::SeuilManque;
        r.texte = texteHeuresManquantes2016(r.debutPeriode, r.palier.heures, r.comptage.total, r.debutFenetre,
                                            r.fin, plafondMensuel);
        r.allocationsMasquees = true;
    }
    remplitGrilles(r, secu);
    return r;
}

void analyseDroits2016() {
    const ResultatAnalyse2016 resultat = calculeAnalyseDroits2016(
        {Form1->cbAssedicSecuriteSociale->isChecked(), Form18->cbUtilisateurEmploi->currentText(),
         Form18->editUtilisateurCP->text()});
    if (resultat.issue == ResultatAnalyse2016::Issue::SeuilAtteint ||
        resultat.issue == ResultatAnalyse2016::Issue::SeuilManque) {
        plafondHeuresEnseignement = resultat.plafondEnseignement;
        plafondHeuresFormation = resultat.plafondFormation;
    }
    ecritResultatAnalyse2016(resultat);
}
