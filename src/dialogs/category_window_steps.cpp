/*
 * Helpers shared by the two category windows: reading category ids from their lists, asking about
 * and reporting deletions, and applying the grid-line setting.
 */
#include "dialogs/category_window_steps.h"

#include "mainwindow/main_window.h"
#include "platform/grid.h"
#include "platform/settings_file.h"
#include "platform/user_interaction.h"

#include <QTableView>

int categoryOfRow(const Grid& list, int row) {
    // Row 0 is the title row; e.g. row 0, or row 5 of a 5-row list, gives 0, and so does a
    // non-numeric id cell.
    return row >= 1 && row < list.rowCount() ? list.cell(0, row).toInt() : 0;
}

QList<int> selectedCategories(const Grid& list) {
    QList<int> ids;
    for (const int row : list.selectedRows())
        if (const int id = categoryOfRow(list, row); id != 0) ids << id;
    return ids;
}

bool confirmDeletingAll(const QString& usedText) {
    return interaction().choice(usedText +
                                    QStringLiteral("\r\rSouhaitez-vous tout supprimer, ou ne rien faire ?"),
                                {QStringLiteral("Tout"), QStringLiteral("Rien"), QStringLiteral("Annuler")},
                                QStringLiteral("Vérification des données...")) == 0;
}

void reportCategoryDeletionFailed() {
    interaction().error(
        QStringLiteral("La suppression n'a pas pu être enregistrée ; rien n'a été supprimé.\r\r") +
        Form1->DB.lastError());
}

void showListLines(Grid& list) {
    list.view()->setShowGrid(Form1->fichierPreferences->readBool(
        QStringLiteral("CONFIGURATION"), QStringLiteral("GridsShowVerticalLines"), false));
}
