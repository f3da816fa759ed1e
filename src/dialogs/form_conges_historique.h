#pragma once

#include <QDialog>

// The history of the paid-leave fund's payments.
class TformCongesHistorique : public QDialog {
    Q_OBJECT
public:
    explicit TformCongesHistorique(QWidget* parent = nullptr);
};

extern TformCongesHistorique* formCongesHistorique;
