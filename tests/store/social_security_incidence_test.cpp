#include "store/social_security_writes.h"

#include <gtest/gtest.h>

namespace {

// Types: 1 work accident, 2 sickness, 3 maternity, 4 paternity, 5 to 7 medical costs.
TEST(SocialSecurityIncidence, FollowsTheRulesInForceAtTheEndOfRights) {
    const struct {
        bool since2016;
        int type;
        bool ald;
        int days, suspended;
        IncidencesSecuriteSociale expected;
    } cases[] = {
        {true, 2, false, 10, 0, {0, 10}},
        {true, 2, false, 10, 3, {3, 0}},
        {true, 2, true, 10, 0, {10, 0}},
        {true, 2, true, 10, 3, {0, 0}},
        {true, 3, false, 10, 0, {10, 0}},
        {true, 1, false, 10, 4, {4, 0}},
        {true, 6, false, 1, 0, {0, 0}},
        {false, 2, false, 10, 3, {3, 7}},
        {false, 4, false, 10, 0, {10, 0}},
        {false, 7, false, 10, 0, {0, 0}},
        // Suspended days above the period's days count as its days, never as a negative figure.
        {false, 2, false, 10, 12, {10, 0}},
        {true, 2, false, 10, -2, {0, 10}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(incidencesSecuriteSociale(c.since2016, c.type, c.ald, c.days, c.suspended), c.expected)
            << c.since2016 << " type " << c.type << " ald " << c.ald << " " << c.days << "/" << c.suspended;
}

} // namespace
