#include "mainwindow/main_window.h"
#include "platform/grid.h"
#include "platform/grid_cell_html.h"
#include "support/grid_widths.h"
#include "support/user_story.h"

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

    // The cells of the program's grids that do not fit their shown column.
    static QStringList cutCells() {
        QStringList cut;
        for (const Grid* grid : Form1->findChildren<Grid*>()) {
            for (int col = 0; col < grid->columnCount(); ++col) {
                const int width = grid->columnWidth(col);
                if (width == 0) continue;
                for (int row = 0; row < grid->rowCount(); ++row)
                    if (paintedCellWidth(*grid, col, row) > width)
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
    const QStringList pages = {"tbTableauDeBord", "tbEmployeurs",  "tbContrats",  "tbFrais",
                               "tbPoleEmploi",    "tbConges",      "tbFiscalite", "tbSecuriteSociale",
                               "tbDroitsVoisins", "tbPropositions"};
    for (const QSize size : {QSize(1024, 800), QSize(1920, 1080)}) {
        Form1->resize(size);
        settle();
        for (const QString& page : pages) {
            showPage(page);
            EXPECT_EQ(cutCells(), QStringList())
                << page.toStdString() << " at " << size.width() << "×" << size.height();
        }
    }
    // The check's titles read from their start.
    EXPECT_TRUE(find<Grid>("grilleSecuriteSocialeDroits")->columnAlignment(2) & Qt::AlignLeft);
}

} // namespace
