#pragma once

#include <QDialog>

// The profile window: the single profile row of the open work file.
class TForm18 : public QDialog {
    Q_OBJECT
public:
    explicit TForm18(QWidget* parent = nullptr);
};

extern TForm18* Form18;
