/*
 * Checks reading of the earlier product's databases. legacyDatabaseProbe must give 0 for any other
 * file. legacyNumber, legacyDate and legacyText must convert stored values without failing, and
 * guillemetsVersApostrophes rewrites double quotes.
 */
#include "platform/sqlite.h"
#include "store/legacy_conversion.h"
#include "store/legacy_database.h"
#include "store/legacy_dossier.h"
#include "store/work_file_open.h"
#include "support/legacy_files.h"
#include "support/store_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

class LegacyRecognitionTest : public StoreFixture {
protected:
    // The database is built in the fixture's directory with that version's fixture rows. A
    // non-empty error message fails the test but still returns the path.
    QString legacyFile(int version, const QString& name) {
        const QString path = dir.filePath(name);
        const QString error = createLegacyDatabase(path, version, legacyFixtureRows(version));
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        return path;
    }
};

// A file of 4096 bytes with the legacy extension, a work-file path and a missing path all give 0.
// An older-engine database is recognised with its own version, yet detecteTypeFichier still
// reports it as unknown.
TEST_F(LegacyRecognitionTest, OnlyDatabasesOfTheEarlierProductAreRecognised) {
    const QString text = dir.filePath("notes.bbk");
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, '\1'));
    file.close();
    const QString workFile = dir.filePath("essai.vl4");
    const QString older = legacyFile(1, "ancien.bbk");
    ASSERT_TRUE(markAsOlderEngine(older));

    const struct {
        QString path;
        int version;
    } cases[] = {{text, 0}, {workFile, 0}, {dir.filePath("absent.bbk"), 0}, {older, legacyOlderEngine}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(legacyDatabaseProbe().detectVersion(c.path), c.version);
    }
    EXPECT_EQ(detecteTypeFichier(older), typeFichierInconnu);
}

// Values the earlier product stored as texts are read as they were typed; anything unreadable is 0 or no
// date, never a broken one.
TEST(LegacyValues, TextsAreReadAsNumbersAndDatesWithoutBreakingOnEmptyOrForeignOnes) {
    // Both decimal comma and point are read, and surrounding spaces are ignored. An integer 20
    // reads as 20.0. Dates are read as dd/MM/yyyy or ISO, and 31/02/1975 gives no date. A date
    // value reads as the number 0.
    const struct {
        QVariant value;
        double number;
        QDate date;
    } cases[] = {
        {QString("12,50"), 12.5, {}},
        {QString(" 12.50 "), 12.5, {}},
        {QString(""), 0.0, {}},
        {QString("douze"), 0.0, {}},
        {QVariant(), 0.0, {}},
        {QVariant::fromValue<qlonglong>(20), 20.0, {}},
        {QString("17/01/1975"), 0.0, QDate(1975, 1, 17)},
        {QString("1975-01-17"), 0.0, QDate(1975, 1, 17)},
        {QString("31/02/1975"), 0.0, {}},
        {QDate(2003, 12, 30), 0.0, QDate(2003, 12, 30)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.toString().toStdString());
        EXPECT_EQ(legacyNumber(c.value), c.number);
        EXPECT_EQ(legacyDate(c.value), c.date);
    }
    // legacyText writes numbers with a point and dates as dd/MM/yyyy.
    EXPECT_EQ(legacyText(2.5), "2.5");
    EXPECT_EQ(legacyText(QDate(2003, 12, 30)), "30/12/2003");
}

TEST(GuillemetsVersApostrophes, EachDoubleQuoteBecomesTwoSingleQuotes) {
    EXPECT_EQ(guillemetsVersApostrophes("dit \"oui\""), "dit ''oui''");
    // Single quotes are left alone; only double quotes are doubled into two single quotes.
    EXPECT_EQ(guillemetsVersApostrophes("l'habit"), "l'habit");
}

} // namespace
