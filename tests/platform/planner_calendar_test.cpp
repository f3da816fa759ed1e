/*
 * Tests PlannerCalendar, a calendar widget that holds a set of marked dates and a multi-date
 * selection. It emits selectionChangedByUser and pageChangedByUser only for mouse clicks, key
 * presses and its navigation buttons, never for changes made through its setters. The fixture
 * shows March 2026 with Monday first and counts both signals. The helpers send real mouse events
 * to the internal QTableView's viewport and grab the widget to count coloured pixels.
 */
#include "platform/planner_calendar.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTableView>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Counts pixels in rect, edges included, whose red, green and blue each lie within tolerance of
// colour; alpha is not compared.
int pixelsLike(const QImage& image, const QRect& rect, const QColor& colour, int tolerance = 16) {
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - colour.red()) <= tolerance &&
                std::abs(pixel.green() - colour.green()) <= tolerance &&
                std::abs(pixel.blue() - colour.blue()) <= tolerance)
                ++count;
        }
    return count;
}

class PlannerCalendarTest : public ::testing::Test {
protected:
    void SetUp() override {
        calendar.setFirstDayOfWeek(Qt::Monday);
        // 1 March 2026 is a Sunday, so with Monday first the page begins on 23 February.
        calendar.setCurrentPage(2026, 3);
        calendar.resize(420, 300);
        calendar.show();
        // These connections live as long as the calendar, which is a fixture member, so capturing
        // this is sound.
        QObject::connect(&calendar, &PlannerCalendar::selectionChangedByUser, [this] { ++selectionSignals; });
        QObject::connect(&calendar, &PlannerCalendar::pageChangedByUser, [this](int year, int month) {
            pages.append({year, month});
        });
    }

    void clickDate(QDate date, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // dateRect is in calendar coordinates and is empty for a date not on the current page.
        const QRect cell = calendar.dateRect(date);
        // This ASSERT returns from the helper only, not from the calling test.
        ASSERT_FALSE(cell.isEmpty()) << date.toString(Qt::ISODate).toStdString();
        QWidget* viewport = calendar.findChild<QTableView*>()->viewport();
        // The cell centre is mapped into the viewport, because the table view handles mouse events
        // there; the press and the release are both sent, as a click needs them.
        const QPoint pos = viewport->mapFrom(&calendar, cell.center());
        const QPointF global = viewport->mapToGlobal(QPointF(pos));
        QMouseEvent press(QEvent::MouseButtonPress, pos, global, Qt::LeftButton, Qt::LeftButton, modifiers);
        QApplication::sendEvent(viewport, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, pos, global, Qt::LeftButton, Qt::NoButton, modifiers);
        QApplication::sendEvent(viewport, &release);
    }

    PlannerCalendar calendar;
    int selectionSignals = 0;
    QList<std::pair<int, int>> pages;
};

TEST_F(PlannerCalendarTest, MarkedDatesAreValidDatesInOrderEachOnce) {
    const QDate first(2026, 3, 2), second(2026, 3, 10), third(2026, 4, 1);
    // An invalid date and a repeated date are dropped, and the rest are kept sorted.
    calendar.setMarkedDates({third, first, QDate(), first});
    EXPECT_EQ(calendar.markedDates(), QList<QDate>({first, third}));
    calendar.addMarkedDate(second);
    calendar.addMarkedDate(second);
    // 30 February is not a valid date, so it is ignored.
    calendar.addMarkedDate(QDate(2026, 2, 30));
    EXPECT_EQ(calendar.markedDates(), QList<QDate>({first, second, third}));
    EXPECT_TRUE(calendar.isMarked(second));
    EXPECT_FALSE(calendar.isMarked(QDate(2026, 3, 11)));
    // Marking a date does not select it.
    EXPECT_TRUE(calendar.selectedDates().isEmpty());

    calendar.clearMarkedDates();
    EXPECT_TRUE(calendar.markedDates().isEmpty());
    EXPECT_FALSE(calendar.isMarked(first));
}

TEST_F(PlannerCalendarTest, ChangesFromCodeEmitNoUserSignal) {
    // The selection follows the same rules: sorted, invalid and duplicate dates dropped.
    calendar.setSelectedDates({QDate(2026, 3, 20), QDate(2026, 3, 2), QDate(), QDate(2026, 3, 20)});
    EXPECT_EQ(calendar.selectedDates(), QList<QDate>({QDate(2026, 3, 2), QDate(2026, 3, 20)}));
    EXPECT_TRUE(calendar.isSelected(QDate(2026, 3, 2)));
    calendar.setCurrentPage(2025, 11);
    // Selecting a date on another page moves the page to June 2024 without emitting
    // pageChangedByUser.
    calendar.setSelectedDate(QDate(2024, 6, 5));
    EXPECT_EQ(calendar.monthShown(), 6);
    calendar.showNextMonth();
    calendar.showPreviousYear();
    calendar.showToday();
    calendar.setDateRange(QDate(2030, 1, 1), QDate(2030, 12, 31));
    calendar.clearSelectedDates();

    EXPECT_TRUE(calendar.selectedDates().isEmpty());
    EXPECT_EQ(selectionSignals, 0);
    EXPECT_TRUE(pages.isEmpty());
}

TEST_F(PlannerCalendarTest, ClickSelectsTheDayAloneAndCtrlClickAddsOrRemovesIt) {
    struct Step {
        int day;
        bool ctrl;
        QList<int> selectedDays;
        int signalsSoFar;
        const char* note;
    };
    // signalsSoFar counts one signal for each actual change; a click that leaves the selection as
    // it was emits nothing.
    const Step steps[] = {
        {10, false, {10}, 1, "a click selects the day"},
        {10, false, {10}, 1, "the same day again changes nothing"},
        {3, true, {3, 10}, 2, "kept in date order, not in click order"},
        {25, true, {3, 10, 25}, 3, "Ctrl adds"},
        {10, true, {3, 25}, 4, "Ctrl removes"},
        {17, false, {17}, 5, "a plain click replaces the selection"},
        {17, true, {}, 6, "the last day can be taken away"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.note);
        clickDate(QDate(2026, 3, step.day), step.ctrl ? Qt::ControlModifier : Qt::NoModifier);
        QList<QDate> expected;
        for (int day : step.selectedDays)
            expected.append(QDate(2026, 3, day));
        EXPECT_EQ(calendar.selectedDates(), expected);
        EXPECT_EQ(selectionSignals, step.signalsSoFar);
    }
    EXPECT_TRUE(pages.isEmpty());
}

TEST_F(PlannerCalendarTest, SpaceAddsOrRemovesTheKeyboardDay) {
    // The selection is still empty here, because both presses below count as changes: the first
    // adds the 12th and the second removes it.
    calendar.setSelectedDate(QDate(2026, 3, 12));
    auto* view = calendar.findChild<QTableView*>();
    for (int press = 0; press < 2; ++press) {
        QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QApplication::sendEvent(view, &space);
        EXPECT_EQ(calendar.selectedDates(), press == 0 ? QList<QDate>({QDate(2026, 3, 12)}) : QList<QDate>());
    }
    EXPECT_EQ(selectionSignals, 2);
}

TEST_F(PlannerCalendarTest, TurningThePageIsTheUsersChange) {
    // qt_calendar_nextmonth is the object name QCalendarWidget gives its next-month button.
    calendar.findChild<QToolButton*>(QStringLiteral("qt_calendar_nextmonth"))->click();
    EXPECT_EQ(pages, (QList<std::pair<int, int>>{{2026, 4}}));

    // A day of the next month shown at the end of the page turns to that month and is selected.
    clickDate(QDate(2026, 5, 2));
    EXPECT_EQ(pages, (QList<std::pair<int, int>>{{2026, 4}, {2026, 5}}));
    EXPECT_EQ(calendar.selectedDates(), QList<QDate>{QDate(2026, 5, 2)});
    EXPECT_TRUE(calendar.dateRect(QDate(2026, 8, 1)).isEmpty());
}

TEST_F(PlannerCalendarTest, PaintsMarkedAndSelectedDays) {
    const QDate marked(2026, 3, 11), plain(2026, 3, 12), selected(2026, 3, 18);
    calendar.setMarkedColor(QColor(0xC0, 0x30, 0x00));
    calendar.setMarkedDates({marked});
    calendar.setSelectedDates({selected});
    const QImage shot = calendar.grab().toImage();
    const QColor highlight = calendar.palette().color(QPalette::Highlight);

    const QRect markedCell = calendar.dateRect(marked);
    const QRect plainCell = calendar.dateRect(plain);
    const QRect selectedCell = calendar.dateRect(selected);
    // More than one row's width of pixels in the marked colour must appear in the marked cell,
    // while the plain cell has none.
    EXPECT_GT(pixelsLike(shot, markedCell, calendar.markedColor()), markedCell.width());
    EXPECT_EQ(pixelsLike(shot, plainCell, calendar.markedColor()), 0);
    // More than half the selected cell is painted in the palette's highlight colour.
    EXPECT_GT(pixelsLike(shot, selectedCell, highlight), selectedCell.width() * selectedCell.height() / 2);
    EXPECT_EQ(pixelsLike(shot, plainCell, highlight), 0);
}

} // namespace
