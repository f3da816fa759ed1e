/*
 * Lays out the navigation bar and the top panel's buttons from the settings file.
 * disposeBarreNavigation sizes the navigation buttons, shows or hides the bar and places the top
 * panel's buttons for the stored side. It also installs, once, an event filter that places those
 * buttons again on each resize of the top panel. The dockings table links each side letter to its
 * menu item, its show/hide picture, whether its buttons run in a column, and where the show/hide
 * button goes. A side not in the table stops the layout after the top panel's buttons. Otherwise
 * placeButtons lines up or stacks the buttons and sizes the bar around them.
 */
#include "pages/navigation_bar_layout.h"

#include "mainwindow/main_window.h"
#include "platform/settings_file.h"
#include "platform/toolbar_pictures.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QPixmap>
#include <QSignalBlocker>
#include <QToolButton>

namespace {

constexpr int smallButtonHeight = 60;
constexpr int largeButtonHeight = 80;
constexpr int smallButtonFontSize = 8;
constexpr int largeButtonFontSize = 12;
constexpr int rowButtonWidth = 90;
constexpr int columnButtonWidth = 100;
constexpr int margin = 5;
constexpr int gap = 2;

// Distances in the top panel: the show/hide button from the left edge (or, docked right, from the
// right edge beyond its own width) and above the bottom; the information button from the right edge,
// docked right leaving room for the show/hide button; between the right-hand buttons.
constexpr int showHideBottomGap = 7;
constexpr int showHideRightGap = 46;
constexpr int infoRightGap = 10;
constexpr int infoRightGapDockedRight = 110;
constexpr int rightButtonsGap = 10;

// item points to the MainBars member that holds the side's menu item, so one loop can tick one
// item and untick the rest.
struct Docking {
    char align;
    QAction* MainBars::*item;
    const char* picture;
    bool column;
    int showHideLeft; // negative: docked right
};

// The top and bottom rows share picture H and left 42. The right side's -1 makes the show/hide
// button be placed from the right edge.
const Docking dockings[] = {
    {'T', &MainBars::Positionnerenhaut1, "H", false, 42},
    {'B', &MainBars::Positionnerenbas1, "H", false, 42},
    {'L', &MainBars::Affichergauche1, "V", true, 46},
    {'R', &MainBars::Afficherdroite1, "V", true, -1},
};

// Returns null for a letter not in the table, and for any string longer than one character, since
// each side is compared with a one-character string.
const Docking* dockingOf(const QString& align) {
    for (const Docking& candidate : dockings)
        if (align == QChar::fromLatin1(candidate.align)) return &candidate;
    return nullptr;
}

// This is also read on each resize, so the placement follows the stored side even after it
// changes. The default is "T".
QString currentAlign() {
    return Form1->fichierPreferences->readString(QStringLiteral("MENU"), QStringLiteral("Align"),
                                                 QStringLiteral("T"));
}

// The buttons of the top panel that do not follow its layout; an unknown side leaves the show/hide
// button where it stands.
void placeTopPanelButtons(const QString& align) {
    const int panelWidth = Form1->pnlTop->width();
    const int panelHeight = Form1->pnlTop->height();
    if (const Docking* docking = dockingOf(align)) {
        QToolButton* showHide = Form1->bttnShowHideMenu;
        // Docked right on a 400-pixel panel with a 30-pixel button, the left edge is 400 − 30 − 46
        // = 324.
        const int left = docking->showHideLeft >= 0 ? docking->showHideLeft
                                                    : panelWidth - showHide->width() - showHideRightGap;
        showHide->move(left, panelHeight - showHide->height() - showHideBottomGap);
    }

    QToolButton* info = Form1->bttnInfo;
    // Only "R" moves bttnInfo further in, leaving room for the show/hide button there.
    const int infoGap = align == u"R" ? infoRightGapDockedRight : infoRightGap;
    info->move(panelWidth - info->width() - infoGap, info->y());
    QToolButton* prefs = Form1->bttnPrefs;
    // Each button is placed from the one to its right, so bttnInfo has to move first.
    prefs->move(info->x() - rightButtonsGap - prefs->width(), prefs->y());
    QToolButton* calc = Form1->bttnCalc;
    calc->move(prefs->x() - rightButtonsGap - calc->width(), calc->y());
    // The three buttons are then centred vertically: a 24-pixel button in a 60-pixel panel goes to
    // y 18.
    for (QToolButton* button : {info, prefs, calc})
        button->move(button->x(), (panelHeight - button->height()) / 2);
}

// The right-hand buttons keep their distance from the right edge when the window is resized.
class TopPanelPlacement : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Returns false so the resize still reaches the panel. Form1 is tested before its panel is
        // read.
        if (event->type() == QEvent::Resize && Form1 && watched == Form1->pnlTop)
            placeTopPanelButtons(currentAlign());
        return false;
    }
};

void keepTopPanelButtonsInPlace() {
    const QString name = QStringLiteral("topPanelPlacement");
    // The filter is found by object name among the panel's direct children, so repeated layouts
    // install it only once. The panel is its parent.
    if (Form1->pnlTop->findChild<QObject*>(name, Qt::FindDirectChildrenOnly)) return;
    auto* placement = new TopPanelPlacement(Form1->pnlTop);
    placement->setObjectName(name);
    Form1->pnlTop->installEventFilter(placement);
}

void placeButtons(bool column, int height) {
    // Row buttons advance to the right by width + gap, and column buttons advance downward by
    // height + gap.
    const int width = column ? columnButtonWidth : rowButtonWidth;
    int left = margin;
    int top = margin;
    for (QToolButton* button : Form1->navigationButtons()) {
        button->setGeometry(left, top, width, height);
        if (column)
            top += height + gap;
        else
            left += width + gap;
    }

    QFrame* bar = Form1->pnlTB;
    if (column) {
        // top ends one gap past the last button. With eleven small buttons, top is 5 + 11 × 62 =
        // 687, so the bar needs at least 687 + 5 − 2 = 690, a margin below the last button.
        bar->setMinimumHeight(top + margin - gap);
        bar->setMaximumHeight(QWIDGETSIZE_MAX);
        // The other dimension is fixed to the button plus a margin on each side: 100 + 10 = 110 in
        // a column.
        bar->setFixedWidth(width + 2 * margin);
    } else {
        bar->setMinimumWidth(left + margin - gap);
        bar->setMaximumWidth(QWIDGETSIZE_MAX);
        bar->setFixedHeight(height + 2 * margin);
    }
}

} // namespace

void disposeBarreNavigation() {
    const SettingsFile& settings = *Form1->fichierPreferences;
    const bool small =
        settings.readBool(QStringLiteral("CONFIGURATION"), QStringLiteral("ShowToolBarLittle"), true);
    const int height = small ? smallButtonHeight : largeButtonHeight;
    for (QToolButton* button : Form1->navigationButtons()) {
        button->resize(button->width(), height);
        QFont font = button->font();
        font.setPointSize(small ? smallButtonFontSize : largeButtonFontSize);
        button->setFont(font);
    }

    const bool visible = settings.readBool(QStringLiteral("MENU"), QStringLiteral("Visible"), true);
    Form1->pnlTB->setVisible(visible);
    if (visible) {
        // Signals are blocked, so pressing the button from here does not run its handlers. A
        // hidden bar leaves the button's state as it is.
        const QSignalBlocker blocker(Form1->bttnShowHideMenu);
        Form1->bttnShowHideMenu->setChecked(true);
    }

    const QString align = currentAlign();
    placeTopPanelButtons(align);
    keepTopPanelButtonsInPlace();
    const Docking* docking = dockingOf(align);
    // An unknown side keeps the current docking, ticks and button places, and only clears the
    // show/hide picture.
    if (!docking) {
        Form1->bttnShowHideMenu->setIcon(QIcon());
        return;
    }

    Form1->dockNavigationBar(docking->align);
    for (const Docking& other : dockings)
        (Form1->*other.item)->setChecked(&other == docking);
    Form1->bttnShowHideMenu->setIcon(
        QIcon(QPixmap::fromImage(toolbarPictures().picture(QString::fromLatin1(docking->picture)))));
    // The buttons are placed last, after docking, at the height chosen above.
    placeButtons(docking->column, height);
}
