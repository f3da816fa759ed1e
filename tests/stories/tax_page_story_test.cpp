#include "mainwindow/main_window.h"
#include "platform/grid.h"
#include "support/user_story.h"

#include <QChartView>
#include <QGraphicsTextItem>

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

} // namespace
