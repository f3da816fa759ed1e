#pragma once

#include <QDialog>

// The editor of the expense categories.
class TformFraisCategories : public QDialog {
    Q_OBJECT
public:
    explicit TformFraisCategories(QWidget* parent = nullptr);
};

extern TformFraisCategories* formFraisCategories;
