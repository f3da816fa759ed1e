/*
 * Reads colours from the settings and applies alignment and colour rules to Grid instances. The
 * row-look lambda that paintAmountColumns installs calls settingsColour each time it runs, so a
 * changed preference shows without installing it again.
 */
#include "mainwindow/grid_display.h"

#include "mainwindow/main_window.h"
#include "platform/grid.h"
#include "platform/settings_file.h"

QColor settingsColour(const char* section, const char* key, const char* defaultText) {
    const QString text = Form1->fichierPreferences->readString(
        QString::fromLatin1(section), QString::fromLatin1(key), QString::fromLatin1(defaultText));
    const QColor colour(QLatin1Char('#') + text);
    // Only exactly six characters pass, so short forms that QColor would also accept, such as
    // three digits, fall back to the default.
    return text.size() == 6 && colour.isValid() ? colour
                                                : QColor(QLatin1Char('#') + QLatin1String(defaultText));
}

void alignColumns(Grid& grid, const QList<int>& columns, Qt::Alignment alignment) {
    for (int col : columns)
        grid.setColumnAlignment(col, alignment);
}

void paintAmountColumns(Grid& grid, const QList<int>& columns) {
    // The row number is ignored, so every data row gets the same look.
    grid.setRowLook([columns](int) -> std::optional<RowLook> {
        RowLook look;
        look.columns = columns;
        look.textColor = settingsColour("COULEURS", "MontantsNegatifs", "FF8080");
        return look;
    });
}

void presentSummaryGrid(Grid& grid, const QList<int>& titleColumns) {
    grid.setSortOnHeaderClick(false);
    for (int col = 0; col < grid.columnCount(); ++col)
        grid.setColumnAlignment(col, titleColumns.contains(col) ? Qt::AlignLeft : Qt::AlignRight);
}
