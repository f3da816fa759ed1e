#pragma once

#include <QObject>

// The module that reads the work files of the earlier product.
class TDataModule1 : public QObject {
    Q_OBJECT
public:
    explicit TDataModule1(QObject* parent = nullptr);
};

extern TDataModule1* DataModule1;
