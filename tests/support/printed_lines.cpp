/*
 * Reloads the template of a prepared report and renders it as HTML, using the report's component
 * switches and variable texts. It then returns the trimmed, non-empty lines of the resulting plain
 * text. A template that cannot be loaded fails the test and yields no lines.
 */
#include "support/printed_lines.h"

#include "platform/report_engine.h"

#include <QRegularExpression>
#include <QTextDocument>
#include <gtest/gtest.h>

QStringList printedLines(const PreparedReport& report) {
    Report reloaded;
    EXPECT_TRUE(reloaded.loadFromFile(report.templateName)) << report.templateName.toStdString();
    if (!reloaded.isLoaded()) return {};
    QHash<QString, bool> shown;
    for (auto it = report.components.cbegin(); it != report.components.cend(); ++it)
        shown.insert(it.key(), it.value());
    QHash<QString, QString> texts;
    for (auto it = report.variables.cbegin(); it != report.variables.cend(); ++it)
        texts.insert(it.key(), it.value());
    QTextDocument document;
    // Rendering goes through QTextDocument so that the lines come out as plain text, as they are
    // printed.
    document.setHtml(reloaded.loadedTemplate()->render(shown, texts));
    // Paragraphs end in a line end, <br/> in a line separator.
    static const QRegularExpression lineEnd(QStringLiteral("[\\n\\x{2028}]"));
    QStringList lines;
    for (const QString& line : document.toPlainText().split(lineEnd))
        if (!line.trimmed().isEmpty()) lines.append(line.trimmed());
    return lines;
}
