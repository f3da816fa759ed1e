#pragma once

#include <QObject>

// The module holding the picture containers referred to by name from grid cells.
class TFrmComposants : public QObject {
    Q_OBJECT
public:
    explicit TFrmComposants(QObject* parent = nullptr);
};

extern TFrmComposants* FrmComposants;
