#pragma once

#include <QDialog>

// The preferences window: edits the settings file.
class TForm19 : public QDialog {
    Q_OBJECT
public:
    explicit TForm19(QWidget* parent = nullptr);
};

extern TForm19* Form19;
