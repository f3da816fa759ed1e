#pragma once

#include <QList>
#include <QMap>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <memory>

class QPainter;
struct ReportLayout;

// The rows a data band printed: the value of each of its fields, row by row, as the data set gave
// them.
struct PreparedDataBand {
    // "Master" or "Master2".
    QString dataSet;
    QStringList fields;
    // values[row][i] is the value of fields[i].
    QList<QStringList> values;

    int rowCount() const { return static_cast<int>(values.size()); }
    // The value of a field in a row; empty for an unknown field or row.
    QString value(int row, const QString& field) const;
};

// A report made ready to show or write: what it holds (components, variables, the rows of its data
// bands) and its pages, laid out. Copies share the pages.
class PreparedReport {
public:
    // The template's file name ("contrats.fr3").
    QString templateName;
    // Every component of the template and whether it printed.
    QMap<QString, bool> components;
    // The variables as they print.
    QMap<QString, QString> variables;
    // The picture objects a picture was put in.
    QStringList filledPictures;
    // The bands that printed (their section shown), in the template's order.
    QList<PreparedDataBand> dataBands;
    // The PDF settings when the report was shown: the file the preview proposes, title, subject and
    // author.
    QString fileName;
    QString title;
    QString subject;
    QString author;

    // The first printed band of that data set; nullptr when none printed.
    const PreparedDataBand* band(const QString& dataSet) const;
    // Whether the component exists and printed.
    bool isShown(const QString& component) const { return components.value(component, false); }

    int pageCount() const;
    // The page's size in layout units (1/96 inch); A4, upright or landscape.
    QSizeF pageSize() const;
    // Paints a page (0-based) with the painter's origin at its top left corner, in layout units.
    void paintPage(QPainter& painter, int page) const;

    // Set by the engine when it lays the report out.
    void setLayout(std::shared_ptr<const ReportLayout> layout) { m_layout = std::move(layout); }

private:
    std::shared_ptr<const ReportLayout> m_layout;
};
