#include "dialogs/progress_window.h"

TformProgression* formProgression = nullptr;

TformProgression::TformProgression(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("formProgression"));
    setWindowFlag(Qt::FramelessWindowHint);
}
