/*
 * Checks the figures used by the simulation before 2016: the 2007 threshold over the artists' and
 * technicians' step tables, and the daily allowance in a fund case. The SimulationBefore2016
 * fixture alias is declared for tests built on a dossier.
 */
#include "rules/simulation_before_2016.h"

#include "platform/french_format.h"
#include "rules/rights_queries.h"
#include "store/variables.h"
#include "support/rights_dossiers.h"
#include "support/rules_fixture.h"

namespace {

using Issue = ResultatSimulationAvant2016::Issue;

// For artists, 319 days gives 507 and 320 gives 531, unless the fund flag keeps it at 507. At 430
// days the result is 0. Technicians step up earlier, with 305 days giving 557. An extension of 10
// brings 329 days back to 507.
TEST(SimulationBefore2016Figures, ThresholdOfTheWindowLength) {
    const struct {
        const std::array<int, 10>& paliers;
        int allongement, duree;
        bool fond;
        int seuil;
    } cases[] = {
        {paliersArtistes2007, 0, 319, false, 507},    {paliersArtistes2007, 0, 320, false, 531},
        {paliersArtistes2007, 0, 320, true, 507},     {paliersArtistes2007, 0, 366, false, 627},
        {paliersArtistes2007, 0, 425, false, 675},    {paliersArtistes2007, 0, 430, false, 0},
        {paliersArtistes2007, 10, 329, false, 507},   {paliersTechniciens2007, 0, 304, false, 507},
        {paliersTechniciens2007, 0, 305, false, 557},
    };
    for (const auto& c : cases)
        EXPECT_EQ(seuilSimulation2007(c.paliers, c.allongement, c.duree, c.fond), c.seuil)
            << c.duree << " X " << c.allongement << (c.fond ? " fund" : "");
}

// The fund flag caps the gross allowance at 45. The 1.86 of supplementary pension is the only
// deduction, so the net is 45 - 1.86 = 43.14.
TEST(SimulationBefore2016Figures, TransitionalFundCapsTheAllowanceAt45) {
    const Allocation2007 a =
        calculeAllocation2007(*emploi2007("Artiste"), {600, 12000, 12000, QDate(2010, 1, 15), "", true});
    EXPECT_DOUBLE_EQ(a.allocationBrute, 45);
    EXPECT_DOUBLE_EQ(a.retraiteComplementaire, 1.86);
    EXPECT_DOUBLE_EQ(a.csgCrds, 0); // at the CSG threshold, not above
    EXPECT_NEAR(a.allocationNette, 43.14, 1e-9);
}

using SimulationBefore2016 = SimulationBefore2016Dossier<RulesFixture>;

} // namespace
