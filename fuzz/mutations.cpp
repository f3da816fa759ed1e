/*
 * Produces damaged copies of valid inputs for fuzz runs: raw bytes, a SQLite work file, an ini
 * settings text and a CSV text, all drawn from the caller's seeded Random so that the same seed
 * repeats a run. mutateBytes is the shared low-level step. mutateWorkFile applies it to the whole
 * file after its SQL damage, mutateSettings to single lines, and mutateCsv to the whole text.
 * leaveInTheMiddleOfAWrite builds an interrupted transaction on a scratch copy, then puts its file
 * and hot journal in place of the target. fillWithKnownFiles and askForWriteAheadLog change their
 * inputs in fixed ways, apart from the file names drawn.
 */
#include "mutations.h"

#include "platform/sqlite.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QStringList>

namespace {

// Takes the 64-bit draw modulo bound, so bound 6 and draw 20 give 2. A bound of 1, 0 or less gives
// 0 without drawing, so the number of draws in a run depends on the sizes met, and an empty
// container's size may be passed.
int below(Random& random, int bound) {
    return bound <= 1 ? 0 : int(random() % quint64(bound));
}

// True when the draw is 0, so oneIn(random, 3) holds one time in three; a chance count of 1 or
// less is always true and draws nothing.
bool oneIn(Random& random, int chances) {
    return below(random, chances) == 0;
}

// Values no valid file holds, as SQL literals.
const char* const hostileSqlValues[] = {
    "2147483647",
    "-2147483648",
    "2147483648",
    "-2147483649",
    "9223372036854775807",
    "-9223372036854775808",
    "4294967296",
    "-1",
    "0",
    "1e308",
    "-1e308",
    "1e-320",
    "NULL",
    "''",
    "'abc'",
    "'12abc'",
    "' 42 '",
    "'1,5'",
    "x'00ff00'",
    "'9999-99-99 99:99:99.999'",
    "'0000-00-00'",
    "'2026-13-45 00:00:00.000'",
    "'2026-02-30 00:00:00.000'",
    "'-0001-01-01 00:00:00.000'",
    "'2026'",
    "'%s%n%x'",
    "'<B><FONT color=\"\">'",
    "'1/2/3,4/5/6,//,99/99/99999999999'",
    "'\n\r\t'",
    "replace(hex(zeroblob(20000)), '0', 'x')",
    "'Ω€😀'",
};

// The numbers come first among them.
constexpr int hostileNumberCount = 12;

// Values no valid settings file holds, as texts.
const char* const hostileTexts[] = {
    "2147483647",
    "-2147483648",
    "2147483648",
    "9223372036854775807",
    "-9223372036854775808",
    "99999999999999999999999",
    "-1",
    "0",
    "",
    " ",
    "abc",
    "1e308",
    "nan",
    "inf",
    "0x7fffffff",
    "1,5",
    "<<<END_OF_TEXT",
    "=",
    "[",
    "]",
    ";",
    "#",
    "%",
    "%%41",
    "Maxi",
    "Mini",
    "ASC",
    "DESC",
    "FFFFFFFF",
    "\xff\xfe\x00",
    "Ω€😀",
    "99/99/9999",
    "31/02/2026 25:61:61",
    "/",
    "..",
    "/dev/null",
    "C:\\Users\\x\\a.vl4",
};

const char* const busyTables[] = {"contrats",
                                  "securitesociale",
                                  "utilisateur",
                                  "periodes",
                                  "employeurs",
                                  "assedichistorique",
                                  "frais",
                                  "datesPeriodesPreferees",
                                  "file",
                                  "congeshistorique",
                                  "fiscalitehistorique"};

QByteArray repeated(char byte, int count) {
    return QByteArray(count, byte);
}

} // namespace

// Runs 1 to 8 steps, each at a position drawn over the current size, so earlier removals and
// insertions shift later positions. The loop stops once nothing is left, as after a cut at 0. The
// argument is taken by value, so the caller's array is not changed.
QByteArray mutateBytes(QByteArray bytes, Random& random) {
    const int steps = 1 + below(random, 8);
    for (int step = 0; step < steps && !bytes.isEmpty(); ++step) {
        const int at = below(random, int(bytes.size()));
        // Six kinds: flip one bit, set an edge byte, remove 1 to 64 bytes, insert up to 256 bytes
        // copied from the same array, cut the rest off, or overwrite up to 4 bytes with random
        // values.
        switch (below(random, 6)) {
        case 0:
            bytes[at] = char(bytes[at] ^ (1 << below(random, 8)));
            break;
        case 1: {
            const char edges[] = {0, char(0xff), char(0x7f), char(0x80), 1};
            bytes[at] = edges[below(random, 5)];
            break;
        }
        case 2:
            bytes.remove(at, 1 + below(random, 64));
            break;
        case 3:
            // The copied slice is read from the array as it was before the insert, from a start
            // drawn anywhere in it.
            bytes.insert(at, bytes.mid(below(random, int(bytes.size())), 1 + below(random, 256)));
            break;
        case 4:
            bytes.truncate(at);
            break;
        default:
            // Stops at the end, so a position 2 bytes before the end changes only 2 bytes.
            for (int index = 0; index < 4 && at + index < bytes.size(); ++index)
                bytes[at + index] = char(below(random, 256));
            break;
        }
    }
    return bytes;
}

// Lists the user tables, then runs 1 to 8 steps, each choosing a table and a column and applying
// one kind of damage. The result of each exec is not looked at, so the loop goes on after a step
// that fails, such as an update on a table an earlier step dropped.
void mutateWorkFile(const QString& path, Random& random) {
    SqliteConnection db;
    if (!db.open(path)) return;
    QStringList tables;
    {
        SqlStatement names(db, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                              "AND name NOT LIKE 'sqlite_%' ORDER BY name;"));
        while (names.next())
            tables.append(names.text(0));
    }
    if (tables.isEmpty()) return;
    const int steps = 1 + below(random, 8);
    for (int step = 0; step < steps; ++step) {
        // Most draws go to the tables every page reads, the contracts first, and to their number columns.
        const int tableDraw = below(random, 3);
        const QString table =
            tableDraw == 0   ? tables[below(random, int(tables.size()))]
            : tableDraw == 1 ? QStringLiteral("contrats")
                             : QString::fromLatin1(busyTables[below(random, int(std::size(busyTables)))]);
        QStringList columns;
        QStringList numberColumns;
        {
            SqlStatement info(db, QStringLiteral("SELECT name, type FROM pragma_table_info(?);"));
            info.bind(1, table);
            while (info.next()) {
                columns.append(info.text(0));
                const QString type = info.text(1).toUpper();
                // A declared-type test: "INTEGER", "BIGINT" and "REAL" count as numbers, while
                // "NUMERIC", "FLOAT" or "DOUBLE" do not.
                if (type.contains(u"INT") || type.contains(u"REAL")) numberColumns.append(info.text(0));
            }
        }
        if (columns.isEmpty()) continue;
        // Number columns are chosen two times in three when there are any. The oneIn draw is made
        // only then, which keeps replays in step.
        const QStringList& drawn = numberColumns.isEmpty() || oneIn(random, 3) ? columns : numberColumns;
        const QString column = drawn[below(random, int(drawn.size()))];
        // Out of 20: 0 to 15 set cells (80%), 16 empties the table, 17 renames the column with
        // "_x" added, 18 drops the table, and 19 replaces it with a view.
        const int kind = below(random, 20);
        if (kind < 16) {
            // Mostly cell values: the damage the program meets most in files other programs touched.
            // A number column mostly gets numbers at the edges of the integer and real ranges.
            const bool numbers = &drawn == &numberColumns && !oneIn(random, 3);
            const QString value = QString::fromUtf8(hostileSqlValues[below(
                random, numbers ? hostileNumberCount : int(std::size(hostileSqlValues)))]);
            // One time in three every row is hit. Otherwise a stripe is hit: with modulus 3 and
            // remainder 1, rowids 1, 4 and 7 are changed.
            const QString rows =
                oneIn(random, 3)
                    ? QStringLiteral("1")
                    : QStringLiteral("abs(rowid) % %1 = %2").arg(2 + below(random, 4)).arg(below(random, 2));
            // The value is spliced in as SQL text, so the replace(hex(zeroblob(20000))...) entry
            // is evaluated by SQLite into 40000 'x' characters.
            db.exec(
                QStringLiteral("UPDATE \"%1\" SET \"%2\" = %3 WHERE %4;").arg(table, column, value, rows));
        } else if (kind == 16) {
            db.exec(QStringLiteral("DELETE FROM \"%1\";").arg(table));
        } else if (kind == 17) {
            db.exec(
                QStringLiteral("ALTER TABLE \"%1\" RENAME COLUMN \"%2\" TO \"%2_x\";").arg(table, column));
        } else if (kind == 18) {
            db.exec(QStringLiteral("DROP TABLE \"%1\";").arg(table));
        } else {
            // The view keeps the table's name and the chosen column, so reads that name them still
            // parse, while writes to a view fail.
            db.exec(QStringLiteral("DROP TABLE \"%1\"; CREATE VIEW \"%1\" AS SELECT 1 AS \"%2\";")
                        .arg(table, column));
        }
    }
    // The connection is closed before the file is reopened as raw bytes, which happens one time in
    // six.
    db.close();
    if (oneIn(random, 6)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadWrite)) return;
        const QByteArray damaged = mutateBytes(file.readAll(), random);
        // The file is emptied first because the damaged bytes can be shorter than the old content;
        // otherwise a stale tail would remain.
        file.resize(0);
        file.seek(0);
        file.write(damaged);
    }
}

// Splits on '\n' only, so CRLF input keeps '\r' at the line ends. It runs 1 to 10 steps, and each
// step draws a hostile text, used or not.
QByteArray mutateSettings(const QByteArray& text, Random& random) {
    QList<QByteArray> lines = text.split('\n');
    const int steps = 1 + below(random, 10);
    for (int step = 0; step < steps && !lines.isEmpty(); ++step) {
        const int at = below(random, int(lines.size()));
        QByteArray& line = lines[at];
        const QByteArray hostile = hostileTexts[below(random, int(std::size(hostileTexts)))];
        switch (below(random, 9)) {
        case 0:
        case 1:
        case 2: {
            const int equals = int(line.indexOf('='));
            // Only lines with '=' change: "Width=120" becomes "Width=" followed by the hostile
            // text.
            if (equals >= 0) line = line.left(equals + 1) + hostile;
            break;
        }
        case 3:
            lines.removeAt(at);
            break;
        case 4:
            lines.insert(below(random, int(lines.size())), line);
            break;
        case 5:
            // The cut falls between 0 and the line size: 0 keeps the whole line behind the prefix,
            // and the size leaves the hostile text alone.
            line = hostile + line.mid(below(random, int(line.size()) + 1));
            break;
        case 6:
            line = mutateBytes(line, random);
            break;
        case 7:
            // Inserts a section header made of hostile text, such as "[=]" or "[]", before the
            // line.
            lines.insert(at, "[" + hostile + "]");
            break;
        default:
            // One long line: of megabytes now and then, else of a size the program still reads.
            lines.insert(at, "Cle=" + repeated('x', oneIn(random, 20) ? 3 * 1024 * 1024 : 64 * 1024));
            break;
        }
    }
    // The lines are joined with CRLF one time in four, whatever the input used.
    return lines.join(oneIn(random, 4) ? "\r\n" : "\n");
}

// Works on a scratch copy named path + ".ecriture", clearing old leftovers first. A transaction of
// 300 random 900-byte blobs (about 270 KB) on a one-page cache forces pages out before the commit.
// Success needs the batch to succeed and the journal to be non-empty.
bool leaveInTheMiddleOfAWrite(const QString& path) {
    const QString copy = path + QStringLiteral(".ecriture");
    const QString journal = QStringLiteral("-journal");
    QFile::remove(copy);
    QFile::remove(copy + journal);
    if (!QFile::copy(path, copy)) return false;
    bool left = false;
    {
        SqliteConnection db;
        // A one-page cache spills the changed pages into the file before the write ends.
        left = db.open(copy) &&
               db.exec(QStringLiteral("PRAGMA cache_size = 1; BEGIN; CREATE TABLE remplissage (x);"
                                      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                      "WHERE i < 300) INSERT INTO remplissage SELECT randomblob(900) FROM n;")) ==
                   SQLITE_OK &&
               QFileInfo(copy + journal).size() > 0;
        if (left) {
            // The copy is read while the transaction is still open, so the bytes are the mid-write
            // state; the rollback comes later.
            const QByteArray written = [&] {
                QFile file(copy);
                return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            }();
            QFile target(path);
            left = QFile::copy(copy + journal, path + journal) && target.open(QIODevice::WriteOnly) &&
                   target.write(written) == written.size();
        }
        // The rollback runs whether or not the target was written; it acts only on the scratch
        // copy, which is then deleted.
        db.exec(QStringLiteral("ROLLBACK;"));
    }
    QFile::remove(copy);
    QFile::remove(copy + journal);
    return left;
}

// Appends a [Files] section and adds lines until the next one would pass 1 MiB. The text counts
// toward that limit, so a text already over it gets only the header. The index grows on every
// line, the existing file's too, so the numbered names never repeat.
QByteArray fillWithKnownFiles(const QByteArray& text, const QString& existing, Random& random) {
    constexpr qint64 sizeLimit = 1024 * 1024;
    QByteArray result = text + "\n[Files]\n";
    for (int index = 0;; ++index) {
        const QByteArray path = oneIn(random, 50)
                                    ? existing.toUtf8()
                                    : "/home/utilisateur/Documents/Velmora/Saison " +
                                          QByteArray::number(index) + (oneIn(random, 3) ? ".bk3" : ".vl4");
        const QByteArray line = path + "=01/01/2026 10:00:00\n";
        if (result.size() + line.size() > sizeLimit) break;
        result += line;
    }
    return result;
}

// Positions run from 0 to the size, so text can be added at the end and an empty text still grows.
// Only the default case, mutateBytes, can shrink it.
QByteArray mutateCsv(const QByteArray& text, Random& random) {
    QByteArray result = text;
    const int steps = 1 + below(random, 10);
    for (int step = 0; step < steps; ++step) {
        const int at = below(random, int(result.size()) + 1);
        switch (below(random, 6)) {
        case 0:
            result.insert(at, '"');
            break;
        case 1:
            result.insert(at, oneIn(random, 2) ? ';' : ',');
            break;
        case 2:
            result.insert(at, oneIn(random, 2) ? "\r\n" : "\n");
            break;
        case 3:
            result.insert(at, hostileTexts[below(random, int(std::size(hostileTexts)))]);
            break;
        case 4:
            // A run of 1 to 5000 quotes or semicolons.
            result.insert(at, repeated(oneIn(random, 2) ? '"' : ';', 1 + below(random, 5000)));
            break;
        default:
            result = mutateBytes(result, random);
            break;
        }
    }
    return result;
}

// In the SQLite header, bytes 18 and 19 are the write and read format versions, and 2 means
// write-ahead logging. Texts under 20 bytes are left as they are.
void askForWriteAheadLog(QByteArray& bytes) {
    if (bytes.size() < 20) return;
    bytes[18] = 2;
    bytes[19] = 2;
}
