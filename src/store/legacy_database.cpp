/*
 * Reads the earlier product's databases through the embedded Firebird engine, leaving the original
 * file untouched. open first checks the header byte, then copies the file into a temporary folder
 * owned by a Session. It attaches the copy with the legacy account and starts one read-only
 * concurrency transaction that lasts as long as the session. select runs its queries in that
 * transaction, and Session::value decodes each column from the engine's message buffer into a
 * QVariant. Version detection goes through a LegacyDatabaseProbe that can be replaced. Destroying
 * the Session rolls back, detaches and removes the copy.
 */
#include "store/legacy_database.h"

#include "platform/cp1252.h"
#include "platform/errors.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTime>
#include <firebird/Interface.h>

using namespace Firebird;

const QString msgFichierAncienMoteur =
    QStringLiteral("Ce fichier a été créé par une ancienne version de Brenk que Velmora ne peut pas lire.");

namespace {

// Used whenever no probe is installed. installedProbe is not owned and must outlive its use.
LegacyDatabaseProbe defaultProbe;
LegacyDatabaseProbe* installedProbe = nullptr;

// The earlier product's own account on its databases.
const char* const legacyUser = "BRENK";
const char* const legacyPassword = "qorun";

// Firebird's ids for the NONE, OCTETS and UTF8 character sets, as getCharSet reports them.
constexpr unsigned charSetNone = 0;
constexpr unsigned charSetOctets = 1;
constexpr unsigned charSetUtf8 = 4;

// The embedded engine keeps its lock files in a folder of its own; unless the environment names one,
// it is a folder of this user's, so that no shared folder of the system is needed.
IMaster* firebird() {
    // The lambda runs once, on the first call, so FIREBIRD_LOCK is set before the engine is
    // loaded. A value already in the environment is left alone.
    static IMaster* master = [] {
        if (qEnvironmentVariableIsEmpty("FIREBIRD_LOCK")) {
            QString base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
            // The runtime location can be empty on some platforms; the temporary folder is the
            // fallback.
            if (base.isEmpty()) base = QDir::tempPath();
            const QString lockFolder = base + QStringLiteral("/velmora-firebird");
            QDir().mkpath(lockFolder);
            qputenv("FIREBIRD_LOCK", QFile::encodeName(lockFolder));
        }
        return fb_get_master_interface();
    }();
    return master;
}

// The engine's message is formatted into a fixed buffer of 1024 bytes. simplified() then collapses
// its line breaks and repeated spaces into single spaces.
QString statusText(const IStatus* status) {
    char buffer[1024];
    firebird()->getUtilInterface()->formatStatus(buffer, sizeof buffer, const_cast<IStatus*>(status));
    return QString::fromLocal8Bit(buffer).simplified();
}

// Walks the status vector two entries at a time until isc_arg_end, matching an isc_arg_gds entry
// followed by the code.
bool hasErrorCode(const IStatus* status, ISC_STATUS code) {
    const ISC_STATUS* vector = status->getErrors();
    for (int index = 0; vector[index] != isc_arg_end; index += 2)
        if (vector[index] == isc_arg_gds && vector[index + 1] == code) return true;
    return false;
}

// A file of either engine starts with its header page, whose first byte is the page type 1; anything
// else (an SQLite work file, a text) is told apart without copying it or waking the engine.
bool startsWithHeaderPage(const QString& path) {
    // Only a regular file is read: a named pipe would hold the open until something writes into it.
    if (!QFileInfo(path).isFile()) return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    // A file shorter than 1024 bytes is refused, as is one whose first byte is not 1.
    const QByteArray head = file.read(1024);
    return head.size() == 1024 && head[0] == 1;
}

// Only UTF8 columns are decoded as UTF-8; every other character set goes through Windows-1252.
QString decodeText(const char* bytes, int length, unsigned charSet) {
    const QByteArray raw(bytes, length);
    if (charSet == charSetUtf8) return QString::fromUtf8(raw);
    // Columns declared without a character set hold the Windows code page of the earlier product.
    return fromWindows1252(raw);
}

// Divides by ten once per decimal place: 12345 with scale -2 gives 123.45.
double scaled(qint64 value, int scale) {
    double result = double(value);
    for (int step = 0; step < -scale; ++step)
        result /= 10.0;
    return result;
}

// With no negative scale, the integer is kept whole as a qlonglong.
QVariant wholeOrScaled(qint64 value, int scale) {
    if (scale < 0) return scaled(value, scale);
    return QVariant::fromValue<qlonglong>(value);
}

// The engine's day number is turned into year, month and day by the Firebird utility interface.
QDate dateOf(ISC_DATE date) {
    unsigned year = 0, month = 0, day = 0;
    firebird()->getUtilInterface()->decodeDate(date, &year, &month, &day);
    return QDate(int(year), int(month), int(day));
}

} // namespace

// An opened file that holds CACHETS_PLANIFIES is version 2, and any other opened file is version
// 1. The copy and the session go away when the database leaves scope.
int LegacyDatabaseProbe::detectVersion(const QString& path) {
    LegacyDatabase database;
    switch (database.open(path)) {
    case LegacyDatabase::Opening::opened:
        return database.hasTable(QStringLiteral("CACHETS_PLANIFIES")) ? 2 : 1;
    case LegacyDatabase::Opening::olderEngine:
        return legacyOlderEngine;
    case LegacyDatabase::Opening::notADatabase:
        break;
    }
    // notADatabase falls through to 0.
    return 0;
}

LegacyDatabaseProbe& legacyDatabaseProbe() {
    return installedProbe ? *installedProbe : defaultProbe;
}

void installLegacyDatabaseProbe(LegacyDatabaseProbe* probe) {
    installedProbe = probe;
}

bool isOlderEngineDatabase(const QString& path) {
    return legacyDatabaseProbe().detectVersion(path) == legacyOlderEngine;
}

struct LegacyDatabase::Session {
    // Members are destroyed after the destructor body, so the engine has already detached before
    // this folder and its copy are removed.
    QTemporaryDir copyFolder;
    IAttachment* attachment = nullptr;
    ITransaction* transaction = nullptr;

    // In Firebird's interfaces, a successful rollback or detach also releases the object, so
    // release is called only when the call failed.
    ~Session() {
        CheckStatusWrapper status(firebird()->getStatus());
        if (transaction) {
            transaction->rollback(&status);
            if (status.getState() & IStatus::STATE_ERRORS) transaction->release();
        }
        if (attachment) {
            // init clears the rollback's error, so the detach result is judged on its own.
            status.init();
            attachment->detach(&status);
            if (status.getState() & IStatus::STATE_ERRORS) attachment->release();
        }
        status.dispose();
    }

    // Reads the blob segment by segment into one byte array. RESULT_SEGMENT means a segment larger
    // than the buffer was split, so it is appended like RESULT_OK. Any other result, including the
    // end of the data, stops the loop.
    QVariant blobText(ThrowStatusWrapper& status, ISC_QUAD* id, unsigned charSet) {
        IBlob* blob = attachment->openBlob(&status, transaction, id, 0, nullptr);
        QByteArray bytes;
        char buffer[8192];
        for (;;) {
            unsigned read = 0;
            const int result = blob->getSegment(&status, sizeof buffer, buffer, &read);
            if (result != IStatus::RESULT_OK && result != IStatus::RESULT_SEGMENT) break;
            bytes.append(buffer, int(read));
        }
        blob->close(&status);
        return decodeText(bytes.constData(), int(bytes.size()), charSet);
    }

    // Decodes one field from the row buffer that fetchNext filled, using the metadata's offsets. A
    // nonzero null indicator, which is a short, gives an invalid QVariant.
    QVariant value(ThrowStatusWrapper& status, IMessageMetadata* metadata, unsigned field,
                   const unsigned char* row) {
        if (*reinterpret_cast<const short*>(row + metadata->getNullOffset(&status, field))) return {};
        const unsigned char* data = row + metadata->getOffset(&status, field);
        const int scale = metadata->getScale(&status, field);
        const unsigned charSet = metadata->getCharSet(&status, field);
        // The low bit of a Firebird type code is the nullable flag, so it is masked off before the
        // switch.
        switch (metadata->getType(&status, field) & ~1u) {
        case SQL_VARYING: {
            // A VARCHAR value is a two-byte byte count followed by that many bytes.
            const auto length = *reinterpret_cast<const unsigned short*>(data);
            return decodeText(reinterpret_cast<const char*>(data) + sizeof(unsigned short), length, charSet);
        }
        case SQL_TEXT: {
            const QString text = decodeText(reinterpret_cast<const char*>(data),
                                            int(metadata->getLength(&status, field)), charSet);
            // CHAR values are padded with spaces to the declared length, so trailing spaces are
            // cut: "AB  " becomes "AB".
            qsizetype end = text.size();
            while (end > 0 && text[end - 1] == u' ')
                --end;
            return text.left(end);
        }
        case SQL_SHORT:
            return wholeOrScaled(*reinterpret_cast<const ISC_SHORT*>(data), scale);
        case SQL_LONG:
            return wholeOrScaled(*reinterpret_cast<const ISC_LONG*>(data), scale);
        case SQL_INT64:
            return wholeOrScaled(*reinterpret_cast<const ISC_INT64*>(data), scale);
        case SQL_FLOAT:
            return double(*reinterpret_cast<const float*>(data));
        case SQL_DOUBLE:
        case SQL_D_FLOAT:
            return *reinterpret_cast<const double*>(data);
        case SQL_TYPE_DATE:
            return dateOf(*reinterpret_cast<const ISC_DATE*>(data));
        case SQL_TIMESTAMP:
            // Only the date part of a time stamp is kept.
            return dateOf(reinterpret_cast<const ISC_TIMESTAMP*>(data)->timestamp_date);
        case SQL_TYPE_TIME: {
            unsigned hours = 0, minutes = 0, seconds = 0, fractions = 0;
            firebird()->getUtilInterface()->decodeTime(*reinterpret_cast<const ISC_TIME*>(data), &hours,
                                                       &minutes, &seconds, &fractions);
            // Fractions of a second are dropped.
            return QTime(int(hours), int(minutes), int(seconds));
        }
        case SQL_BOOLEAN:
            return *data != 0;
        case SQL_BLOB:
            // Only text blobs are read; any other blob gives an invalid QVariant.
            if (metadata->getSubType(&status, field) != isc_blob_text) return {};
            return blobText(status, reinterpret_cast<ISC_QUAD*>(const_cast<unsigned char*>(data)),
                            charSet == charSetOctets ? charSetNone : charSet);
        default:
            return {};
        }
    }
};

LegacyDatabase::LegacyDatabase() = default;
LegacyDatabase::~LegacyDatabase() = default;

// Any previous session ends first, so a failed open leaves the object closed, with m_error set.
LegacyDatabase::Opening LegacyDatabase::open(const QString& path) {
    m_session.reset();
    m_error.clear();
    if (!startsWithHeaderPage(path)) {
        m_error = QStringLiteral("Ce fichier n'est pas une base de données Brenk.");
        return Opening::notADatabase;
    }
    auto session = std::make_unique<Session>();
    const QString copy = session->copyFolder.filePath(QStringLiteral("copie.bbk"));
    // The copy is made readable and writable by its owner, whatever the original's permissions.
    if (!session->copyFolder.isValid() || !QFile::copy(path, copy) ||
        !QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner)) {
        m_error = QStringLiteral("Le fichier n'a pas pu être copié pour être lu.");
        return Opening::notADatabase;
    }

    IMaster* master = firebird();
    ThrowStatusWrapper status(master->getStatus());
    try {
        IXpbBuilder* dpb = master->getUtilInterface()->getXpbBuilder(&status, IXpbBuilder::DPB, nullptr, 0);
        dpb->insertString(&status, isc_dpb_user_name, legacyUser);
        dpb->insertString(&status, isc_dpb_password, legacyPassword);
        dpb->insertInt(&status, isc_dpb_sql_dialect, 3);
        // UTF8 as the connection character set makes the engine deliver declared-charset text as
        // UTF-8, which is why decodeText treats charSetUtf8 apart.
        dpb->insertString(&status, isc_dpb_lc_ctype, "UTF8");
        const QByteArray file = QFile::encodeName(copy);
        try {
            session->attachment = master->getDispatcher()->attachDatabase(
                &status, file.constData(), dpb->getBufferLength(&status), dpb->getBuffer(&status));
        } catch (...) {
            dpb->dispose();
            throw;
        }
        dpb->dispose();

        IXpbBuilder* tpb = master->getUtilInterface()->getXpbBuilder(&status, IXpbBuilder::TPB, nullptr, 0);
        // Read-only snapshot transaction that fails at once instead of waiting on a lock.
        tpb->insertTag(&status, isc_tpb_read);
        tpb->insertTag(&status, isc_tpb_concurrency);
        tpb->insertTag(&status, isc_tpb_nowait);
        session->transaction = session->attachment->startTransaction(&status, tpb->getBufferLength(&status),
                                                                     tpb->getBuffer(&status));
        tpb->dispose();
    } catch (const FbException& failure) {
        m_error = statusText(failure.getStatus());
        // isc_wrong_ods is the engine refusing an on-disk structure it cannot read, which is how a
        // file of the older engine shows.
        const bool older = hasErrorCode(failure.getStatus(), isc_wrong_ods);
        status.dispose();
        return older ? Opening::olderEngine : Opening::notADatabase;
    }
    status.dispose();
    // The session is kept only when every step succeeded. Otherwise the local unique_ptr's
    // destructor detaches whatever was attached and removes the copy.
    m_session = std::move(session);
    return Opening::opened;
}

bool LegacyDatabase::isOpen() const {
    return m_session != nullptr;
}

// The comparison is exact and case-sensitive. A failed query counts as no table.
bool LegacyDatabase::hasTable(const QString& name) {
    try {
        for (const LegacyRow& row :
             select(QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS")))
            if (row.value(0).toString() == name) return true;
    } catch (const UserError&) {
    }
    return false;
}

// Every row is read into memory. Each field is decoded while the buffer holds its row, because the
// next fetchNext overwrites that buffer.
std::vector<LegacyRow> LegacyDatabase::select(const QString& sql) {
    if (!m_session) throw UserError(QStringLiteral("La base de données Brenk n'est pas ouverte."));
    ThrowStatusWrapper status(firebird()->getStatus());
    IResultSet* cursor = nullptr;
    IMessageMetadata* metadata = nullptr;
    std::vector<LegacyRow> rows;
    try {
        const QByteArray text = sql.toUtf8();
        // 3 is the SQL dialect, matching the one open attaches with.
        cursor = m_session->attachment->openCursor(&status, m_session->transaction, 0, text.constData(), 3,
                                                   nullptr, nullptr, nullptr, nullptr, 0);
        metadata = cursor->getMetadata(&status);
        const unsigned count = metadata->getCount(&status);
        std::vector<unsigned char> buffer(metadata->getMessageLength(&status));
        while (cursor->fetchNext(&status, buffer.data()) == IStatus::RESULT_OK) {
            LegacyRow row;
            row.reserve(int(count));
            for (unsigned field = 0; field < count; ++field)
                row.append(m_session->value(status, metadata, field, buffer.data()));
            rows.push_back(std::move(row));
        }
        cursor->close(&status);
        // A successful close releases the cursor, so it is cleared to keep the catch from
        // releasing it again.
        cursor = nullptr;
        metadata->release();
    } catch (const FbException& failure) {
        m_error = statusText(failure.getStatus());
        if (metadata) metadata->release();
        if (cursor) cursor->release();
        status.dispose();
        throw UserError(QStringLiteral("La lecture de la base de données Brenk a échoué :\r\r") + m_error);
    }
    status.dispose();
    return rows;
}
