#pragma once

#include <QHash>
#include <QString>

// Cell texts that recur down a long list (a name, a small count, an amount), made once per fill from
// what they show and shared by the rows that show it: a lookup costs less than escaping or formatting
// the text again.
template <typename Key> class RecurringTexts {
public:
    template <typename Make> QString of(const Key& key, Make&& make) {
        auto known = m_texts.constFind(key);
        if (known == m_texts.constEnd()) known = m_texts.insert(key, make(key));
        return *known;
    }

private:
    QHash<Key, QString> m_texts;
};
