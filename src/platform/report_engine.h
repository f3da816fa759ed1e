#pragma once

#include "platform/prepared_report.h"
#include "platform/report_template.h"

#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

// The report engine: one template at a time (reports/README.md gives their format), its components
// shown or hidden by name, its variables set from report expressions, its two data sets pulled row
// by row from a source, then prepared into pages that are shown in the preview or written as PDF.
//
// Typical use, as every page report does it:
//   Report& report = *Form1->frxReport1;
//   if (!report.loadFromFile("contrats.fr3")) return;       // French message already shown
//   report.setComponentVisible("Filtres", ticked);
//   report.setVariable("période", reportString(text));     // or a number
//   report.prepareReport();
//   report.showPreparedReport(Form1->frxPDFExport);        // or report.exportTo(Form1->frxPDFExport)

// The folder the templates are read from: "reports" beside the program unless replaced.
QString reportTemplatesFolder();
// Replaces that folder (tests read the sources'); the empty text gives back the default.
void setReportTemplatesFolder(const QString& folder);

// A text as a report string expression: enclosed in single quotes, each quote inside doubled
// ("L'Atelier" gives 'L''Atelier').
QString reportString(const QString& text);
// The value of a report expression: a quoted string gives its text back, a number its value; any
// other expression is kept as its text.
QVariant reportExpressionValue(const QString& expression);

// A user data set: the report walks its rows through these callbacks (each may be left unset).
struct ReportDataSource {
    std::function<void()> first;
    std::function<void()> next;
    std::function<void()> prior;
    // True once the cursor is past the last row.
    std::function<bool()> eof;
    // Writes the field's value of the current row into `value`; leaving it untouched means no value.
    std::function<void(const QString& field, QVariant& value)> getValue;
};

// The PDF export filter: where and how the next export writes.
struct PdfExport {
    QString FileName;
    QString Title;
    QString Subject;
    // Asks for the file with the save dialog first (proposing FileName).
    bool ShowDialog = true;
    // Shows the busy window while the pages are written.
    bool ShowProgress = true;
    // The document's author ("first name last name" of the profile); none when empty.
    QString Author;
};

class Report {
public:
    // Loads a template by file name from reportTemplatesFolder(), replacing the one loaded with its
    // components, variables and pictures. A missing or ill-formed template shows a French error
    // naming it and leaves no template loaded (prepare, show and export then do nothing).
    bool loadFromFile(const QString& name);
    bool isLoaded() const { return m_template.has_value(); }
    QString templateName() const { return m_name; }
    const std::optional<ReportTemplate>& loadedTemplate() const { return m_template; }

    // Shows or hides a component (section) by name. Names the template lacks are remembered in
    // unknownNames().
    void setComponentVisible(const QString& component, bool visible);
    // Sets a variable from a report expression (see reportExpressionValue) or a number.
    void setVariable(const QString& name, const QString& expression);
    void setVariable(const QString& name, double number);
    // The variable's value; invalid when it was not set since the load.
    QVariant variable(const QString& name) const { return m_variables.value(name); }
    // Puts a picture into the picture object of that name (an <img src="picture:NAME">).
    void setPicture(const QString& object, const QImage& picture);
    // Draws a picture over the whole of the named page, under its content. Templates have one page,
    // "Page1".
    void setPageOverlay(const QString& page, const QImage& picture);
    // Binds data set 1 ("Master") or 2 ("Master2") to a source; the source must outlive the report.
    void setDataSource(int dataSet, ReportDataSource* source);

    // Names a routine set, showed or filled that the loaded template does not have.
    const QStringList& unknownNames() const { return m_unknown; }

    // Renders the template with its variables and walks the data sets of the shown bands. False
    // when no template is loaded.
    bool prepareReport();
    // The last prepared report.
    const PreparedReport& preparedReport() const { return m_prepared; }
    // Shows the prepared report in the preview (through the user interaction), which offers to
    // print it or to save it as PDF with the filter's name, title and subject.
    void showPreparedReport(const PdfExport& filter);
    // Writes the prepared report as PDF through the filter (see writeReportPdf). False when nothing
    // was written: no prepared report, the dialog cancelled, or an error already told the user.
    bool exportTo(PdfExport& filter);

private:
    QVariant fieldValue(ReportDataSource* source, const QString& field) const;
    PreparedDataBand walkBand(const ReportDataBand& band, QList<QStringList>& cells) const;

    QString m_name;
    std::optional<ReportTemplate> m_template;
    QHash<QString, bool> m_shown;
    QHash<QString, QVariant> m_variables;
    QHash<QString, QImage> m_pictures;
    QImage m_overlay;
    ReportDataSource* m_sources[2] = {nullptr, nullptr};
    QStringList m_unknown;
    PreparedReport m_prepared;
};
