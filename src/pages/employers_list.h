#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// The employers list grilleEmployeurs: one row per employer, 15 columns. The hidden columns 12, 13 and
// 14 carry the prospect flag, the employer id and the bare name.

inline constexpr int employersListColumnCount = 15;
inline constexpr int employersListGusoColumn = 1;
inline constexpr int employersListAgreementColumn = 3;
inline constexpr int employersListNameColumn = 4;
inline constexpr int employersListIdColumn = 13;
inline constexpr int employersListBareNameColumn = 14;

// One employer as the list shows it.
struct EmployerListRow {
    int id = 0;
    QString name;
    QString address;
    QString postcode;
    QString town;
    QString email;
    QString contact;
    QString telephone;
    QString fax;
    int templateId = 0;
    int agreement = 0;
    int prospect = 0;
    QString colour; // as stored: "red,green,blue" or "-1"
    int guso = 0;
    int contracts = 0; // how many contracts name the employer

    bool operator==(const EmployerListRow&) const = default;
};

using EmployerRowCells = std::array<QString, employersListColumnCount>;

// The "RRGGBB" text of a stored employer colour: "-1" gives "FFFFFF"; otherwise the low byte of each
// of the three comma-separated, blank-trimmed numbers.
QString texteCouleurEmployeur(const QString& stored);
// The name cell: black for an employer with contracts, grey "CCCCCC" for one without.
QString employerNameCell(const QString& name, bool hasContracts);
// The 15 cells of the employer's row; texts of the work file are escaped so that they show as typed.
EmployerRowCells employerRowCells(const EmployerListRow& employer);

// Whether the list runs from Z to A: EMPLOYEURS/Sens is "DESC".
bool employersListDescending();
// The employers of the open work file by name, with their contract counts; none without a work file.
std::vector<EmployerListRow> litLignesEmployeurs(bool descending);

// Rebuilds grilleEmployeurs in the direction of EMPLOYEURS/Sens, clears its selection and selects in
// the totals selector the first listed employer. With no work file open, only puts the totals
// selector on its first item.
void rempliGrilleEmployeurs();
