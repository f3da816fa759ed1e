/*
 * Builds the empty layouts of the contracts, contract-template, expenses, dashboard and employers
 * grids. Most grids get a declarative spec passed to applyListGridLayout; the dashboard totals and
 * employer totals grids are written cell by cell instead. prepareGrillesContrats also resets the
 * template window's list, so those two lists are always laid out together. The contracts and
 * template lists run with clearFirst false, and every other list clears first. The cell layout of
 * grilleTdbStats set here is the one dashboardReportVariables later reads by column and row.
 */
#include "pages/grid_layouts_records.h"

#include "dialogs/contract_templates_window.h"
#include "mainwindow/main_window.h"
#include "pages/grid_layout_steps.h"
#include "platform/grid.h"

void prepareGrillesContrats() {
    // Columns 14 to 16 have empty titles and width 0. AEM - FP and Net à Payer get the fixed
    // widths 60 and 100 on every call, while the first fourteen columns carry keep and have
    // fourteen first-launch widths.
    constexpr int keep = keepWidth;
    applyListGridLayout(
        *Form1->grilleContrats,
        {.columns = 19,
         .clearFirst = false,
         .titles = {QString(), QStringLiteral("Guso"), QStringLiteral("Effectué"), QStringLiteral("Payé"),
                    QStringLiteral("Début"), QStringLiteral("Fin"), QStringLiteral("Employeur"),
                    QStringLiteral("Emploi"), QStringLiteral("Heures"), QStringLiteral("Brut"),
                    QStringLiteral("Net imposable"), QStringLiteral("Congés"), QStringLiteral("Fonction"),
                    QStringLiteral("Notes"), QString(), QString(), QString(), QStringLiteral("AEM - FP"),
                    QStringLiteral("Net à Payer")},
         .firstLaunchWidths = {30, 40, 60, 50, 100, 100, 100, 70, 50, 50, 50, 50, 100, 150},
         .widths = {keep, keep, keep, keep, keep, keep, keep, keep, keep, keep, keep, keep, keep, keep, 0, 0,
                    0, 60, 100}});
    // This call comes last, so each reset of the contracts list also resets the template window's
    // list.
    prepareGrilleContratsModeles();
}

void prepareGrilleContratsModeles() {
    // There are no first-launch widths here. Every one of the 13 columns has a number in .widths:
    // 0 for the four id columns and from 40 to 250 for the visible ones.
    applyListGridLayout(
        *formContratsModeles->grilleContratsModeles,
        {.columns = 13,
         .clearFirst = false,
         .titles = {QStringLiteral("id"), QStringLiteral("emploi_id"), QStringLiteral("type_id"),
                    QStringLiteral("employeur_id"), QStringLiteral("Nom du modèle"),
                    QStringLiteral("Employeur"), QStringLiteral("Emploi"), QStringLiteral("Type"),
                    QStringLiteral("Jours"), QStringLiteral("Heures"), QStringLiteral("Brut"),
                    QStringLiteral("Net"), QStringLiteral("Net à payer")},
         .firstLaunchWidths = {},
         .widths = {0, 0, 0, 0, 250, 80, 80, 80, 40, 50, 80, 80, 80}});
}

void prepareListeFrais() {
    constexpr int keep = keepWidth;
    // Column 5 has no title and width 0. Rbsmt, column 6, gets 50 at first launch; Date to Fichier
    // carry keep.
    applyListGridLayout(
        *Form1->listeFrais,
        {.columns = 7,
         .clearFirst = true,
         .titles = {QStringLiteral("Date"), QStringLiteral("Type"), QStringLiteral("Euros / Km"),
                    QStringLiteral("Détails"), QStringLiteral("Fichier"), QString(), QStringLiteral("Rbsmt")},
         .firstLaunchWidths = {100, 100, 80, 300, 50, keep, 50},
         .widths = {keep, keep, keep, keep, keep, 0}});
}

void prepareGrillesTableauDeBord() {
    // The activity list has no titles: its fill writes month titles into the rows.
    applyListGridLayout(*Form1->grilleTDB,
                        {.columns = 11,
                         .clearFirst = true,
                         .titles = {},
                         .firstLaunchWidths = {50, 50, 110, 110, 75, 75, 100, 75, 75, 75, 200},
                         .widths = {}});

    // grilleTdbStats uses setCell(column, row, text). Column 0 holds the row labels, Ce mois-ci in
    // row 1 and Période in row 2, and row 0 holds the stat titles.
    Grid& stats = *Form1->grilleTdbStats;
    // The batch is scoped to the rest of the function, so it covers the widths and all 27 cell
    // writes below (3 labels plus 8 columns of 3 cells).
    const GridUpdateBatch batch(stats);
    // The list gives one width for each column: 80 for the label column 0 and 50 to 110 for the
    // eight stat columns.
    setColumnWidthsKeeping(stats, {80, 50, 60, 70, 70, 70, 110, 70});
    const QStringList titles = {QStringLiteral("Jours"),          QStringLiteral("Heures"),
                                QStringLiteral("Bruts"),          QStringLiteral("Nets Imp."),
                                QStringLiteral("Jours SS"),       QStringLiteral("Jours suspendus"),
                                QStringLiteral("France Travail"), QStringLiteral("Nets")};
    stats.setCell(0, 0, QString());
    stats.setCell(0, 1, QStringLiteral("Ce mois-ci"));
    stats.setCell(0, 2, QStringLiteral("Période"));
    // Each of columns 1 to 8 gets its title in row 0 and empty month and period cells. For
    // example, col 3 takes titles.at(2), Bruts; dashboardReportVariables later reads that column
    // as moisBruts from row 1 and periodeBruts from row 2.
    for (int col = 1; col <= titles.size(); ++col) {
        stats.setCell(col, 0, titles.at(col - 1));
        stats.setCell(col, 1, QString());
        stats.setCell(col, 2, QString());
    }
}

void prepareGrillesEmployeurs() {
    constexpr int keep = keepWidth;
    // Prospect, Id and Enseigne sans HTML (columns 12 to 14) get width 0. The twelve first-launch
    // widths therefore cover only the visible columns 0 to 11.
    applyListGridLayout(
        *Form1->grilleEmployeurs,
        {.columns = 15,
         .clearFirst = true,
         .titles = {QString(), QStringLiteral("Guso"), QStringLiteral("Modèle"),
                    QStringLiteral("Conventionné"), QStringLiteral("Enseigne"), QStringLiteral("Adresse"),
                    QStringLiteral("CP"), QStringLiteral("Commune"), QStringLiteral("E-mail"),
                    QStringLiteral("Interlocuteur"), QStringLiteral("Téléphone"), QStringLiteral("Fax"),
                    QStringLiteral("Prospect"), QStringLiteral("Id"), QStringLiteral("Enseigne sans HTML")},
         .firstLaunchWidths = {20, 50, 50, 100, 250, 250, 50, 150, 150, 150, 100, 100},
         .widths = {keep, keep, keep, keep, keep, keep, keep, keep, keep, keep, keep, keep, 0, 0, 0}});

    // Only the two widths and the corner cell are set here. Column 1, rows 0 to 3, is where
    // employersReportVariables reads journees, heures, bruts and nets.
    Grid& totals = *Form1->grilleEmployeursCumulsStats;
    totals.setColumnWidths({200, 200});
    totals.setCell(0, 0, QString());
}
