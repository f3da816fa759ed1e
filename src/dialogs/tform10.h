#pragma once

#include <QDialog>

// The periods window: lists, adds, changes and deletes the reference periods.
class TForm10 : public QDialog {
    Q_OBJECT
public:
    explicit TForm10(QWidget* parent = nullptr);
};

extern TForm10* Form10;
