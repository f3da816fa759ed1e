#pragma once

#include <utility>

#include <QDate>
#include <QString>

// Queries on the open work file (workFileContext().DB) and the stored-date texts. Stored dates are
// "yyyy-MM-dd 00:00:00.000"; display dates are "dd/MM/yyyy".

// True when a work file is open, that is when workFileContext().db_path is not the bare extension ".vl4".
bool workFileIsOpen();

// Runs the statement or statements of the text on workFileContext().DB, stopping at the first that fails.
// Returns true only when every statement ran; false also when no connection is open.
bool executeSql(const QString& sql);

// Number of rows of the table; 0 when no work file is open, when the table does not exist or when
// its name is not a plain identifier (letters, digits, underscore).
int compteLignes(const QString& table);

// Id of the row that the connection's last INSERT added to the named table, to be called right
// after that insert. Gives 0 when the connection's last insert, update or delete changed no row
// (so a failed insert gives 0), when no row of the named table carries the connection's last
// inserted id, or when the name is not a plain identifier. A statement that fails to compile
// leaves the connection unchanged: callers check their own insert's result before asking.
int dernierIdInsere(const QString& table);

// The stored-date text of a display date: year, "-", month, "-", day, " 00:00:00.000", each field
// copied as it stands ("5/3/2021" gives "2021-3-5 00:00:00.000"). Never fails.
QString dateTexteVersSql(const QString& dateAffichee);

// The stored-date text of a date value, always zero-padded; the empty text for an invalid date.
QString dateVersSql(const QDate& date);

// The bounds a period filter's "Année en cours" compares stored dates with: the bare first days
// ("yyyy-MM-dd") of today's year and of the next, so that a date on the next year's first day lies
// after the upper bound.
std::pair<QString, QString> bornesAnneeEnCours(const QDate& today);

// The date of a stored-date text, read from characters 1-4, 6-7 and 9-10; the rest is ignored.
// Throws ConversionError with a French message when those characters are not digits or name no
// real date (month 13, 31 February, an empty text).
QDate dateSqlVersDate(QStringView dateStockee);
inline QDate dateSqlVersDate(const QString& dateStockee) {
    return dateSqlVersDate(QStringView(dateStockee));
}
