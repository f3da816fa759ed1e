#pragma once

#include <QDialog>

// The editor of the contract templates.
class TformContratsModeles : public QDialog {
    Q_OBJECT
public:
    explicit TformContratsModeles(QWidget* parent = nullptr);
};

extern TformContratsModeles* formContratsModeles;
