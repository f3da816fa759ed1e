/*
 * Helpers over the open work file's connection and the conversions between display dates, QDate
 * values and stored-date texts. Table names reach compteLignes and dernierIdInsere only after
 * isPlainIdentifier accepts them, since they are pasted between double quotes into the SQL; every
 * other value is bound. dernierIdInsere must run straight after the caller's insert, because it
 * reads connection-wide state that the next statement changes.
 */
#include "store/queries.h"

#include "platform/errors.h"
#include "platform/sqlite.h"
#include "store/text_helpers.h"
#include "store/variables.h"
#include "store/work_file_context.h"

#include <QRegularExpression>

namespace {

// Table names are pasted into SQL, so only plain identifiers are accepted.
bool isPlainIdentifier(const QString& name) {
    // \z anchors at the very end of the text, so a name with a trailing newline is refused where $
    // would let it through.
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z0-9_]+\\z"));
    return identifier.match(name).hasMatch();
}

} // namespace

bool workFileIsOpen() {
    // A path that is only the extension means no file name was chosen.
    return installedWorkFileContext() && workFileContext().db_path != extensionFichierTravail;
}

bool executeSql(const QString& sql) {
    if (!installedWorkFileContext()) return false;
    // exec may run several statements; only SQLITE_OK counts as success.
    return workFileContext().DB.exec(sql) == SQLITE_OK;
}

int compteLignes(const QString& table) {
    if (!workFileIsOpen() || !isPlainIdentifier(table)) return 0;
    SqlStatement count(workFileContext().DB,
                       QStringLiteral("SELECT COUNT(*) AS lignes FROM \"%1\";").arg(table));
    return count.next() ? count.integer(0) : 0;
}

int dernierIdInsere(const QString& table) {
    if (!installedWorkFileContext() || !workFileContext().DB.isOpen() || !isPlainIdentifier(table)) return 0;
    // A failed INSERT leaves the previous row's id in LAST_INSERT_ROWID() but sets the change count
    // to 0; checking both keeps a dependent row from being attached to an older parent.
    if (sqlite3_changes(workFileContext().DB.handle()) <= 0) return 0;
    // Connection-wide, so it may belong to another table; the select below checks that the row
    // exists in this one.
    const qint64 lastId = workFileContext().DB.lastInsertRowId();
    if (lastId <= 0) return 0;
    SqlStatement row(workFileContext().DB,
                     QStringLiteral("SELECT rowid FROM \"%1\" WHERE rowid = ?;").arg(table));
    row.bind(1, lastId);
    // The 64-bit rowid is narrowed to int.
    return row.next() ? int(row.integer64(0)) : 0;
}

QString dateTexteVersSql(const QString& dateAffichee) {
    const QString slash = QStringLiteral("/");
    // Fields 2, 1 and 0 of the slash-split text are year, month and day, copied without padding.
    return extraitChamp(slash, dateAffichee, 2) + u'-' + extraitChamp(slash, dateAffichee, 1) + u'-' +
           extraitChamp(slash, dateAffichee, 0) + QStringLiteral(" 00:00:00.000");
}

std::pair<QString, QString> bornesAnneeEnCours(const QDate& today) {
    // Year Y gives Y-01-01 and Y+1-01-01; a stored text on the next year's first day has a time
    // suffix, so it compares above the bare upper bound.
    const auto firstDay = [](int year) { return QDate(year, 1, 1).toString(QStringLiteral("yyyy-MM-dd")); };
    return {firstDay(today.year()), firstDay(today.year() + 1)};
}

QString dateVersSql(const QDate& date) {
    if (!date.isValid()) return {};
    return QStringLiteral("%1-%2-%3 00:00:00.000")
        .arg(date.year(), 4, 10, QChar(u'0'))
        .arg(date.month(), 2, 10, QChar(u'0'))
        .arg(date.day(), 2, 10, QChar(u'0'));
}

QDate dateSqlVersDate(QStringView dateStockee) {
    // Fixed positions: a short text gives empty pieces that fail to parse, and the whole text ends
    // in the error message.
    const std::optional<int> year = parseUnsignedInteger(dateStockee.mid(0, 4));
    const std::optional<int> month = parseUnsignedInteger(dateStockee.mid(5, 2));
    const std::optional<int> day = parseUnsignedInteger(dateStockee.mid(8, 2));
    // QDate's constructor gives an invalid date for month 13 or 31 February, which the check below
    // turns into the error.
    const QDate date = (year && month && day) ? QDate(*year, *month, *day) : QDate();
    if (!date.isValid())
        throw ConversionError(QStringLiteral("« %1 » n'est pas une date valide.").arg(dateStockee));
    return date;
}
