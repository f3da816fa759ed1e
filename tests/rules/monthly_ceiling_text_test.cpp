/*
 * Checks that the monthly hours ceiling warnings are written to the window's rights text only in
 * the "analyses" and "simulation" modes. One contract of 209 hours is added in February 2008. The
 * lines built by lignesPlafondHeuresMensuelles are the expected text, and each mode's output from
 * verifiePlafondHeuresMensuelles is compared against them.
 */
#include "platform/rich_text_log.h"
#include "rules/rights_text.h"
#include "rules/rules_fixture.h"
#include "store/rule_aggregates.h"

namespace {

using MonthlyCeilingText = RulesWindowFixture;

TEST_F(MonthlyCeilingText, WarningsReachTheRightsTextOnlyInTheRuleModes) {
    setToday(QDate(2008, 6, 1));
    setJob(3);
    add({.debut = QDate(2008, 2, 10), .heures = 209});
    const QDate from(2008, 1, 1), to(2008, 12, 31);
    const auto expected = lignesPlafondHeuresMensuelles("analyses", from, to);
    ASSERT_FALSE(expected.empty());

    for (const char* mode : {"analyses", "simulation", "contrats"}) {
        SCOPED_TRACE(mode);
        // The lines are cleared before each mode, so one mode's lines are not counted under the
        // next. In "contrats" mode, nothing may be written.
        window->reAssedic->clearLines();
        verifiePlafondHeuresMensuelles(mode, from, to);
        const QList<RichTextLine> lines = window->reAssedic->lines();
        if (QString(mode) == "contrats") {
            EXPECT_TRUE(lines.isEmpty());
            continue;
        }
        ASSERT_EQ(lines.size(), qsizetype(expected.size()));
        for (qsizetype i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].text, expected[size_t(i)].texte);
            // Lines flagged directe are compared by text only.
            if (!expected[size_t(i)].directe) {
                EXPECT_EQ(lines[i].attributes.colour, expected[size_t(i)].couleur);
            }
        }
    }
}

} // namespace
