/*
 * Builds a new work file away from its final place. A hidden temporary file in the target's folder
 * becomes a database, gets its schema, is filled in one transaction through WorkFileWriter and
 * only then is renamed over the target. Any failure is reported and returns false before the
 * rename, so an existing target is left as it was. WorkFileWriter caches one prepared statement
 * per SQL text and keeps the first error.
 */
#include "store/work_file_build.h"

#include "platform/sqlite.h"
#include "platform/user_interaction.h"
#include "store/schema.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>
#include <system_error>

namespace {

void bindValue(SqlStatement& statement, int position, const QVariant& value) {
    // A Bool is stored as 0 or 1 and an invalid QVariant as NULL. Every type not listed goes
    // through toString and is stored as text.
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::Bool:
        statement.bind(position, value.toInt());
        break;
    case QMetaType::LongLong:
        statement.bind(position, value.toLongLong());
        break;
    case QMetaType::Double:
        statement.bind(position, value.toDouble());
        break;
    case QMetaType::UnknownType:
        statement.bindNull(position);
        break;
    default:
        statement.bind(position, value.toString());
        break;
    }
}

void reportFailure(const QString& path, const QString& reason) {
    interaction().error(QStringLiteral("Le fichier ") + path + QStringLiteral(" n'a pas pu être créé :\r\r") +
                        reason + QStringLiteral("\r\rAucun fichier n'a été écrit."));
}

} // namespace

WorkFileWriter::WorkFileWriter(SqliteConnection& db) : m_db(db) {}

WorkFileWriter::~WorkFileWriter() = default;

SqlStatement& WorkFileWriter::prepared(const QString& sql, const QVariantList& values) {
    // The SQL text is the cache key, so repeated calls with the same text reuse one statement.
    // reset comes before binding so the previous run's state does not carry over.
    std::shared_ptr<SqlStatement>& statement = m_statements[sql];
    if (!statement) statement = std::make_shared<SqlStatement>(m_db, sql);
    statement->reset();
    for (int index = 0; index < values.size(); ++index)
        bindValue(*statement, index + 1, values[index]);
    return *statement;
}

bool WorkFileWriter::run(const QString& sql, const QVariantList& values) {
    // After a first failure nothing more runs, so the first error is the one reported and fill
    // need not check each call.
    if (!ok()) return false;
    if (!prepared(sql, values).execute()) m_error = m_db.lastError();
    return ok();
}

qint64 WorkFileWriter::integer(const QString& sql, const QVariantList& values) {
    if (!ok()) return 0;
    SqlStatement& statement = prepared(sql, values);
    const bool found = statement.next();
    // No row and a failed read both give 0; only ok() tells them apart.
    const qint64 value = found ? statement.integer64(0) : 0;
    if (!statement.isValid()) m_error = m_db.lastError();
    // A read left open would hold the file until the writer ends.
    statement.reset();
    return value;
}

bool WorkFileWriter::insert(const QString& table, const QList<QPair<QString, QVariant>>& row) {
    QStringList columns;
    QStringList marks;
    QVariantList values;
    for (const auto& [column, value] : row) {
        columns.append(column);
        marks.append(QStringLiteral("?"));
        values.append(value);
    }
    // Table and column names go into the SQL text and only values are bound. The row (a, 1), (b,
    // "x") on table t gives "INSERT INTO t (a, b) VALUES (?, ?);", and rows with the same columns
    // in the same order share one cached statement.
    return run(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3);")
                   .arg(table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
               values);
}

bool confirmReplacingFile(const QString& path) {
    // No question is asked when nothing exists at path; otherwise only a Yes answer lets the build
    // go on.
    if (!QFileInfo::exists(path)) return true;
    return interaction().question(QStringLiteral("Le fichier ") + path +
                                      QStringLiteral(" existe déjà.\r\rVoulez-vous le remplacer ? "
                                                     "Tout son contenu sera perdu."),
                                  {}, QuestionButtons::YesNo, MessageIcon::Warning) == MessageAnswer::Yes;
}

bool buildWorkFile(const QString& path, const std::function<void(WorkFileWriter&)>& fill,
                   const std::function<int(SqliteConnection&)>& createSchema) {
    const QFileInfo target(path);
    if (target.isDir()) {
        reportFailure(path, QStringLiteral("Ce nom est celui d'un dossier."));
        return false;
    }
    if (!confirmReplacingFile(path)) return false;

    // Placed in the target's own folder so that the final rename stays within one file system and
    // replaces the target in one step.
    QTemporaryFile temporary(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                             QStringLiteral(".XXXXXX"));
    if (!temporary.open()) {
        reportFailure(path, QStringLiteral("Le dossier ") + QDir::toNativeSeparators(target.absolutePath()) +
                                QStringLiteral(" n'accepte pas de nouveau fichier."));
        return false;
    }
    // Closed so that SQLite opens the file by name. The object still owns that name and deletes
    // the file on any early return.
    temporary.close();

    {
        SqliteConnection db;
        if (!db.open(temporary.fileName(), SQLITE_OPEN_READWRITE)) {
            reportFailure(path, db.lastError());
            return false;
        }
        const int rc = createSchema ? createSchema(db) : runCreationScript(db);
        if (rc != SQLITE_OK) {
            reportFailure(path, QStringLiteral("Le script de création a échoué (") + db.lastError() +
                                    QStringLiteral(")."));
            return false;
        }
        SqlTransaction transaction(db);
        WorkFileWriter writer(db);
        fill(writer);
        if (!writer.ok()) {
            reportFailure(path, writer.error());
            return false;
        }
        if (!transaction.commit()) {
            reportFailure(path, db.lastError());
            return false;
        }
    }

    std::error_code error;
    std::filesystem::rename(QFile::encodeName(temporary.fileName()).toStdString(),
                            QFile::encodeName(path).toStdString(), error);
    if (error) {
        reportFailure(path, QString::fromStdString(error.message()));
        return false;
    }
    // The file now lives at path, so the temporary object must not remove anything under its own
    // name when it ends.
    temporary.setAutoRemove(false);
    // A journal the replaced file left behind (a write it never finished) would be played back into
    // the new file at its first opening.
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(suffix));
    return true;
}
