#include "mainwindow/main_window.h"
#include "platform/grid.h"
#include "platform/grid_cell_html.h"
#include "support/user_story.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>

// The demonstration file, every page shown in turn at the main window's smallest size and at full
// screen: every shown column of every grid is wide enough for each of its cells, titles included.
namespace {

class UncutFiguresStory : public UserStory {
protected:
    void SetUp() override {
        UserStory::SetUp();
        makeDemonstrationFile();
        startProgram();
    }

    // The width a cell's text takes: its widest line, run by run, beside its picture, with the
    // painter's insets.
    static int textWidth(const Grid& grid, int col, int row) {
        const bool title = grid.fixedRows() > 0 && row == 0;
        QFont base = title ? grid.view()->horizontalHeader()->font() : grid.view()->font();
        base.setBold(grid.cellBold(col, row));
        if (const std::optional<RowLook> look = title ? std::nullopt : grid.rowLook(row);
            look && (look->columns.isEmpty() || look->columns.contains(col)))
            base.setBold(look->bold);
        const CellHtml cell = parseCellHtml(grid.cell(col, row));
        int widest = 0;
        for (const QList<CellTextRun>& line : cell.lines) {
            int width = 0;
            for (const CellTextRun& run : line) {
                QFont font = base;
                font.setBold(base.bold() || run.bold);
                font.setItalic(run.italic);
                if (run.pointSize > 0) font.setPointSize(run.pointSize);
                width += QFontMetrics(font).horizontalAdvance(run.text);
            }
            widest = std::max(widest, width);
        }
        const QImage picture = grid.cellPicture(col, row);
        if (!picture.isNull()) widest += std::min(picture.width(), 20) + 2;
        return widest > 0 ? widest + 6 : 0;
    }

    // The cells of the program's grids that do not fit their shown column.
    static QStringList cutCells() {
        QStringList cut;
        for (const Grid* grid : Form1->findChildren<Grid*>()) {
            for (int col = 0; col < grid->columnCount(); ++col) {
                const int width = grid->columnWidth(col);
                if (width == 0) continue;
                for (int row = 0; row < grid->rowCount(); ++row)
                    if (textWidth(*grid, col, row) > width)
                        cut << QString("%1 (%2, %3) \"%4\" in %5 px")
                                   .arg(grid->objectName())
                                   .arg(col)
                                   .arg(row)
                                   .arg(parseCellHtml(grid->cell(col, row)).plainText)
                                   .arg(width);
            }
        }
        return cut;
    }
};

TEST_F(UncutFiguresStory, NoPageShowsAFigureCutAtAnyWindowSize) {
    const QStringList pages = {"tbTableauDeBord", "tbEmployeurs",      "tbContrats",      "tbFrais",
                               "tbPoleEmploi",    "tbConges",          "tbFiscalite",     "tbSecuriteSociale",
                               "tbDroitsVoisins", "tbPropositions"};
    for (const QSize size : {QSize(1024, 800), QSize(1920, 1080)}) {
        Form1->resize(size);
        settle();
        for (const QString& page : pages) {
            showPage(page);
            EXPECT_EQ(cutCells(), QStringList()) << page.toStdString() << " at " << size.width() << "×"
                                                 << size.height();
        }
    }
    // The check's titles read from their start.
    EXPECT_TRUE(find<Grid>("grilleSecuriteSocialeDroits")->columnAlignment(2) & Qt::AlignLeft);
}

} // namespace
