#include "pages/navigation_bar_layout.h"

#include "mainwindow/main_window.h"
#include "platform/settings_file.h"
#include "platform/toolbar_pictures.h"

#include <QAction>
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

struct Docking {
    char align;
    QAction* MainBars::*item;
    const char* picture;
    bool column;
};

const Docking dockings[] = {
    {'T', &MainBars::Positionnerenhaut1, "H", false},
    {'B', &MainBars::Positionnerenbas1, "H", false},
    {'L', &MainBars::Affichergauche1, "V", true},
    {'R', &MainBars::Afficherdroite1, "V", true},
};

void placeButtons(bool column, int height) {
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
        bar->setMinimumHeight(top + margin - gap);
        bar->setMaximumHeight(QWIDGETSIZE_MAX);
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
        const QSignalBlocker blocker(Form1->bttnShowHideMenu);
        Form1->bttnShowHideMenu->setChecked(true);
    }

    const QString align =
        settings.readString(QStringLiteral("MENU"), QStringLiteral("Align"), QStringLiteral("T"));
    const Docking* docking = nullptr;
    for (const Docking& candidate : dockings)
        if (align == QChar::fromLatin1(candidate.align)) docking = &candidate;
    if (!docking) {
        Form1->bttnShowHideMenu->setIcon(QIcon());
        return;
    }

    Form1->dockNavigationBar(docking->align);
    for (const Docking& other : dockings)
        (Form1->*other.item)->setChecked(&other == docking);
    Form1->bttnShowHideMenu->setIcon(
        QIcon(QPixmap::fromImage(toolbarPictures().picture(QString::fromLatin1(docking->picture)))));
    placeButtons(docking->column, height);
}
