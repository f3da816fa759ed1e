#pragma once

#include <QDialog>

// The proposal editor: a quote for a customer with its priced lines.
class TForm14 : public QDialog {
    Q_OBJECT
public:
    explicit TForm14(QWidget* parent = nullptr);
};

extern TForm14* Form14;
