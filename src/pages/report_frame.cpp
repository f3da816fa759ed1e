/*
 * Supplies the steps that page reports share around Form1's report object and PDF filter.
 * beginReport loads the template and points the filter at a file; showReportBands or
 * showReportComponents and setReportVariables then adjust the loaded report. endReport prepares
 * the report, then previews or exports it. Mode 0 exports into the export folder, created on
 * demand, while any other mode previews and proposes a file name without creating anything.
 * Helpers copy grids into plain tables and read a cell's text and marks.
 */
#include "pages/report_frame.h"

#include "mainwindow/main_window.h"
#include "platform/grid.h"
#include "platform/grid_cell_html.h"
#include "platform/settings_file.h"
#include "platform/sticky_menu.h"
#include "platform/user_interaction.h"
#include "store/system_helpers.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMenu>

GridTable gridTable(const Grid& grid) {
    GridTable table;
    // The header row is copied too; rowsFrom(table, 1) drops it.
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
    // QList::value gives true for an index the menu lacks: with ticks [true, false], item 1's
    // components are hidden and item 2's are shown.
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
    // Only the exact text "Mr" changes; any other form prints as stored.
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
    // A repeated cell is answered from the hash without being parsed again.
    if (const auto it = known.constFind(cell); it != known.cend()) return *it;
    const QString picture = parseCellHtml(cell).pictureName;
    const bool mark = picture == QLatin1String("CHECKED") || picture == QLatin1String("CHECKED_GUSO") ||
                      picture == QLatin1String("CHAINED");
    // Clearing the hash past 256 entries bounds the cache when cell texts vary.
    if (known.size() > 256) known.clear();
    known.insert(cell, mark);
    return mark;
}

namespace {

const QString exportsSection = QStringLiteral("EXPORTS");
const QString folderKey = QStringLiteral("Dossier");

// The export folder, created when missing; empty (the user told) when it cannot be used.
QString usableExportFolder() {
    const QString folder = exportFolderPath();
    if (folder.isEmpty()) {
        interaction().error(QStringLiteral("Le système n'indique aucun dossier de documents : "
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

QString exportFolderPath() {
    const QString chosen = Form1->fichierPreferences->readString(exportsSection, folderKey, {});
    // A saved path is used only while it names an existing folder; otherwise dossierSpecial(5)
    // answers, and its result may be empty.
    if (!chosen.isEmpty() && QFileInfo(chosen).isDir()) return QDir::cleanPath(chosen);
    return dossierSpecial(5);
}

void rememberExportFolder(const QString& folder) {
    Form1->fichierPreferences->writeString(exportsSection, folderKey, QDir::toNativeSeparators(folder));
}

bool makeExportFolderUsable(const QString& folder) {
    // mkpath succeeds on a folder that already exists, so only creation or write access can fail
    // here.
    return QDir().mkpath(folder) && QFileInfo(folder).isWritable();
}

void setPreviewPdf(const QString& fileName, const DocumentTitle& document) {
    PdfExport& filter = Form1->frxPDFExport;
    // The preview's save dialog makes no folder and refuses a missing one: the home folder stands in
    // for an export folder that does not exist yet.
    QString folder = exportFolderPath();
    if (!QFileInfo(folder).isDir()) folder = dossierSpecial(40);
    // With no folder at all, the bare file name is proposed.
    filter.FileName = folder.isEmpty() ? fileName : QDir(folder).filePath(fileName);
    filter.Title = document.title;
    filter.Subject = document.subject;
}

bool beginReport(const QString& templateName, const QString& type, const QString& previewFileName,
                 const DocumentTitle& document, int mode) {
    if (!Form1->frxReport1->loadFromFile(templateName)) return false;
    Form1->typeExport = type;
    // A preview never touches the export folder, so it cannot fail at this point.
    if (mode != 0) {
        setPreviewPdf(previewFileName, document);
        return true;
    }
    const QString folder = usableExportFolder();
    // usableExportFolder has already shown the error.
    if (folder.isEmpty()) return false;
    PdfExport& filter = Form1->frxPDFExport;
    // The file name comes from documentFileName, which replaces the characters Windows rejects.
    filter.FileName = QDir(folder).filePath(documentFileName(document));
    filter.Title = document.title;
    filter.Subject = document.subject;
    return true;
}

void showReportBands(const QList<ReportBandOption>& options, const QMenu& menu) {
    showReportComponents(bandVisibility(options, menuTicks(menu)));
}

void showReportComponents(const QList<QPair<QString, bool>>& components) {
    for (const auto& [component, shown] : components)
        Form1->frxReport1->setComponentVisible(component, shown);
}

void setReportVariables(const QList<ReportVariable>& variables) {
    for (const ReportVariable& variable : variables)
        Form1->frxReport1->setVariable(variable.name, variable.expression);
}

bool endReport(int mode) {
    Report& report = *Form1->frxReport1;
    // A report that fails to prepare is neither previewed nor exported.
    if (!report.prepareReport()) return false;
    if (mode != 0) {
        // The preview is handed the filter that beginReport set up.
        report.showPreparedReport(Form1->frxPDFExport);
        return true;
    }
    // For an export, the result is the export's own success; a preview counts as success once
    // shown.
    return report.exportTo(Form1->frxPDFExport);
}
