#include "platform/settings_file.h"
#include "store/settings_paths.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Paths the ini format holds are stored as they are (entries written before read the same); the
// others are encoded into a text it holds as a key and as a value, and decoded back whole.
TEST(SettingsPaths, EveryPathComesBackWholeAndPlainOnesStayPlain) {
    const struct {
        const char* path;
        bool plain;
    } cases[] = {
        {"/home/x/Documents/Velmora/Élise 2026.vl4", true},
        {"C:\\Users\\x\\a.vl4", true},
        {"/home/x/a=b.vl4", false},
        {"/home/x/a\nb.vl4", false},
        {"/home/x/a\r\nb.vl4", false},
        {" /home/x/a.vl4 ", false},
        {"%2Fhome.vl4", false},
        {"[S].vl4", false},
        {"<<<FIN.vl4", false},
        {"", true},
    };
    for (const auto& c : cases) {
        const QString path = QString::fromUtf8(c.path);
        const QString text = pathToSettingsText(path);
        EXPECT_EQ(text == path, c.plain) << c.path;
        EXPECT_TRUE(path.isEmpty() || SettingsFile::canHoldKey(text)) << c.path;
        EXPECT_EQ(pathFromSettingsText(text), path) << c.path;
    }
}

TEST(SettingsPaths, AKnownFileWithAnEqualSignIsRememberedListedAndForgotten) {
    QTemporaryDir folder;
    SettingsFile settings(folder.filePath("preferences.ini"));
    const QString odd = QStringLiteral("/home/x/a=b.vl4"), plain = QStringLiteral("/home/x/c.vl4");
    ASSERT_TRUE(rememberKnownFile(settings, odd));
    ASSERT_TRUE(rememberKnownFile(settings, plain));
    EXPECT_EQ(knownFilePaths(settings), (QStringList{odd, plain}));
    EXPECT_TRUE(isKnownFile(settings, odd));

    EXPECT_TRUE(forgetKnownFile(settings, odd));
    EXPECT_FALSE(isKnownFile(settings, odd));
    EXPECT_EQ(knownFilePaths(settings), QStringList{plain});
}

} // namespace
