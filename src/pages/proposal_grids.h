#pragma once

#include "store/proposal_records.h"

#include <QString>
#include <array>

class Grid;

// What the proposal grids show and hold: the Manager page's list of proposals
// (grilleProposExistantesNew) and the lines grid of the proposal editor. The rows come from
// store/proposal_records.h.

inline constexpr int proposalsListColumnCount = 8;
inline constexpr int proposalsListTitleColumn = 3;
inline constexpr int proposalsListStatusColumn = 5;
inline constexpr int proposalsListIdColumn = 7;

using ProposalRowCells = std::array<QString, proposalsListColumnCount>;
// The eight cells of a list row: status picture, date, employer id, title, company name, status,
// total in the money format, id; texts of the work file escaped.
ProposalRowCells proposalRowCells(const ProposalListRow& row);

// The id (pl_id) that row `row` of the proposals list carries; 0 for the header, the empty row or
// a row out of the list.
int proposalIdOfListRow(const Grid& list, int row);

// Fills the Manager page's grilleProposExistantesNew (its titles and widths set by the caller) and
// sorts it by PROPOSITIONS/Liste_Col and Liste_Sens; its row selection is cleared.
void rempliGrillePropositions();

// Deletes the proposal selected in the Manager page's list, both tables in one transaction, then
// removes its row. Refused with a French message while an event names it; with no work file, no
// selection or an empty title, nothing happens. True when it was deleted.
bool supprimePropositionSelectionnee();

// The travel costs of the proposal shown in the editor: the sum of the amounts (column 5) of the lines
// of its grid whose group of services (column 1) is the travel group, service 4.
double fraisDeplacementsProposition();
