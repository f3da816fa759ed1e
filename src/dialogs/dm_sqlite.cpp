/*
 * Defines the global dmSQLite pointer and a bare QObject that only sets its object name.
 */
#include "dialogs/dm_sqlite.h"

TdmSQLite* dmSQLite = nullptr;

TdmSQLite::TdmSQLite(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("dmSQLite"));
}
