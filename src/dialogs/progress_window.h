#pragma once

#include <QDialog>

// The busy window shown over the main window during long work.
class TformProgression : public QDialog {
    Q_OBJECT
public:
    explicit TformProgression(QWidget* parent = nullptr);
};

extern TformProgression* formProgression;
