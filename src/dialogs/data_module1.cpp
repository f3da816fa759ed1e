/*
 * Defines the global DataModule1 pointer and a bare QObject that only sets its object name.
 */
#include "dialogs/data_module1.h"

TDataModule1* DataModule1 = nullptr;

TDataModule1::TDataModule1(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("DataModule1"));
}
