#include "mainwindow/main_window.h"
#include "platform/grid.h"
#include "platform/grid_cell_html.h"
#include "support/grid_widths.h"
#include "support/user_story.h"

#include <QLayout>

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

    static QStringList pages() {
        return {"tbTableauDeBord", "tbEmployeurs", "tbContrats",        "tbFrais",         "tbPoleEmploi",
                "tbConges",        "tbFiscalite",  "tbSecuriteSociale", "tbDroitsVoisins", "tbPropositions"};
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
    for (const QSize size : {QSize(1024, 800), QSize(1920, 1080)}) {
        Form1->resize(size);
        settle();
        for (const QString& page : pages()) {
            showPage(page);
            EXPECT_EQ(cutCells(), QStringList())
                << page.toStdString() << " at " << size.width() << "×" << size.height();
        }
    }
    // The check's titles read from their start.
    EXPECT_TRUE(find<Grid>("grilleSecuriteSocialeDroits")->columnAlignment(2) & Qt::AlignLeft);
}

// Each page, with its figures and lists filled in, lays out within the window's smallest width: a
// wider page would push the window's right edge off a 1024-pixel screen.
TEST_F(UncutFiguresStory, EveryPageFitsTheWindowsSmallestWidth) {
    Form1->resize(Form1->minimumSize());
    settle();
    ASSERT_LE(Form1->minimumWidth(), 1024);
    for (const QString& page : pages()) {
        showPage(page);
        EXPECT_LE(Form1->layout()->minimumSize().width(), Form1->minimumWidth()) << page.toStdString();
        EXPECT_EQ(Form1->width(), Form1->minimumWidth()) << page.toStdString();
    }
}

} // namespace
