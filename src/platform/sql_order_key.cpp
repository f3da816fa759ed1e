#include "platform/sql_order_key.h"

#include <algorithm>
#include <cstring>

SqlOrderKey::SqlOrderKey(const SqlStatement& query, int column) {
    const int type = query.type(column);
    switch (type) {
    case SQLITE_NULL:
        return;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        m_kind = Kind::Number;
        m_number = query.real(column);
        return;
    default:
        break;
    }
    m_kind = type == SQLITE_BLOB ? Kind::Blob : Kind::Text;
    // A blob's bytes come as they are.
    const QByteArrayView value = query.utf8(column);
    m_size = value.size();
    if (m_size <= qsizetype(m_short.size()))
        std::copy(value.begin(), value.end(), m_short.begin());
    else
        m_long = value.toByteArray();
}

QByteArrayView SqlOrderKey::bytes() const {
    return m_long.isNull() ? QByteArrayView(m_short.data(), m_size) : QByteArrayView(m_long);
}

bool SqlOrderKey::operator<(const SqlOrderKey& other) const {
    if (m_kind != other.m_kind) return m_kind < other.m_kind;
    if (m_kind == Kind::Null) return false;
    if (m_kind == Kind::Number) return m_number < other.m_number;
    const QByteArrayView mine = bytes();
    const QByteArrayView theirs = other.bytes();
    const qsizetype common = std::min(mine.size(), theirs.size());
    const int order = common > 0 ? std::memcmp(mine.data(), theirs.data(), common) : 0;
    return order != 0 ? order < 0 : mine.size() < theirs.size();
}
