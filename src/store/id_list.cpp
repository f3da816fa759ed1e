#include "store/id_list.h"

#include "store/text_helpers.h"

#include <optional>

namespace {

// Calls `item` with each item of a stored list, cut at commas and blanks; empty items are skipped.
template <class ItemHandler> void forEachItem(QStringView text, ItemHandler item) {
    qsizetype start = 0;
    for (qsizetype at = 0; at <= text.size(); ++at) {
        if (at < text.size() && text[at] != u',' && !text[at].isSpace()) continue;
        if (at > start) item(text.sliced(start, at - start));
        start = at + 1;
    }
}

// An item as an id: plain digits are read by hand (a long list goes through here), anything else as
// QStringView::toInt reads it.
std::optional<int> idOfItem(QStringView item) {
    if (const std::optional<int> id = parseUnsignedInteger(item)) return id;
    bool ok = false;
    const int id = item.toInt(&ok);
    return ok ? std::optional<int>(id) : std::nullopt;
}

template <class Ids> void appendIds(QStringView text, Ids& ids) {
    forEachItem(text, [&ids](QStringView item) {
        if (const std::optional<int> id = idOfItem(item)) ids.append(*id);
    });
}

// A list as the program writes it (digits and commas, ids of at most nine digits) in one pass; false,
// with `ids` partly filled, for anything else. Reads the same ids as the general reading above.
template <class Char> bool appendPlainIds(const Char* at, const Char* end, ShortIdArray& ids) {
    int value = 0;
    int digits = 0;
    for (;; ++at) {
        if (at == end || *at == ',') {
            if (digits > 0) ids.append(value);
            if (at == end) return true;
            value = 0;
            digits = 0;
        } else if (*at >= '0' && *at <= '9' && digits < 9) {
            value = value * 10 + (*at - '0');
            ++digits;
        } else {
            return false;
        }
    }
}

} // namespace

IdList IdList::parse(const QString& text) {
    IdList list;
    forEachItem(text, [&list](QStringView item) { list.m_items.append(item.toString()); });
    return list;
}

TArrayOfInteger parseIds(QStringView text) {
    TArrayOfInteger ids;
    ids.reserve(text.count(u',') + 1);
    appendIds(text, ids);
    return ids;
}

void parseIds(QStringView text, ShortIdArray& ids) {
    ids.clear();
    if (appendPlainIds(text.utf16(), text.utf16() + text.size(), ids)) return;
    ids.clear();
    appendIds(text, ids);
}

void parseIds(QByteArrayView utf8, ShortIdArray& ids) {
    ids.clear();
    if (appendPlainIds(utf8.data(), utf8.data() + utf8.size(), ids)) return;
    ids.clear();
    appendIds(QString::fromUtf8(utf8), ids);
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
