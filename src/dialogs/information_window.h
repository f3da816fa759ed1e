#pragma once

#include <QDialog>

// The information window: help, links and the program's version.
class TForm20 : public QDialog {
    Q_OBJECT
public:
    explicit TForm20(QWidget* parent = nullptr);
};

extern TForm20* Form20;
