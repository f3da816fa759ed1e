/*
 * Drives the running program the way a user would: each action finds a widget by object name,
 * refuses it with MissingWidget when it is hidden or disabled, and sends it synthetic mouse or key
 * events through QTest. After every action settle() runs the queued events, so the next step sees
 * what the last one caused. A modal dialog blocks the action that opens it inside the dialog's own
 * event loop. For that reason onNextModal must be called before that action: it leaves a polling
 * timer that acts on the dialog once it is open.
 */
#include "support/user_story.h"
#include "dialogs/wizard_work_files.h"

#include "app/start_up.h"
#include "dialogs/startup_wizard.h"
#include "mainwindow/main_window.h"
#include "platform/grid.h"
#include "platform/settings_file.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace {

// A user reaches only what is shown and enabled.
void requireUsable(const QWidget* widget, const QString& name) {
    // Visibility is checked first, so a widget that is both hidden and disabled is reported as not
    // shown.
    if (!widget->isVisible()) throw MissingWidget(name.toStdString() + " is not shown");
    if (!widget->isEnabled()) throw MissingWidget(name.toStdString() + " is disabled");
}

// Types the text key by key; characters beyond ASCII, which have no key of their own, arrive as the
// text of a key press, as a keyboard layout or an input method sends them.
void typeText(QWidget* widget, const QString& text) {
    for (const QChar character : text) {
        // A character below 128 goes through keyClick, which maps it to a key; 'é' (0xE9) takes
        // the other path and arrives as Key_unknown carrying "é", pressed then released.
        if (character.unicode() < 128) {
            QTest::keyClick(widget, character.toLatin1());
            continue;
        }
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(character), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }
}

QString withoutAmpersands(QString text) {
    // The text is taken by value and its mnemonic markers are removed, so a caption "&Fichier"
    // compares equal to "Fichier".
    return text.remove(u'&');
}

} // namespace

void UserStory::settle() {
    // One pass of events, then delivery of the events posted during that pass, then another pass
    // for whatever those deliveries queued in turn.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void UserStory::startProgram(const QStringList& arguments) {
    // restartProgram belongs to the base fixture; the program name is put first so the arguments
    // list matches a real command line.
    restartProgram();
    showMainWindow(QStringList{QStringLiteral("velmora")} + arguments);
    settle();
}

void UserStory::startProgramFirstTime(const QStringList& arguments) {
    // The callback given to restartProgram deletes the settings file under the home's .config, so
    // the start finds no preferences.
    restartProgram([this] { QFile::remove(homePath(QStringLiteral(".config/Velmora/preferences.ini"))); });
    showMainWindow(QStringList{QStringLiteral("velmora")} + arguments);
    settle();
}

QString UserStory::makeDemonstrationFile(const QString& name) {
    const QString path = homePath(name);
    // EXPECT rather than ASSERT: the failure is recorded, but the path is still written into the
    // settings and returned.
    EXPECT_TRUE(creeFichierDemonstration(path)) << "the demonstration file was not made";
    SettingsFile& settings = *Form1->fichierPreferences;
    // Form1's settings get the file's path and the start flag "1", so the next startProgram
    // reopens it.
    settings.writeString(QStringLiteral("FICHIER"), QStringLiteral("Path"), path);
    settings.writeString(QStringLiteral("CONFIGURATION"), QStringLiteral("Demarrage"), QStringLiteral("1"));
    return path;
}

void UserStory::click(const QString& name) {
    auto* button = find<QAbstractButton>(name);
    requireUsable(button, name);
    // The click lands at the centre of the button's own rectangle, in its local coordinates.
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    settle();
}

void UserStory::typeInto(const QString& name, const QString& text) {
    auto* edit = find<QWidget>(name);
    requireUsable(edit, name);
    edit->setFocus(Qt::MouseFocusReason);
    // Ctrl+A selects what the edit holds, so the typed text replaces it; for empty text, Delete
    // clears the selection instead.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        typeText(edit, text);
    settle();
}

void UserStory::typeDate(const QString& name, QDate date) {
    auto* edit = find<QDateEdit>(name);
    requireUsable(edit, name);
    edit->setFocus(Qt::MouseFocusReason);
    // Typing starts in the day section; for 5 March 2024 the keys are "05032024".
    edit->setSelectedSection(QDateTimeEdit::DaySection);
    // Digits only: each full section moves on to the next by itself, where a typed separator would
    // skip one more.
    QTest::keyClicks(edit, date.toString(QStringLiteral("ddMMyyyy")));
    // Leaving the field ends the typing; Enter would reach the page's own Enter key.
    QTest::keyClick(edit, Qt::Key_Tab);
    settle();
}

void UserStory::chooseItem(const QString& comboName, const QString& text) {
    auto* combo = find<QComboBox>(comboName);
    requireUsable(combo, comboName);
    // The item is looked up before the popup opens, so an absent item throws without leaving a
    // list open.
    const int index = combo->findText(text);
    if (index < 0) throw MissingWidget(comboName.toStdString() + " has no item " + text.toStdString());
    combo->showPopup();
    QAbstractItemView* list = combo->view();
    // The index is built with the combo's model column and root index so that it designates the
    // row the popup's view shows.
    list->setCurrentIndex(list->model()->index(index, combo->modelColumn(), combo->rootModelIndex()));
    QTest::keyClick(list, Qt::Key_Return);
    settle();
}

void UserStory::pressKey(const QString& name, int key, Qt::KeyboardModifiers modifiers) {
    auto* widget = find<QWidget>(name);
    requireUsable(widget, name);
    widget->setFocus(Qt::OtherFocusReason);
    // The key arrives as an int and is cast to Qt::Key, with the modifiers held.
    QTest::keyClick(widget, static_cast<Qt::Key>(key), modifiers);
    settle();
}

void UserStory::chooseTab(const QString& tabWidgetName, const QString& caption) {
    auto* tabs = find<QTabWidget>(tabWidgetName);
    requireUsable(tabs, tabWidgetName);
    QTabBar* bar = tabs->tabBar();
    for (int tab = 0; tab < bar->count(); ++tab) {
        // The first tab whose caption, without ampersands, equals the one asked is used; later
        // tabs with the same caption are never reached.
        if (withoutAmpersands(bar->tabText(tab)) != caption) continue;
        if (!bar->isTabVisible(tab) || !bar->isTabEnabled(tab))
            throw MissingWidget(tabWidgetName.toStdString() + ": the tab " + caption.toStdString() +
                                " cannot be clicked");
        // The tabs of the main page control are hidden: a user changes pages through the navigation bar.
        if (!bar->isVisible()) throw MissingWidget(tabWidgetName.toStdString() + " shows no tabs");
        // The click goes to the tab bar at the centre of that tab's rectangle, as a user clicks a
        // tab.
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(tab).center());
        settle();
        return;
    }
    throw MissingWidget(tabWidgetName.toStdString() + " has no tab " + caption.toStdString());
}

void UserStory::triggerMenuItem(QMenu* menu, const QString& text) {
    if (!menu->isVisible())
        throw MissingWidget("the menu " + menu->objectName().toStdString() + " is not open");
    for (QAction* item : menu->actions()) {
        // Separators carry no text and are skipped; the item's text is compared without
        // ampersands.
        if (item->isSeparator() || withoutAmpersands(item->text()) != text) continue;
        if (!item->isVisible() || !item->isEnabled())
            throw MissingWidget("the menu item " + text.toStdString() + " cannot be clicked");
        // actionGeometry is in the menu's coordinates, so the click is sent to the menu itself.
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(item).center());
        settle();
        return;
    }
    throw MissingWidget("the menu " + menu->objectName().toStdString() + " has no item " +
                        text.toStdString());
}

void UserStory::clickHeader(const QString& gridName, int column) {
    auto* grid = find<Grid>(gridName);
    requireUsable(grid, gridName);
    QHeaderView* header = grid->view()->horizontalHeader();
    // A column of width zero counts as hidden: a user cannot click it.
    if (header->isSectionHidden(column) || header->sectionSize(column) == 0)
        throw MissingWidget(gridName.toStdString() + ": column " + std::to_string(column) + " is hidden");
    // sectionViewportPosition is in the header viewport's coordinates; a section starting at 120
    // and 80 wide gives x = 160, at half the header's height.
    const QPoint place(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                       header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, place);
    settle();
}

void UserStory::clickCell(const QString& gridName, int column, int row, Qt::KeyboardModifiers modifiers) {
    auto* grid = find<Grid>(gridName);
    requireUsable(grid, gridName);
    QTableView* view = grid->view();
    // The row counts the grid's fixed rows, which the model does not hold: row 3 of a grid with 1
    // fixed row is model row 2.
    const QModelIndex cell = view->model()->index(row - grid->fixedRows(), column);
    if (!cell.isValid())
        throw MissingWidget(gridName.toStdString() + " has no cell " + std::to_string(column) + ", " +
                            std::to_string(row));
    // Scrolling first puts the cell inside the viewport, so that visualRect gives a point that can
    // be clicked.
    view->scrollTo(cell);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, view->visualRect(cell).center());
    settle();
}

// Returns at once. The timer fires on whichever event loop runs next, including the modal dialog's
// own exec loop.
void UserStory::onNextModal(std::function<void(QWidget* dialog)> action) {
    // Looks again at each turn of the event loop until a modal window of ours is open.
    auto* poll = new QTimer;
    poll->setInterval(10);
    // The count lives in a shared int because the lambda is not mutable and must keep it between
    // timeouts; after 500 empty turns at 10 ms (about five seconds) the test fails.
    auto turns = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [poll, turns, action = std::move(action)] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog) {
            if (++*turns > 500) {
                // Deleting the timer later ends the polling; the failure is added without waiting
                // any longer.
                poll->deleteLater();
                ADD_FAILURE() << "no modal window opened";
            }
            return;
        }
        // Stopped before the action runs, because the action may spin the event loop itself and a
        // second timeout would run it again on the same dialog.
        poll->stop();
        poll->deleteLater();
        try {
            // A MissingWidget or other exception thrown by the action is caught here, inside the
            // timer's slot, not in the test body.
            action(dialog);
        } catch (const std::exception& failure) {
            // The story cannot go on: the window is closed so that the test ends instead of waiting.
            ADD_FAILURE() << failure.what();
            dialog->close();
        }
    });
    poll->start();
}
