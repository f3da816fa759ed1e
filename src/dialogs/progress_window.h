#pragma once

#include <QDialog>

class CaptionPanel;
class CircularGauge;
class QLabel;

// The busy window shown over the main window during long work: a caption naming the operation, a
// round gauge of the steps done and "Opération en cours...". It takes no focus and no input; its
// caller sets the caption, the maximum and the position.
class TformProgression : public QDialog {
    Q_OBJECT
public:
    explicit TformProgression(QWidget* parent = nullptr);

    CaptionPanel* pnlProgression = nullptr;
    CircularGauge* pbProgression = nullptr;
    QLabel* lblProgression = nullptr;

    // Shows the window centred on the main window with the caption, the gauge at 0 out of `maximum`.
    void demarre(const QString& caption, int maximum);
    // Moves the gauge and paints the window at once: the work runs on without an event loop.
    void avance(int position);

protected:
    // The window answers no key: Escape must not close it while the work runs.
    void keyPressEvent(QKeyEvent* event) override;
};

extern TformProgression* formProgression;
