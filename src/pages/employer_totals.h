#pragma once

#include <QString>
#include <array>
#include <vector>

// The figures of the employers page's "Cumuls" and "Graphiques" sheets.

// Every contract of one employer, whatever its dates or state. Days and hours are the sums as the
// work file gives them (empty without any contract).
struct EmployerTotals {
    QString days;
    QString hours;
    double gross = 0.0;
    double net = 0.0;

    bool operator==(const EmployerTotals&) const = default;
};

// The totals of the employer of that id; empty figures without a work file.
EmployerTotals totauxEmployeur(int employerId);
// The cells of grilleEmployeursCumulsStats, column 0 then column 1 of rows 0 to 3.
std::array<std::array<QString, 2>, 4> employerTotalsCells(const EmployerTotals& totals);

// Gross, net and net-to-pay pay of the contracts of each employer name (employers sharing a name
// share one slice), by name.
struct EmployerPaySlice {
    QString name;
    double gross = 0.0;
    double net = 0.0;
    double netToPay = 0.0;

    bool operator==(const EmployerPaySlice&) const = default;
};
std::vector<EmployerPaySlice> salairesParEmployeur();
