#pragma once

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

// The monthly declaration to the unemployment office: the done contracts that fall in the declared
// month, the part of each inside it, the month's totals and the estimate of the next monthly allowance.

// A done contract as the declaration reads it.
struct ContratDeclare {
    QDate debut;
    QDate fin;
    double brut = 0;
    int abattement = 0; // percentage
    QString employeur;
    QString heures; // c_nbre_heures as stored
    int jours = 0;
    int type = 0;
    // c_dates_travaillees: comma-separated "dd/mm/yyyy" items, one per worked day.
    QString datesTravaillees;
};

// Whether the contract started in the month before, lies in, or ends after the declared month.
enum class GroupeDeclaration { Entrant, Interieur, Sortant };

struct LigneDeclaration {
    bool microEntreprise = false;
    QString employeur;
    QDate du;
    QDate au;
    QString heures;
    double abattus = 0;
    double bruts = 0;
};

// The month's hours by contract kind: performances (1), training (3), teaching (2); every other kind
// (general regime, micro-enterprise) counts under social security. They add up to the month's hours.
struct HeuresParType {
    int prestations = 0;
    int formations = 0;
    int enseignements = 0;
    int securiteSociale = 0;
};

// A worked day of the month with its share of its contract's hours and abated pay.
struct JourTravaille {
    QDate date;
    double heures = 0;
    double abattus = 0;
};

struct DeclarationMensuelle {
    QDate premierJour;
    QDate dernierJour;
    std::vector<LigneDeclaration> lignes;
    int jours = 0;
    int heures = 0;
    HeuresParType heuresParType;
    double bruts = 0;
    double abattus = 0;
    // Contracts spanning 5 days or more, in any group.
    int periodesGroupees = 0;
    // Contracts of the inside and outgoing groups.
    int contratsComptes = 0;
    // The worked days of the month whose date is known. A contract inside the month spreads the share
    // of its undated days over its span.
    std::vector<JourTravaille> joursTravailles;
};

// The pay a contract counts for once abated: the micro-enterprise kinds lose their flat allowance
// for costs (100: 71 %, 101: 50 %, 102 and 103: 34 %), the others their abatement percentage.
double montantAbattu(double brut, int type, int abattement);
bool estMicroEntreprise(int type);

// The declaration of the month holding `mois` from its three groups of contracts (each in the order
// read). A micro-enterprise profile with no micro-enterprise hours gets a row of its own.
DeclarationMensuelle calculeDeclaration(const QDate& mois, const std::vector<ContratDeclare>& entrants,
                                        const std::vector<ContratDeclare>& interieurs,
                                        const std::vector<ContratDeclare>& sortants,
                                        bool profilMicroEntreprise);

// The done contracts of one group for the month holding `mois`, read from the open work file.
std::vector<ContratDeclare> litContratsDeclares(GroupeDeclaration groupe, const QDate& mois);

// A rights period: rights are open from `debut` to `fin`, both included, but for the waiting period of
// its first `attente` days.
struct PeriodeDroits {
    QDate debut;
    QDate fin;
    int attente = 0;
};

// The rights periods of the open work file. The current one runs to its extended end, as does a period
// whose end is unreadable; when the current period's extended end cannot be read, both stay open through
// `dernierJourDuMois`, the declared month's last day. A period whose start is unreadable opens no right;
// a negative wait counts as none.
std::vector<PeriodeDroits> litPeriodesDroits(const QDate& dernierJourDuMois);

// What the estimate of the next allowance needs.
struct DonneesEstimation {
    QDate debutPeriode;
    double srjValide = 0; // u_srj_valide as stored
    double tauxValide = 0;
    bool artiste = false;
    // Franchise days of the declared month (paid leave and salaries).
    int franchiseConges = 0;
    int franchiseSalaires = 0;
    std::vector<PeriodeDroits> periodes;
};

struct EstimationAllocation {
    // DelaiAttente: no day of the month has open rights, and the days it holds of some period are all
    // that period's waiting days.
    enum class Etat { Estimee, AucunDroitOuvert, DelaiAttente, TauxNonValide };
    Etat etat = Etat::Estimee;
    // For DelaiAttente: the waiting period that opens last.
    PeriodeDroits periodeEnAttente;
    // The days the rate is paid for: the month's days of open rights less the franchise and
    // non-indemnifiable days (before 1 April 2007, less the abated pay of the open days over the
    // reference salary).
    int joursIndemnisables = 0;
    double taux = 0;
    double montant = 0;
    // Whether the ceiling on allowance plus pay lowered the amount.
    bool plafonnee = false;
};

// The estimated allowance of the declared month, paid for its days of open rights only and capped. No
// estimate when no day of the month has open rights, nor when the validated figures it needs are
// missing (a validated daily rate, and before 1 April 2007 a validated reference daily salary).
EstimationAllocation estimeAllocation(const DeclarationMensuelle& declaration,
                                      const DonneesEstimation& donnees, const QDate& aujourdhui);
