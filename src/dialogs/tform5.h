#pragma once

#include <QDialog>

// The new-period assistant: records the period of a newly opened right.
class TForm5 : public QDialog {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);
};

extern TForm5* Form5;
