#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>

// The parsed form of an id list.
using TArrayOfInteger = QList<int>;

// An id list as the work file stores it ("3,5,12": decimal ids separated by commas, no blanks; the
// empty text means none): the members of a structure, the structures of an employee, the staff of an
// event and those already paid. An id is a member only when it is a whole item: 1 is not in "11,21".
class IdList {
public:
    IdList() = default;
    // The items of a stored text, cut at commas and blanks; empty items are dropped.
    static IdList parse(const QString& text);

    const QStringList& items() const { return m_items; }
    bool isEmpty() const { return m_items.isEmpty(); }
    // True when an item is the id (as a whole number; "011" is 11).
    bool contains(int id) const;
    // Appends the id unless it is a member already; true when it was appended.
    bool add(int id);
    // Removes the first item that is the id; true when one was removed.
    bool remove(int id);
    // The items joined by "," without blanks, as stored.
    QString commaText() const { return m_items.join(QLatin1Char(',')); }

private:
    int indexOf(int id) const;
    QStringList m_items;
};

// The ids of a stored list, in order; an item that is not a whole number is skipped.
TArrayOfInteger parseIds(QStringView text);
// The same ids into an array that stays on the stack while the list is short: for a count over every
// row of a long list.
using ShortIdArray = QVarLengthArray<int, 32>;
void parseIds(QStringView text, ShortIdArray& ids);
// The same from the stored text's UTF-8 bytes, as a query gives them.
void parseIds(QByteArrayView utf8, ShortIdArray& ids);
// The integers of the list's items, in order; an item that is not a whole number is skipped.
void listeVersTableauEntiers(const QStringList& liste, TArrayOfInteger& tableau);
// The integers as decimal texts, in order.
QStringList tableauEntiersVersListe(const TArrayOfInteger& tableau);
