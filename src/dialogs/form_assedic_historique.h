#pragma once

#include <QDialog>

// The history of the allowances paid by the job centre.
class TformAssedicHistorique : public QDialog {
    Q_OBJECT
public:
    explicit TformAssedicHistorique(QWidget* parent = nullptr);
};

extern TformAssedicHistorique* formAssedicHistorique;
