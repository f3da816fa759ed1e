/*
 * Tests the layer that turns rule-page grids and period choices into report variables and rows,
 * and the print routines that feed the scripted report engine. The pure helper tests show four
 * rules. Period labels gain their dates except for the first item. Picture marks become the words
 * "remboursé" or "en attente". Column 1 of the statistics grid supplies the tax and leave
 * variables. The fixture tests open a work file, activate the page a routine reads, print, then
 * inspect the last preview recorded by `scripted`. The final test runs every routine and checks
 * that its template asks only for what that routine supplies.
 */
#include "mainwindow/main_window.h"
#include "mainwindow/report_components.h"
#include "pages/page_activation.h"
#include "pages/rule_page_report_contents.h"
#include "pages/rule_page_reports.h"
#include "platform/grid.h"
#include "platform/headered_list_box.h"
#include "platform/report_engine.h"
#include "platform/rich_text_log.h"
#include "support/app_fixture.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace {

// The picture cells the grids hold for a ticked and an unticked box. The row helpers below compare
// cells against these exact strings.
const QString checked = "<P align=\"center\"><IMG src=\"CHECKED\"></P>";
const QString unchecked = "<P align=\"center\"><IMG src=\"UNCHECKED\"></P>";

// Every item but index 0 puts the from/to dates, as dd/MM/yyyy, inside the quoted label. The
// expression is a quoted literal, so a quote in a category is doubled, as in 'Repas d''affaires'.
// With no category (nullopt), categories reads 'Toutes'.
TEST(RulePageReportContents, ExpensesPeriodCarriesTheDatesExceptForTous) {
    const QDate from(2026, 9, 1), to(2027, 8, 31);
    const struct {
        QString period;
        int index;
        QString printed;
    } cases[] = {
        {"Tous", 0, "'Tous'"},
        {"Période de référence", 1, "'Période de référence (01/09/2026 au 31/08/2027)'"},
        {"Année en cours", 2, "'Année en cours (01/09/2026 au 31/08/2027)'"},
        {"Période définie", 3, "'Période définie (01/09/2026 au 31/08/2027)'"},
    };
    for (const auto& c : cases) {
        // Index 0 must be the period and index 1 the categories; the checks rely on that order.
        const QList<ReportVariable> variables =
            expensesReportVariables(c.period, c.index, from, to, std::nullopt);
        EXPECT_EQ(variables[0], (ReportVariable{"periode", c.printed}));
        EXPECT_EQ(variables[1], (ReportVariable{"categories", "'Toutes'"}));
    }
    EXPECT_EQ(expensesReportVariables("Tous", 0, from, to, "Repas d'affaires")[1],
              (ReportVariable{"categories", "'Repas d''affaires'"}));
}

// Expense rows go from 7 cells to 5: the empty fifth cell and the "4"/"5" cell are dropped, and
// the mark becomes a word. Social-security rows go from 10 cells to 9: both marks become words and
// the amount loses its paragraph, with &euro; turned into €. The ticked eighth mark prints "ALD",
// the last cell is dropped, and the note's raw & is kept.
TEST(RulePageReportContents, MarksBecomeWordsInExpensesAndSocialSecurityRows) {
    const GridTable expenses =
        expensesReportRows({{"01/03/2026", "Repas", "12,50 €", "Midi", "", "4", checked},
                            {"02/03/2026", "Kilométrage", "30 km", "", "", "5", unchecked}});
    EXPECT_EQ(expenses, GridTable({{"01/03/2026", "Repas", "12,50 €", "Midi", "remboursé"},
                                   {"02/03/2026", "Kilométrage", "30 km", "", "en attente"}}));

    const GridTable periods = socialSecurityReportRows(
        {{"<IMG src=\"MALADIE\">", checked, unchecked, "Maladie", "01/03/2026", "05/03/2026",
          "<P align=\"right\">120,00 &euro;</P>", checked, "Grippe & fièvre", "7"}});
    ASSERT_EQ(periods.size(), 1);
    EXPECT_EQ(periods[0], QStringList({"<IMG src=\"MALADIE\">", "remboursé", "en attente", "Maladie",
                                       "01/03/2026", "05/03/2026", "120,00 €", "ALD", "Grippe & fièvre"}));
}

// nextAllowance keeps the text between the first <BR> and the end of that paragraph, so a second
// paragraph is ignored. A caption without a break comes back whole, and an empty one stays empty.
TEST(RulePageReportContents, NextAllowanceIsTheAmountAfterTheBreakOrTheReasonForNone) {
    const struct {
        QString caption, allowance;
    } cases[] = {
        {"<P align=\"center\">Prochaine allocation mensuelle :<BR>1160 €</P>", "1160 €"},
        {"Aucun droit ouvert sur ce mois : pas d'allocation à estimer.",
         "Aucun droit ouvert sur ce mois : pas d'allocation à estimer."},
        {"", ""},
        {"<P>Estimation :<BR>85,30 €</P><P>autre</P>", "85,30 €"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nextAllowance(c.caption), c.allowance) << c.caption.toStdString();
    // allowanceWorking returns what follows <br>, or an empty string when there is no break.
    EXPECT_EQ(allowanceWorking("1 569,00 €<br>30 jours indemnisables × 52,30 €"),
              "30 jours indemnisables × 52,30 €");
    EXPECT_EQ(allowanceWorking("1 569,00 €"), "");
}

// Row N holds "<B>vN</B>". Each variable is the unbolded, quoted cell of one row: tax uses rows 0,
// 1 and 9 but never row 8, and leave runs from row 0 to row 6.
TEST(RulePageReportContents, StatisticsVariablesComeFromColumnOne) {
    GridTable statistics(10, QStringList{"", ""});
    for (int row = 0; row < 10; ++row)
        statistics[row][1] = QString("<B>v%1</B>").arg(row);
    const QList<ReportVariable> tax = taxReportVariables(statistics);
    EXPECT_TRUE(tax.contains(ReportVariable{"Du", "'v0'"}));
    EXPECT_TRUE(tax.contains(ReportVariable{"Au", "'v1'"}));
    EXPECT_TRUE(tax.contains(ReportVariable{"distance", "'v9'"}));
    EXPECT_FALSE(
        std::any_of(tax.begin(), tax.end(), [](const ReportVariable& v) { return v.expression == "'v8'"; }));
    const QList<ReportVariable> leave = paidLeaveReportVariables(statistics);
    EXPECT_EQ(leave.first(), (ReportVariable{"Du", "'v0'"}));
    EXPECT_EQ(leave.last(), (ReportVariable{"indemnitéNetteEstimée", "'v6'"}));
}

// A work file must exist before any print routine runs, so SetUp creates one after the base setup.
class RulePageReportsTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        createWorkFile();
    }
};

// Row 0 is the title row. Rows 1 and 2 become the two Master2 records, with raisonSociale from
// column 0 and total from column 2.
TEST_F(RulePageReportsTest, TheTaxReportFeedsBothDataSetsAndOnlyItServesTheSecond) {
    activeOnglet(Form1->pageFiscalite);
    Grid& totals = *Form1->advGrilleFiscaliteTotauxParEmployeurs;
    totals.setRowCount(3);
    totals.setCell(0, 1, "L'Atelier");
    totals.setCell(1, 1, "40");
    totals.setCell(2, 1, "1 000,00 €");
    totals.setCell(0, 2, "Opéra");
    ASSERT_TRUE(imprimeFiscalite(-1));

    const PreparedReport& report = scripted.previews().last();
    const PreparedDataBand* employers = report.band("Master2");
    ASSERT_NE(employers, nullptr);
    ASSERT_EQ(employers->rowCount(), 2);
    EXPECT_EQ(employers->value(0, "raisonSociale"), "L'Atelier");
    EXPECT_EQ(employers->value(0, "total"), "1 000,00 €");
    EXPECT_EQ(employers->value(1, "raisonSociale"), "Opéra");

    // Under another export type the second data set serves nothing, so GetValue leaves the prior
    // QVariant untouched.
    Form1->typeExport = "conges";
    QVariant value("intact");
    Form1->frxUserDataSet2First();
    Form1->frxUserDataSet2GetValue("raisonSociale", value);
    EXPECT_EQ(value, QVariant("intact"));
}

// The combo's item 1 selects the analyses template. The Rapport variable is the log's lines joined
// by \n, with <, & and ' left as typed. Master, set before printing, must come back unchanged.
TEST_F(RulePageReportsTest, TheAnalysesReportPrintsTheRightsTextAndLeavesMasterAlone) {
    Form1->Master = {{"gardé"}};
    activeOnglet(Form1->pagePoleEmploi);
    Form1->cbAssedic->setCurrentIndex(1);
    Form1->reAssedic->clearLines();
    Form1->reAssedic->appendLine("Ligne <1> & 'deux'");
    Form1->reAssedic->appendLine("Ligne 2");
    ASSERT_TRUE(imprimePoleEmploi(-1, "Analyses.pdf"));

    const PreparedReport& report = scripted.previews().last();
    EXPECT_EQ(report.templateName, "analyses.fr3");
    EXPECT_EQ(report.variables.value("Rapport"), "Ligne <1> & 'deux'\nLigne 2");
    EXPECT_EQ(Form1->Master, QList<QStringList>({{"gardé"}}));
}

// Each template names every component and variable its routine sets and no other variable, and each
// field its bands use is one the data sets serve for that report.
TEST_F(RulePageReportsTest, EachTemplateNamesWhatItsRoutineUses) {
    // The member pointer lets each entry activate its own page. poleEmploiMode is the combo item
    // for the three reports that share the unemployment page, and -1 for the others.
    const struct {
        const char* name;
        QWidget* TForm1::*page;
        int poleEmploiMode;
        std::function<bool()> print;
    } routines[] = {
        {"imprimeFrais", &TForm1::pageFrais, -1, [] { return imprimeFrais(-1, "frais.pdf"); }},
        {"imprimeSecuriteSociale", &TForm1::pageSecuriteSociale, -1,
         [] { return imprimeSecuriteSociale(-1, "securitesociale.pdf"); }},
        {"imprimeConges", &TForm1::pageConges, -1, [] { return imprimeConges(-1); }},
        {"imprimeFiscalite", &TForm1::pageFiscalite, -1, [] { return imprimeFiscalite(-1); }},
        {"actualisation", &TForm1::pagePoleEmploi, 0,
         [] { return imprimePoleEmploi(-1, "Actualisation.pdf"); }},
        {"analyses", &TForm1::pagePoleEmploi, 1, [] { return imprimePoleEmploi(-1, "Analyses.pdf"); }},
        {"simulation", &TForm1::pagePoleEmploi, 2, [] { return imprimePoleEmploi(-1, "Simulation.pdf"); }},
    };
    for (const auto& r : routines) {
        SCOPED_TRACE(r.name);
        activeOnglet(Form1->*r.page);
        // The three unemployment reports go through one routine, and only the combo item tells
        // them apart.
        if (r.poleEmploiMode >= 0) Form1->cbAssedic->setCurrentIndex(r.poleEmploiMode);
        ASSERT_TRUE(r.print());
        const Report& report = *Form1->frxReport1;
        // unknownNames lists the names the loaded template uses that the engine could not resolve;
        // it must be empty.
        EXPECT_TRUE(report.unknownNames().isEmpty()) << report.unknownNames().join(", ").toStdString();
        // No label prints beside a figure its routine never fills.
        const QMap<QString, QString>& printed = scripted.previews().last().variables;
        for (const QString& variable : report.loadedTemplate()->variables())
            EXPECT_TRUE(printed.contains(variable)) << variable.toStdString();
        // Master2 bands are looked up in data set 2 and every other band in data set 1. A negative
        // entry means the field is not served for the current typeExport.
        for (const ReportDataBand& band : report.loadedTemplate()->bands())
            for (const QString& field : band.fields)
                EXPECT_GE(reportFieldEntry(band.dataSet == "Master2" ? 2 : 1, Form1->typeExport, field), 0)
                    << field.toStdString();
    }
}

} // namespace
