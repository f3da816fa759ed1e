/*
 * Constructs dmSQLite, which only sets its object name; the global pointer starts null.
 */
#include "dialogs/grid_image_lists.h"

TdmSQLite* dmSQLite = nullptr;

TdmSQLite::TdmSQLite(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("dmSQLite"));
}
