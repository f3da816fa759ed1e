#pragma once

#include <QHash>
#include <QString>
#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>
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

// The decimal texts of a long fill's integers, as QString::number writes them: small ones (hours, days,
// staff still to pay, an id often 0) are made once and shared, from a vector indexed by the number,
// quicker than hashing it; the others are written by hand, quicker than the general conversion.
class NumberTexts {
public:
    QString of(int value) {
        if (value < 0 || value >= shared) return written(value);
        if (std::size_t(value) >= m_texts.size()) m_texts.resize(value + 1);
        QString& text = m_texts[value];
        if (text.isNull()) text = written(value);
        return text;
    }

private:
    static QString written(int value) {
        char16_t digits[11];
        qsizetype first = std::size(digits);
        unsigned magnitude = value < 0 ? 0U - unsigned(value) : unsigned(value);
        do {
            digits[--first] = char16_t(u'0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        if (value < 0) digits[--first] = u'-';
        return QString(reinterpret_cast<const QChar*>(digits + first), qsizetype(std::size(digits)) - first);
    }

    static constexpr int shared = 1000;
    std::vector<QString> m_texts;
};

// Cells made from texts shared down a long list (a structure's or an employer's name, read once per id
// and given to each of its rows): each is made once, its text known by the address of its characters,
// in a table read in place, quicker than hashing the text or its address. A slot keeps its text: no
// other text can take that address while it is there.
class SharedTextCells {
public:
    template <typename Make> QString of(QString text, Make&& make) {
        const auto address = reinterpret_cast<std::uintptr_t>(text.constData());
        Known& known = m_known[(address >> 4) % m_known.size()];
        if (known.text.constData() != text.constData() || known.cell.isNull()) known = {text, make(text)};
        // A cell that is its text as it stands (nothing to escape) takes the text given: each share of
        // a text counts its sharers atomically, a cost a long list feels.
        if (known.cell.constData() == text.constData()) return text;
        return known.cell;
    }

private:
    struct Known {
        QString text;
        QString cell;
    };
    std::array<Known, 256> m_known;
};
