#pragma once

#include <QHash>
#include <QString>
#include <cmath>
#include <type_traits>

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
