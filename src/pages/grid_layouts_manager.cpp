#include "pages/grid_layouts_manager.h"

#include "mainwindow/tform1.h"
#include "pages/grid_layout_steps.h"
#include "platform/grid.h"

void prepareGrilleEmployes() {
    Grid& grid = *Form1->GrilleEmployes;
    resetListGrid(grid, true);
    setFirstLaunchWidths(grid, {150, 150});
    for (int col = 2; col <= 9; ++col)
        grid.setColumnWidth(col, 0);
    writeListTitles(grid, {QStringLiteral("Nom"), QStringLiteral("Prénom"), QStringLiteral("ID"),
                           QStringLiteral("Adresse"), QStringLiteral("CP"), QStringLiteral("Ville"),
                           QStringLiteral("DOB"), QStringLiteral("Lieu de naissance"), QStringLiteral("NIR"),
                           QStringLiteral("Fonction")});
}

void prepareGrilleStructures() {
    Grid& grid = *Form1->GrilleStructures;
    resetListGrid(grid, true);
    setFirstLaunchWidths(grid, {20, 400, 100});
    setWidths(grid, {{3, 0}, {4, 0}});
    writeListTitles(grid, {QString(), QStringLiteral("Structures"), QStringLiteral("Employés"),
                           QStringLiteral("IdEmploye"), QStringLiteral("Libellé")});
}

void prepareGrilleEvenements() {
    Grid& grid = *Form1->GrilleEvenements;
    resetListGrid(grid, true);
    if (isFirstLaunch()) setWidths(grid, {{0, 100}, {1, 300}, {2, 300}, {3, 300}, {6, 50}});
    setWidths(grid, {{4, 0}, {5, 0}});
    writeListTitles(grid, {QStringLiteral("Date"), QStringLiteral("Nom"), QStringLiteral("Structure"),
                           QStringLiteral("Employeur"), QStringLiteral("e_id"),
                           QStringLiteral("e_proposition_id"), QStringLiteral("A payer")});
}
