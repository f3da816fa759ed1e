#include "platform/sql_order_key.h"

#include <QtEndian>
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
    // The first sixteen bytes as two numbers, most significant byte first, zeros past the end: compared
    // as numbers they order as the bytes do.
    uchar head[16] = {};
    std::copy_n(value.begin(), std::min<qsizetype>(m_size, 16), head);
    m_head = qFromBigEndian<quint64>(head);
    m_next = qFromBigEndian<quint64>(head + 8);
}

QByteArrayView SqlOrderKey::bytes() const {
    return m_long.isNull() ? QByteArrayView(m_short.data(), m_size) : QByteArrayView(m_long);
}

bool SqlOrderKey::operator<(const SqlOrderKey& other) const {
    if (m_kind != other.m_kind) return m_kind < other.m_kind;
    if (m_kind == Kind::Null) return false;
    if (m_kind == Kind::Number) return m_number < other.m_number;
    if (m_head != other.m_head) return m_head < other.m_head;
    if (m_next != other.m_next) return m_next < other.m_next;
    // The first sixteen bytes are alike, counting the zeros past a shorter key's end: when it ends
    // there, it begins the other.
    if (m_size <= 16 || other.m_size <= 16) return m_size < other.m_size;
    const QByteArrayView mine = bytes();
    const QByteArrayView theirs = other.bytes();
    const qsizetype common = std::min(mine.size(), theirs.size());
    const int order = common > 0 ? std::memcmp(mine.data(), theirs.data(), common) : 0;
    return order != 0 ? order < 0 : mine.size() < theirs.size();
}
