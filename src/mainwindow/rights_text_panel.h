#pragma once

class QWidget;
class RichTextLog;

// The rights text of the unemployment-insurance page, part of the main window: the analyses, the
// simulations and the monthly hours check write their result lines into it.
struct RightsTextPanel {
    RichTextLog* reAssedic = nullptr;

    // Creates the rights text on the page given (owned by it) and adds it to the page's layout when
    // the page has one.
    void createRightsTextPanel(QWidget* parent);
};
