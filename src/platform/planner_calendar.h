#pragma once

#include <QCalendarWidget>
#include <QColor>
#include <QDate>
#include <QList>
#include <QRect>
#include <QScopedValueRollback>
#include <set>

class QTableView;

// A month calendar with marked days and a selection of several days.
// Marked days are set from code and drawn bold in the marked colour over a bar. The selected days are
// the user's: a click selects the day alone, a click with Ctrl (or Space on the keyboard's day) adds
// or removes it. Changes made from code never emit the user signals below.
class PlannerCalendar : public QCalendarWidget {
    Q_OBJECT
public:
    explicit PlannerCalendar(QWidget* parent = nullptr);

    // The marked days, in date order, each once.
    QList<QDate> markedDates() const;
    // Replaces the marked days; invalid dates are left out.
    void setMarkedDates(const QList<QDate>& dates);
    // Adds one marked day; an invalid date is ignored.
    void addMarkedDate(QDate date);
    void clearMarkedDates();
    bool isMarked(QDate date) const;
    // The colour of the marked days' text and bar.
    QColor markedColor() const { return m_markedColor; }
    void setMarkedColor(const QColor& color);

    // The selected days, in date order, each once.
    QList<QDate> selectedDates() const;
    // Replaces the selected days; invalid dates are left out.
    void setSelectedDates(const QList<QDate>& dates);
    void clearSelectedDates();
    bool isSelected(QDate date) const;

    // The calendar's setters that move the month shown, here counted as changes from code: they emit
    // no pageChangedByUser. (The page the user turns reaches QCalendarWidget's own setters.)
    void setCurrentPage(int year, int month) {
        fromCode([&] { QCalendarWidget::setCurrentPage(year, month); });
    }
    void setSelectedDate(QDate date) {
        fromCode([&] { QCalendarWidget::setSelectedDate(date); });
    }
    void setDateRange(QDate min, QDate max) {
        fromCode([&] { QCalendarWidget::setDateRange(min, max); });
    }
    void setMinimumDate(QDate date) {
        fromCode([&] { QCalendarWidget::setMinimumDate(date); });
    }
    void setMaximumDate(QDate date) {
        fromCode([&] { QCalendarWidget::setMaximumDate(date); });
    }
    void showToday() {
        fromCode([&] { QCalendarWidget::showToday(); });
    }
    void showSelectedDate() {
        fromCode([&] { QCalendarWidget::showSelectedDate(); });
    }
    void showNextMonth() {
        fromCode([&] { QCalendarWidget::showNextMonth(); });
    }
    void showPreviousMonth() {
        fromCode([&] { QCalendarWidget::showPreviousMonth(); });
    }
    void showNextYear() {
        fromCode([&] { QCalendarWidget::showNextYear(); });
    }
    void showPreviousYear() {
        fromCode([&] { QCalendarWidget::showPreviousYear(); });
    }

    // The rectangle of the day's cell in the calendar's coordinates; empty when the page does not
    // show that day.
    QRect dateRect(QDate date) const;

Q_SIGNALS:
    // The user changed the selected days.
    void selectionChangedByUser();
    // The user turned the calendar to another month.
    void pageChangedByUser(int year, int month);

protected:
    void paintCell(QPainter* painter, const QRect& rect, QDate date) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    template <class Change> void fromCode(Change change) {
        QScopedValueRollback guard(m_changingFromCode, true);
        change();
    }
    QTableView* dayView() const;
    void userPicksDate(QDate date, bool toggle);

    std::set<QDate> m_marked;
    std::set<QDate> m_selected;
    QColor m_markedColor{0xC0, 0x30, 0x00};
    Qt::KeyboardModifiers m_clickModifiers;
    bool m_changingFromCode = false;
};
