#include "platform/sql_order_key.h"

#include <algorithm>
#include <cstring>

namespace {

// -1, 0 or 1 as an integer is below, equal to or above a real, both compared exactly as SQLite compares
// them; no real read from a file is NaN.
int compareIntegerToReal(qint64 integer, double real) {
    constexpr double twoToThe63 = 9223372036854775808.0;
    if (real < -twoToThe63) return 1;
    if (real >= twoToThe63) return -1;
    const auto whole = static_cast<qint64>(real);
    if (integer != whole) return integer < whole ? -1 : 1;
    // Same whole part: the real's fraction decides, and the integer is exact as a real here.
    const auto asReal = static_cast<double>(integer);
    return asReal < real ? -1 : asReal > real ? 1 : 0;
}

} // namespace

SqlOrderKey::SqlOrderKey(const SqlStatement& query, int column) {
    switch (query.type(column)) {
    case SQLITE_NULL:
        return;
    case SQLITE_INTEGER:
        m_kind = Kind::Number;
        m_isInteger = true;
        m_integer = query.integer64(column);
        return;
    case SQLITE_FLOAT:
        m_kind = Kind::Number;
        m_real = query.real(column);
        return;
    case SQLITE_BLOB:
        m_kind = Kind::Blob;
        break;
    default:
        m_kind = Kind::Text;
    }
    const QByteArrayView bytes = query.utf8(column);
    m_bytes.append(bytes.data(), bytes.size());
}

bool SqlOrderKey::operator<(const SqlOrderKey& other) const {
    if (m_kind != other.m_kind) return m_kind < other.m_kind;
    switch (m_kind) {
    case Kind::Null:
        return false;
    case Kind::Number:
        if (m_isInteger && other.m_isInteger) return m_integer < other.m_integer;
        if (!m_isInteger && !other.m_isInteger) return m_real < other.m_real;
        return m_isInteger ? compareIntegerToReal(m_integer, other.m_real) < 0
                           : compareIntegerToReal(other.m_integer, m_real) > 0;
    default: {
        // Byte by byte as unsigned, the shorter first when one begins the other.
        const qsizetype common = std::min(m_bytes.size(), other.m_bytes.size());
        const int order = std::memcmp(m_bytes.data(), other.m_bytes.data(), size_t(common));
        return order != 0 ? order < 0 : m_bytes.size() < other.m_bytes.size();
    }
    }
}
