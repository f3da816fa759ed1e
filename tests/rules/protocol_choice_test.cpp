/*
 * Tests how the rules protocol (2003, 2007, 2016 or none) is picked from the contracts of the
 * current period: for analyses from the done contracts, for simulations from the chosen contract
 * filter. A contract whose end cannot be read raises ConversionError in both paths.
 */
#include "rules/protocol_choice.h"

#include "platform/errors.h"
#include "rules/rights_queries.h"
#include "rules/simulation_2016.h"
#include "rules/simulation_before_2016.h"
#include "store/variables.h"
#include "support/rights_dossiers.h"
#include "support/rules_fixture.h"
#include "support/scripted_interaction.h"

#include <vector>

namespace {

// The period runs from 1 September 2006 to 31 August 2007, and today is 1 December 2016.
class ProtocolChoice : public RulesFixture {
protected:
    void SetUp() override {
        RulesFixture::SetUp();
        setPeriod(QDate(2006, 9, 1), QDate(2007, 8, 31));
        setToday(QDate(2016, 12, 1));
    }
};

// The deciding contract is the done one that starts last; with equal starts, the one ending last
// wins. An end on 31/03/2007 gives 2003, 01/04/2007 gives 2007, and 01/08/2016 gives 2016.
// Contracts before the period start, or not done, are ignored and give Aucun.
TEST_F(ProtocolChoice, ByTheEndOfTheDoneContractThatStartsLast) {
    const struct {
        const char* cas;
        std::vector<ContractRow> contrats;
        Protocole protocole;
    } cases[] = {
        {"ends 31/03/2007",
         {{.debut = QDate(2007, 3, 1), .fin = QDate(2007, 3, 31), .heures = 10}},
         Protocole::Protocole2003},
        {"ends 01/04/2007",
         {{.debut = QDate(2007, 3, 1), .fin = QDate(2007, 4, 1), .heures = 10}},
         Protocole::Protocole2007},
        {"the last started ends 31/07/2016, an earlier one 05/08/2016",
         {{.debut = QDate(2016, 7, 1), .fin = QDate(2016, 8, 5), .heures = 10},
          {.debut = QDate(2016, 7, 20), .fin = QDate(2016, 7, 31), .heures = 10}},
         Protocole::Protocole2007},
        {"ends 01/08/2016",
         {{.debut = QDate(2016, 7, 1), .fin = QDate(2016, 8, 1), .heures = 10}},
         Protocole::Protocole2016},
        {"equal starts: the one ending last",
         {{.debut = QDate(2007, 3, 1), .fin = QDate(2007, 3, 31), .heures = 10},
          {.debut = QDate(2007, 3, 1), .fin = QDate(2007, 4, 2), .heures = 10}},
         Protocole::Protocole2007},
        {"general scheme only: an analysis runs",
         {{.debut = QDate(2007, 5, 2), .type = 4, .heures = 10}},
         Protocole::Protocole2007},
        {"done only before the period", {{.debut = QDate(2006, 8, 1), .heures = 600}}, Protocole::Aucun},
        {"none done since the period start",
         {{.debut = QDate(2006, 8, 1), .heures = 600},
          {.debut = QDate(2007, 1, 8), .heures = 600, .effectue = 0}},
         Protocole::Aucun},
    };
    // SCOPED_TRACE labels every failure inside the loop with the case name.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cas);
        sql("DELETE FROM contrats;");
        for (const ContractRow& contrat : c.contrats)
            add(contrat);
        EXPECT_EQ(choixProtocoleAnalyse(), c.protocole);
    }
}

// Filter 0 also counts the contract that is not done, which ends in May 2007 and gives 2007.
// Filter 1 keeps only the done contract, which ends on 30 March.
TEST_F(ProtocolChoice, SimulationsByTheirContractChoice) {
    // No contract since the period start: the 2016 rules.
    EXPECT_EQ(choixProtocoleSimulation(filtreSimulationContrats(0)), Protocole::Protocole2016);
    add({.debut = QDate(2007, 3, 1), .fin = QDate(2007, 3, 30), .heures = 10});
    add({.debut = QDate(2007, 5, 2), .fin = QDate(2007, 5, 3), .heures = 10, .effectue = 0});
    EXPECT_EQ(choixProtocoleSimulation(filtreSimulationContrats(0)), Protocole::Protocole2007);
    EXPECT_EQ(choixProtocoleSimulation(filtreSimulationContrats(2)), Protocole::Protocole2007);
    // An end before 1 April 2007 runs nothing.
    EXPECT_EQ(choixProtocoleSimulation(filtreSimulationContrats(1)), Protocole::Aucun);
    // No item chosen: the done contracts, never an empty filter.
    EXPECT_EQ(filtreSimulationContrats(-1), filtreSimulationContrats(1));
}

// The end date holds text that is not a date, so choosing a protocol throws rather than falling
// back to a default.
TEST_F(ProtocolChoice, AnUnreadableEndIsAnError) {
    add({.debut = QDate(2007, 3, 1), .heures = 10});
    sql("UPDATE contrats SET c_fin_contrat = 'demain';");
    EXPECT_THROW(choixProtocoleAnalyse(), ConversionError);
    EXPECT_THROW(choixProtocoleSimulation(filtreSimulationContrats(1)), ConversionError);
}

} // namespace
