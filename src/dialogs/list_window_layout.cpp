/*
 * Lays out a list-editing window in two rows: the buttons sit in a row pushed left by a trailing
 * stretch, and the list below has stretch factor 1, so it takes the remaining height.
 */
#include "dialogs/list_window_layout.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QWidget>

void layOutListWindow(QWidget* window, const QList<QWidget*>& buttons, QWidget* list) {
    auto* commands = new QHBoxLayout;
    for (QWidget* button : buttons)
        commands->addWidget(button);
    commands->addStretch(1);
    auto* layout = new QVBoxLayout(window);
    layout->addLayout(commands);
    layout->addWidget(list, 1);
}
