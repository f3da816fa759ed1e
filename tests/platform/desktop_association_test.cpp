/*
 * Tests how a file extension is registered with the desktop and removed again. associeExtension is
 * expected to write a desktop entry under applications, a MIME package under mime/packages when
 * the extension has no known type, and a default in mimeapps.list; dissocieExtension removes what
 * no other entry still needs. The fixture points XDG_DATA_HOME and XDG_CONFIG_HOME into a fresh
 * temporary folder in SetUp and puts them back in TearDown, so every test starts from empty user
 * folders. Errors go through a ScriptedInteraction: a test announces each expected message with
 * expectError before the call that must report it.
 */
#include "platform/desktop_association.h"
#include "support/scripted_interaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Lower-cased with its blanks turned into dashes, this verb gives the "ouvrir-avec-velmora" part
// of the entry's file name, as entry() computes it.
const QString verb = QStringLiteral("Ouvrir avec Velmora");
// The blank inside this path makes every registration exercise the quoting of the Exec line.
const QString program = QStringLiteral("/opt/Mes Programmes/velmora");

// The user's data and configuration folders point into a temporary folder.
class DesktopAssociationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Without a valid temporary folder the variables would point nowhere, so the test stops
        // here instead of writing into the real user folders.
        ASSERT_TRUE(folder.isValid());
        // Both the value and whether the variable existed are kept, because an unset variable must
        // be unset again rather than set to an empty value.
        for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME"})
            saved.append({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
        qputenv("XDG_DATA_HOME", path("data").toUtf8());
        qputenv("XDG_CONFIG_HOME", path("config").toUtf8());
    }
    void TearDown() override {
        // Runs before the variables are restored, so an expected error that was never reported
        // fails the test that announced it.
        scripted.verifyAllAnswered();
        for (const auto& [name, value, wasSet] : saved) {
            if (wasSet)
                qputenv(name, value);
            else
                qunsetenv(name);
        }
    }

    QString path(const QString& relative) const { return folder.filePath(relative); }
    // Builds the entry path the registration is expected to create: "bbk" with the default verb
    // gives data/applications/velmora-bbk-ouvrir-avec-velmora.desktop. Callers pass the extension
    // already lower-cased while associate() receives it in upper case, so the tests also check
    // that the registration lower-cases it.
    QString entry(const QString& ext, const QString& forVerb = verb) const {
        QString slug = forVerb.toLower();
        slug.replace(u' ', u'-');
        return path("data/applications/velmora-" + ext + "-" + slug + ".desktop");
    }
    QString package(const QString& ext) const { return path("data/mime/packages/velmora-" + ext + ".xml"); }
    // Gives an empty string for a file that cannot be opened, so a check on a removed file reads
    // as "contains nothing" instead of failing on the read.
    static QString read(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // Registers the extension as given with the fixed program and name; the icon path is built
    // from the lower-cased extension, so "BBK" gives "/opt/Mes Programmes/bbk.ico".
    bool associate(const QString& ext, const QString& forVerb = verb) {
        return associeExtension(ext, program, QStringLiteral("Velmora"), true, forVerb,
                                QStringLiteral("/opt/Mes Programmes/") + ext.toLower() + ".ico");
    }

    // One saved environment variable: its name, its former value, and whether it was set at all.
    struct Saved {
        const char* name;
        QByteArray value;
        bool wasSet;
    };
    QList<Saved> saved;
    QTemporaryDir folder;
    ScriptedInteraction scripted;
};

// Each expected line puts the path in double quotes followed by %f. In the expected lines a quote,
// dollar or backtick from the path gets two backslashes before it, one backslash becomes four, and
// a percent sign is doubled.
TEST_F(DesktopAssociationTest, TheExecLineQuotesTheProgramPath) {
    const struct {
        const char* path;
        const char* exec;
    } cases[] = {
        {"/usr/bin/velmora", R"("/usr/bin/velmora" %f)"},
        {"/opt/Mes Programmes/velmora", R"("/opt/Mes Programmes/velmora" %f)"},
        {R"(/opt/a"b/$HOME/`x`)", R"("/opt/a\\"b/\\$HOME/\\`x\\`" %f)"},
        {R"(/opt/a\b)", R"("/opt/a\\\\b" %f)"},
        {"/opt/100%/velmora", R"("/opt/100%%/velmora" %f)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(desktopExecLine(QString::fromUtf8(c.path)), QString::fromUtf8(c.exec)) << c.path;
}

TEST_F(DesktopAssociationTest, RegisteringWritesTheEntryAndTheTypeOnceAndRemovalDeletesThem) {
    // The extension is passed in upper case while every file name checked below is lower case.
    ASSERT_TRUE(associate("BBK"));
    const QString desktop = read(entry("bbk"));
    EXPECT_TRUE(desktop.contains("Exec=\"/opt/Mes Programmes/velmora\" %f\n")) << desktop.toStdString();
    EXPECT_TRUE(desktop.contains("MimeType=application/x-velmora-bbk;\n"));
    EXPECT_TRUE(desktop.contains("Icon=/opt/Mes Programmes/bbk.ico\n"));
    EXPECT_TRUE(desktop.contains("Name=Velmora\n"));
    // BBK has no type of its own, so a private type application/x-velmora-bbk is declared with a
    // glob for the extension, a fixed comment and an icon name in which '/' became '-'.
    const QString type = read(package("bbk"));
    EXPECT_TRUE(type.contains(R"(<mime-type type="application/x-velmora-bbk">)")) << type.toStdString();
    EXPECT_TRUE(type.contains(R"(<glob pattern="*.bbk"/>)"));
    EXPECT_TRUE(type.contains("<comment>Dossier de l'ancienne version</comment>"));
    EXPECT_TRUE(type.contains(R"(<icon name="application-x-velmora-bbk"/>)"));
    // The user's defaults name the entry by its file name for the private type.
    EXPECT_TRUE(read(path("config/mimeapps.list"))
                    .contains("application/x-velmora-bbk=velmora-bbk-ouvrir-avec-velmora.desktop;"));
    // The user's type database is refreshed when the tool is installed.
    if (!QStandardPaths::findExecutable("update-mime-database").isEmpty()) {
        EXPECT_TRUE(read(path("data/mime/globs2")).contains("*.bbk"));
    }

    // Twice: nothing is written again.
    const QDateTime written = QFileInfo(entry("bbk")).lastModified();
    const QDateTime packaged = QFileInfo(package("bbk")).lastModified();
    ASSERT_TRUE(associate("BBK"));
    EXPECT_EQ(QFileInfo(entry("bbk")).lastModified(), written);
    EXPECT_EQ(QFileInfo(package("bbk")).lastModified(), packaged);

    // Removal too takes the upper-case extension.
    ASSERT_TRUE(dissocieExtension("BBK", verb));
    EXPECT_FALSE(QFileInfo::exists(entry("bbk")));
    EXPECT_FALSE(QFileInfo::exists(package("bbk")));
    EXPECT_FALSE(read(path("config/mimeapps.list")).contains("velmora-bbk"));
    if (!QStandardPaths::findExecutable("update-mime-database").isEmpty()) {
        EXPECT_FALSE(read(path("data/mime/globs2")).contains("*.bbk"));
    }
}

// Two verbs share the one type package: removing the first leaves the package because the second
// entry still lists the type, and removing the second deletes it.
TEST_F(DesktopAssociationTest, RemovalKeepsATypeAnotherEntryStillOpens) {
    ASSERT_TRUE(associate("BK3"));
    ASSERT_TRUE(associate("BK3", "Imprimer"));
    ASSERT_TRUE(dissocieExtension("BK3", verb));
    EXPECT_FALSE(QFileInfo::exists(entry("bk3")));
    EXPECT_TRUE(QFileInfo::exists(entry("bk3", "Imprimer")));
    EXPECT_TRUE(QFileInfo::exists(package("bk3")));

    ASSERT_TRUE(dissocieExtension("BK3", "Imprimer"));
    EXPECT_FALSE(QFileInfo::exists(package("bk3")));
}

// Relies on the shared MIME database knowing .txt: the entry reuses text/plain, no private package
// is written, and removal takes away the entry alone.
TEST_F(DesktopAssociationTest, AnExtensionTheDesktopKnowsKeepsItsType) {
    ASSERT_TRUE(associate("TXT"));
    EXPECT_FALSE(QFileInfo::exists(package("txt")));
    EXPECT_TRUE(read(entry("txt")).contains("MimeType=text/plain;\n"));
    ASSERT_TRUE(dissocieExtension("TXT", verb));
    EXPECT_FALSE(QFileInfo::exists(entry("txt")));
}

// A hand-written mimeapps.list with two sections and an existing default for the same type shows
// that registration puts its entry first in that type's list and removal takes out only its own
// name.
TEST_F(DesktopAssociationTest, TheUsersOtherDefaultApplicationsAreKept) {
    QDir().mkpath(path("config"));
    QFile list(path("config/mimeapps.list"));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("[Added Associations]\ntext/plain=editor.desktop;\n\n[Default Applications]\n"
               "image/png=viewer.desktop;\napplication/x-velmora-vl4=other.desktop;\n");
    list.close();

    ASSERT_TRUE(associate("VL4"));
    QString text = read(path("config/mimeapps.list"));
    // The new entry goes before other.desktop, which stays on the same line.
    EXPECT_TRUE(
        text.contains("application/x-velmora-vl4=velmora-vl4-ouvrir-avec-velmora.desktop;other.desktop;"))
        << text.toStdString();
    ASSERT_TRUE(dissocieExtension("VL4", verb));
    text = read(path("config/mimeapps.list"));
    EXPECT_TRUE(text.contains("text/plain=editor.desktop;"));
    EXPECT_TRUE(text.contains("image/png=viewer.desktop;"));
    EXPECT_TRUE(text.contains("application/x-velmora-vl4=other.desktop;")) << text.toStdString();
}

// Each expectError names the message the next failing call must report; TearDown checks that all
// of them were.
TEST_F(DesktopAssociationTest, FailuresAreReportedWithTheirMessages) {
    scripted.expectError("Pas d'association trouvée pour ces données.");
    // Nothing is registered yet, so removal fails with the message for a missing association.
    EXPECT_FALSE(dissocieExtension("BBK", verb));

    ASSERT_TRUE(associate("BBK"));
    scripted.expectError("Erreur d'ouverture de clé sans doute association inexistante.");
    // BBK is registered, but not for this verb, which gives another message than an extension with
    // no registration at all.
    EXPECT_FALSE(dissocieExtension("BBK", "Imprimer"));
    // The real registration is removed again so no entry is left behind before the data folder
    // changes.
    ASSERT_TRUE(dissocieExtension("BBK", verb));

    // A data folder that is a file cannot hold the association.
    QFile blocker(path("blocked"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // With XDG_DATA_HOME naming a plain file, no folder can be created under it and the
    // registration must fail; TearDown still restores the value saved in SetUp.
    qputenv("XDG_DATA_HOME", path("blocked").toUtf8());
    scripted.expectError("erreur d'écriture dans la base de registre");
    EXPECT_FALSE(associate("BK3"));
}

} // namespace
