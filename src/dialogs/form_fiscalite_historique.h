#pragma once

#include <QDialog>

// The history of tax payments and credits.
class TformFiscaliteHistorique : public QDialog {
    Q_OBJECT
public:
    explicit TformFiscaliteHistorique(QWidget* parent = nullptr);
};

extern TformFiscaliteHistorique* formFiscaliteHistorique;
