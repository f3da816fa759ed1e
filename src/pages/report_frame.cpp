#include "pages/report_frame.h"

#include "mainwindow/main_window.h"
#include "platform/grid.h"
#include "platform/grid_cell_html.h"
#include "platform/sticky_menu.h"
#include "platform/user_interaction.h"
#include "store/system_helpers.h"
#include "store/text_helpers.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMenu>

GridTable gridTable(const Grid& grid) {
    GridTable table;
    table.reserve(grid.rowCount());
    for (int row = 0; row < grid.rowCount(); ++row) {
        QStringList cells;
        cells.reserve(grid.columnCount());
        for (int col = 0; col < grid.columnCount(); ++col)
            cells.append(grid.cell(col, row));
        table.append(cells);
    }
    return table;
}

GridTable rowsFrom(const GridTable& table, int firstRow) {
    return firstRow >= table.size() ? GridTable() : table.mid(firstRow);
}

QList<QPair<QString, bool>> bandVisibility(const QList<ReportBandOption>& options,
                                           const QList<bool>& ticked) {
    QList<QPair<QString, bool>> shown;
    for (const ReportBandOption& option : options)
        for (const QString& component : option.components)
            shown.append({component, ticked.value(option.item, true)});
    return shown;
}

QList<bool> menuTicks(const QMenu& menu) {
    QList<bool> ticks;
    for (const QAction* item : menu.actions())
        ticks.append(item->isChecked());
    return ticks;
}

QString cellPlainText(const QString& cell) {
    return parseCellHtml(cell).plainText;
}

QString printedCivility(const QString& stored) {
    return stored == u"Mr" ? QStringLiteral("M.") : stored;
}

QPair<QString, bool> townComponent(const QString& town) {
    return {QStringLiteral("Commune"), !town.trimmed().isEmpty()};
}

QString cellPlainMarkup(const QString& cell) {
    return escapeCellText(cellPlainText(cell));
}

bool cellMark(const QString& cell) {
    // Mark cells are a handful of texts repeated on every row: each is read once.
    static QHash<QString, bool> known;
    if (const auto it = known.constFind(cell); it != known.cend()) return *it;
    const QString picture = parseCellHtml(cell).pictureName;
    const bool mark = picture == QLatin1String("CHECKED") || picture == QLatin1String("CHECKED_GUSO") ||
                      picture == QLatin1String("CHAINED");
    if (known.size() > 256) known.clear();
    known.insert(cell, mark);
    return mark;
}

QString exportFolderName(const QString& workFilePath) {
    return extraitChamp(QStringLiteral("."), QFileInfo(workFilePath).fileName(), 0);
}

QString exportFolderPath() {
    const QString desktop = dossierSpecial(0);
    return desktop.isEmpty() ? QString() : QDir(desktop).filePath(exportFolderName(Form1->db_path));
}

bool makeExportFolderUsable(const QString& folder) {
    return QDir().mkpath(folder) && QFileInfo(folder).isWritable();
}

namespace {

// The export folder, created when missing; empty (the user told) when it cannot be used.
QString usableExportFolder() {
    const QString folder = exportFolderPath();
    if (folder.isEmpty()) {
        interaction().error(QStringLiteral("Le système n'indique aucun dossier pour le bureau : "
                                           "le document PDF n'a pas été exporté."));
        return {};
    }
    if (!makeExportFolderUsable(folder)) {
        interaction().error(QStringLiteral("Le dossier d'export « %1 » n'a pas pu être créé ou n'accepte pas "
                                           "d'écriture : le document PDF n'a pas été exporté.")
                                .arg(QDir::toNativeSeparators(folder)));
        return {};
    }
    return folder;
}

} // namespace

bool beginReport(const QString& templateName, const QString& type, const QString& fileName, int mode) {
    if (!Form1->frxReport1->loadFromFile(templateName)) return false;
    Form1->typeExport = type;
    const QString desktop = dossierSpecial(0);
    PdfExport& filter = Form1->frxPDFExport;
    if (mode != 0) {
        filter.FileName = desktop.isEmpty() ? fileName : QDir(desktop).filePath(fileName);
        filter.Title.clear();
        filter.Subject.clear();
        return true;
    }
    const QString folder = usableExportFolder();
    if (folder.isEmpty()) return false;
    filter.FileName = QDir(folder).filePath(fileName);
    return true;
}

void showReportBands(const QList<ReportBandOption>& options, const QMenu& menu) {
    for (const auto& [component, shown] : bandVisibility(options, menuTicks(menu)))
        Form1->frxReport1->setComponentVisible(component, shown);
}

void setReportVariables(const QList<ReportVariable>& variables) {
    for (const ReportVariable& variable : variables)
        Form1->frxReport1->setVariable(variable.name, variable.expression);
}

bool endReport(int mode) {
    Report& report = *Form1->frxReport1;
    if (!report.prepareReport()) return false;
    if (mode != 0) {
        report.showPreparedReport(Form1->frxPDFExport);
        return true;
    }
    return report.exportTo(Form1->frxPDFExport);
}
