#pragma once

#include <QObject>

// The module holding the image list of the grids' check and kind icons.
class TdmSQLite : public QObject {
    Q_OBJECT
public:
    explicit TdmSQLite(QObject* parent = nullptr);
};

extern TdmSQLite* dmSQLite;
