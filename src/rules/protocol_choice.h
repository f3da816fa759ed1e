#pragma once

#include <QDate>
#include <QString>
#include <optional>

// Which rule set a rights analysis or a simulation follows.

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
