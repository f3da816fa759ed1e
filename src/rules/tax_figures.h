#pragma once

#include "rules/micro_enterprise.h"

#include <QDate>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

// The figures of the tax page for a tax year or chosen dates: the done contracts to declare, the
// totals, the totals per employer, the neighbouring-rights income, the micro-enterprise turnover and
// the mileage allowance. Read from the open work file; nothing is written to it.

// What the page asks for.
struct DemandeFiscalite {
    // A tax year: the done contracts whose pay was received in the year of `debut`. Otherwise the
    // dates: the done contracts that start and end between the pickers' dates.
    bool periode = false;
    QDate debut{}; // S
    QDate fin{};   // U
    // The pickers' dates, also in a tax year (they decide whether the mileage allowance is shown).
    QDate pickerDu{};
    QDate pickerAu{};
    // Only the micro-enterprise kinds 100 to 103 in the list and the totals per employer.
    bool autoEntrepreneurSeulement = false;
    // FISCALITE/ToutArrondir: "1" rounds each net and the sick pay to whole euros, "0" keeps them as
    // read, any other text sums neither.
    QString toutArrondir = QStringLiteral("0");
    // The micro-enterprise figures limited to the item of the limit combo (0 "Mois précédent",
    // 1 "Mois en cours", 2 to 5 the quarters of the current year); -1 when no item is chosen.
    bool limiterAutoEntrepreneur = false;
    int periodeAutoEntrepreneur = -1;
    // FISCALITE/Totaux_Par_Employeurs_Col and _Sens.
    int colonneEmployeurs = 0;
    QString sensEmployeurs = QStringLiteral("ASC");
    QDate aujourdhui{};
};

// The range of a tax year (item 0 to 5 of the period combo: today's year minus the item) or of the
// pickers' dates.
std::pair<QDate, QDate> plageFiscalite(bool periode, int itemAnnee, const QDate& du, const QDate& au,
                                       const QDate& aujourdhui);
// The range of the micro-enterprise figures: the page's range, or the limit's month or quarter.
std::pair<QDate, QDate> plageAutoEntrepreneur(const DemandeFiscalite& demande);

enum class ArrondiNets { TelsQuels, EurosEntiers, Aucun };
ArrondiNets arrondiNets(const QString& toutArrondir);

// One contract of the list; dates are display texts (shown as stored when unreadable).
struct LigneContratFiscalite {
    QString debut;
    QString fin;
    double net = 0; // as read
    QString codePostal;
    QString raisonSociale;
    QString jours;  // as stored
    QString heures; // as stored
    QString emploi;
};

struct LigneEmployeurFiscalite {
    QString raisonSociale;
    QString heures;
    double nets = 0;
    double pas = 0; // each net times its c_pas percent, not rounded
};

struct LigneOrganismeFiscalite {
    QString nom;
    double montant = 0;
};

struct FiguresFiscalite {
    ArrondiNets arrondi = ArrondiNets::TelsQuels;
    std::vector<LigneContratFiscalite> contrats;
    QString du; // display text of S
    QString au; // end of the contract read last, or U's display text when none
    int jours = 0;
    int heures = 0;
    double nets = 0;
    double frais = 0;
    double poleEmploi = 0;
    double conges = 0;
    double indemnitesJournalieres = 0;
    double distance = 0;
    std::vector<LigneEmployeurFiscalite> employeurs;
    std::vector<LigneOrganismeFiscalite> organismes;
    AutoEntrepreneurInputs autoEntrepreneur;
    // Set when the range allows an allowance (a range from 2012 on).
    std::optional<double> indemniteKilometrique;
};

// The net as the list shows and sums it: rounded to whole euros or as read.
double netAffiche(double net, ArrondiNets arrondi);

// Reads the figures of the request from the open work file; nothing with no work file open.
FiguresFiscalite litFiguresFiscalite(const DemandeFiscalite& demande);
