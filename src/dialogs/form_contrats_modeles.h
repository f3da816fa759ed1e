#pragma once

#include <QDialog>

class Grid;

// The editor of the contract templates.
class TformContratsModeles : public QDialog {
    Q_OBJECT
public:
    explicit TformContratsModeles(QWidget* parent = nullptr);

    // The list of the templates (column 0 holds each template id).
    Grid* grilleContratsModeles = nullptr;
};

extern TformContratsModeles* formContratsModeles;
