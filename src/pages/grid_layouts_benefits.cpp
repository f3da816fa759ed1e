#include "pages/grid_layouts_benefits.h"

#include "mainwindow/tform1.h"
#include "pages/grid_layout_steps.h"
#include "platform/grid.h"

void prepareGrillesSecuriteSociale() {
    Grid& list = *Form1->grilleSecuriteSociale;
    resetListGrid(list, true);
    setFirstLaunchWidths(list, {50, 100, 100, 150, 80, 80, 80, 100, 200});
    list.setColumnWidth(9, 0);
    writeListTitles(list, {QStringLiteral("Type"), QStringLiteral("Rbsmt S.S."),
                           QStringLiteral("Rbsmt Mutuelle"), QStringLiteral("Type détail"),
                           QStringLiteral("Début"), QStringLiteral("Fin"), QStringLiteral("Total I.J."),
                           QStringLiteral("ALD"), QStringLiteral("Note"), QStringLiteral("Id")});

    Grid& rights = *Form1->grilleSecuriteSocialeDroits;
    setWidthsFromFirstColumn(rights, {180, 50, 180, 50});
    writeRowTitles(rights, {QStringLiteral("Indemnités journalières"), QStringLiteral("Maladie (<= 6 mois)"),
                            QStringLiteral("Maladie (> 6 mois)"), QStringLiteral("Maternité / Paternité")});
    writeRowTitles(rights,
                   {QStringLiteral("Prises en charge possibles"),
                    QStringLiteral("Remboursement de frais médicaux"), QStringLiteral("Accident du travail"),
                    QStringLiteral("Maladie professionnelle")},
                   2);
}

void prepareGrillesConges() {
    Grid& list = *Form1->grilleConges;
    resetListGrid(list, false);
    setFirstLaunchWidths(list, {80, 80, 100, 50, 250, 100, 100});
    writeListTitles(list, {QStringLiteral("Du"), QStringLiteral("Au"), QStringLiteral("Brut  "),
                           QStringLiteral("CP"), QStringLiteral("Raison sociale"), QStringLiteral("Jours"),
                           QStringLiteral("Heures"), QStringLiteral("Emploi"), QStringLiteral("Net"),
                           QStringLiteral("Net imposable")});

    Grid& totals = *Form1->grilleCongesStatistiques;
    setWidthsFromFirstColumn(totals, {150, 80});
    writeRowTitles(totals, {QStringLiteral("Du"), QStringLiteral("Au"), QStringLiteral("Salaires bruts"),
                            QStringLiteral("Journées retenues"), QStringLiteral("Journées acquises"),
                            QStringLiteral("Indemnité brute"), QStringLiteral("Indemnité nette estimée")});
}

void prepareGrillesFiscalite() {
    Grid& list = *Form1->grilleFiscalite;
    resetListGrid(list, true);
    setFirstLaunchWidths(list, {80, 80, 80, 50, 190, 50, 50, 100});
    writeListTitles(list, {QStringLiteral("Du"), QStringLiteral("Au"), QStringLiteral("Net imposable   "),
                           QStringLiteral("CP"), QStringLiteral("Raison sociale"), QStringLiteral("Jours"),
                           QStringLiteral("Heures"), QStringLiteral("Emploi")});

    Grid& microEnterprise = *Form1->grilleFiscaliteAE;
    microEnterprise.setRowCount(3);
    setWidthsFromFirstColumn(microEnterprise, {120, 80});
    writeRowTitles(microEnterprise, {QStringLiteral("Achat Revente"), QStringLiteral("Commerciaux"),
                                     QStringLiteral("Non commerciaux")});

    Grid& employers = *Form1->advGrilleFiscaliteTotauxParEmployeurs;
    resetListGrid(employers, true);
    setWidthsFromFirstColumn(employers, {150, 40, 80, 80});
    writeListTitles(employers, {QStringLiteral("Employeurs"), QStringLiteral("Heures"),
                                QStringLiteral("Montants  "), QStringLiteral("PAS  ")});

    Grid& statistics = *Form1->grilleFiscaliteStatistiques;
    setWidthsFromFirstColumn(statistics, {110, 100});
    writeRowTitles(statistics,
                   {QStringLiteral("Du"), QStringLiteral("Au"), QStringLiteral("Journées"),
                    QStringLiteral("Heures"), QStringLiteral("Nets Imp."), QStringLiteral("Montant frais"),
                    QStringLiteral("Pôle Emploi"), QStringLiteral("Congés Spectacles"),
                    QStringLiteral("IJ Sécurité Sociale"), QStringLiteral("Dist. parcourue")});

    Grid& rights = *Form1->grilleFiscaliteDroitsVoisins;
    setWidthsFromFirstColumn(rights, {110, 100});
    writeRowTitles(rights, {QStringLiteral("Adami"), QStringLiteral("Sacem"), QStringLiteral("Scpp"),
                            QStringLiteral("Spedidam"), QStringLiteral("Sppf"), QStringLiteral("Spré"),
                            QString(), QString(), QString(), QStringLiteral("Frais réels (km)")});
}

void prepareGrillesPoleEmploi() {
    Grid& declaration = *Form1->grilleActualisation;
    resetListGrid(declaration, false);
    setFirstLaunchWidths(declaration, {50, 200, 80, 80, 60, 100, 100});
    writeListTitles(declaration, {QString(), QStringLiteral("Raison sociale"), QStringLiteral("Du"),
                                  QStringLiteral("Au"), QStringLiteral("Heures"),
                                  QStringLiteral("Bruts abattus   "), QStringLiteral("Bruts   ")});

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
    for (const auto& summary : summaries) {
        setWidthsFromFirstColumn(*summary.grid, {summary.titleWidth, 90});
        writeRowTitles(*summary.grid, summary.titles);
        setBoldValueRows(*summary.grid, summary.boldRows);
    }
}
