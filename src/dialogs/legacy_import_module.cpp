/*
 * Constructs DataModule1, which only sets its object name; the global pointer starts null.
 */
#include "dialogs/legacy_import_module.h"

TDataModule1* DataModule1 = nullptr;

TDataModule1::TDataModule1(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("DataModule1"));
}
