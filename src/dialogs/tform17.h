#pragma once

#include <QDialog>

// The start-up wizard: creates, opens or generates a work file.
class TForm17 : public QDialog {
    Q_OBJECT
public:
    explicit TForm17(QWidget* parent = nullptr);
};

extern TForm17* Form17;
