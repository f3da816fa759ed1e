#pragma once

#include "support/app_fixture.h"

#include <QApplication>
#include <QDate>
#include <QString>
#include <QWidget>
#include <functional>
#include <stdexcept>
#include <string>

class Grid;
class QMenu;

// A widget a story looks for is not in any window: the story cannot go on.
struct MissingWidget : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A test of what a user does: the program starts as main() starts it, and the story acts only through
// widgets found by their object names, as a user would (clicks, typed text, chosen items, keys, menu
// items), with the scripted interaction answering message boxes and the standard dialogs. A story
// never calls a handler or a fill itself. A widget that is missing, hidden or disabled where the
// story wants to use it fails the story with its name.
class UserStory : public AppFixture {
protected:
    // Starts the program again on the temporary home as it stands (its settings file and work files
    // kept): every window is created anew and the main window shown, as main() does, with the
    // program's command-line arguments (after its name).
    void startProgram(const QStringList& arguments = {});
    // Starts the program as at its very first launch: no settings file yet.
    void startProgramFirstTime(const QStringList& arguments = {});
    // Makes the demonstration file `name` in the temporary home with the program's own routine and
    // asks for it to be reopened at the next start. Returns its path.
    QString makeDemonstrationFile(const QString& name = QStringLiteral("Exemple.vl4"));

    // The widget of that object name in any window of the program. Windows may give one name to two
    // widgets (each window names its own controls): then the one shown is taken, as a user sees it.
    // Throws MissingWidget when there is none, or when the name stays ambiguous.
    template <class Widget = QWidget> static Widget* find(const QString& name) {
        QList<Widget*> found;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            // A popup is a window of its own and a child of its owner too: each widget counts once.
            if (auto* widget = qobject_cast<Widget*>(window);
                widget && window->objectName() == name && !found.contains(widget))
                found << widget;
            for (Widget* widget : window->findChildren<Widget*>(name))
                if (!found.contains(widget)) found << widget;
        }
        if (found.size() > 1) {
            QList<Widget*> shown;
            for (Widget* widget : found)
                if (widget->isVisible()) shown << widget;
            found = shown;
            if (found.size() != 1) throw MissingWidget(name.toStdString() + " names more than one widget");
        }
        if (found.isEmpty()) throw MissingWidget("no widget named " + name.toStdString());
        return found.first();
    }

    // A click on a button (a tool button, a push button, a check box, a radio button).
    static void click(const QString& name);
    // Types into an edit, replacing what it held.
    static void typeInto(const QString& name, const QString& text);
    // Types a date into a date edit as a user does, section by section.
    static void typeDate(const QString& name, QDate date);
    // Opens the combo's list and picks the item with that text.
    static void chooseItem(const QString& comboName, const QString& text);
    // A key pressed while the widget has the focus.
    static void pressKey(const QString& name, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Clicks the tab of that caption in the tab widget.
    static void chooseTab(const QString& tabWidgetName, const QString& caption);
    // Clicks the menu's item of that text (ampersands ignored); the menu must be open.
    static void triggerMenuItem(QMenu* menu, const QString& text);
    // Clicks a grid's header cell, or a cell of a data row (with Ctrl or Shift held to extend the
    // selection).
    static void clickHeader(const QString& gridName, int column);
    static void clickCell(const QString& gridName, int column, int row,
                          Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Runs `action` on the next modal window of ours once it is open, while its own event loop runs.
    static void onNextModal(std::function<void(QWidget* dialog)> action);

    // The navigation button's click: the page it leads to shows.
    static void showPage(const QString& navigationButton) { click(navigationButton); }
    // Lets queued events run.
    static void settle();
};
