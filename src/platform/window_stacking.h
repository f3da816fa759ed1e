#pragma once

class QWidget;

// Makes `window`, about to be shown, a window of `opener`'s window for the desktop: it stacks above
// it (and stays on top with it when the opener stays on top of the others), and a modal opener does
// not block it. The window keeps its owner, so it is still centred on and destroyed with its parent.
void stackAbove(QWidget* window, QWidget* opener);
