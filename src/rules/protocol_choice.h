#pragma once

#include <QDate>
#include <QString>
#include <optional>

// Which rule set a rights analysis or a simulation follows, and the commands that run them.

enum class Protocole {
    Aucun,         // nothing to analyse
    Protocole2003, // "06_2003"
    Protocole2007, // "04_2007"
    Protocole2016, // "08_2016"
};

// The protocol of an end date: 2003 before 1 April 2007, 2007 before 1 August 2016, 2016 from then on.
Protocole protocoleDeLaFin(const QDate& fin);

// The analysis's choice on the open work file: none when the done contracts starting on or after the
// current period's start hold no hours; otherwise by the end of the done contract (any kind) that starts
// last, the one ending last among those starting the same day. Throws ConversionError when that end is
// unreadable.
Protocole choixProtocoleAnalyse();

// The simulation's choice for the contracts passing `filtre` that start on or after the current
// period's start: 2016 without any; otherwise by the end of the one starting last, none before
// 1 April 2007. Throws ConversionError when that end is unreadable.
Protocole choixProtocoleSimulation(const QString& filtre);

// The analysis command: without a work file, empties the rights text and tells the user to open one;
// without hours since the period start, writes the black bold line that no contract is recorded;
// otherwise runs the analysis of the protocol chosen.
void lanceAnalyseDroits();

// The simulation command of the unemployment-insurance page: runs the simulation of the rules chosen
// for the page's contract choice (simuleDroitsAvant2016 or simuleDroits2016); nothing before 2007.
void lanceSimulationDroits();
