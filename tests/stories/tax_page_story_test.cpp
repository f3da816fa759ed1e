#include "mainwindow/main_window.h"
#include "platform/grid.h"
#include "support/user_story.h"

#include <QChartView>
#include <QGraphicsTextItem>
#include <QLabel>

// The demonstration file: a contract or more in every month of 2026; today is 12/12/2026.
namespace {

class TaxPageStory : public UserStory {
protected:
    void SetUp() override {
        UserStory::SetUp();
        makeDemonstrationFile();
        startProgram();
    }

    // The texts drawn in a chart: axis labels, legend.
    static QStringList drawnTexts(const QString& chartName) {
        QStringList texts;
        for (const QGraphicsItem* item : find<QChartView>(chartName)->scene()->items())
            if (const auto* text = dynamic_cast<const QGraphicsTextItem*>(item); text && text->isVisible())
                texts << text->toPlainText().remove(QChar(0x200B));
        return texts;
    }

    static QRect geometryInWindow(const QWidget* widget) {
        return QRect(widget->mapTo(Form1, QPoint(0, 0)), widget->size());
    }
};

TEST_F(TaxPageStory, TheBarsOfTheNetsNameTheirMonthsWithNoLabelCut) {
    for (const QSize size : {QSize(1024, 800), QSize(1920, 1080)}) {
        Form1->resize(size);
        showPage("tbFiscalite");
        chooseItem("cbFiscalitePeriode", "Revenus de 2026");
        chooseTab("TabsFiscalite", "Graphiques");
        const QStringList texts = drawnTexts("chartFiscalite");
        const QString at = QString("at %1 px: ").arg(size.width()) + texts.join(" | ");
        for (const QString& text : texts) {
            EXPECT_FALSE(text.endsWith(QChar(0x2026)) || text.endsWith("...")) << at.toStdString();
        }
        // December's one contract stands at the right end: at 1024 px its upright label would reach past
        // the plot, and the chart leaves it out rather than cut it.
        const int lastNamedMonth = size.width() > 1024 ? 12 : 11;
        for (int month = 1; month <= lastNamedMonth; ++month)
            EXPECT_TRUE(texts.contains(QString("%1/2026").arg(month, 2, 10, QChar('0'))))
                << month << " " << at.toStdString();
        EXPECT_TRUE(texts.contains("Nets imposables")) << at.toStdString();
        chooseTab("TabsFiscalite", "Contrats à déclarer");
    }
}

TEST_F(TaxPageStory, TheMileageAllowanceShowsUnderAHeadingOfItsOwn) {
    showPage("tbFiscalite");
    chooseItem("cbFiscalitePeriode", "Revenus de 2026");
    chooseTab("TabsFiscalite", "Cumuls");

    const Grid& rights = *find<Grid>("grilleFiscaliteDroitsVoisins");
    const Grid& mileage = *find<Grid>("grilleFiscaliteFraisReels");
    // The neighbouring rights show their societies only; the allowance keeps its row for the readers.
    for (int row = 0; row < rights.rowCount(); ++row)
        EXPECT_EQ(rights.isRowShown(row), row != 9) << row;
    ASSERT_EQ(rights.cell(0, 9), QStringLiteral("Frais réels (km)"));
    EXPECT_FALSE(rights.cell(1, 9).isEmpty());
    EXPECT_EQ(mileage.cell(0, 0), QStringLiteral("Frais réels (km)"));
    EXPECT_EQ(mileage.cell(1, 0), rights.cell(1, 9));

    // Its heading stands between the rights and the allowance, in their column.
    const QRect rightsArea = geometryInWindow(&rights);
    const QRect mileageArea = geometryInWindow(&mileage);
    const QLabel* heading = nullptr;
    for (const QLabel* label : Form1->findChildren<QLabel*>())
        if (label->isVisible() && label->text() == QStringLiteral("Frais kilométriques")) heading = label;
    ASSERT_NE(heading, nullptr);
    const QRect headingArea = geometryInWindow(heading);
    EXPECT_GE(headingArea.top(), rightsArea.bottom());
    EXPECT_LE(headingArea.bottom(), mileageArea.top());
    EXPECT_EQ(headingArea.left(), mileageArea.left());
    EXPECT_EQ(rightsArea.left(), mileageArea.left());
}

} // namespace
