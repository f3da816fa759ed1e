/*
 * Fills the dashboard from a work file built in SetUp and checks the activity list, the summary
 * grid, the gauges, the status label, the rights timeline and the monthly bars.
 * rempliTableauDeBord(direction) is the entry point. It lists the period's done contracts and
 * sickness spells month by month, each month with a totals row, and separates months with an empty
 * row. Each month's gross becomes a bar in Series13, and two summary rows are filled: the current
 * month and the period to today. Several tests fill twice to prove the second fill replaces the
 * first. The last tests call the helpers beneath it directly.
 */
#include "pages/dashboard_fill.h"

#include "mainwindow/main_window.h"
#include "platform/bounded_integer.h"
#include "platform/circular_gauge.h"
#include "platform/french_format.h"
#include "platform/grid.h"
#include "platform/settings_file.h"
#include "platform/timeline.h"
#include "store/queries.h"
#include "support/app_fixture.h"
#include "support/work_file_rows.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QLabel>
#include <QRegularExpression>
#include <limits>

// The dashboard over a reference period from 01/03/2026 to 28/02/2027; today is 12/12/2026.
//
//  start       kind              listed              days hours gross  employer / note
//  03/03/2026  Prestations, x2   yes                 1    10    100    'Salle <Lumière> & "Cie"' (Guso, paid)
//  01/05/2026  Maladie (SS)      yes                 3    2x5   -      "Grippe & fièvre"
//  02/05/2026  Régime Général    yes                 1    7     150    Opéra
//  01/06/2026  planned           no                       30
//  05/12/2026  micro-enterprise  yes                 1    5     80     Opéra
//  20/12/2026  Prestations       no (after today)    1    40           Opéra; counts in this month's sums
//  15/02/2026  Prestations       no (before period)  1    40           Opéra
//  Unemployment allowance paid 300 on 05/12/2026 and 200 on 10/04/2026.
namespace {

class DashboardFillTest : public AppFixture {
protected:
    // The period is moved to 01/03/2026 to 28/02/2027. Employer 2 is a Guso one whose name needs
    // HTML escaping, and employer 3 is not. One sickness spell, two allowance payments and seven
    // contracts are added, and two colours are stored so the line colours can be checked.
    void SetUp() override {
        AppFixture::SetUp();
        createWorkFile();
        ASSERT_TRUE(Form1->DB.isOpen());
        sql("UPDATE periodes SET p_date_debut = '2026-03-01 00:00:00.000', "
            "p_date_fin = '2027-02-28 00:00:00.000' WHERE p_id = (SELECT u_periode_en_cours FROM "
            "utilisateur);"
            "INSERT INTO employeurs (e_id, e_raison_sociale, e_guso) VALUES "
            "(2, 'Salle <Lumière> & \"Cie\"', 1), (3, 'Opéra', 0);"
            "INSERT INTO securitesociale (ss_debut, ss_fin, ss_type_id, ss_note, ss_rembourse, "
            "ss_nbre_jours, "
            "ss_nbre_jours_suspendus, ss_incidence_heures, ss_incidence_periode) VALUES "
            "('2026-05-01 00:00:00.000', '2026-05-03 00:00:00.000', 2, 'Grippe & fièvre', 1, 3, 2, 2, 0);"
            "INSERT INTO assedichistorique (ah_date, ah_montant) VALUES "
            "('2026-12-05 00:00:00.000', 300), ('2026-04-10 00:00:00.000', 200);");
        // Inserted twice with the same values, so identical contracts must each get their own line
        // and both count in the sums.
        const ContractRow same{.debut = QDate(2026, 3, 3),
                               .heures = 10,
                               .employeur = 2,
                               .salaireBrut = 100,
                               .paye = 1,
                               .salaireNet = 80,
                               .salaireNetAPayer = 70};
        insertContract(Form1->DB, same);
        insertContract(Form1->DB, same);
        insertContract(Form1->DB, {.debut = QDate(2026, 5, 2),
                                   .emploi = 4,
                                   .type = 4,
                                   .heures = 7,
                                   .employeur = 3,
                                   .salaireBrut = 150,
                                   .salaireNet = 120,
                                   .salaireNetAPayer = 110});
        // A contract not done, which must stay out of the list.
        insertContract(Form1->DB, {.debut = QDate(2026, 6, 1), .heures = 30, .effectue = 0, .employeur = 3});
        insertContract(Form1->DB, {.debut = QDate(2026, 12, 5),
                                   .emploi = 5,
                                   .type = 101,
                                   .heures = 5,
                                   .employeur = 3,
                                   .salaireBrut = 80,
                                   .salaireNet = 80,
                                   .salaireNetAPayer = 80});
        // After today, so it is not listed, yet its 40 hours count in December's summary.
        insertContract(Form1->DB, {.debut = QDate(2026, 12, 20), .heures = 40, .employeur = 3});
        // Starts before the period, so it counts in neither the list nor the period's sums.
        insertContract(Form1->DB, {.debut = QDate(2026, 2, 15), .heures = 40, .employeur = 3});
        // Sickness lines and general-scheme lines take these colours; other lines are drawn in
        // 000000.
        ASSERT_TRUE(Form1->fichierPreferences->writeString("COULEURS", "SecuriteSocialeTDB", "0A0B0C"));
        ASSERT_TRUE(Form1->fichierPreferences->writeString("COULEURS", "RegimeGeneral", "1A1B1C"));
    }

    static void sql(const QString& statements) {
        // Fails the test with the database's error text when any statement does not run.
        ASSERT_EQ(Form1->DB.exec(statements), SQLITE_OK) << Form1->DB.lastError().toStdString();
    }

    static QStringList row(int index) {
        QStringList cells;
        for (int col = 0; col < dashboardActivityColumnCount; ++col)
            cells.append(Form1->grilleTDB->cell(col, index));
        return cells;
    }

    static QStringList summaryRow(int index) {
        QStringList cells;
        for (int col = 1; col <= 8; ++col)
            cells.append(Form1->grilleTdbStats->cell(col, index));
        return cells;
    }

    // Column 2 of each row: month titles, dates and "Totaux".
    static QStringList listShape() {
        QStringList shape;
        // Strips every HTML tag so month titles and dates compare as plain text.
        for (int index = 0; index < Form1->grilleTDB->rowCount(); ++index)
            shape.append(Form1->grilleTDB->cell(2, index).remove(QRegularExpression("<[^>]*>")));
        return shape;
    }

    static QList<double> bars(QStringList* labels = nullptr) {
        QList<double> values;
        const QList<QBarSet*> sets = Form1->Series13->barSets();
        // Anything but exactly one bar set gives an empty list, so a chart with a stray or missing
        // set fails the comparisons.
        if (sets.size() != 1) return values;
        for (int index = 0; index < sets.first()->count(); ++index)
            values.append(sets.first()->at(index));
        if (labels) {
            // The labels are the categories of the bar-category axis attached to the series.
            for (QAbstractAxis* axis : Form1->Series13->attachedAxes())
                if (auto* categories = qobject_cast<QBarCategoryAxis*>(axis))
                    *labels = categories->categories();
        }
        return values;
    }
};

// The HTML a coloured text cell holds.
QString font(const char* colour, const QString& text) {
    return QStringLiteral("<FONT color=\"#%1\">%2</FONT>").arg(QLatin1String(colour), text);
}

// An amount cell: a coloured, formatted amount inside a right-aligned paragraph.
QString right(const char* colour, double amount) {
    return QStringLiteral("<P align=\"right\">") + font(colour, formatMoney(amount)) + QStringLiteral("</P>");
}

// A centred picture cell, used for the paid and Guso columns.
QString picture(const char* name) {
    return QStringLiteral("<P align=\"center\"><IMG src=\"%1\"></P>").arg(QLatin1String(name));
}

// The look of an activity line: its paid and Guso pictures and its colour.
struct LineLook {
    const char* paid;
    const char* guso;
    const char* colour;
};

// The cells of an activity line: the texts of columns 2 to 6, the three amounts and the name.
QStringList line(const LineLook& look, const QStringList& texts, std::initializer_list<double> amounts,
                 const char* name) {
    // Columns 0 and 1 are the pictures, then the texts of columns 2 to 6, then the three amounts
    // in columns 7 to 9. The name or note goes in column 10.
    QStringList cells = {picture(look.paid), picture(look.guso)};
    for (const QString& text : texts)
        cells.append(font(look.colour, text));
    for (double amount : amounts)
        cells.append(right(look.colour, amount));
    // The name is passed already HTML-escaped, as the grid must show it, with two leading spaces.
    cells.append(font(look.colour, QStringLiteral("  ") + QString::fromUtf8(name)));
    return cells;
}

// The month title row. Column 2 stays empty here and is filled by titleFor.
const QStringList title = {"Payé", " Guso", "",          "",     "Jours",     "Heures",
                           "",     "Bruts", "Nets Imp.", "Nets", " Employeur"};

QStringList titleFor(const QString& month) {
    QStringList cells = title;
    cells[2] = month;
    return cells;
}

QStringList totals(int days, int hours, double gross, double net, double netToPay) {
    return {"",
            "",
            "Totaux",
            "",
            QString::number(days),
            QString::number(hours),
            "",
            formatMoney(gross),
            formatMoney(net),
            formatMoney(netToPay),
            ""};
}

} // namespace

TEST_F(DashboardFillTest, ListsThePeriodByMonthWithTotalsAndBars) {
    rempliTableauDeBord("ASC");

    // The employer's name is expected escaped: '<' as &lt;, '&' as &amp; and '"' as &quot;. The
    // grid must therefore escape names before putting them into its HTML cells.
    const QStringList twin =
        line({"CHECKED", "CHECKED_GUSO", "000000"}, {"03/03/2026", "03/03/2026", "1", "10", "Prestations"},
             {100, 80, 70}, "Salle &lt;Lumière&gt; &amp; &quot;Cie&quot;");
    // The sickness line uses the stored SecuriteSocialeTDB colour, shows 3 days and 10 hours, and
    // has zero amounts; its note stands in the name column.
    const QStringList sickness =
        line({"CHECKED", "UNCHECKED", "0A0B0C"}, {"01/05/2026", "03/05/2026", "3", "10", "Maladie"},
             {0, 0, 0}, "Grippe &amp; fièvre");
    const QStringList generalScheme =
        line({"UNCHECKED", "UNCHECKED", "1A1B1C"}, {"02/05/2026", "02/05/2026", "1", "7", "Régime Général"},
             {150, 120, 110}, "Opéra");
    // The micro-enterprise line has an empty kind text and the default black colour.
    const QStringList micro = line({"UNCHECKED", "UNCHECKED", "000000"},
                                   {"05/12/2026", "05/12/2026", "1", "5", ""}, {80, 80, 80}, "Opéra");
    const QStringList empty(dashboardActivityColumnCount, QString());

    // March: two twins give 2 days, 20 h, 200 gross, 160 net and 140 to pay. May: the sickness 3
    // days and 10 h plus the general scheme's 1 day and 7 h give 4 days and 17 h, with 150 gross.
    // December lists only the micro contract, as 20/12 is after today. An empty row separates
    // months, with none after the last.
    const QList<QStringList> expected = {titleFor("MARS 2026"),
                                         twin,
                                         twin,
                                         totals(2, 20, 200, 160, 140),
                                         empty,
                                         titleFor("MAI 2026"),
                                         sickness,
                                         generalScheme,
                                         totals(4, 17, 150, 120, 110),
                                         empty,
                                         titleFor("DÉCEMBRE 2026"),
                                         micro,
                                         totals(1, 5, 80, 80, 80)};
    ASSERT_EQ(Form1->grilleTDB->rowCount(), expected.size());
    for (int index = 0; index < expected.size(); ++index)
        EXPECT_EQ(row(index), expected[index]) << "row " << index;

    QStringList labels;
    // One bar per listed month holds its gross: 200, 150 and 80.
    EXPECT_EQ(bars(&labels), (QList<double>{200, 150, 80}));
    EXPECT_EQ(labels, (QStringList{"MARS", "MAI", "DÉCEMBRE"}));
}

TEST_F(DashboardFillTest, DescendingListStartsWithTheLatestMonth) {
    // DESC is stored under LISTE CACHETS/Sens. Months and the lines within a month are reversed
    // (02/05 before 01/05), and so are the bars.
    rempliTableauDeBord("DESC");
    EXPECT_EQ(Form1->fichierPreferences->readString("LISTE CACHETS", "Sens", ""), "DESC");
    EXPECT_EQ(listShape(),
              (QStringList{"DÉCEMBRE 2026", "05/12/2026", "Totaux", "", "MAI 2026", "02/05/2026",
                           "01/05/2026", "Totaux", "", "MARS 2026", "03/03/2026", "03/03/2026", "Totaux"}));
    EXPECT_EQ(bars(), (QList<double>{80, 150, 200}));

    // Any other direction keeps the stored one.
    rempliTableauDeBord("");
    EXPECT_EQ(listShape().first(), "DÉCEMBRE 2026");
}

TEST_F(DashboardFillTest, SummaryGaugesStatusAndTimeline) {
    Form1->lblDossierValidable->setText("ancien texte");
    // Set beforehand so the test sees the label rewritten, not left as it was.
    rempliTableauDeBord("ASC");

    // Today's whole month, then the period to today: both twins count, the sickness hours are 2 x 5.
    EXPECT_EQ(summaryRow(1), (QStringList{"2", "45", formatMoney(80), formatMoney(80), "0", "0",
                                          formatMoney(300), formatMoney(80)}));
    // To today: two twins, general and micro give 4 days and 10+10+7+5 = 32 h, plus 10 sickness
    // hours = 42. Gross is 100+100+150+80 = 430, net 80+80+120+80 = 360, and to pay 70+70+110+80 =
    // 330. The sickness spell adds 3 and 2, and the allowance is 300 + 200 = 500.
    EXPECT_EQ(summaryRow(2), (QStringList{"4", "42", formatMoney(430), formatMoney(360), "3", "2",
                                          formatMoney(500), formatMoney(330)}));

    // 507 - 42 = 465 hours remain.
    EXPECT_EQ(Form1->lblDossierValidable->text(), "465 heures à réaliser avant le réexamen des droits");
    EXPECT_TRUE(Form1->lblDossierValidable->isVisibleTo(Form1->lblDossierValidable->parentWidget()));
    EXPECT_EQ(Form1->heuresCircularProgress->maximum(), 507);
    EXPECT_EQ(Form1->heuresCircularProgress->value(), 42 - 5);
    // 364 is the number of days from 01/03/2026 to 28/02/2027; 286 is the number from 01/03/2026
    // to today, 12/12/2026.
    EXPECT_EQ(Form1->praCircularProgress->maximum(), 364);
    EXPECT_EQ(Form1->praCircularProgress->value(), 286);
    // The sickness spell's ss_incidence_periode is 0 in SetUp, so the period is not extended.
    EXPECT_EQ(Form1->lblTdbPeriodeAllongement->text(), "Aucun allongement.");

    const TimelineControl& timeline = *Form1->timeLineTDB_ARE;
    // The range runs 30 days either side of the period: 01/03/2026 - 30 days = 30/01/2026, and
    // 28/02/2027 + 30 days = 30/03/2027.
    EXPECT_EQ(timeline.rangeStart(), QDate(2026, 1, 30));
    EXPECT_EQ(timeline.rangeEnd(), QDate(2027, 3, 30));
    EXPECT_EQ(timeline.divisions(), 14);
    EXPECT_EQ(timeline.subdivisions(), 3);
    using Marker = TimelineAnnotation::Marker;
    using Place = TimelineAnnotation::Place;
    EXPECT_EQ(
        timeline.annotations(),
        (QList<TimelineAnnotation>{
            {QDate(2026, 3, 1), "Ouverture des droits au 01/03/2026", Marker::DownTriangle, Place::Above},
            {QDate(2026, 12, 12), "42 heures effectuées sur 507", Marker::Line, Place::Below},
            {QDate(2027, 2, 28), "Fin de droits au 28/02/2027", Marker::DownTriangle, Place::Above}}));
    // The sections split the period at today: indemnified days up to it, remaining days after it.
    EXPECT_EQ(timeline.sections(),
              (QList<TimelineSection>{{QDate(2026, 3, 1), QDate(2026, 12, 12), QColor(0xFF, 0xCC, 0x66),
                                       "286 jours", "286 jours indemnisés"},
                                      {QDate(2026, 12, 12), QDate(2027, 2, 28), QColor(0x73, 0xDF, 0x87),
                                       "79 jours", "79 jours d'indemnisation restants"}}));

    // A second fill rebuilds everything rather than adding to it; for a job outside the performing
    // arts the status line is emptied instead of keeping the last text.
    sql("UPDATE utilisateur SET u_emploi_id = 4;");
    // Job 4 is outside the performing arts: the middle caption and the status line come back
    // empty. The counts show annotations, sections and bars replaced, not appended.
    rempliTableauDeBord("ASC");
    EXPECT_EQ(timeline.annotations().size(), 3);
    EXPECT_EQ(timeline.annotations()[1].caption, "");
    EXPECT_EQ(timeline.sections().size(), 2);
    EXPECT_EQ(bars().size(), 3);
    EXPECT_EQ(Form1->lblDossierValidable->text(), "");
}

TEST_F(DashboardFillTest, TheLimitOfThePeriodDecidesTheLastDayListed) {
    // A period that ended last month: limited, the list stops at its end; otherwise it runs to today.
    sql("UPDATE periodes SET p_date_debut = '2025-12-01 00:00:00.000', p_date_fin = '2026-11-30 "
        "00:00:00.000';");
    ASSERT_TRUE(Form1->fichierPreferences->writeBool("TDB", "BloquePeriode", true));
    // With the period limited, the list ends at 30/11/2026. Its last line before the totals is
    // 02/05/2026, and December's micro contract is left out.
    rempliTableauDeBord("ASC");
    EXPECT_EQ(listShape().mid(listShape().size() - 2, 1), QStringList{"02/05/2026"});
    // 15/02/2026, the two twins and the general scheme give 4 days and 40+10+10+7 = 67 h, plus 10
    // sickness hours = 77.
    EXPECT_EQ(summaryRow(2).mid(0, 2), (QStringList{"4", "77"}));

    ASSERT_TRUE(Form1->fichierPreferences->writeBool("TDB", "BloquePeriode", false));
    rempliTableauDeBord("ASC");
    EXPECT_EQ(listShape().mid(listShape().size() - 3),
              (QStringList{"DÉCEMBRE 2026", "05/12/2026", "Totaux"}));
    // Unlimited, the list runs to today and adds micro 05/12: 5 days and 77 + 5 = 82 h.
    EXPECT_EQ(summaryRow(2).mid(0, 2), (QStringList{"5", "82"}));
}

TEST_F(DashboardFillTest, AnEmptyPeriodLeavesOneEmptyRowAndZeroSums) {
    sql("DELETE FROM contrats; DELETE FROM securitesociale; DELETE FROM assedichistorique;");
    rempliTableauDeBord("ASC");
    // With nothing to list, the grid keeps one empty row instead of none.
    EXPECT_EQ(Form1->grilleTDB->rowCount(), 1);
    EXPECT_EQ(row(0), QStringList(dashboardActivityColumnCount, QString()));
    EXPECT_TRUE(bars().isEmpty());
    EXPECT_EQ(summaryRow(2), (QStringList{"0", "0", formatMoney(0), formatMoney(0), "0", "0", formatMoney(0),
                                          formatMoney(0)}));
    EXPECT_EQ(Form1->heuresCircularProgress->value(), 0);
    // The timeline still has its two sections, as they come from the period's dates alone.
    EXPECT_EQ(Form1->timeLineTDB_ARE->sections().size(), 2);
}

// The extension of the period shows when the dashboard fills, and when it shows a file still locked
// by its password, whose figures wait.
TEST_F(DashboardFillTest, TheExtensionLabelFollowsTheFillAndTheShow) {
    Form1->lblTdbPeriodeAllongement->setText("ancien texte");
    sql("UPDATE securitesociale SET ss_incidence_periode = 20;");
    // An incidence of 20 days extends the end, 28/02/2027, to 20/03/2027, and the figure is kept
    // in allongementPeriodeDeReference.
    rempliTableauDeBord("ASC");
    EXPECT_EQ(Form1->lblTdbPeriodeAllongement->text(), "Allongement jusqu'au 20/03/2027");
    EXPECT_EQ(Form1->allongementPeriodeDeReference, 20);

    sql("UPDATE securitesociale SET ss_incidence_periode = 0;");
    // The page show must reset the label and the extension both when the file is open and when the
    // password panel is shown.
    for (const bool locked : {false, true}) {
        SCOPED_TRACE(locked ? "locked" : "open");
        Form1->lblTdbPeriodeAllongement->setText("ancien texte");
        Form1->pnlPassword->setVisible(locked);
        Form1->pageTableauDeBordShow();
        EXPECT_EQ(Form1->lblTdbPeriodeAllongement->text(), "Aucun allongement.");
        EXPECT_FALSE(Form1->lblTdbPeriodeAllongement->isHidden());
        EXPECT_EQ(Form1->allongementPeriodeDeReference, 0);
    }
}

// Counts left at the ends of the integer range by a damaged file are read within the stored limit:
// sums stay figures, never an overflow.
TEST_F(DashboardFillTest, ExtremeStoredCountsGiveBoundedSums) {
    sql("DELETE FROM contrats; DELETE FROM securitesociale;");
    for (int day : {1, 2})
        insertContract(Form1->DB, {.debut = QDate(2026, 12, day),
                                   .heures = std::numeric_limits<int>::max(),
                                   .jours = std::numeric_limits<int>::min(),
                                   .employeur = 3});
    // The sickness spell holds the smallest 64-bit integer as suspended days and 1e300 as
    // incidence hours.
    sql("INSERT INTO securitesociale (ss_debut, ss_fin, ss_type_id, ss_nbre_jours, ss_nbre_jours_suspendus, "
        "ss_incidence_heures) VALUES ('2026-12-03 00:00:00.000', '2026-12-03 00:00:00.000', 2, 3, "
        "-9223372036854775808, 1e300);");
    rempliTableauDeBord("ASC");

    // Hours show their thousands grouped, days as counted.
    const QString hoursLimit = formatWholeNumber(storedIntegerLimit);
    // Sums are clamped to plus or minus storedIntegerLimit: two int-minimum day counts give
    // -storedIntegerLimit, and two int-maximum hour counts give storedIntegerLimit.
    const QString negativeLimit = QString::number(-storedIntegerLimit);
    // Of the sickness spell only its 3 plain days appear unchanged; the suspended days read
    // -storedIntegerLimit. The 300 allowance still shows for December.
    EXPECT_EQ(summaryRow(1), (QStringList{negativeLimit, hoursLimit, formatMoney(0), formatMoney(0), "3",
                                          negativeLimit, formatMoney(300), formatMoney(0)}));
    // In the totals row the clamped contract days plus the 3 sickness days give
    // -storedIntegerLimit + 3.
    EXPECT_EQ(row(Form1->grilleTDB->rowCount() - 1).mid(4, 2),
              (QStringList{QString::number(-storedIntegerLimit + 3), hoursLimit}));
    // Hours at the limit are well above 507, so reopening is reached.
    EXPECT_EQ(Form1->lblDossierValidable->text(), "Vous pouvez prétendre à une réouverture de droits.");
}

// A start stored as a number, or as a text that sorts among the period's dates once written out,
// belongs to no range: the sums, the social-security days and the allowance stay as they were.
TEST_F(DashboardFillTest, StartsStoredAsNumbersFallInNoRange) {
    // The sums are read before the numeric rows are added, to compare after.
    rempliTableauDeBord("ASC");
    const QStringList month = summaryRow(1);
    const QStringList period = summaryRow(2);
    sql("INSERT INTO contrats (c_debut_contrat, c_type, c_nbre_heures, c_nbre_jours, c_effectue, "
        "c_employeur_id, c_salaire_brut) VALUES (20261205, 1, 50, 1, 1, 3, 500), "
        "(2026.12, 1, 50, 1, 1, 3, 500);"
        "INSERT INTO securitesociale (ss_debut, ss_nbre_jours, ss_incidence_heures) VALUES (20261205, 4, 3);"
        "INSERT INTO assedichistorique (ah_date, ah_montant) VALUES (20261205, 1000);");
    rempliTableauDeBord("ASC");
    EXPECT_EQ(summaryRow(1), month);
    EXPECT_EQ(summaryRow(2), period);
}

// Each contract counts in the ranges its start text falls in, as stored: a time after the last day,
// a start cut short, a bound met exactly; amounts stored as NULL or as text add as SQLite reads them.
TEST_F(DashboardFillTest, ContractsCountInTheRangesTheirStoredStartsFallIn) {
    sql("DELETE FROM contrats; DELETE FROM securitesociale;"
        "INSERT INTO contrats (c_debut_contrat, c_type, c_nbre_heures, c_nbre_jours, c_salaire_brut, "
        "c_salaire_net, c_effectue, c_employeur_id) VALUES "
        "('2026-12-12 23:59:59.999', 1, 8, 1, 100, 90, 1, 3),"  // last listed day: month and period
        "('2026-12-13 00:00:00.000', 1, 4, 1, 50, 40, 1, 3),"   // after it: month only
        "('2026-12', 1, 2, 1, 20, 10, 1, 3),"                   // sorts before the month: period only
        "('2026-03-01 00:00:00.000', 1, 6, 2, NULL, 5, 1, 3),"  // the period's first day
        "('2026-12-05', 101, '7h', 1, 'abc', '2,5', 1, 3),"     // micro-enterprise, texts read as 7, 0, 2
        "('2027-02-01', 101, 30, 1, 300, 0, 1, 3),"             // beyond the list: its hours only
        "('2027-03-01 00:00:00.000', 101, 40, 1, 1, 1, 1, 3),"  // the day after the period's limit
        "('2026-12-06', 1, 100, 1, 1000, 1000, 0, 3);");        // not done
    const DashboardSummary summary = readDashboardSummary(dashboardDates());
    // December: 12/12 23:59 (8 h, 100, 90), 12/13 (4, 50, 40) and 12/05 ('7h' as 7, 'abc' as 0,
    // '2,5' as 2) count. The contract not done does not. That gives 3 days, 19 h, 150 gross and
    // 132 net.
    EXPECT_EQ(summary.month.contracts, (DashboardSums{3, 19, 150, 132, 0}));
    // To today: 12/12 (1 day, 8 h, 100, 90), '2026-12' (1, 2, 20, 10), 03/01 (2 days, 6 h, NULL as
    // 0, 5) and 12/05 (1, 7, 0, 2). Days 5, hours 23, gross 120 and net 107.
    EXPECT_EQ(summary.period.contracts, (DashboardSums{5, 23, 120, 107, 0}));
    // 7 from 05/12 plus 30 from 01/02/2027. The start 01/03/2027 falls outside.
    EXPECT_EQ(summary.microEnterpriseHours, 37);
}

TEST(DashboardStatus, ReopeningAtFiveHundredSevenHours) {
    struct Case {
        int hours;
        const char* job;
        const char* text;
        bool reached;
    };
    // The reminder shows 507 - hours; from 507 on, reopening is reached. For Régime Général under
    // 507 the text is empty. The int minimum gives 507 + 2147483648 = 2147484155 with no overflow,
    // grouped by narrow no-break spaces.
    const Case cases[] = {
        {506, "Artiste", "1 heures à réaliser avant le réexamen des droits", false},
        {0, "Technicien", "507 heures à réaliser avant le réexamen des droits", false},
        {507, "Ouvrier", "Vous pouvez prétendre à une réouverture de droits.", true},
        {600, "Régime Général", "Vous pouvez prétendre à une réouverture de droits.", true},
        {506, "Régime Général", "", false},
        {std::numeric_limits<int>::min(), "Artiste",
         "2\u202F147\u202F484\u202F155 heures à réaliser avant le réexamen des droits", false},
    };
    for (const Case& c : cases) {
        // Depends only on the hours and the job text, with no work file.
        const DashboardStatus status = dossierStatus(c.hours, QString::fromUtf8(c.job));
        EXPECT_EQ(status.text, QString::fromUtf8(c.text)) << c.hours << ' ' << c.job;
        EXPECT_EQ(status.reached, c.reached) << c.hours << ' ' << c.job;
    }
}

TEST(DashboardTimeline, RightsEndedShowOneIndemnifiedSection) {
    DashboardDates dates;
    dates.today = QDate(2026, 12, 12);
    dates.periodStart = QDate(2025, 1, 1);
    dates.rightsEnd = QDate(2026, 6, 30);
    // With rights ended before today, the single section runs from 30 days before periodStart
    // (02/12/2024) to rightsEnd.
    const DashboardTimeline timeline = rightsTimeline(dates, 100, "Artiste");
    EXPECT_EQ(timeline.sections,
              (QList<TimelineSection>{{QDate(2024, 12, 2), QDate(2026, 6, 30), QColor(0xFF, 0xCC, 0x66),
                                       "Période indemnisée", "Période indemnisée"}}));
}

TEST(DashboardMonths, EachCalendarMonthIsAGroupWithItsSums) {
    const auto line = [](const char* start, const char* hours, double gross) {
        DashboardActivity activity;
        activity.start = QString::fromLatin1(start);
        activity.days = QStringLiteral("1");
        activity.hours = QString::fromLatin1(hours);
        activity.gross = gross;
        return activity;
    };
    // March of two years apart, and a start that names no date, which stays with the month before it.
    const std::vector<DashboardMonth> months = groupActivityByMonth(
        {line("2026-03-02 00:00:00.000", "8", 100), line("2026-03-30 00:00:00.000", "4", 50),
         line("pas une date", "2", 10), line("2027-03-01 00:00:00.000", "12", 200)});
    // Groups follow year and month, so March 2026 and March 2027 stay apart.
    ASSERT_EQ(months.size(), 2u);
    EXPECT_EQ(std::pair(months[0].year, months[0].month), std::pair(2026, 3));
    EXPECT_EQ(months[0].lines.size(), 3u);
    // The undated line joins the March 2026 group before it: 1+1+1 days, 8+4+2 = 14 h, 100+50+10 =
    // 160 gross.
    EXPECT_EQ(months[0].sums, (DashboardSums{3, 14, 160, 0, 0}));
    EXPECT_EQ(std::pair(months[1].year, months[1].month), std::pair(2027, 3));
    EXPECT_EQ(months[1].sums, (DashboardSums{1, 12, 200, 0, 0}));
}
