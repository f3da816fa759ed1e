#pragma once

#include "pages/dashboard_figures.h"

#include <QString>
#include <array>

// The dashboard page's fill: activity list, summary, chart, status line, gauges and time line.

inline constexpr int dashboardActivityColumnCount = 11;

// Text colours "RRGGBB" of the activity lines: sickness, accident, maternity and paternity periods
// (COULEURS/SecuriteSocialeTDB), general-scheme contracts (COULEURS/RegimeGeneral); others are black.
struct DashboardColours {
    QString socialSecurity = QStringLiteral("0080C0");
    QString generalScheme = QStringLiteral("112288");
};
DashboardColours dashboardColoursFromSettings();

// The opening FONT tags of the line colours, written once for a whole list.
struct DashboardColourTags {
    explicit DashboardColourTags(const DashboardColours& colours);
    // The tag of one activity line's colour.
    const QString& of(const DashboardActivity& line) const;

    QString socialSecurity;
    QString generalScheme;
    QString other;
};

using DashboardRowCells = std::array<QString, dashboardActivityColumnCount>;
// The cells of a month's title row and of a month's totals row.
DashboardRowCells monthTitleCells(int year, int month);
DashboardRowCells monthTotalsCells(const DashboardSums& sums);

// The cells of the activity lines of one list. Texts of the work file are escaped, so that they show
// as typed.
class DashboardActivityCells {
public:
    explicit DashboardActivityCells(const DashboardColours& colours) : m_tags(colours) {}
    DashboardRowCells of(const DashboardActivity& line) const;

private:
    DashboardColourTags m_tags;
};

// Shows the current period's extension in lblTdbPeriodeAllongement (libelleAllongement) and keeps its
// days in Form1->allongementPeriodeDeReference; touches neither without a work file or without a
// current period with readable bounds.
void ecritAllongementPeriode();

// Fills the dashboard for the current reference period: the activity list grilleTDB by month with the
// monthly bars of Series13, the summary grilleTdbStats, the status line lblDossierValidable
// (recomputed at every fill), the gauges, the extension label and the time line timeLineTDB_ARE.
// `sens` "ASC" or "DESC" is stored in LISTE CACHETS/Sens first; the list follows the stored order.
// Does nothing while no work file is open.
void rempliTableauDeBord(const QString& sens);
