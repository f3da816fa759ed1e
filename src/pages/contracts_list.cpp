/*
 * Reads the contracts of the page's filter from the work file and writes them into grilleContrats,
 * 19 cells a row. litLignesContrats runs contractsListQuery into ContractListRows.
 * ecritLignesContrats turns each row into cells through rowCells, which takes employer and job
 * cells from a ContractLabelLookup, reuses repeated texts through RecurringContractCells, and uses
 * kind colours read once per fill. rempliGrilleContrats resets the edit panel, reads the rows,
 * drops the old rows and writes the new ones in one update batch, then refreshes the statistics;
 * videGrilleContrats does the same with no rows.
 */
#include "pages/contracts_list.h"

#include "mainwindow/main_window.h"
#include "pages/cell_texts.h"
#include "pages/contracts_filter.h"
#include "pages/contracts_statistics.h"
#include "pages/edit_panels.h"
#include "pages/grid_layouts_records.h"
#include "platform/errors.h"
#include "platform/french_format.h"
#include "platform/grid.h"
#include "platform/grid_cell_html.h"
#include "platform/grid_sort.h"
#include "platform/recurring_texts.h"
#include "platform/settings_file.h"
#include "platform/sqlite.h"
#include "platform/user_interaction.h"
#include "store/queries.h"
#include "store/reference_lookups.h"
#include "store/text_helpers.h"
#include "store/variables.h"

#include <QHash>
#include <QStringBuilder>
#include <utility>
#include <vector>

namespace {

// Job and kind ids tested by the colour and icon rules, and the span in days from which an
// artist's services contract counts as grouped.
constexpr int artistJob = 1;
constexpr int servicesKind = 1;
constexpr int generalSchemeKind = 4;
constexpr int groupedPeriodDays = 5;

// Kinds 100 to 103 are the micro-enterprise activities; they share one icon and one colour.
bool isMicroEnterpriseKind(int kind) {
    return kind >= 100 && kind <= 103;
}

bool spansGroupedPeriod(const ContractListRow& contract) {
    const std::optional<QDate> start = parseDate(contract.start);
    const std::optional<QDate> end = parseDate(contract.end);
    // Both ends count, so 1 to 5 March spans 5 days. A start or end that does not parse makes the
    // result false.
    return start && end && start->daysTo(*end) + 1 >= groupedPeriodDays;
}

// The employer and job cells of one fill, each looked up once per id.
class ContractLabelLookup {
public:
    ContractLabelLookup() = default;
    // A lookup that has every employer's cell at hand: a long list reads them in one query.
    static ContractLabelLookup withEveryEmployer() {
        ContractLabelLookup lookup;
        const QHash<int, EmployerLook> employers = employeursParId();
        for (auto employer = employers.cbegin(); employer != employers.cend(); ++employer)
            lookup.m_employers.insert(
                employer.key(), contractRowLabels(employer->name, employer->colour, QString()).employerCell);
        return lookup;
    }

    // Each id is looked up at most once per lookup object. On a miss, the name and colour are read
    // from the work file and the built cell is cached, so later rows with the same employer or job
    // reuse it.
    ContractRowLabels labelsFor(const ContractListRow& contract) {
        auto employer = m_employers.constFind(contract.employerId);
        if (employer == m_employers.constEnd()) {
            QString name;
            libelleEmployeurDepuisId(contract.employerId, name);
            employer = m_employers.insert(
                contract.employerId,
                contractRowLabels(name, couleurEmployeurDepuisId(contract.employerId), QString())
                    .employerCell);
        }
        auto job = m_jobs.constFind(contract.jobId);
        if (job == m_jobs.constEnd()) {
            QString label;
            libelleEmploiDepuisId(contract.jobId, label);
            job = m_jobs.insert(contract.jobId, escapeCellText(label));
        }
        return {*employer, *job};
    }

private:
    // Employer cells by employer id, already coloured and escaped.
    QHash<int, QString> m_employers;
    // Escaped job labels by job id.
    QHash<int, QString> m_jobs;
};

// The cells of one fill that recur down a long list: the kind's cell by its colour and icon, the counts
// and the amounts (a fee paid again, its net beside it).
struct RecurringContractCells {
    // Kind cells are keyed by colour and icon together, since both go into the cell.
    RecurringTexts<std::pair<QString, int>> kinds;
    RecurringTexts<int> counts;
    RecurringTexts<double> amounts;
};

ContractRowCells rowCells(const ContractListRow& contract, const ContractRowLabels& labels,
                          const ContractKindColours& colours, RecurringContractCells& recurring) {
    // The colour text comes from settings, so it is escaped before going into the bgcolor
    // attribute.
    const auto kindCell = [](const std::pair<QString, int>& colourAndIcon) {
        return QString(QStringLiteral("<P align=\"center\" bgcolor=\"#") %
                       escapeCellText(colourAndIcon.first) % QStringLiteral("\"><IMG src=\"idx:") %
                       QString::number(colourAndIcon.second) % QStringLiteral("\"></P>"));
    };
    // Counts and amounts are formatted through caches keyed by value, so equal values within one
    // fill share one text.
    const auto count = [&recurring](int value) {
        return recurring.counts.of(value, [](int number) { return QString::number(number); });
    };
    const auto money = [&recurring](double amount) {
        return recurring.amounts.of(amount, [](double value) { return formatMoney(value); });
    };
    // The order here is the column order: kind, Guso, done, paid, start, end, employer, job,
    // hours, gross, net, leave, role, note, then the hidden id (14), kind (15) and days (16), then
    // AEM-FP and net to pay.
    return {
        recurring.kinds.of({contractKindColour(contract, colours), contractKindIcon(contract.kind)},
                           kindCell),
        gusoCell(contract.guso),
        tickCell(contract.done),
        tickCell(contract.paid),
        contract.start,
        contract.end,
        labels.employerCell,
        labels.jobCell,
        count(contract.hours),
        money(contract.gross),
        money(contract.net),
        tickCell(contract.leave),
        escapeCellText(contract.role),
        escapeCellText(contract.note),
        QString::number(contract.id),
        count(contract.kind),
        count(contract.days),
        tickCell(contract.aemFp),
        money(contract.netToPay),
    };
}

void writeCells(Grid& grid, int row, const ContractRowCells& cells) {
    for (int col = 0; col < contractsListColumnCount; ++col)
        grid.setCell(col, row, cells[col]);
}

} // namespace

// For example, kind 4 gives icon 11, kind 102 gives 14 and kind 7 gives 0.
int contractKindIcon(int kind) {
    switch (kind) {
    case 1:
        return 2;
    case 2:
        return 3;
    case 3:
        return 4;
    case generalSchemeKind:
        return 11;
    default:
        return isMicroEnterpriseKind(kind) ? 14 : 0;
    }
}

QString contractKindColour(const ContractListRow& contract, const ContractKindColours& colours) {
    // For example, an artist's services contract from 1 to 4 March stays white, while one from 1
    // to 5 March takes groupedArtist.
    if (contract.kind == servicesKind && contract.jobId == artistJob && spansGroupedPeriod(contract))
        return colours.groupedArtist;
    if (contract.kind == generalSchemeKind) return colours.generalScheme;
    if (isMicroEnterpriseKind(contract.kind)) return colours.microEnterprise;
    return QStringLiteral("FFFFFF");
}

ContractRowLabels contractRowLabels(const QString& employerName, const QColor& employerColour,
                                    const QString& jobLabel) {
    return {QStringLiteral("<FONT color=\"#") % couleurVersTexte(platformFromQColor(employerColour)) %
                QStringLiteral("\">") % escapeCellText(employerName) % QStringLiteral("</FONT>"),
            escapeCellText(jobLabel)};
}

ContractRowCells contractRowCells(const ContractListRow& contract, const ContractRowLabels& labels,
                                  const ContractKindColours& colours) {
    // A fresh cache for each call: one row gains nothing from reuse.
    RecurringContractCells recurring;
    return rowCells(contract, labels, colours, recurring);
}

ContractKindColours contractKindColoursFromSettings() {
    const SettingsFile& settings = *Form1->fichierPreferences;
    // Each of the three keys falls back to 0080C0 when it is unset.
    const QString fallback = QStringLiteral("0080C0");
    return {
        settings.readString(QStringLiteral("CONTRATS"), QStringLiteral("CouleurContratsGroupes"), fallback),
        settings.readString(QStringLiteral("COULEURS"), QStringLiteral("RegimeGeneral"), fallback),
        settings.readString(QStringLiteral("COULEURS"), QStringLiteral("AutoEntrepreneur"), fallback),
    };
}

bool contractsListDescending() {
    return sortOrderFromDirection(Form1->fichierPreferences->readString(
               QStringLiteral("CONTRATS"), QStringLiteral("Sens"), QStringLiteral("ASC"))) ==
           Qt::DescendingOrder;
}

QString contractsListQuery(const QString& condition, bool descending) {
    // The column positions here are the indexes litLignesContrats reads by, so inserting a column
    // shifts every later read. The JOIN is what brings the employer's e_guso.
    return QStringLiteral(
               "SELECT c_id, c_employeur_id, c_emploi_id, c_debut_contrat, c_fin_contrat, c_nbre_heures, "
               "c_salaire_brut, c_salaire_net, c_abattement, c_nbre_jours, c_liste_dates, c_effectue, "
               "c_paye, c_note, c_type, c_fonction, c_conges, e_guso, c_aem_fp, "
               "c_salaire_net_a_payer FROM contrats JOIN employeurs ON c_employeur_id = e_id WHERE ") +
           condition + QStringLiteral(" ORDER BY c_debut_contrat ") +
           (descending ? QStringLiteral("DESC;") : QStringLiteral("ASC;"));
}

ContractListRows litLignesContrats(const QString& condition, bool descending) {
    ContractListRows contracts;
    if (!workFileIsOpen()) return contracts;
    SqlStatement query(Form1->DB, contractsListQuery(condition, descending));
    while (query.next()) {
        ContractListRow& contract = contracts.emplace_back();
        contract.id = query.integer(0);
        contract.employerId = query.integer(1);
        contract.jobId = query.integer(2);
        // Dates become display text as they are read, so the rows hold "dd/MM/yyyy" strings that
        // spansGroupedPeriod parses back.
        contract.start = storedDateDisplayText(query.utf8(3));
        contract.end = storedDateDisplayText(query.utf8(4));
        contract.hours = query.integer(5);
        contract.gross = query.real(6);
        contract.net = query.real(7);
        contract.days = query.integer(9);
        contract.done = query.integer(11);
        contract.paid = query.integer(12);
        contract.note = query.text(13);
        contract.kind = query.integer(14);
        contract.role = query.text(15);
        contract.leave = query.integer(16);
        contract.guso = query.integer(17);
        contract.aemFp = query.integer(18);
        contract.netToPay = query.real(19);
    }
    return contracts;
}

void ecritLignesContrats(const ContractListRows& contracts) {
    Grid& grid = *Form1->grilleContrats;
    // The batch groups every cell write of the fill into one grid update.
    const GridUpdateBatch batch(grid);
    const int rows = static_cast<int>(contracts.size());
    // Row 0 keeps the titles; an empty list still leaves one empty row.
    grid.setRowCount(std::max(2, rows + 1));
    // The colours and every employer cell are read once for the whole fill rather than once per
    // row.
    const ContractKindColours colours = contractKindColoursFromSettings();
    ContractLabelLookup lookup = ContractLabelLookup::withEveryEmployer();
    // Shared by all rows, so equal kinds, counts and amounts reuse one text.
    RecurringContractCells recurring;
    for (int index = 0; index < rows; ++index) {
        const ContractListRow& contract = contracts[index];
        writeCells(grid, index + 1, rowCells(contract, lookup.labelsFor(contract), colours, recurring));
    }
}

void ecritLigneContrat(int ligne, const ContractListRow& contrat) {
    // An empty lookup, so only this row's employer and job are read.
    ContractLabelLookup lookup;
    writeCells(*Form1->grilleContrats, ligne,
               contractRowCells(contrat, lookup.labelsFor(contrat), contractKindColoursFromSettings()));
}

namespace {

// The old rows are dropped rather than emptied one by one; cleared first, so that the refill's batch
// takes back the texts it writes again (see GridModel::clearCells).
void dropContractRows() {
    Grid& grid = *Form1->grilleContrats;
    grid.clearCells();
    grid.setRowCount(1);
    // The layout is set again after the rows are dropped and before any refill writes.
    prepareGrillesContrats();
}

} // namespace

void rempliGrilleContrats() {
    if (!workFileIsOpen()) {
        interaction().information(msgOuvrezUnFichier);
        return;
    }
    // The edit panel is reset before the list is read again.
    reinitialisePanneauEdition(QStringLiteral("contrats"));
    const ContractListRows contracts =
        litLignesContrats(construitFiltreContrats(), contractsListDescending());
    {
        // This batch spans both the drop and the write; ecritLignesContrats opens its own batch
        // inside it.
        const GridUpdateBatch batch(*Form1->grilleContrats);
        dropContractRows();
        ecritLignesContrats(contracts);
    }
    // The statistics are refilled once the grid batch has closed.
    rempliStatistiquesContrats();
}

void videGrilleContrats() {
    {
        const GridUpdateBatch batch(*Form1->grilleContrats);
        dropContractRows();
        // An empty row set still sets the count to 2: the titles and one empty row.
        ecritLignesContrats({});
    }
    rempliStatistiquesContrats();
}
