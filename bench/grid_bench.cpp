#include "platform/grid.h"

#include <benchmark/benchmark.h>

// Filling a list grid the size of a ten-year dossier: 5,000 rows of 20 columns, some of them
// HTML-like cells with pictures and coloured text.
static void BM_GridFill(benchmark::State& state) {
    const int rows = int(state.range(0));
    Grid grid;
    grid.setColumnCount(20);
    for (auto _ : state) {
        GridUpdateBatch batch(grid);
        grid.clearCells();
        grid.setRowCount(rows + 1);
        for (int row = 1; row <= rows; ++row) {
            grid.setCell(0, row, QStringLiteral("<P align=\"center\"><IMG src=\"CHECKED\"></P>"));
            grid.setCell(1, row, QStringLiteral("<FONT color=\"#FF0000\">Théâtre du Rond-Point</FONT>"));
            for (int col = 2; col < 20; ++col) grid.setCell(col, row, QString::number(row * col));
        }
    }
    state.SetItemsProcessed(state.iterations() * rows * 20);
}
BENCHMARK(BM_GridFill)->Arg(5000)->Unit(benchmark::kMillisecond);
