#pragma once

#include <QColor>
#include <QString>
#include <array>
#include <deque>

// The contracts list grilleContrats: one row per contract of the page's filter, 19 columns. The hidden
// columns 14, 15 and 16 carry the contract id, its kind and its number of days.

inline constexpr int contractsListColumnCount = 19;
inline constexpr int contractsListIdColumn = 14;
inline constexpr int contractsListKindColumn = 15;
inline constexpr int contractsListDaysColumn = 16;

// One contract as the list shows it: the values of contrats (and the employer's e_guso) that its row
// is written from. Dates are display texts "dd/MM/yyyy".
struct ContractListRow {
    int kind = 0; // c_type
    int guso = 0; // the employer's e_guso
    int done = 0; // c_effectue
    int paid = 0; // c_paye
    QString start;
    QString end;
    int employerId = 0;
    int jobId = 0;
    int hours = 0;
    int days = 0;
    double gross = 0.0;
    double net = 0.0;
    int leave = 0; // c_conges
    QString role;  // c_fonction
    QString note;
    int id = 0;
    int aemFp = 0;
    double netToPay = 0.0;

    bool operator==(const ContractListRow&) const = default;
};

// What a row shows of the employer and job rows it refers to, as cell texts.
struct ContractRowLabels {
    QString employerCell; // the employer's name in its colour
    QString jobCell;
};

// The cells of an employer's name in its colour and of a job label, escaped so that they show as typed.
ContractRowLabels contractRowLabels(const QString& employerName, const QColor& employerColour,
                                    const QString& jobLabel);

// Backgrounds of the kind column, "RRGGBB" texts: an artist's "Prestations" contract of 5 days or
// more, a general-scheme contract, a micro-enterprise one. Every other contract is white.
struct ContractKindColours {
    QString groupedArtist = QStringLiteral("0080C0");
    QString generalScheme = QStringLiteral("0080C0");
    QString microEnterprise = QStringLiteral("0080C0");
};

using ContractRowCells = std::array<QString, contractsListColumnCount>;
// The rows of a list, held in chunks: a long list grows without moving the rows read so far.
using ContractListRows = std::deque<ContractListRow>;

// The number of the kind's icon among checkIcons(): 2 "Prestations", 3 "Enseignements", 4 "Formations",
// 11 "Régime Général", 14 the micro-enterprise kinds 100 to 103, 0 any other kind.
int contractKindIcon(int kind);
// The kind column's background "RRGGBB" for the contract. A start or end text that is not a date
// counts as a contract shorter than 5 days.
QString contractKindColour(const ContractListRow& contract, const ContractKindColours& colours);
// The 19 cell texts of the contract's row. Texts of the work file are escaped, so that they show as
// typed.
ContractRowCells contractRowCells(const ContractListRow& contract, const ContractRowLabels& labels,
                                  const ContractKindColours& colours);

// The kind colours of the settings CONTRATS/CouleurContratsGroupes, COULEURS/RegimeGeneral and
// COULEURS/AutoEntrepreneur.
ContractKindColours contractKindColoursFromSettings();
// Whether the list runs from the newest contract: CONTRATS/Sens is "DESC" (without regard to case);
// any other value lists the oldest first.
bool contractsListDescending();

// The query of the list for a condition on contrats built by the program (never user text), by start
// date in the direction asked. Contracts whose employer row is missing are left out.
QString contractsListQuery(const QString& condition, bool descending);
// Reads the contracts of the condition from the open work file, in list order. A condition the
// database refuses gives no row. A stored date that is not a date is shown as stored.
ContractListRows litLignesContrats(const QString& condition, bool descending);

// Writes the rows into grilleContrats from row 1 and sets its row count to the titles and one row
// per contract (at least one row, left empty, when there is none). The titles are not touched.
void ecritLignesContrats(const ContractListRows& contracts);
// Writes the 19 cells of one row of grilleContrats from the contract, looking its employer and job
// up in the open work file; the row count does not change.
void ecritLigneContrat(int ligne, const ContractListRow& contrat);

// Rebuilds grilleContrats for the page's filter, then refills its statistics. With no work file open,
// says so ("Ouvrez un Fichier…") and leaves the grid as it was.
void rempliGrilleContrats();
// Empties grilleContrats down to its titles and one empty row: the list of a closed file.
void videGrilleContrats();
