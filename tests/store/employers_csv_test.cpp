/*
 * Checks the employer CSV import in three steps. litTableCsv cuts bytes into rows with their
 * source line numbers, honouring quotes, all line-end kinds, a headings line and the encoding.
 * verifieEntetesCsv checks the chosen column headings and returns a message or nothing.
 * importeEmployeursCsv writes the rows to the store fixture's database and reports how many were
 * imported and which lines were skipped.
 */
#include "store/employers_csv.h"
#include "store/queries.h"
#include "support/store_fixture.h"
#include "support/work_file_reader.h"

namespace {

QStringList rowFields(const CsvTable& table, int index) {
    return table.rows.at(index).fields;
}

TEST(EmployersCsvRead, LinesAreCutAtTheSeparatorOutsideQuotesAndBlankLinesLeftOut) {
    const struct {
        const char* bytes;
        char separator;
        bool names;
        QList<QStringList> rows;
        QList<int> lines;
        int columns;
    } cases[] = {
        {"a;b\r\nc;\"d;e\"\r\n", ';', false, {{"a", "b"}, {"c", "d;e"}}, {1, 2}, 2},
        {"\"x,\"\"y\"\"\",z\n\"\",w\n", ',', false, {{"x,\"y\"", "z"}, {"", "w"}}, {1, 2}, 2},
        // The widest line sets the columns, not the last one.
        {"a\nb;c;d\ne\n", ';', false, {{"a"}, {"b", "c", "d"}, {"e"}}, {1, 2, 3}, 3},
        {"Nom;Ville\n\n  \nA;B\r\n\r\n", ';', true, {{"A", "B"}}, {4}, 2},
        {"\n\n", ';', false, {}, {}, 1},
        // Older Mac files end their lines with a lone CR; files may mix the three ends.
        {"a;b\rc;d\r", ';', false, {{"a", "b"}, {"c", "d"}}, {1, 2}, 2},
        {"a\rb\nc\r\nd\r\re", ';', false, {{"a"}, {"b"}, {"c"}, {"d"}, {"e"}}, {1, 2, 3, 4, 6}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        const CsvTable table =
            litTableCsv(QByteArray(c.bytes), QChar(c.separator), CsvEncoding::Utf8, c.names);
        ASSERT_EQ(table.rows.size(), size_t(c.rows.size()));
        for (int index = 0; index < c.rows.size(); ++index) {
            EXPECT_EQ(rowFields(table, index), c.rows[index]);
            EXPECT_EQ(table.rows[index].lineNumber, c.lines[index]);
        }
        EXPECT_EQ(table.columnCount, c.columns);
    }
}

// The UTF-16 bytes are built by hand as little-endian after an FF FE mark. A mark overrides the
// chosen encoding, so UTF-8 with a mark reads correctly with ANSI chosen. ANSI bytes read as UTF-8
// still give one row, flagged unreadable rather than dropped.
TEST(EmployersCsvRead, AByteOrderMarkDecidesTheEncodingElseTheChoiceDoes) {
    const QByteArray utf8 = QStringLiteral("Théâtre;Paris").toUtf8();
    const QByteArray ansi("Th\xE9\xE2tre;Paris");
    QByteArray utf16("\xFF\xFE");
    for (const QChar c : QStringLiteral("Théâtre;Paris"))
        utf16.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    const struct {
        const char* name;
        QByteArray bytes;
        CsvEncoding chosen;
        bool readable;
    } cases[] = {
        {"UTF-8", utf8, CsvEncoding::Utf8, true},
        {"UTF-8 mark, ANSI chosen", "\xEF\xBB\xBF" + utf8, CsvEncoding::Ansi, true},
        {"ANSI", ansi, CsvEncoding::Ansi, true},
        {"UTF-16 mark", utf16, CsvEncoding::Utf8, true},
        {"ANSI read as UTF-8", ansi, CsvEncoding::Utf8, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CsvTable table = litTableCsv(c.bytes, u';', c.chosen, false);
        ASSERT_EQ(table.rows.size(), 1u);
        EXPECT_EQ(table.rows[0].readable, c.readable);
        if (c.readable) {
            EXPECT_EQ(rowFields(table, 0), QStringList({"Théâtre", "Paris"}));
        }
    }
}

// Each case has one fault. An empty heading, a heading repeated among imported columns, or no
// Raison Sociale and Commune pair each give a message, as does zero rows. The left-out heading may
// repeat without counting as a duplicate, and the headings may come in any order.
TEST(EmployersCsvHeadings, EachFaultOfTheHeadingsHasItsMessage) {
    const QString leftOut = "- Ne pas importer -";
    const struct {
        QStringList headings;
        int rows;
        const char* message;
    } cases[] = {
        {{"Raison Sociale", ""}, 2, "Veuillez choisir une en-tête pour toutes les colonnes."},
        {{"Raison Sociale", "Adresse", "Adresse", "Commune"},
         2,
         "Veuillez choisir une en-tête DIFFERENTE pour chacune des colonnes à importer."},
        {{"Raison Sociale", leftOut, leftOut},
         2,
         "Pour importer des employeurs, vous devez sélectionner au moins une Raison Sociale et une Commune."},
        {{"Raison Sociale", "Commune"}, 0, "Aucune donnée à importer..."},
        {{"Commune", leftOut, "Raison Sociale", leftOut}, 1, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.headings.join('|').toStdString());
        const std::optional<QString> message = verifieEntetesCsv(c.headings, c.rows);
        if (c.message)
            EXPECT_EQ(message.value_or("(none)"), QString::fromUtf8(c.message));
        else
            EXPECT_FALSE(message.has_value()) << message->toStdString();
    }
}

// The store fixture's file holds "Inconnu" and two employers; "Olympia" (row 4) is the twin to find.
class EmployersCsvImport : public StoreFixture {
protected:
    // The path is kept for readRows, and Olympia is inserted so that the imported file has a twin
    // to meet.
    void SetUp() override {
        StoreFixture::SetUp();
        path = context().db_path;
        ASSERT_TRUE(executeSql("INSERT INTO employeurs (e_raison_sociale, e_codepostal, e_commune) VALUES "
                               "('Olympia', '75009', 'Paris');"));
    }
    // The fourth column is left out and the fifth is mapped to the e-mail.
    const QStringList headings = {"Raison Sociale", "Code Postal", "Commune", "- Ne pas importer -",
                                  "E-mail"};
    QString path;
};

TEST_F(EmployersCsvImport, RowsWithANameAndATownAreAddedAndTwinsListedByLine) {
    const CsvTable table = litTableCsv("Nom;CP;Ville;Note;Mail\n"
                                       "Bobino;75014;Paris;x;b@example.org\n"
                                       "Olympia;75009;Paris;;\n"
                                       "Sans ville;75001;;;\n"
                                       "Bobino;75014;Paris;;\n"
                                       "Cigale;75018;Paris\n"
                                       "Caf\xE9;75001;Paris\n",
                                       u';', CsvEncoding::Utf8, true);
    const CsvImportResult result = importeEmployeursCsv(table.rows, headings);
    EXPECT_TRUE(result.written);
    EXPECT_EQ(result.imported, 2);
    EXPECT_EQ(result.skippedLines, QList<int>({3, 5, 7}));
    // The template contract and the conventionne flag of new rows come out as 0, since no column
    // feeds them.
    EXPECT_EQ(readRows(path,
                       "SELECT e_raison_sociale, e_codepostal, e_email, e_contratmodele_id, e_conventionne "
                       "FROM employeurs WHERE e_id > 4 ORDER BY e_id"),
              QList<QVariantList>(
                  {{"Bobino", "75014", "b@example.org", 0LL, 0LL}, {"Cigale", "75018", "", 0LL, 0LL}}));
}

// The trigger refuses only the second row, B. The first row, A, is undone with it: the table keeps
// its four rows and the result reports nothing written.
TEST_F(EmployersCsvImport, AWriteRefusedHalfWayLeavesNothingImported) {
    ASSERT_TRUE(executeSql("CREATE TRIGGER refus BEFORE INSERT ON employeurs WHEN NEW.e_raison_sociale = 'B' "
                           "BEGIN SELECT RAISE(ABORT, 'refus'); END;"));
    const CsvTable table = litTableCsv("A;1;Lyon\nB;2;Lyon\n", u';', CsvEncoding::Utf8, false);
    const CsvImportResult result = importeEmployeursCsv(table.rows, headings.mid(0, 3));
    EXPECT_FALSE(result.written);
    EXPECT_EQ(readValue(path, "SELECT COUNT(*) FROM employeurs"), 4LL);
}

} // namespace
