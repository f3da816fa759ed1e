#pragma once

#include <QDate>
#include <QString>
#include <utility>
#include <vector>

// The paid-leave page: the done contracts giving leave with the leave fund over a leave year (1 April
// to 31 March) or two chosen dates, the days they retain and the leave and indemnity they give.

// The leave year holding `today`: from 1 April of its year from April on, of the year before until March.
std::pair<QDate, QDate> anneeDeConges(const QDate& today);
// Leave days acquired for the days retained: 2.5 per 24 days, rounded up, at most 30.
int joursDeCongesAcquis(int joursRetenus);

struct LigneConges {
    QString debut;
    QString fin;
    double brut = 0;
    QString codePostal;
    QString employeur;
    QString jours;
    QString heures;
    QString emploi;
    double netImposable = 0;
    double netAPayer = 0;
};

struct FiguresConges {
    std::vector<LigneConges> contrats;
    int joursRetenus = 0;
    double brut = 0;
    // The end of the contract that starts last, as shown.
    QString finDernierContrat;
};

// The done contracts giving leave that start and end between the two dates (kinds 4, 100, 101 and 102
// left out), by start, from the open work file.
FiguresConges calculeConges(const QDate& du, const QDate& au);

// Fills grilleConges and grilleCongesStatistiques: `mode` "COMPLET" for the current leave year,
// "PERIODE" for the dates of dtpCongesDu and dtpCongesAu. Does nothing without a work file.
void rempliPageConges(const QString& mode);
