/*
 * Builds the neighbouring-rights report from the page's grids as they stand. imprimeDroitsVoisins
 * first opens the report; if that fails, nothing else is done. It then copies the payments list
 * into Form1->Master, without its title row and cut to five columns. Next it shows the bands
 * chosen in the print menu and sets one variable per named society from the totals grid. Finally
 * it closes the report.
 */
#include "pages/neighbouring_rights_report.h"

#include "mainwindow/main_window.h"
#include "platform/grid.h"
#include "platform/report_engine.h"
#include "platform/sticky_menu.h"

#include <QCheckBox>
#include <QComboBox>

GridTable neighbouringRightsReportRows(const GridTable& gridRows) {
    constexpr int printedColumns = 5;
    GridTable rows;
    rows.reserve(gridRows.size());
    for (const QStringList& cells : gridRows) {
        QStringList row;
        // cells.value(col) gives an empty string for a missing cell, so a short grid row still
        // yields five cells; column 5, the payment id, is never copied.
        for (int col = 0; col < printedColumns; ++col)
            row.append(cells.value(col));
        rows.append(row);
    }
    return rows;
}

QList<ReportBandOption> neighbouringRightsReportBands() {
    return {{2, {QStringLiteral("CompteRendu")}},
            {3, {QStringLiteral("ListeHeader"), QStringLiteral("Liste")}}};
}

QList<ReportVariable> neighbouringRightsReportVariables(const GridTable& totals) {
    QList<ReportVariable> variables;
    for (const char* society : {"Adami", "Sacem", "Scpp", "Spedidam", "Sppf", "Spré"}) {
        const QString name = QString::fromUtf8(society);
        QString total;
        for (const QStringList& row : totals)
            if (cellPlainText(row.value(0)) == name) {
                total = cellPlainText(row.value(1));
                break;
            }
        variables.append({name, reportString(total)});
    }
    return variables;
}

bool imprimeDroitsVoisins(int flag) {
    const DocumentTitle document = neighbouringRightsDocumentTitle(
        Form1->cbDVOrganismesTous->isChecked() ? Form1->cbDVOrganismesTri->currentText() : QString());
    if (!beginReport(QStringLiteral("droitsvoisins.fr3"), QStringLiteral("droitsvoisins"),
                     QStringLiteral("droitsvoisins.pdf"), document, flag))
        return false;
    Form1->Master = neighbouringRightsReportRows(rowsFrom(gridTable(*Form1->grilleDroitsVoisins), 1));
    showReportBands(neighbouringRightsReportBands(), *Form1->aspmImpressions);
    setReportVariables(neighbouringRightsReportVariables(gridTable(*Form1->grilleDVCumuls)));
    return endReport(flag);
}
