/*
 * Fills a report template and turns it into a PreparedReport for preview or PDF. loadFromFile must
 * come first: it clears all earlier state and parses the template from the templates folder, and
 * every setter is ignored until a template has loaded. The setters record visibility, variables,
 * pictures and the page overlay, and they note any names the template lacks in m_unknown.
 * prepareReport then renders the body, walks each shown data band through its data source and lays
 * out the pages; showPreparedReport and exportTo work only after that.
 */
#include "platform/report_engine.h"

#include "platform/program_folder.h"
#include "platform/report_layout.h"
#include "platform/report_pdf.h"
#include "platform/user_interaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <kainjow/mustache.hpp>
#include <memory>
#include <vector>

namespace {

QString& replacedTemplatesFolder() {
    static QString folder;
    return folder;
}

QString printedNumber(double number) {
    // Whole numbers print without decimals and the rest with a comma: 3.0 gives "3" and 2.5 gives
    // "2,5".
    if (number == static_cast<double>(static_cast<qint64>(number)))
        return QString::number(static_cast<qint64>(number));
    return QString::number(number, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString printedValue(const QVariant& value) {
    // Only doubles and integers go through the number format; every other type prints as its
    // toString, which is empty for an invalid value.
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Int ||
        value.typeId() == QMetaType::LongLong)
        return printedNumber(value.toDouble());
    return value.toString();
}

} // namespace

QString reportTemplatesFolder() {
    const QString& replaced = replacedTemplatesFolder();
    // The templates folder is the reports folder inside the program's folder unless a replacement
    // was set.
    return replaced.isEmpty() ? QDir(programFolder()).filePath(QStringLiteral("reports")) : replaced;
}

void setReportTemplatesFolder(const QString& folder) {
    replacedTemplatesFolder() = folder;
}

QString reportString(const QString& text) {
    QString quoted = text;
    // Quotes inside the text are doubled: l'an becomes 'l''an', which reportExpressionValue reads
    // back as l'an.
    quoted.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

QVariant reportExpressionValue(const QString& expression) {
    const QString trimmed = expression.trimmed();
    // A quoted text gives back the text itself. A number in the C locale's form, such as 12.5,
    // gives a double. Anything else, "12,5" among them, is returned as text without trimming.
    if (trimmed.size() >= 2 && trimmed.startsWith(QLatin1Char('\'')) && trimmed.endsWith(QLatin1Char('\''))) {
        QString text = trimmed.mid(1, trimmed.size() - 2);
        return text.replace(QLatin1String("''"), QLatin1String("'"));
    }
    bool ok = false;
    const double number = trimmed.toDouble(&ok);
    if (ok) return number;
    return expression;
}

bool Report::loadFromFile(const QString& name) {
    m_name = name;
    // Every setting from the previous template is cleared, so a failed load leaves no template and
    // the setters below do nothing.
    m_template.reset();
    m_shown.clear();
    m_variables.clear();
    m_pictures.clear();
    m_overlay = QImage();
    m_unknown.clear();
    m_prepared = PreparedReport();

    const QString path = QDir(reportTemplatesFolder()).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        interaction().error(QStringLiteral("Le modèle d'impression « %1 » est introuvable (%2).\n"
                                           "Aucun document n'a été produit.")
                                .arg(name, QDir::toNativeSeparators(path)));
        return false;
    }
    QString problem;
    m_template = ReportTemplate::parse(QString::fromUtf8(file.readAll()), &problem);
    if (!m_template) {
        interaction().error(QStringLiteral("Le modèle d'impression « %1 » est mal formé : %2.\n"
                                           "Aucun document n'a été produit.")
                                .arg(name, problem));
        return false;
    }
    return true;
}

void Report::setComponentVisible(const QString& component, bool visible) {
    if (!m_template) return;
    if (!m_template->components().contains(component) && !m_unknown.contains(component))
        m_unknown.append(component);
    m_shown.insert(component, visible);
}

void Report::setVariable(const QString& name, const QString& expression) {
    if (!m_template) return;
    if (!m_template->variables().contains(name) && !m_unknown.contains(name)) m_unknown.append(name);
    m_variables.insert(name, reportExpressionValue(expression));
}

void Report::setVariable(const QString& name, double number) {
    if (!m_template) return;
    if (!m_template->variables().contains(name) && !m_unknown.contains(name)) m_unknown.append(name);
    m_variables.insert(name, number);
}

void Report::setPicture(const QString& object, const QImage& picture) {
    if (!m_template) return;
    if (!m_template->pictureObjects().contains(object) && !m_unknown.contains(object))
        m_unknown.append(object);
    m_pictures.insert(object, picture);
}

void Report::setPageOverlay(const QString& page, const QImage& picture) {
    if (!m_template) return;
    // Only Page1 takes an overlay; any other page name is recorded as unknown and the overlay
    // stays as it was.
    if (page != QLatin1String("Page1") && !m_unknown.contains(page))
        m_unknown.append(page);
    else
        m_overlay = picture;
}

void Report::setDataSource(int dataSet, ReportDataSource* source) {
    // Data set 1 feeds the Master bands and data set 2 the Master2 bands; any other number is
    // ignored.
    if (dataSet == 1 || dataSet == 2) m_sources[dataSet - 1] = source;
}

QVariant Report::fieldValue(ReportDataSource* source, const QString& field) const {
    QVariant value;
    // Without a getValue callback the value stays invalid and prints as empty text.
    if (source->getValue) source->getValue(field, value);
    return value;
}

PreparedDataBand Report::walkBand(const ReportDataBand& band, QList<QStringList>& cells) const {
    PreparedDataBand printed;
    printed.dataSet = band.dataSet;
    printed.fields = band.fields;
    ReportDataSource* source = m_sources[band.dataSet == QLatin1String("Master2") ? 1 : 0];
    // Without a source or an eof callback the band prints no rows.
    if (!source || !source->eof) return printed;

    std::vector<std::unique_ptr<kainjow::mustache::mustache>> renderers;
    // Each cell's template is compiled once, before the rows are read. A cell that shows a single
    // field gets an empty template and takes the value directly instead.
    for (const ReportBandCell& cell : band.cells)
        renderers.push_back(std::make_unique<kainjow::mustache::mustache>(
            cell.soleField.isEmpty() ? cell.content.toStdString() : std::string()));
    if (source->first) source->first();
    while (!source->eof()) {
        QStringList values;
        values.reserve(band.fields.size());
        for (const QString& field : band.fields)
            values.append(printedValue(fieldValue(source, field)));
        QStringList row;
        row.reserve(band.cells.size());
        kainjow::mustache::data data;
        bool dataFilled = false;
        for (int i = 0; i < band.cells.size(); ++i) {
            const ReportBandCell& cell = band.cells[i];
            if (!cell.soleField.isEmpty()) {
                row.append(values[band.fields.indexOf(cell.soleField)]);
                continue;
            }
            // The template data is filled at most once per row, and only when the row has a
            // templated cell.
            if (!dataFilled) {
                for (int f = 0; f < band.fields.size(); ++f)
                    data.set(band.fields[f].toStdString(), values[f].toStdString());
                dataFilled = true;
            }
            row.append(QString::fromStdString(renderers[i]->render(data)));
        }
        printed.values.append(values);
        cells.append(row);
        // Without a next callback the walk stops after one row.
        if (!source->next) break;
        source->next();
    }
    return printed;
}

bool Report::prepareReport() {
    if (!m_template) return false;
    PreparedReport prepared;
    prepared.templateName = m_name;
    for (const QString& component : m_template->components())
        prepared.components.insert(component, m_shown.value(component, true));
    QHash<QString, QString> texts;
    for (auto it = m_variables.cbegin(); it != m_variables.cend(); ++it) {
        texts.insert(it.key(), printedValue(it.value()));
        prepared.variables.insert(it.key(), printedValue(it.value()));
    }

    ReportLayoutInput input;
    input.reportTemplate = &*m_template;
    input.renderedBody = m_template->render(m_shown, texts);
    input.pictures = m_pictures;
    prepared.filledPictures = m_pictures.keys();
    // Each picture object left unfilled gets a 1-by-1 transparent image.
    for (const QString& object : m_template->pictureObjects())
        if (!input.pictures.contains(object)) {
            // An empty picture object prints nothing rather than the "missing picture" sign.
            QImage none(1, 1, QImage::Format_ARGB32);
            none.fill(Qt::transparent);
            input.pictures.insert(object, none);
        }
    input.overlay = m_overlay;
    // bandCells gets an entry for every band, empty when the band's section is hidden, so its
    // index matches the template's band index; dataBands lists only the bands that were walked.
    for (int i = 0; i < m_template->bands().size(); ++i) {
        QList<QStringList> cells;
        if (input.renderedBody.contains(ReportTemplate::bandMarker(i)))
            prepared.dataBands.append(walkBand(m_template->bands()[i], cells));
        input.bandCells.append(cells);
    }
    prepared.setLayout(layOutReport(input));
    // showPreparedReport and exportTo check this report's template name to know that preparation
    // has happened.
    m_prepared = prepared;
    return true;
}

void Report::showPreparedReport(const PdfExport& filter) {
    if (!m_template || m_prepared.templateName.isEmpty()) return;
    // The PDF settings travel inside the prepared report so the preview can propose them.
    m_prepared.fileName = filter.FileName;
    m_prepared.title = filter.Title;
    m_prepared.subject = filter.Subject;
    m_prepared.author = filter.Author;
    interaction().showReportPreview(m_prepared);
}

bool Report::exportTo(PdfExport& filter) {
    if (!m_template || m_prepared.templateName.isEmpty()) return false;
    QString path = filter.FileName;
    if (filter.ShowDialog) {
        FileDialogState dialog;
        dialog.title = QStringLiteral("Exporter en PDF");
        // The dialog opens in the folder of the proposed file; cancelling it exports nothing and
        // returns false.
        dialog.initialFolder = QFileInfo(path).absolutePath();
        dialog.fileName = path;
        dialog.filter = QStringLiteral("Documents PDF (*.pdf)");
        dialog.defaultExtension = QStringLiteral("pdf");
        if (!interaction().runSaveFileDialog(dialog)) return false;
        path = dialog.fileName;
        // The chosen path is written back to the caller's settings.
        filter.FileName = path;
    }
    m_prepared.author = filter.Author;
    return writeReportPdf(m_prepared, path, filter.Title, filter.Subject, filter.ShowProgress);
}
