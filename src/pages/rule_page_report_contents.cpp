/*
 * Turns grid text into what the report engine prints: row tables for its data sets, band options
 * keyed by print-menu item, and named variables. Nothing here reads a control; it works only on
 * the tables and strings passed in. Rows are cut or padded to a fixed width, check-mark cells
 * become words, and statistics figures come from column 1 by row number. Rows or columns out of
 * range read as empty text through QList::value.
 */
#include "pages/rule_page_report_contents.h"

#include "platform/french_format.h"
#include "platform/report_engine.h"

namespace {

ReportVariable textVariable(const QString& name, const QString& text) {
    return {name, reportString(text)};
}

// Column 1 of the rows of a statistics grid, each printed as its plain text under its name.
QList<ReportVariable> columnOne(const GridTable& grid,
                                std::initializer_list<std::pair<const char*, int>> rows) {
    // The variables come out in the order the pairs are listed.
    QList<ReportVariable> variables;
    for (const auto& [name, row] : rows)
        variables.append(textVariable(QString::fromUtf8(name), cellPlainText(grid.value(row).value(1))));
    return variables;
}

QString paidOrWaiting(const QString& cell) {
    // Any cell cellMark accepts counts as reimbursed; anything else, empty included, reads as
    // waiting.
    return cellMark(cell) ? QStringLiteral("remboursé") : QStringLiteral("en attente");
}

GridTable firstColumns(const GridTable& gridRows, int count) {
    // Each output row has exactly count cells. A shorter grid row is padded with empty strings by
    // value(), and a longer one loses its tail; for example, a 3-cell row with count 5 gives those
    // 3 cells and 2 empty ones.
    GridTable rows;
    rows.reserve(gridRows.size());
    for (const QStringList& grid : gridRows) {
        QStringList row;
        for (int col = 0; col < count; ++col)
            row.append(grid.value(col));
        rows.append(row);
    }
    return rows;
}

ReportBandOption list(int item) {
    // The item gets both the list's header band and its body band.
    return {item, {QStringLiteral("ListeHeader"), QStringLiteral("Liste")}};
}

} // namespace

GridTable expensesReportRows(const GridTable& gridRows) {
    // Index i matches gridRows because firstColumns keeps one output row per input row. The list's
    // own column 4 is replaced by the reimbursement state read from column 6.
    GridTable rows = firstColumns(gridRows, 5);
    for (int i = 0; i < rows.size(); ++i)
        rows[i][4] = paidOrWaiting(gridRows[i].value(6));
    return rows;
}

QList<ReportBandOption> expensesReportBands() {
    return {{2, {QStringLiteral("Filtres")}}, list(3)};
}

QList<ReportVariable> expensesReportVariables(const QString& period, int periodIndex, QDate from, QDate to,
                                              const std::optional<QString>& category) {
    // Any choice but index 0 adds the dates: for a period text P, the variable reads P, " (", the
    // from date, " au ", the to date and ")".
    const QString dates =
        periodIndex != 0 ? QStringLiteral(" (%1 au %2)").arg(formatDate(from), formatDate(to)) : QString();
    return {textVariable(QStringLiteral("periode"), period + dates),
            category ? textVariable(QStringLiteral("categories"), *category)
                     : ReportVariable{QStringLiteral("categories"), QStringLiteral("'Toutes'")}};
}

GridTable socialSecurityReportRows(const GridTable& gridRows) {
    GridTable rows = firstColumns(gridRows, 9);
    for (int i = 0; i < rows.size(); ++i) {
        const QStringList& grid = gridRows[i];
        // Columns 1 and 2 become paid or waiting, column 6 loses its markup, and column 7 prints
        // ALD only when marked. Columns 0, 3, 4, 5 and 8 are copied as they are.
        rows[i][1] = paidOrWaiting(grid.value(1));
        rows[i][2] = paidOrWaiting(grid.value(2));
        rows[i][6] = cellPlainMarkup(grid.value(6));
        rows[i][7] = cellMark(grid.value(7)) ? QStringLiteral("ALD") : QString();
    }
    return rows;
}

QList<ReportBandOption> socialSecurityReportBands() {
    return {{2, {QStringLiteral("Droits")}}, list(3)};
}

QList<ReportVariable> socialSecurityReportVariables(const QString& period, QDate rightsDate,
                                                    const GridTable& rights) {
    QList<ReportVariable> variables{textVariable(QStringLiteral("periode"), period),
                                    textVariable(QStringLiteral("dateDroits"), formatDate(rightsDate))};
    // Each entry is name, column, row, while the lookup below indexes row first. The six entries
    // read columns 1 and 3 at rows 1 to 3, so row 0 of the rights grid is never printed.
    const struct {
        const char* name;
        int col;
        int row;
    } cells[] = {{"maladie-6", 1, 1},     {"maladie+6", 1, 2}, {"maternitePaternite", 1, 3},
                 {"fraisMedicaux", 3, 1}, {"accident", 3, 2},  {"maladiePro", 3, 3}};
    for (const auto& cell : cells)
        variables.append(textVariable(QString::fromUtf8(cell.name),
                                      cellPlainText(rights.value(cell.row).value(cell.col))));
    return variables;
}

GridTable summaryReportRows(const GridTable& gridRows) {
    return firstColumns(gridRows, 9);
}

QList<ReportBandOption> paidLeaveReportBands() {
    return {{2, {QStringLiteral("CompteRendu")}}, list(3)};
}

QList<ReportVariable> paidLeaveReportVariables(const GridTable& statistics) {
    return columnOne(statistics, {{"Du", 0},
                                  {"Au", 1},
                                  {"bruts", 2},
                                  {"journéesRetenues", 3},
                                  {"journéesAcquises", 4},
                                  {"indemnitéBrute", 5},
                                  {"indemnitéNetteEstimée", 6}});
}

GridTable taxTotalsReportRows(const GridTable& gridRows) {
    return firstColumns(gridRows, 3);
}

QList<ReportBandOption> taxReportBands() {
    return {{2, {QStringLiteral("CompteRendu")}},
            {3, {QStringLiteral("CumulsHeader"), QStringLiteral("Cumuls")}},
            list(4)};
}

QList<ReportVariable> taxReportVariables(const GridTable& statistics) {
    // Row 8 of the statistics grid is not read.
    return columnOne(statistics, {{"Du", 0},
                                  {"Au", 1},
                                  {"journées", 2},
                                  {"heures", 3},
                                  {"nets", 4},
                                  {"frais", 5},
                                  {"poleEmploi", 6},
                                  {"congés", 7},
                                  {"distance", 9}});
}

std::optional<UnemploymentReport> unemploymentReport(int mode) {
    switch (mode) {
    case 0:
        return UnemploymentReport{QStringLiteral("actualisation.fr3"), QStringLiteral("actualisation")};
    case 1:
        return UnemploymentReport{QStringLiteral("analyses.fr3"), QStringLiteral("analyses")};
    case 2:
        return UnemploymentReport{QStringLiteral("simulation.fr3"), QStringLiteral("simulation")};
    default:
        // Any other mode gives no report, which imprimePoleEmploi treats as failure before
        // beginReport.
        return std::nullopt;
    }
}

GridTable declarationReportRows(const GridTable& gridRows) {
    return firstColumns(gridRows, 7);
}

QList<ReportBandOption> unemploymentReportBands(int mode) {
    if (mode == 0) return {{2, {QStringLiteral("CompteRendu")}}, list(3)};
    // Every mode but 0, unknown ones included, gets the explanations band at item 3 instead of the
    // list.
    return {{2, {QStringLiteral("CompteRendu")}}, {3, {QStringLiteral("Explications")}}};
}

QString nextAllowance(const QString& headerCaption) {
    const qsizetype breakAt = headerCaption.indexOf(QLatin1String("<BR>"), 0, Qt::CaseInsensitive);
    if (breakAt < 0) return cellPlainText(headerCaption);
    const qsizetype start = breakAt + 4;
    const qsizetype end = headerCaption.indexOf(QLatin1String("</P>"), start, Qt::CaseInsensitive);
    // For example, in "<P>Estimation<BR>850 €</P>" the break is at 13, start is 17 and end is 22,
    // giving "850 €". Without a closing "</P>", everything after the break is returned. The text
    // found does not go through cellPlainText.
    return headerCaption.mid(start, end < 0 ? -1 : end - start);
}

QString allowanceWorking(const QString& panelText) {
    const qsizetype breakAt = panelText.indexOf(QLatin1String("<BR>"), 0, Qt::CaseInsensitive);
    // The whole remainder after the first break goes through cellPlainText.
    return breakAt < 0 ? QString() : cellPlainText(panelText.mid(breakAt + 4));
}

QList<ReportVariable> unemploymentReportVariables(int mode, const UnemploymentGrids& grids) {
    // The two amounts are read once and appended in both modes.
    const QList<ReportVariable> amounts = columnOne(grids.amounts, {{"bruts", 0}, {"brutsAbattus", 1}});
    if (mode == 0)
        return columnOne(grids.period,
                         {{"Du", 0}, {"Au", 1}, {"journéesRetenues", 3}, {"périodesGroupées", 4}}) +
               columnOne(grids.hours, {{"heuresTotal", 6}}) + amounts;
    // Other modes read period rows 0 to 4, hours rows 0 to 6, and allowance rows 0, 1, 3 and 4;
    // allowance row 2 is not read.
    return columnOne(grids.period, {{"Du", 0},
                                    {"Au", 1},
                                    {"journéesAnalysées", 2},
                                    {"journéesRetenues", 3},
                                    {"périodesGroupées", 4}}) +
           columnOne(grids.hours, {{"heuresPrestations", 0},
                                   {"heuresFormations", 1},
                                   {"heuresFormationsRejetées", 2},
                                   {"heuresEnseignement", 3},
                                   {"heuresEnseignementRejetées", 4},
                                   {"heuresSécuritéSociale", 5},
                                   {"heuresTotal", 6}}) +
           amounts +
           columnOne(grids.allowances, {{"allocationBrute", 0},
                                        {"retraiteComplémentaire", 1},
                                        {"csgCrds", 3},
                                        {"allocationNette", 4}});
}
