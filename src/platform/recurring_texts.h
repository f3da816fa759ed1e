#pragma once

#include <QHash>
#include <QString>
#include <cmath>
#include <type_traits>
#include <vector>

// Cell texts a long list writes again and again (an amount, a name, a kind's cell), made once per fill
// from their key and shared by its rows.
template <typename Key> class RecurringTexts {
public:
    template <typename Make> QString of(const Key& key, Make&& make) {
        // A NaN never equals itself: it would never be found again.
        if constexpr (std::is_floating_point_v<Key>)
            if (std::isnan(key)) return make();
        auto known = m_texts.constFind(key);
        if (known == m_texts.constEnd()) known = m_texts.insert(key, make());
        return *known;
    }

private:
    QHash<Key, QString> m_texts;
};

// The decimal texts of small numbers (hours, days, staff still to pay, an id often 0), made once per
// fill: a vector indexed by the number is quicker than hashing it.
class SmallNumberTexts {
public:
    QString of(int value) {
        if (value < 0 || value >= shared) return QString::number(value);
        if (m_texts.empty()) m_texts.resize(shared);
        QString& text = m_texts[value];
        if (text.isNull()) text = QString::number(value);
        return text;
    }

private:
    static constexpr int shared = 1000;
    std::vector<QString> m_texts;
};
