#pragma once

#include <QMenu>

class QMouseEvent;

// A popup menu whose check items keep it open: a click on one flips its tick at once and is reported
// while the menu stays open; a click on a command item closes the menu as usual. Every click, from
// the mouse, the keyboard or code (QAction::trigger), is reported once with the item's index.
class StickyMenu : public QMenu {
    Q_OBJECT
public:
    explicit StickyMenu(QWidget* parent = nullptr);

Q_SIGNALS:
    // An item was clicked; index counts every item of the menu, separators included, from 0.
    void itemClicked(int index);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
