/*
 * Tests file copying, the parent and special folders, and the program's version text. CopyTest
 * gives each test its own temporary folder and helpers to write and read files in it; read returns
 * "<absent>" when the file cannot be opened, so a missing file never equals any content.
 */
#include "store/system_helpers.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct CopyTest : ::testing::Test {
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
    void write(const QString& name, const QByteArray& content) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QByteArray read(const QString& name) const {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<absent>");
    }
};

// With the last argument true, an existing destination is refused and kept as it was; with false,
// it is replaced.
TEST_F(CopyTest, CopiesAndReplacesOnlyWhenAllowed) {
    write("source.vl4", "nouveau");
    EXPECT_TRUE(copieFichier(path("source.vl4"), path("copie.vl4"), true));
    EXPECT_EQ(read("copie.vl4"), "nouveau");

    write("existant.vl4", "ancien");
    EXPECT_FALSE(copieFichier(path("source.vl4"), path("existant.vl4"), true));
    EXPECT_EQ(read("existant.vl4"), "ancien");
    EXPECT_TRUE(copieFichier(path("source.vl4"), path("existant.vl4"), false));
    EXPECT_EQ(read("existant.vl4"), "nouveau");
    // Three files remain (source, copie and existant), so no extra file is left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3);
}

// The source may be missing or be a folder, or the destination's folder may be missing; in each
// case the call fails and no new file appears.
TEST_F(CopyTest, AFailedCopyKeepsTheDestination) {
    write("existant.vl4", "ancien");
    EXPECT_FALSE(copieFichier(path("absent.vl4"), path("existant.vl4"), false));
    EXPECT_FALSE(copieFichier(dir.path(), path("existant.vl4"), false));
    EXPECT_EQ(read("existant.vl4"), "ancien");
    EXPECT_FALSE(copieFichier(path("existant.vl4"), path("manquant/copie.vl4"), false));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"existant.vl4"});
}

TEST(SystemHelpers, FoldersAndVersion) {
    QTemporaryDir dir;
    const QString root = QDir(dir.path()).canonicalPath();
    EXPECT_EQ(dossierParent(root + "/travail/essai.vl4"), root + "/travail");
    // A trailing slash does not count as a level: "root/travail/" gives root. An empty path gives
    // an empty path.
    EXPECT_EQ(dossierParent(root + "/travail/"), root);
    EXPECT_EQ(dossierParent(""), "");

    // Each of these numbers gives a folder without a trailing slash, 40 gives the home folder, and
    // 1 gives an empty text.
    for (int csidl : {0, 5, 26, 28, 39, 40}) {
        const QString folder = dossierSpecial(csidl);
        EXPECT_FALSE(folder.isEmpty()) << csidl;
        EXPECT_FALSE(folder.endsWith('/')) << csidl;
    }
    EXPECT_EQ(dossierSpecial(40), QDir::cleanPath(QDir::homePath()));
    EXPECT_EQ(dossierSpecial(1), "");

    // The version must be four dot-separated numbers.
    EXPECT_TRUE(QRegularExpression("^\\d+\\.\\d+\\.\\d+\\.\\d+$").match(versionLogiciel()).hasMatch());
}

} // namespace
