/*
 * Fills the dashboard page in two phases: rempliTableauDeBord first stores the list direction,
 * then, inside one read scope, computes the period extension, the dates, the activity grouped by
 * month, the summary and the profile's job. Only after that scope ends does it write the widgets:
 * the extension label, the day gauge, the two grids inside update batches, the status label, the
 * time line and the hours gauge. Activity rows are built by DashboardActivityCells, which builds
 * the colour tags from the settings once and then picks one per line by its kind label.
 * monthTitleCells and monthTotalsCells frame each month's lines. ecritAllongementPeriode reuses
 * the extension writer on its own.
 */
#include "pages/dashboard_fill.h"

#include "mainwindow/main_window.h"
#include "pages/bar_series_fill.h"
#include "pages/cell_texts.h"
#include "pages/grid_layouts_records.h"
#include "platform/circular_gauge.h"
#include "platform/french_format.h"
#include "platform/grid.h"
#include "platform/grid_cell_html.h"
#include "platform/grid_sort.h"
#include "platform/settings_file.h"
#include "platform/sqlite.h"
#include "store/profile_accessors.h"
#include "store/queries.h"
#include "store/rule_aggregates.h"
#include "store/variables.h"

#include <QLabel>
#include <QStringBuilder>
#include <algorithm>

namespace {

// The stored direction, "ASC" when the settings hold none. rempliTableauDeBord compares against it
// before writing, then reads it back to choose the order, so a `sens` other than ASC or DESC
// leaves the stored order in force.
QString storedListOrder(const SettingsFile& settings) {
    return settings.readString(QStringLiteral("LISTE CACHETS"), QStringLiteral("Sens"),
                               QStringLiteral("ASC"));
}

// Writes the list by month and the month bars. The grid keeps one empty row when there is no line.
void writeActivity(const std::vector<DashboardMonth>& months, DashboardActivityCells lineCells) {
    Grid& grid = *Form1->grilleTDB;
    // Each month takes its lines plus a title row and a totals row, and one blank row separates
    // consecutive months. Months of 3 and 2 lines give (3+2)+(2+2)+1 = 10 rows. With no month the
    // count is 0, and max keeps one empty row.
    int rows = 0;
    for (const DashboardMonth& month : months)
        rows += int(month.lines.size()) + 2;
    rows += std::max(0, int(months.size()) - 1);
    grid.setRowCount(std::max(1, rows));

    int row = 0;
    // The row's texts are moved into the grid: a copy would count a reference up and down again per cell.
    const auto writeRow = [&grid, &row](DashboardRowCells cells) {
        for (int col = 0; col < dashboardActivityColumnCount; ++col)
            grid.setCell(col, row, std::move(cells[col]));
        ++row;
    };
    QList<double> grossByMonth;
    QStringList barLabels;
    for (const DashboardMonth& month : months) {
        // The blank separator before every month but the first, matching the months-1 rows counted
        // above.
        if (row > 0) ++row;
        writeRow(monthTitleCells(month.year, month.month));
        for (const DashboardActivity& line : month.lines)
            writeRow(lineCells.of(line));
        writeRow(monthTotalsCells(month.sums));
        grossByMonth.append(month.sums.gross);
        // A month below 1 gets an empty bar label instead of an index before the start of
        // moisMajuscules.
        barLabels.append(month.month >= 1 ? moisMajuscules[month.month - 1] : QString());
    }
    // A period of a year that starts mid-month names its first month twice: each keeps its bar.
    fillLabelledBars(*Form1->Series13, QStringLiteral("Activité"), grossByMonth, barLabels);
}

// Column 0 is left to the row's own caption; the eight figures fill columns 1 to 8 in the order of
// the array. The caller writes the month in row 1 and the period in row 2.
void writeSummaryRow(int row, const DashboardTotals& totals) {
    Grid& grid = *Form1->grilleTdbStats;
    QString cells[] = {
        QString::number(totals.contracts.days), formatWholeNumber(totals.contracts.hours),
        formatMoney(totals.contracts.gross),    formatMoney(totals.contracts.net),
        QString::number(totals.sicknessDays),   QString::number(totals.suspendedDays),
        formatMoney(totals.allowance),          formatMoney(totals.contracts.netToPay)};
    for (int col = 1; col <= int(std::size(cells)); ++col)
        grid.setCell(col, row, std::move(cells[col - 1]));
}

// The colour follows `reached` (texteSurbrillanceOK or texteSurbrillanceHS). The label is made
// visible at every fill, even when its text is empty.
void writeStatus(const DashboardStatus& status) {
    QLabel& label = *Form1->lblDossierValidable;
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText,
                     status.reached ? Form1->texteSurbrillanceOK : Form1->texteSurbrillanceHS);
    label.setPalette(palette);
    label.setText(status.text);
    label.setVisible(true);
}

void writeTimeline(const DashboardTimeline& model) {
    TimelineControl& timeline = *Form1->timeLineTDB_ARE;
    // Cleared first so the sections and annotations of an earlier fill do not pile up with the new
    // ones.
    timeline.clear();
    timeline.setRange(model.from, model.to);
    timeline.setDivisions(model.divisions, model.subdivisions);
    timeline.setDivisionFormat(model.divisionFormat);
    for (const TimelineAnnotation& annotation : model.annotations)
        timeline.addAnnotation(annotation);
    for (const TimelineSection& section : model.sections)
        timeline.addSection(section);
}

} // namespace

// Each colour falls back on the DashboardColours default when its COULEURS key is absent.
DashboardColours dashboardColoursFromSettings() {
    const SettingsFile& settings = *Form1->fichierPreferences;
    const DashboardColours fallback;
    return {settings.readString(QStringLiteral("COULEURS"), QStringLiteral("SecuriteSocialeTDB"),
                                fallback.socialSecurity),
            settings.readString(QStringLiteral("COULEURS"), QStringLiteral("RegimeGeneral"),
                                fallback.generalScheme)};
}

namespace {

// The colour text is escaped before it goes inside the attribute, so a settings value is kept
// inside the quotes.
QString openingFontTag(const QString& colour) {
    return QStringLiteral("<FONT color=\"#") % escapeCellText(colour) % QStringLiteral("\">");
}

} // namespace

// Built once per list, so each line only picks a ready tag; `other` is fixed to black.
DashboardColourTags::DashboardColourTags(const DashboardColours& colours)
    : socialSecurity(openingFontTag(colours.socialSecurity)),
      generalScheme(openingFontTag(colours.generalScheme)), other(openingFontTag(QStringLiteral("000000"))) {}

// The social-security kinds are tested first. A kind equal to libellesEmplois[3] gets the
// general-scheme colour, and any other kind gets black.
const QString& DashboardColourTags::of(const DashboardActivity& line) const {
    if (std::find(typesSecuriteSociale.begin(), typesSecuriteSociale.end(), line.kindLabel) !=
        typesSecuriteSociale.end())
        return socialSecurity;
    if (line.kindLabel == libellesEmplois[3]) return generalScheme;
    return other;
}

DashboardRowCells monthTitleCells(int year, int month) {
    // "<month name> <year>" from moisMajuscules. A month below 1 gives an empty title rather than
    // reading before the table.
    const QString title = month >= 1 ? moisMajuscules[month - 1] + u' ' + QString::number(year) : QString();
    return {QStringLiteral("Payé"),
            QStringLiteral(" Guso"),
            title,
            QString(),
            QStringLiteral("Jours"),
            QStringLiteral("Heures"),
            QString(),
            QStringLiteral("Bruts"),
            QStringLiteral("Nets Imp."),
            QStringLiteral("Nets"),
            QStringLiteral(" Employeur")};
}

// Text cells are wrapped in the line's opening tag and a closing FONT. Amounts become
// right-aligned paragraphs in the same colour. The paid and Guso cells come from tickCell and
// gusoCell without colour. The name is preceded by two spaces.
DashboardRowCells DashboardActivityCells::of(const DashboardActivity& line) const {
    const QString& open = m_tags.of(line);
    // Static, so the closing tag is built once for all calls.
    static const QString close = QStringLiteral("</FONT>");
    const auto coloured = [&](const QString& text) { return QString(open % text % close); };
    const auto rightAligned = [&](double amount) {
        return QString(QStringLiteral("<P align=\"right\">") % open % formatMoney(amount) %
                       QStringLiteral("</FONT></P>"));
    };
    return {tickCell(line.paid),
            gusoCell(line.guso),
            coloured(storedDateDisplayText(line.start)),
            coloured(storedDateDisplayText(line.end)),
            coloured(escapeCellText(line.days)),
            coloured(escapeCellText(line.hours)),
            coloured(escapeCellText(line.kindLabel)),
            rightAligned(line.gross),
            rightAligned(line.net),
            rightAligned(line.netToPay),
            coloured(QStringLiteral("  ") + escapeCellText(line.name))};
}

// Uses the title row's column positions: the caption in column 2, days in 4, hours in 5 and the
// three amounts in 7 to 9.
DashboardRowCells monthTotalsCells(const DashboardSums& sums) {
    return {QString(),
            QString(),
            QStringLiteral("Totaux"),
            QString(),
            QString::number(sums.days),
            formatWholeNumber(sums.hours),
            QString(),
            formatMoney(sums.gross),
            formatMoney(sums.net),
            formatMoney(sums.netToPay),
            QString()};
}

namespace {

// Without an extension, neither allongementPeriodeDeReference nor the label is touched.
void ecritAllongement(const std::optional<PeriodeAllongee>& periode) {
    if (!periode) return;
    Form1->allongementPeriodeDeReference = periode->allongement;
    Form1->lblTdbPeriodeAllongement->setText(libelleAllongement(*periode));
}

} // namespace

void ecritAllongementPeriode() {
    ecritAllongement(calculeFinPeriodeEnCoursAllongee());
}

void rempliTableauDeBord(const QString& sens) {
    // Returns before the direction is stored, so nothing is read or written without a work file.
    if (!workFileIsOpen()) return;
    SettingsFile& settings = *Form1->fichierPreferences;
    // Every write saves the settings file: the direction is written only when it changes.
    if ((sens == QLatin1String("ASC") || sens == QLatin1String("DESC")) && storedListOrder(settings) != sens)
        settings.writeString(QStringLiteral("LISTE CACHETS"), QStringLiteral("Sens"), sens);

    // The reads share one transaction, ended before the gauges, charts and grids are written.
    std::optional<SqlReadScope> reads(std::in_place, Form1->DB);
    // The extension is computed once: the label and the dates both take it.
    const std::optional<PeriodeAllongee> periode = calculeFinPeriodeEnCoursAllongee();
    // The dates take the same extension that the label shows, so the two cannot disagree within
    // one fill.
    const DashboardDates dates = dashboardDates(periode);
    const bool descending = sortOrderFromDirection(storedListOrder(settings)) == Qt::DescendingOrder;
    const std::vector<DashboardMonth> months = groupActivityByMonth(readDashboardActivity(dates, descending));
    const DashboardSummary summary = readDashboardSummary(dates);
    // The period's contract hours, which include the social-security hours. They feed the status
    // line, the time line and the hours gauge.
    const int periodHours = summary.period.contracts.hours;
    const QString job = profilEmploi();
    // Resetting the optional destroys the scope at this point without needing a nested block.
    reads.reset();

    ecritAllongement(periode);

    // Range: days from the period start to the extended end. Value: days from the start to today.
    // With 300 days in the period and today 120 days in, the gauge shows 120 of 300. std::abs
    // keeps both figures non-negative if the dates run backwards.
    Form1->praCircularProgress->setRange(0, std::abs(dates.periodStart.daysTo(dates.periodEnd)));
    Form1->praCircularProgress->setValue(std::abs(dates.periodStart.daysTo(dates.today)));
    {
        // Both batches end at the closing brace, before the status line and the time line are
        // written.
        const GridUpdateBatch listBatch(*Form1->grilleTDB);
        const GridUpdateBatch summaryBatch(*Form1->grilleTdbStats);
        prepareGrillesTableauDeBord();
        writeActivity(months, DashboardActivityCells(dashboardColoursFromSettings()));
        writeSummaryRow(1, summary.month);
        writeSummaryRow(2, summary.period);
    }
    writeStatus(dossierStatus(periodHours, job));
    writeTimeline(rightsTimeline(dates, periodHours, job));
    // The maximum is at least 507 and grows with the period hours beyond that. The value leaves
    // out micro-enterprise hours: for 600 period hours with 50 of them micro-enterprise, the gauge
    // shows 550 of 600.
    Form1->heuresCircularProgress->setMaximum(std::max(reopeningHours, periodHours));
    Form1->heuresCircularProgress->setValue(periodHours - summary.microEnterpriseHours);
}
