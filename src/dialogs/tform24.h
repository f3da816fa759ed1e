#pragma once

#include <QDialog>

// The popup contents: the small record editors, never shown itself.
class TForm24 : public QDialog {
    Q_OBJECT
public:
    explicit TForm24(QWidget* parent = nullptr);
};

extern TForm24* Form24;
