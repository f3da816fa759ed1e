#pragma once

#include <QDialog>

// The editor of the neighbouring-rights categories.
class TformDVCategories : public QDialog {
    Q_OBJECT
public:
    explicit TformDVCategories(QWidget* parent = nullptr);
};

extern TformDVCategories* formDVCategories;
