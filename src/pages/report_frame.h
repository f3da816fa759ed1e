#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include "pages/report_titles.h"

class Grid;
class QMenu;

// The frame every page report shares: template, report name, output file, bands by the print
// menu's ticks, variables, then preview or PDF export. Page reports hand their rows over in
// Form1->Master (Master2) and read the grids as the page fills left them.

// A grid's cells as plain data: table[row][column], the header row included.
using GridTable = QList<QStringList>;
GridTable gridTable(const Grid& grid);
// The rows of a table from `firstRow` on.
GridTable rowsFrom(const GridTable& table, int firstRow);

// A report variable: its name and report expression (a quoted text from reportString, or a number).
struct ReportVariable {
    QString name;
    QString expression;
    bool operator==(const ReportVariable&) const = default;
};

// The components a print-menu item shows while ticked.
struct ReportBandOption {
    int item = 0;
    QStringList components;
};

// Each component of the options, shown when its item is ticked (ticked[item]; an item the menu
// lacks counts as ticked, the settings' default).
QList<QPair<QString, bool>> bandVisibility(const QList<ReportBandOption>& options, const QList<bool>& ticked);
// The ticks of a menu's items, by item index.
QList<bool> menuTicks(const QMenu& menu);

// A cell's plain text: its visible text without markup. A plain text goes into a Master cell
// escaped again, since Master cells are read as markup.
QString cellPlainText(const QString& cell);
QString cellPlainMarkup(const QString& cell);
// A cell's mark: set when it shows "CHECKED", "CHECKED_GUSO" or "CHAINED".
bool cellMark(const QString& cell);

// The civility as documents print it: the stored short form, "Mr" written "M." as French does.
QString printedCivility(const QString& stored);
// The documents' component "Commune": the person's town with what ties it to the date ("Niort, le",
// "à Niort"), shown only when the town is known so that an empty one leaves no stray comma or "à".
QPair<QString, bool> townComponent(const QString& town);

// The folder the exports write into: the one chosen last (setting EXPORTS/Dossier) while it is a
// folder, else the documents folder; empty when the system names none.
QString exportFolderPath();
// Remembers the folder chosen for the exports.
void rememberExportFolder(const QString& folder);
// Creates the folder when it is missing. False when it cannot be made or written into.
bool makeExportFolderUsable(const QString& folder);

// Sets the PDF filter for a preview: the document's title and subject, and the file the preview
// proposes to save, `fileName` in the export folder while it exists, else in the home folder (no
// folder is created here).
void setPreviewPdf(const QString& fileName, const DocumentTitle& document);

// Steps 1 to 3 of the frame: loads the template, names the report in typeExport and sets the PDF
// filter's title and subject (`document`) and its file: `previewFileName` in the export folder for
// a preview (mode other than 0), the document's own file name in the export folder for an export
// (mode 0), the folder created when missing. False, the user told in French, when the template
// cannot be loaded or the folder cannot be used: nothing follows.
bool beginReport(const QString& templateName, const QString& type, const QString& previewFileName,
                 const DocumentTitle& document, int mode);
// Shows or hides the bands by the ticks of the print menu (or another menu).
void showReportBands(const QList<ReportBandOption>& options, const QMenu& menu);
// Shows or hides each named component.
void showReportComponents(const QList<QPair<QString, bool>>& components);
void setReportVariables(const QList<ReportVariable>& variables);
// Step 7: prepares, then previews (mode other than 0) or exports (mode 0). True once shown or written.
bool endReport(int mode);
