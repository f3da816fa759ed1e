/*
 * Tests for SettingsFile, an INI-style store that holds sections and keys in memory, matches names
 * regardless of case and saves to disk after each change unless a SettingsBatch is open. Many
 * tests write through one object and then read through a second one on the same path, so what is
 * checked is what reached the disk and not only what is held in memory. Readers fall back to the
 * caller's default on absent or unparsable values. Names the format cannot hold are refused.
 * SettingsSnapshot records a state that restore() writes back and saves.
 */
#include "platform/settings_file.h"

#include "platform/bounded_integer.h"
#include "platform/settings_snapshot.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct SettingsFileTest : ::testing::Test {
    // Each test gets its own empty folder, which is removed when the fixture is destroyed.
    QTemporaryDir dir;
    // The "Velmora" folder does not exist at first, so a successful first write shows that saving
    // creates the missing folder.
    QString iniPath = dir.filePath(QStringLiteral("Velmora/preferences.ini"));

    // Reads the bytes on disk as UTF-8. A file that cannot be opened, such as one never saved,
    // gives an empty string.
    QString fileContent() const {
        QFile file(iniPath);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
};

TEST_F(SettingsFileTest, SectionsAndKeysIgnoreCaseAndEveryWriteReachesTheFile) {
    SettingsFile settings(iniPath);
    EXPECT_FALSE(QFile::exists(iniPath));

    // The section is first written as "CONFIGURATION" and then joined under "Configuration", so
    // sections() lists one name, spelt as it was first used.
    ASSERT_TRUE(settings.writeString("CONFIGURATION", "LastTabUsed", "3"));
    ASSERT_TRUE(settings.writeBool("Configuration", "OpenLastTab", true));
    EXPECT_EQ(settings.readString("configuration", "LASTTABUSED", "0"), "3");
    EXPECT_TRUE(settings.readBool("CONFIGURATION", "openlasttab", false));
    EXPECT_EQ(settings.sections(), QStringList{"CONFIGURATION"});

    SettingsFile reopened(iniPath);
    EXPECT_EQ(reopened.readInteger("CONFIGURATION", "LastTabUsed", 0), 3);
    EXPECT_TRUE(reopened.readBool("CONFIGURATION", "OpenLastTab", false));
    // The saved form uses LF line ends and no spaces around '=', and stores true as 1.
    EXPECT_EQ(fileContent(), "[CONFIGURATION]\nLastTabUsed=3\nOpenLastTab=1\n");

    // Both names are given in lower case here, yet the value replaces the old one, and a fresh
    // reader finds it under the original spelling.
    ASSERT_TRUE(settings.writeString("configuration", "lasttabused", "5"));
    EXPECT_EQ(SettingsFile(iniPath).readInteger("CONFIGURATION", "LastTabUsed", 0), 5);
}

TEST_F(SettingsFileTest, FullPathsAreKeysOfTheirOwn) {
    // The key holds slashes, spaces, an accent and digits, and it must be stored exactly as
    // written.
    const QString unixPath = QString::fromUtf8("/home/x/Documents/Velmora/Élise 2026.vl4");
    // Backslashes in a key must survive the round trip without being escaped.
    const QString windowsPath = QStringLiteral("C:\\Users\\x\\a.vl4");
    {
        SettingsFile settings(iniPath);
        ASSERT_TRUE(settings.writeString("Files", unixPath, unixPath));
        ASSERT_TRUE(settings.writeString("Files", windowsPath, windowsPath));
    }
    SettingsFile settings(iniPath);
    // Keys come back in the order they were first written, and the section is found under a
    // lower-case name.
    EXPECT_EQ(settings.sectionKeys("files"), (QStringList{unixPath, windowsPath}));
    EXPECT_EQ(settings.readString("Files", windowsPath, ""), windowsPath);
    EXPECT_TRUE(settings.valueExists("FILES", unixPath));
    // A key that differs only in its file name must not match.
    EXPECT_FALSE(settings.valueExists("Files", "/home/x/Documents/Velmora/autre.vl4"));
}

TEST_F(SettingsFileTest, ReadersFallBackToTheirDefault) {
    SettingsFile settings(iniPath);
    settings.writeString("S", "texte", "abc");
    // The empty value is stored as such: readString below returns "" rather than the default,
    // while readInteger treats it as unparsable.
    settings.writeString("S", "vide", "");
    // The spaces around the number are tolerated, so it reads as -12.
    settings.writeString("S", "nombre", " -12 ");
    settings.writeString("S", "vrai", "TRUE");
    settings.writeString("S", "faux", "false");
    settings.writeString("S", "deux", "2");

    EXPECT_EQ(settings.readString("S", "absent", "défaut"), "défaut");
    EXPECT_EQ(settings.readString("Absente", "texte", "défaut"), "défaut");
    EXPECT_EQ(settings.readString("S", "vide", "défaut"), "");
    EXPECT_EQ(settings.readInteger("S", "nombre", 7), -12);
    // Text that is not a number gives the default.
    EXPECT_EQ(settings.readInteger("S", "texte", 7), 7);
    EXPECT_EQ(settings.readInteger("S", "vide", 7), 7);
    EXPECT_EQ(settings.readInteger("S", "absent", 7), 7);
    // "TRUE" reads as true whatever its case, and "false" reads as false.
    EXPECT_TRUE(settings.readBool("S", "vrai", false));
    EXPECT_FALSE(settings.readBool("S", "faux", true));
    // Text that is neither true nor false gives the default, here true.
    EXPECT_TRUE(settings.readBool("S", "texte", true));
    // With false as the default, this case shows only that "2" does not read as true.
    EXPECT_FALSE(settings.readBool("S", "deux", false));
    EXPECT_TRUE(settings.readBool("S", "absent", true));
}

// Integers beyond the stored limit cannot be meant: they read as the default, so that no reader's sum
// or difference overflows.
TEST_F(SettingsFileTest, IntegersBeyondTheStoredLimitReadAsTheDefault) {
    SettingsFile settings(iniPath);
    // In these pairs, ±100000000 is the largest magnitude read back. 100000001, both 32-bit
    // extremes and a number too large for 64 bits all give the default 7.
    const struct {
        const char* stored;
        int expected;
    } cases[] = {
        {"2147483647", 7},
        {"-2147483648", 7},
        {"99999999999999999999999", 7},
        {"100000001", 7},
        {"100000000", int(storedIntegerLimit)},
        {"-100000000", -int(storedIntegerLimit)},
    };
    // Each case overwrites the same key, so each read sees only the value just written.
    for (const auto& c : cases) {
        ASSERT_TRUE(settings.writeString("Form1", "Left", c.stored));
        EXPECT_EQ(settings.readInteger("Form1", "Left", 7), c.expected) << c.stored;
    }
}

// A settings file of megabytes (one endless line, say) is not read, so that it cannot hold the start,
// and never written, so that it is not lost: the session runs on what is set in memory.
TEST_F(SettingsFileTest, AFileTooLargeIsNeitherReadNorWritten) {
    // The folder is made here because the content below is written directly, not through
    // SettingsFile.
    QDir().mkpath(QFileInfo(iniPath).absolutePath());
    QByteArray content = "[CONFIGURATION]\nVersionBrenk=4\n[MENU]\nIcons=";
    // Five mebibytes of one character make a single line far longer than any real value.
    content.append(5 * 1024 * 1024, 'M');
    content.append("\n");
    {
        QFile file(iniPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(content), content.size());
    }

    SettingsFile settings(iniPath);
    // The size is judged when the object is built, so the reads below get defaults even for keys
    // that are in the file.
    EXPECT_TRUE(settings.isTooLarge());
    EXPECT_EQ(settings.readString("CONFIGURATION", "VersionBrenk", "3"), "3");
    // The write returns false because nothing is saved, yet the value is kept in memory and the
    // next read returns it.
    EXPECT_FALSE(settings.writeString("CONFIGURATION", "VersionBrenk", "4"));
    EXPECT_EQ(settings.readString("CONFIGURATION", "VersionBrenk", "3"), "4");
    QFile file(iniPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll() == content);
}

TEST_F(SettingsFileTest, KeysKeepTheirOrderAndRemovalsAreSaved) {
    SettingsFile settings(iniPath);
    // The keys are written in the order Zeta, Alpha, Mu and must stay in that order, not be
    // sorted.
    for (const char* key : {"Zeta", "Alpha", "Mu"})
        settings.writeString("MENU", key, "x");
    settings.writeString("AUTRE", "k", "v");
    // Rewriting under "alpha" updates the existing "Alpha" in place, without moving or renaming
    // it.
    settings.writeString("MENU", "alpha", "y");
    EXPECT_EQ(settings.sectionKeys("MENU"), (QStringList{"Zeta", "Alpha", "Mu"}));
    EXPECT_EQ(settings.sections(), (QStringList{"MENU", "AUTRE"}));

    EXPECT_TRUE(settings.deleteKey("menu", "ALPHA"));
    // Deleting a key or a section that is not there still reports success.
    EXPECT_TRUE(settings.deleteKey("MENU", "absent"));
    EXPECT_TRUE(settings.eraseSection("autre"));
    EXPECT_TRUE(settings.eraseSection("absente"));

    SettingsFile reopened(iniPath);
    EXPECT_EQ(reopened.sectionKeys("MENU"), (QStringList{"Zeta", "Mu"}));
    EXPECT_TRUE(reopened.sectionExists("Menu"));
    EXPECT_FALSE(reopened.sectionExists("AUTRE"));
    EXPECT_TRUE(reopened.sectionKeys("AUTRE").isEmpty());
}

TEST_F(SettingsFileTest, ValuesWithLineBreaksComeBackWhole) {
    // A temporary object is enough, because the write is saved before the object is destroyed.
    SettingsFile(iniPath).writeString("S", "note", "ligne 1\nAutre=injectée");
    SettingsFile reopened(iniPath);
    // The line break and the text after it must come back inside the one value, with no key
    // "Autre" created.
    EXPECT_EQ(reopened.readString("S", "note", ""), "ligne 1\nAutre=injectée");
    EXPECT_EQ(reopened.sectionKeys("S"), QStringList{"note"});
}

TEST_F(SettingsFileTest, NamesTheFormatCannotHoldAreRefusedAndLeaveTheFileAlone) {
    SettingsFile settings(iniPath);
    // A valid full path is written first, so there is saved content to compare against.
    ASSERT_TRUE(settings.writeString("Files", "/home/x/a.vl4", "/home/x/a.vl4"));
    const QString before = fileContent();

    struct Case {
        const char* section;
        const char* key;
    };
    // Each name holds something the line format gives a meaning to: '=', a line break, a leading
    // space, an empty name, ']' in a section name, a key shaped like a section header, or a
    // leading ';'.
    for (const Case& c : {Case{"Files", "/home/x/a=b.vl4"}, Case{"Files", "/home/x/a\nb.vl4"},
                          Case{"Files", " /home/x/a.vl4"}, Case{"Files", ""}, Case{"Fi]les", "k"},
                          Case{"", "k"}, Case{"Files", "[S]"}, Case{"Files", ";commentaire"}}) {
        SCOPED_TRACE(std::string(c.section) + " / " + c.key);
        EXPECT_FALSE(settings.writeString(c.section, c.key, "v"));
        // A refused value must not be held in memory either.
        EXPECT_FALSE(settings.valueExists(c.section, c.key));
    }
    // Refusals must not cause a save.
    EXPECT_EQ(fileContent(), before);
    EXPECT_EQ(SettingsFile(iniPath).sectionKeys("Files"), QStringList{"/home/x/a.vl4"});
}

TEST_F(SettingsFileTest, AWriteThatCannotBeSavedReportsFailure) {
    // A plain file named "fichier" stands where the settings folder would have to be, so the
    // folder cannot be created and every save fails.
    QFile blocker(dir.filePath("fichier"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    SettingsFile settings(dir.filePath("fichier/preferences.ini"));

    EXPECT_FALSE(settings.writeString("S", "k", "v"));
    EXPECT_FALSE(settings.writeString("S", "k", "v")) << "the same value after a failed save is saved again";
    EXPECT_FALSE(settings.writeBool("S", "b", true));
    // The value stays readable from memory even though it could not be saved.
    EXPECT_EQ(settings.readString("S", "k", ""), "v");
    // A deletion also reports that its save failed.
    EXPECT_FALSE(settings.deleteKey("S", "k"));
}

// A batch of changes reaches the file once, at the end of the outermost batch; its save's failure is
// told by finish().
TEST_F(SettingsFileTest, ABatchOfChangesIsSavedOnceAtItsEnd) {
    SettingsFile settings(iniPath);
    ASSERT_TRUE(settings.writeString("Files", "/a.vl4", "1"));
    {
        SettingsBatch batch(settings);
        {
            // A nested batch closing at the end of its scope must not save; only the outer batch's
            // finish() does.
            const SettingsBatch inner(settings);
            EXPECT_TRUE(settings.writeString("Files", "/b.vl4", "2"));
            EXPECT_TRUE(settings.deleteKey("Files", "/a.vl4"));
        }
        EXPECT_TRUE(settings.eraseSection("Vide"));
        // The file still holds the state from before the batch.
        EXPECT_EQ(fileContent(), "[Files]\n/a.vl4=1\n") << "nothing saved before the batch ends";
        EXPECT_EQ(settings.readString("Files", "/b.vl4", ""), "2");
        // finish() saves the deletion and the addition together, and erasing a section that never
        // existed changes nothing on disk.
        EXPECT_TRUE(batch.finish());
        EXPECT_EQ(fileContent(), "[Files]\n/b.vl4=2\n");
    }

    QFile blocker(dir.filePath("fichier"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    SettingsFile unwritable(dir.filePath("fichier/preferences.ini"));
    SettingsBatch batch(unwritable);
    // Inside a batch the write returns true because no save is tried yet; the failure comes out of
    // finish().
    EXPECT_TRUE(unwritable.writeString("S", "k", "v"));
    EXPECT_FALSE(batch.finish());
}

TEST_F(SettingsFileTest, AnExistingFileIsReadAndRewrittenWithoutLeftovers) {
    QDir().mkpath(QFileInfo(iniPath).absolutePath());
    QFile file(iniPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file uses CRLF line ends and starts with a comment line, unlike what SettingsFile writes
    // itself.
    file.write("; écrit à la main\r\n[FICHIER]\r\nPath=C:\\Users\\x\\Documents\\Velmora\\a.vl4\r\n"
               "[LAUNCHES]\r\nCounter=4\r\n");
    file.close();

    SettingsFile settings(iniPath);
    // The section and key match despite their case, and the backslashes in the value are read
    // literally.
    EXPECT_EQ(settings.readString("fichier", "path", ""), "C:\\Users\\x\\Documents\\Velmora\\a.vl4");
    const QString handWritten = fileContent();
    // Writing a value held already, under any case, leaves the file as it is.
    ASSERT_TRUE(settings.writeString("Fichier", "PATH", "C:\\Users\\x\\Documents\\Velmora\\a.vl4"));
    EXPECT_EQ(fileContent(), handWritten);
    // Counter goes from 4 to 5, a different value, so this write does rewrite the file.
    ASSERT_TRUE(
        settings.writeInteger("LAUNCHES", "Counter", settings.readInteger("LAUNCHES", "Counter", 1) + 1));
    EXPECT_EQ(SettingsFile(iniPath).readInteger("LAUNCHES", "Counter", 0), 5);
    // Only the settings file remains in its folder, with no temporary or backup file left beside
    // it.
    EXPECT_EQ(QDir(QFileInfo(iniPath).absolutePath()).entryList(QDir::Files), QStringList{"preferences.ini"});
}

TEST_F(SettingsFileTest, ASnapshotPutsBackChangedAddedAndRemovedValuesAndSavesThem) {
    SettingsFile settings(iniPath);
    settings.writeInteger("FRAIS", "DatesTri", 0);
    settings.writeString("FRAIS", "Catégorie", "3");
    settings.writeBool("PROFIL", "ImpressionsRIB", false);
    const QString before = fileContent();
    // The snapshot is taken after the three writes, so those three values are what restore must
    // bring back.
    const SettingsSnapshot snapshot(settings);

    // The changes cover each kind of difference: a changed value, a removed key, an added key, an
    // erased section and a new section.
    settings.writeInteger("frais", "datestri", 2);
    settings.deleteKey("FRAIS", "Catégorie");
    settings.writeInteger("FRAIS", "Tous", 1);
    settings.eraseSection("PROFIL");
    settings.writeString("POLE EMPLOI", "ActionMenuIndex", "1");

    // restore returns true once the restored state has been saved.
    ASSERT_TRUE(snapshot.restore(settings));
    EXPECT_EQ(settings.readInteger("FRAIS", "DatesTri", -1), 0);
    EXPECT_EQ(settings.readString("FRAIS", "Catégorie", {}), "3");
    EXPECT_FALSE(settings.valueExists("FRAIS", "Tous"));
    EXPECT_FALSE(settings.readBool("PROFIL", "ImpressionsRIB", true));
    EXPECT_FALSE(settings.sectionExists("POLE EMPLOI"));
    SettingsFile reopened(iniPath);
    EXPECT_EQ(reopened.readInteger("FRAIS", "DatesTri", -1), 0);
    EXPECT_FALSE(reopened.sectionExists("POLE EMPLOI"));
    const QStringList sections = reopened.sections();
    // Sections are compared as a set, so their order after restoring is not required.
    EXPECT_EQ(QSet<QString>(sections.begin(), sections.end()), (QSet<QString>{"FRAIS", "PROFIL"}));
    // Only the length is compared, since order may differ; with the same names and values, the
    // text length must match.
    EXPECT_EQ(fileContent().size(), before.size());
}

} // namespace
