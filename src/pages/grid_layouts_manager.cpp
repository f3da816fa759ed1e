/*
 * Resets the three list grids of the Manager page. Each function takes its grid from Form1 and
 * hands applyListGridLayout one declarative layout: the column count, whether to clear first, the
 * titles, the first-launch widths and the widths for each column. The functions share no state and
 * can run in any order.
 */
#include "pages/grid_layouts_manager.h"

#include "mainwindow/main_window.h"
#include "pages/grid_layout_steps.h"
#include "platform/grid.h"

void prepareGrilleEmployes() {
    Grid& grid = *Form1->GrilleEmployes;
    // In .widths, keep is set for Nom and Prénom and 0 for the eight detail columns from ID to
    // Fonction, so only the two names are visible. The two first-launch widths of 150 apply to
    // those same two columns.
    constexpr int keep = keepWidth;
    applyListGridLayout(grid,
                        {.columns = 10,
                         .clearFirst = true,
                         .titles = {QStringLiteral("Nom"), QStringLiteral("Prénom"), QStringLiteral("ID"),
                                    QStringLiteral("Adresse"), QStringLiteral("CP"), QStringLiteral("Ville"),
                                    QStringLiteral("DOB"), QStringLiteral("Lieu de naissance"),
                                    QStringLiteral("NIR"), QStringLiteral("Fonction")},
                         .firstLaunchWidths = {150, 150},
                         .widths = {keep, keep, 0, 0, 0, 0, 0, 0, 0, 0}});
}

void prepareGrilleStructures() {
    Grid& grid = *Form1->GrilleStructures;
    // The untitled column 0 is 20 wide at first launch. IdEmploye and Libellé get width 0, which
    // keeps their cells out of view while the three visible columns carry keep.
    constexpr int keep = keepWidth;
    applyListGridLayout(grid, {.columns = 5,
                               .clearFirst = true,
                               .titles = {QString(), QStringLiteral("Structures"), QStringLiteral("Employés"),
                                          QStringLiteral("IdEmploye"), QStringLiteral("Libellé")},
                               .firstLaunchWidths = {20, 400, 100},
                               .widths = {keep, keep, keep, 0, 0}});
}

void prepareGrilleEvenements() {
    Grid& grid = *Form1->GrilleEvenements;
    // Here the hidden columns are e_id and e_proposition_id, with width 0 in .widths. Date, Nom,
    // Structure and Employeur each get 100 or 300 at first launch and keep afterwards.
    constexpr int keep = keepWidth;
    applyListGridLayout(
        grid, {.columns = 7,
               .clearFirst = true,
               .titles = {QStringLiteral("Date"), QStringLiteral("Nom"), QStringLiteral("Structure"),
                          QStringLiteral("Employeur"), QStringLiteral("e_id"),
                          QStringLiteral("e_proposition_id"), QStringLiteral("À payer")},
               .firstLaunchWidths = {100, 300, 300, 300, keep, keep, 50},
               .widths = {keep, keep, keep, keep, 0, 0}});
}
