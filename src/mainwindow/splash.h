#pragma once

#include <QWidget>

class QLabel;
class QTimer;

// The splash window shown while the program starts: borderless, always on top, centred, with the
// program's picture and its version. It closes and deletes itself at the first tick of its
// 1000 ms timer once the start-up allows it (FOKToClose).
class TForm3 : public QWidget {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);
    ~TForm3() override;

    // Monotonic milliseconds at the splash's creation.
    qint64 FStartTicks = 0;
    // Set once every window exists (also when a creation failed); until then the splash stays.
    bool FOKToClose = false;

    QLabel* lblVersion = nullptr;
    QTimer* CloseTimer = nullptr;

    // Shows the version in lblVersion.
    void FormShow();
    // A tick: closes (and so deletes) the splash when FOKToClose is set and more than a millisecond
    // passed since its creation; otherwise does nothing.
    void CloseTimerTimerTimer();

    // The monotonic clock the splash measures with, in milliseconds.
    static qint64 monotonicMilliseconds();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// The splash while it exists; cleared when it is deleted.
extern TForm3* Form3;
