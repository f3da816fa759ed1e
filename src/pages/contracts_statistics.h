#pragma once

#include "store/rule_aggregates.h"

#include <QDate>
#include <QList>
#include <QString>
#include <array>
#include <optional>

// The statistics of the contracts page ("Cumuls" and "Graphiques") and the worked days marked on the
// dashboard's calendar.

// Pay of one regime: the annexes (kinds 1 to 3), the general scheme (kind 4), micro-enterprise (100-103).
struct RegimePay {
    double gross = 0.0;
    double net = 0.0;
    double netToPay = 0.0;

    bool operator==(const RegimePay&) const = default;
};

// The figures of the contracts that the list shows.
struct ContractTotals {
    // Sums of days and hours as the database writes them.
    QString days = QStringLiteral("0");
    QString hours = QStringLiteral("0");
    double gross = 0.0;
    double net = 0.0;
    std::array<RegimePay, 3> regimes{};
    // Contracts spanning 5 days or more, both ends included.
    int groupedPeriods = 0;
    // Highest, average and lowest gross pay, rounded to the cent.
    double highest = 0.0;
    double average = 0.0;
    double lowest = 0.0;
};

struct ContractStatistics {
    // Hours by job and kind (heuresParEmploiEtType, mode "contrats"): teaching hours include every
    // employer.
    TTableauHeures hours{};
    ContractTotals totals;
};

// The statistics of the contracts passing `filtre` (a condition on contrats built by the program; an
// empty one keeps every contract). The totals are read only when `listShowsContracts`; otherwise they
// are all zero.
ContractStatistics calculeStatistiquesContrats(const QString& filtre, bool listShowsContracts);

// Fills grilleContratsHeures, grilleContratsStats, grilleContratsRevenus and the pie series Series10
// (hours by job), Series11 (hours by kind) and Series12 (gross pay by regime) for the contracts page's
// current filter. With no contract in grilleContrats every total shows zero.
void rempliStatistiquesContrats();

// The start dates of the contracts whose worked days the dashboard's calendar marks when it shows the
// month of `shownMonth`: from 15 days before the month's first day to 15 days after its last day.
struct WorkedDaysWindow {
    QDate first;
    QDate last;
};
WorkedDaysWindow fenetreJoursTravailles(const QDate& shownMonth);

// The condition added by the calendar's choice cbTDBJourneesEnGras: item 1 "Effectués" done contracts,
// item 2 "Planifiés" planned ones, anything else every contract.
QString filtreJoursTravailles(int choice);

// The dates named by contracts' worked-dates texts ("d/m/yyyy" items joined by ","), in text order.
// Items that name no real date are left out.
QList<QDate> datesDesJoursTravailles(const QStringList& workedDates);

// The days the dashboard's calendar shows in bold for the month of `shownMonth` and the choice of
// cbTDBJourneesEnGras: the worked days of the contracts starting in the window, including those that
// fall outside the month. Nothing (no change to make) when no work file is open.
std::optional<QList<QDate>> joursTravaillesAMarquer(const QDate& shownMonth, int choice);

// Marks the worked days around the month shown by the dashboard's calendar pcTDB, as
// cbTDBJourneesEnGras asks. With no work file open no day is marked.
void marqueJoursTravaillesTableauDeBord();
