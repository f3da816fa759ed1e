#pragma once

#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <optional>

// A report template as reports/README.md describes it: an HTML page with mustache tags whose
// sections are the report's components, whose {{#Master}} / {{#Master2}} sections are data bands
// drawn row by row by the engine, and whose other tags are variables.

// One cell of a data band: its content (cell markup with field tags) and its place in the row.
struct ReportBandCell {
    QString content;
    // Share of the row's width (0 to 1); cells without a width share what the others leave.
    double width = 0;
    Qt::Alignment alignment = Qt::AlignLeft;
    // The field the cell shows when its content is that one tag and nothing else; empty otherwise.
    QString soleField;
};

// A data band: one table row of cells repeated for each row of its data set.
struct ReportDataBand {
    // "Master" (data set 1) or "Master2" (data set 2).
    QString dataSet;
    QList<ReportBandCell> cells;
    // The fields its cells name, each once, in the order they appear.
    QStringList fields;
    double fontPointSize = 8;
};

class ReportTemplate {
public:
    // Reads a template's text; nothing, with the reason in `error` (French), when it is ill-formed:
    // mustache that does not parse, a data band without cells, an unknown data set.
    static std::optional<ReportTemplate> parse(const QString& text, QString* error);

    // Component (section) names outside the data bands, each once.
    const QStringList& components() const { return m_components; }
    // Variable names outside the data bands, each once.
    const QStringList& variables() const { return m_variables; }
    // Picture objects: the NAME of each <img src="picture:NAME">.
    const QStringList& pictureObjects() const { return m_pictures; }
    const QList<ReportDataBand>& bands() const { return m_bands; }
    // The named pages, in order: each <!--page:NAME--> starts one on a new sheet. Content before the
    // first such mark is the page "Page1" (a template that opens with a mark has no "Page1").
    const QStringList& pages() const { return m_pages; }
    // Finds the page marks in a rendered body: capture 1 is the page's name.
    static const QRegularExpression& pageMarkPattern();
    bool landscape() const { return m_landscape; }
    // The page's style sheet (contents of its <style> elements).
    const QString& styleSheet() const { return m_style; }

    // The body rendered with the shown components and the variables' texts (printed as typed: HTML
    // characters escaped, line ends as line breaks). A band whose section is shown leaves the marker
    // bandMarker(i) in its place.
    QString render(const QHash<QString, bool>& shown, const QHash<QString, QString>& variables) const;
    static QString bandMarker(int index);

private:
    QString m_body;
    QString m_style;
    QStringList m_components;
    QStringList m_variables;
    QStringList m_pictures;
    QList<ReportDataBand> m_bands;
    QStringList m_pages;
    bool m_landscape = false;
};
