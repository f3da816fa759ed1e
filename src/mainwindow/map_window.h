#pragma once

#include <QDialog>

// The map window: the selected employer, the person's home and the road routes between them.
class TForm9 : public QDialog {
    Q_OBJECT
public:
    explicit TForm9(QWidget* parent = nullptr);
};

extern TForm9* Form9;
