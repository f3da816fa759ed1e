/*
 * Puts the benefits pages' grids in their empty state. List grids go through applyListGridLayout
 * with their titles and widths. Summary grids get their title and value widths, then their row
 * titles through writeRowTitles, with some value cells set bold. prepareGrillesSecuriteSociale
 * reuses prepareGrilleSecuriteSocialeListe for its list grid. The unemployment-insurance page
 * drives its four summary grids from one table.
 */
#include "pages/grid_layouts_benefits.h"

#include "mainwindow/main_window.h"
#include "pages/grid_layout_steps.h"
#include "platform/grid.h"

void prepareGrilleSecuriteSocialeListe() {
    Grid& list = *Form1->grilleSecuriteSociale;
    constexpr int keep = keepWidth;
    // Nine first-launch widths for ten columns. The last column, Id, is set to width 0 at every
    // call, which keeps it hidden, while the other columns keep whatever width the user gave them.
    applyListGridLayout(
        list, {.columns = 10,
               .clearFirst = true,
               .titles = {QStringLiteral("Type"), QStringLiteral("Rbsmt S.S."),
                          QStringLiteral("Rbsmt Mutuelle"), QStringLiteral("Type détail"),
                          QStringLiteral("Début"), QStringLiteral("Fin"), QStringLiteral("Total I.J."),
                          QStringLiteral("ALD"), QStringLiteral("Note"), QStringLiteral("Id")},
               .firstLaunchWidths = {50, 100, 100, 150, 80, 80, 80, 100, 200},
               .widths = {keep, keep, keep, keep, keep, keep, keep, keep, keep, 0}});
}

void prepareGrillesSecuriteSociale() {
    // The list comes first; the entitlement grid's titles and emptied values follow.
    prepareGrilleSecuriteSocialeListe();

    Grid& rights = *Form1->grilleSecuriteSocialeDroits;
    // Two pairs of title and value columns: titles in columns 0 and 2, values in 1 and 3.
    setColumnWidthsKeeping(rights, {180, 50, 180, 50});
    writeRowTitles(rights, {QStringLiteral("Indemnités journalières"), QStringLiteral("Maladie (<= 6 mois)"),
                            QStringLiteral("Maladie (> 6 mois)"), QStringLiteral("Maternité / Paternité")});
    // The second call writes titles down column 2 and empties column 3, so the two lists sit side
    // by side in the same rows.
    writeRowTitles(rights,
                   {QStringLiteral("Prises en charge possibles"),
                    QStringLiteral("Remboursement de frais médicaux"), QStringLiteral("Accident du travail"),
                    QStringLiteral("Maladie professionnelle")},
                   2);
}

void prepareGrillesConges() {
    Grid& list = *Form1->grilleConges;
    // Not cleared first. Only seven first-launch widths for ten columns, so the last three are
    // never sized here, and no widths apply at every call.
    applyListGridLayout(
        list, {.columns = 10,
               .clearFirst = false,
               .titles = {QStringLiteral("Du"), QStringLiteral("Au"), QStringLiteral("Brut  "),
                          QStringLiteral("CP"), QStringLiteral("Raison sociale"), QStringLiteral("Jours"),
                          QStringLiteral("Heures"), QStringLiteral("Emploi"), QStringLiteral("Net"),
                          QStringLiteral("Net imposable")},
               .firstLaunchWidths = {80, 80, 100, 50, 250, 100, 100},
               .widths = {}});

    Grid& totals = *Form1->grilleCongesStatistiques;
    setColumnWidthsKeeping(totals, {150, 80});
    writeRowTitles(totals, {QStringLiteral("Du"), QStringLiteral("Au"), QStringLiteral("Salaires bruts"),
                            QStringLiteral("Journées retenues"), QStringLiteral("Journées acquises"),
                            QStringLiteral("Indemnité brute"), QStringLiteral("Indemnité nette estimée")});
}

void prepareGrillesFiscalite() {
    Grid& list = *Form1->grilleFiscalite;
    applyListGridLayout(
        list, {.columns = 8,
               .clearFirst = true,
               .titles = {QStringLiteral("Du"), QStringLiteral("Au"), QStringLiteral("Net imposable   "),
                          QStringLiteral("CP"), QStringLiteral("Raison sociale"), QStringLiteral("Jours"),
                          QStringLiteral("Heures"), QStringLiteral("Emploi")},
               .firstLaunchWidths = {80, 80, 80, 50, 190, 50, 50, 100},
               .widths = {}});

    Grid& microEnterprise = *Form1->grilleFiscaliteAE;
    // Three rows, one per turnover kind, set before the titles are written.
    microEnterprise.setRowCount(3);
    setColumnWidthsKeeping(microEnterprise, {120, 80});
    writeRowTitles(microEnterprise, {QStringLiteral("Achat Revente"), QStringLiteral("Commerciaux"),
                                     QStringLiteral("Non commerciaux")});

    Grid& employers = *Form1->advGrilleFiscaliteTotauxParEmployeurs;
    // No first-launch widths: these four widths are set at every call, so the user's changes do
    // not survive a new layout.
    applyListGridLayout(employers, {.columns = 4,
                                    .clearFirst = true,
                                    .titles = {QStringLiteral("Employeurs"), QStringLiteral("Heures"),
                                               QStringLiteral("Montants  "), QStringLiteral("PAS  ")},
                                    .firstLaunchWidths = {},
                                    .widths = {150, 40, 80, 80}});

    Grid& statistics = *Form1->grilleFiscaliteStatistiques;
    setColumnWidthsKeeping(statistics, {110, 100});
    writeRowTitles(statistics,
                   {QStringLiteral("Du"), QStringLiteral("Au"), QStringLiteral("Journées"),
                    QStringLiteral("Heures"), QStringLiteral("Nets Imp."), QStringLiteral("Montant frais"),
                    QStringLiteral("France Travail"), QStringLiteral("Congés Spectacles"),
                    QStringLiteral("IJ Sécurité Sociale"), QStringLiteral("Dist. parcourue")});

    Grid& rights = *Form1->grilleFiscaliteDroitsVoisins;
    setColumnWidthsKeeping(rights, {110, 100});
    const QString mileage = QStringLiteral("Frais réels (km)");
    // Rows 6 to 8 have empty titles, which puts the mileage row at 9; the value column is still
    // emptied on every row.
    writeRowTitles(rights, {QStringLiteral("Adami"), QStringLiteral("Sacem"), QStringLiteral("Scpp"),
                            QStringLiteral("Spedidam"), QStringLiteral("Sppf"), QStringLiteral("Spré"),
                            QString(), QString(), QString(), mileage});
    Grid& mileageAllowance = *Form1->grilleFiscaliteFraisReels;
    setColumnWidthsKeeping(mileageAllowance, {110, 100});
    // This grid repeats the mileage title alone, in row 0.
    writeRowTitles(mileageAllowance, {mileage});
}

void prepareGrillesPoleEmploi() {
    // Not cleared first: its cells stay while the column count, rows and titles are reset.
    Grid& declaration = *Form1->grilleActualisation;
    applyListGridLayout(
        declaration,
        {.columns = 7,
         .clearFirst = false,
         .titles = {QString(), QStringLiteral("Raison sociale"), QStringLiteral("Du"), QStringLiteral("Au"),
                    QStringLiteral("Heures"), QStringLiteral("Bruts abattus   "), QStringLiteral("Bruts   ")},
         .firstLaunchWidths = {50, 200, 80, 80, 60, 100, 100},
         .widths = {}});

    // Each entry holds a grid, the width of its title column, its row titles and the rows whose
    // values are bold; the value column is always 90 wide.
    const struct {
        Grid* grid;
        int titleWidth;
        QStringList titles;
        QList<int> boldRows;
    } summaries[] = {
        {Form1->grilleAssedicMontants,
         140,
         {QStringLiteral("Salaires bruts"), QStringLiteral("Bruts abattus retenus")},
         {1}},
        {Form1->grilleAssedicHeures,
         140,
         {QStringLiteral("Prestations"), QStringLiteral("Formations"), QStringLiteral("> rejetées"),
          QStringLiteral("Enseignements"), QStringLiteral("> rejetées"), QStringLiteral("Sécurité Sociale"),
          QStringLiteral("Total")},
         {6}},
        {Form1->grilleAssedicAllocations,
         160,
         {QStringLiteral("Allocation brute"), QStringLiteral("Ret. Compl."),
          QStringLiteral("Allocation brute retenue"), QStringLiteral("Csg / Crds"),
          QStringLiteral("Allocation nette")},
         {2, 4}},
        {Form1->grilleAssedicPeriode,
         140,
         {QStringLiteral("Depuis le"), QStringLiteral("Jusqu'au"), QStringLiteral("Journées analysées"),
          QStringLiteral("Journées retenues"), QStringLiteral("Périodes groupées")},
         {4}},
    };
    // Widths come first, then titles and emptied values, then bold. setBoldValueRows marks column
    // 1 of the given rows: row 6 (Total) in the hours grid, and rows 2 and 4 (retained gross
    // allowance and net allowance) in the allowances grid.
    for (const auto& summary : summaries) {
        setColumnWidthsKeeping(*summary.grid, {summary.titleWidth, 90});
        writeRowTitles(*summary.grid, summary.titles);
        setBoldValueRows(*summary.grid, summary.boldRows);
    }
}
