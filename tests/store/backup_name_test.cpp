/*
 * Checks backupFileName. It joins the ticked parts (a fixed prefix, the last name and the date)
 * with underscores, and falls back to a default name when nothing usable is ticked. When the last
 * argument is false, meaning no file is open, it returns a fixed message instead.
 */
#include "store/backup_name.h"

#include <gtest/gtest.h>

namespace {

// Alone, the date gives 202314 (year, month 1, day 4) in both formats. Joined with other parts,
// format 0 gives 20230104 and format 1 gives 04012023. An empty last name gives "..." when ticked
// alone but is simply dropped beside the other parts.
TEST(BackupNameTest, NameFollowsTheTickedPartsAndTheLastName) {
    const QDate fourthOfJanuary(2023, 1, 4);
    const struct {
        bool prefix, name, date;
        int format;
        const char* lastName;
        const char* expected;
    } cases[] = {
        {false, false, false, 0, "Dupont", "sauvegarde"},
        {true, false, false, 0, "Dupont", "Velmora"},
        {false, true, false, 0, "Dupont", "Dupont"},
        {false, true, false, 0, "", "..."},
        {true, true, false, 0, "", "Velmora"},
        // The date alone keeps the earlier releases' unpadded form, whatever the format.
        {false, false, true, 0, "Dupont", "202314"},
        {false, false, true, 1, "Dupont", "202314"},
        {true, false, true, 1, "Dupont", "Velmora_04012023"},
        {false, true, true, 0, "Dupont", "Dupont_20230104"},
        {false, true, true, 0, "", "20230104"},
        {true, true, true, 0, "Dupont", "Velmora_Dupont_20230104"},
        {true, true, true, 0, "", "Velmora_20230104"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(backupFileName({c.prefix, c.name, c.date, c.format}, QString::fromUtf8(c.lastName),
                                 fourthOfJanuary, true),
                  QString::fromUtf8(c.expected));
    }
    EXPECT_EQ(backupFileName({}, "Dupont", fourthOfJanuary, false), "aucun fichier ouvert...");
}

} // namespace
