#pragma once

#include <QDialog>

// The batch window: writes several page reports at once as PDF files.
class TForm7 : public QDialog {
    Q_OBJECT
public:
    explicit TForm7(QWidget* parent = nullptr);
};

extern TForm7* Form7;
