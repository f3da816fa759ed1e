#include "store/id_list.h"

#include <QRegularExpression>

IdList IdList::parse(const QString& text) {
    static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
    IdList list;
    list.m_items = text.split(separators, Qt::SkipEmptyParts);
    return list;
}

int IdList::indexOf(int id) const {
    for (int index = 0; index < m_items.size(); ++index) {
        bool ok = false;
        if (m_items[index].toInt(&ok) == id && ok) return index;
    }
    return -1;
}

bool IdList::contains(int id) const {
    return indexOf(id) >= 0;
}

bool IdList::add(int id) {
    if (contains(id)) return false;
    m_items.append(QString::number(id));
    return true;
}

bool IdList::remove(int id) {
    const int index = indexOf(id);
    if (index < 0) return false;
    m_items.removeAt(index);
    return true;
}

void listeVersTableauEntiers(const QStringList& liste, TArrayOfInteger& tableau) {
    tableau.clear();
    for (const QString& item : liste) {
        bool ok = false;
        const int value = item.trimmed().toInt(&ok);
        if (ok) tableau.append(value);
    }
}

QStringList tableauEntiersVersListe(const TArrayOfInteger& tableau) {
    QStringList liste;
    liste.reserve(tableau.size());
    for (const int value : tableau)
        liste.append(QString::number(value));
    return liste;
}
