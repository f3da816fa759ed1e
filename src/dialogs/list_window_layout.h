#pragma once

#include <QList>

class QWidget;

// Lays out a window that edits a list: its command buttons in a row above the list, which takes the
// rest of the window.
void layOutListWindow(QWidget* window, const QList<QWidget*>& buttons, QWidget* list);
