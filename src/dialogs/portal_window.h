#pragma once

#include <QDialog>
#include <QString>

// The public-service portal window.
class TForm16 : public QDialog {
    Q_OBJECT
public:
    explicit TForm16(QWidget* parent = nullptr);

    // Which portal the window opens on: "poleemploi", "conges" or "autoentrepreneur".
    QString destination;
};

extern TForm16* Form16;
