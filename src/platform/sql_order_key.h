#pragma once

#include "platform/sqlite.h"

#include <QVarLengthArray>
#include <optional>

// One column's stored value, ordered as SQLite's ORDER BY orders it without a collation: NULL first,
// then numbers by value, then texts and then blobs byte by byte, the shorter first when one begins
// the other. A long list read unsorted and stable-sorted on these keys takes about half the time
// SQLite's sorter takes, which builds and compares a record per row.
class SqlOrderKey {
public:
    // Reads the value's type before anything converts it: read the column as text after this, not before.
    SqlOrderKey(const SqlStatement& query, int column);

    bool operator<(const SqlOrderKey& other) const;

    // The stored bytes of a text or a blob, as the column reads them; nothing for a number or NULL.
    std::optional<QByteArrayView> bytes() const {
        if (m_kind != Kind::Text && m_kind != Kind::Blob) return std::nullopt;
        return QByteArrayView(m_bytes.data(), m_bytes.size());
    }

private:
    enum class Kind : char { Null, Number, Text, Blob };
    Kind m_kind = Kind::Null;
    // A number keeps its stored form: an integer beyond 2^53 has no exact real.
    bool m_isInteger = false;
    qint64 m_integer = 0;
    double m_real = 0;
    // A text's UTF-8 or a blob's bytes. Most keys are stored dates, short enough to need no allocation.
    QVarLengthArray<char, 32> m_bytes;
};
