#pragma once

#include "platform/sqlite.h"

#include <QByteArray>
#include <array>

// One column's value in a row, ordered as SQLite's ORDER BY orders it without a collation: NULL first,
// then numbers by value, then texts and then blobs byte by byte, the shorter first when one begins
// the other. A long list read unsorted and sorted on these keys takes about half the time SQLite's
// sorter takes, which builds and compares a record per row.
class SqlOrderKey {
public:
    SqlOrderKey(const SqlStatement& query, int column);

    bool operator<(const SqlOrderKey& other) const;
    // A text's UTF-8 or a blob's bytes, as SqlStatement::utf8 reads them; nothing for NULL or a number.
    QByteArrayView bytes() const;

private:

    enum class Kind : char { Null, Number, Text, Blob };
    Kind m_kind = Kind::Null;
    double m_number = 0;
    quint64 m_head = 0;
    quint64 m_next = 0;
    // Most keys are short (a stored date): their bytes are kept in place.
    std::array<char, 24> m_short{};
    qsizetype m_size = 0;
    QByteArray m_long;
};
