/*
 * Extends the month calendar with two sets of days: marked days set from code and selected days
 * the user picks. Clicks arrive through the clicked signal. An event filter records each click's
 * modifiers and turns Space into a toggle, and both paths end in userPicksDate, which updates the
 * selection and emits selectionChangedByUser. paintCell draws every day from both sets, and
 * dateRect finds a day's cell by reading day numbers out of the table's model.
 */
#include "platform/planner_calendar.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTableView>
#include <QTextCharFormat>

namespace {

constexpr int daysPerWeek = 7;
constexpr int weeksShown = 6;

QList<QDate> toList(const std::set<QDate>& dates) {
    return QList<QDate>(dates.begin(), dates.end());
}

// A std::set drops duplicates and keeps dates in order, which is why the returned lists are in
// date order with each day once.
std::set<QDate> validDates(const QList<QDate>& dates) {
    std::set<QDate> valid;
    for (const QDate& date : dates)
        if (date.isValid()) valid.insert(date);
    return valid;
}

} // namespace

PlannerCalendar::PlannerCalendar(QWidget* parent) : QCalendarWidget(parent) {
    if (QTableView* view = dayView()) {
        view->installEventFilter(this);
        view->viewport()->installEventFilter(this);
    }
    // The clicked signal carries no modifiers, so the Ctrl state comes from the viewport's last
    // mouse press or release, stored by eventFilter.
    connect(this, &QCalendarWidget::clicked, this,
            [this](QDate date) { userPicksDate(date, m_clickModifiers.testFlag(Qt::ControlModifier)); });
    // Page changes made through the fromCode wrappers run with m_changingFromCode set and are not
    // reported.
    connect(this, &QCalendarWidget::currentPageChanged, this, [this](int year, int month) {
        if (!m_changingFromCode) Q_EMIT pageChangedByUser(year, month);
    });
}

QList<QDate> PlannerCalendar::markedDates() const {
    return toList(m_marked);
}

void PlannerCalendar::setMarkedDates(const QList<QDate>& dates) {
    m_marked = validDates(dates);
    updateCells();
}

void PlannerCalendar::addMarkedDate(QDate date) {
    // insert reports false for a day already marked, and that skips the repaint.
    if (!date.isValid() || !m_marked.insert(date).second) return;
    updateCell(date);
}

void PlannerCalendar::clearMarkedDates() {
    m_marked.clear();
    updateCells();
}

bool PlannerCalendar::isMarked(QDate date) const {
    return m_marked.contains(date);
}

void PlannerCalendar::setMarkedColor(const QColor& color) {
    m_markedColor = color;
    updateCells();
}

QList<QDate> PlannerCalendar::selectedDates() const {
    return toList(m_selected);
}

void PlannerCalendar::setSelectedDates(const QList<QDate>& dates) {
    m_selected = validDates(dates);
    updateCells();
}

void PlannerCalendar::clearSelectedDates() {
    m_selected.clear();
    updateCells();
}

bool PlannerCalendar::isSelected(QDate date) const {
    return m_selected.contains(date);
}

QTableView* PlannerCalendar::dayView() const {
    return findChild<QTableView*>();
}

QRect PlannerCalendar::dateRect(QDate date) const {
    QTableView* view = dayView();
    if (!view || !date.isValid()) return {};
    const QAbstractItemModel* model = view->model();
    // When the headers are shown, row 0 and column 0 of the model hold header cells rather than
    // days.
    const int firstRow = horizontalHeaderFormat() == NoHorizontalHeader ? 0 : 1;
    const int firstColumn = verticalHeaderFormat() == NoVerticalHeader ? 0 : 1;
    const auto cellIndex = [&](int cell) {
        return model->index(firstRow + cell / daysPerWeek, firstColumn + cell % daysPerWeek);
    };
    // The view only tells day numbers: read row by row, the month shown starts at the first "1".
    int firstOfMonthCell = -1;
    // For example, if the page opens with 29, 30 and 31 of the previous month, the first "1" is
    // cell 3; the 15th is then cell 3 + 14 = 17, in row 2 and column 3.
    for (int cell = 0; cell < daysPerWeek * weeksShown && firstOfMonthCell < 0; ++cell)
        if (cellIndex(cell).data().toInt() == 1) firstOfMonthCell = cell;
    const QDate firstOfMonth(yearShown(), monthShown(), 1);
    const qint64 cell = firstOfMonthCell + firstOfMonth.daysTo(date);
    // Days of the previous or next month still on the page fall inside cells 0 to 41 and are
    // found; days farther away give an empty rectangle.
    if (firstOfMonthCell < 0 || cell < 0 || cell >= daysPerWeek * weeksShown) return {};
    const QRect rect = view->visualRect(cellIndex(int(cell)));
    return QRect(view->viewport()->mapTo(this, rect.topLeft()), rect.size());
}

void PlannerCalendar::paintCell(QPainter* painter, const QRect& rect, QDate date) const {
    QTextCharFormat format = weekdayTextFormat(Qt::DayOfWeek(date.dayOfWeek()));
    format.merge(dateTextFormat(date));
    const bool selected = isSelected(date);
    const bool marked = isMarked(date);
    const bool inMonthShown = date.month() == monthShown() && date.year() == yearShown();
    const QPalette& colours = palette();

    // The text colour goes by priority: the selection's colour wins over the marked colour, which
    // wins over the dimmed colour of another month's day, which wins over the formats' foreground.
    QColor text = format.foreground().style() == Qt::NoBrush ? colours.color(QPalette::Text)
                                                             : format.foreground().color();
    if (!inMonthShown) text = colours.color(QPalette::Disabled, QPalette::Text);
    if (marked) text = m_markedColor;
    if (selected) text = colours.color(QPalette::HighlightedText);

    painter->save();
    if (selected)
        painter->fillRect(rect, colours.color(QPalette::Highlight));
    else if (format.background().style() != Qt::NoBrush)
        painter->fillRect(rect, format.background());
    else
        painter->fillRect(rect, colours.color(QPalette::Base));
    if (marked) {
        // The bar is an eighth of the cell's height and at least 2 pixels: a height of 24 gives 3,
        // and 12 gives 2. It sits just above the bottom edge, inset 3 pixels on each side.
        const int bar = qMax(2, rect.height() / 8);
        painter->fillRect(QRect(rect.left() + 3, rect.bottom() - bar - 1, rect.width() - 6, bar),
                          m_markedColor);
    }
    QFont font = painter->font();
    font.setBold(marked || format.fontWeight() >= QFont::Bold);
    painter->setFont(font);
    painter->setPen(text);
    painter->drawText(rect, Qt::AlignCenter, QString::number(date.day()));
    // The keyboard's day, the one Space adds or removes.
    if (date == selectedDate() && dayView() && dayView()->hasFocus()) {
        painter->setPen(QPen(colours.color(QPalette::Text), 1, Qt::DotLine));
        painter->drawRect(rect.adjusted(1, 1, -2, -2));
    }
    painter->restore();
}

bool PlannerCalendar::eventFilter(QObject* watched, QEvent* event) {
    QTableView* view = dayView();
    // The view gets key presses and its viewport gets the mouse, which is why the constructor put
    // this filter on both.
    if (view && watched == view->viewport() &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease))
        m_clickModifiers = static_cast<QMouseEvent*>(event)->modifiers();
    if (view && watched == view && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        userPicksDate(selectedDate(), true);
        // Returning true keeps the calendar's own handling of Space from running.
        return true;
    }
    return QCalendarWidget::eventFilter(watched, event);
}

void PlannerCalendar::userPicksDate(QDate date, bool toggle) {
    if (!date.isValid()) return;
    if (toggle) {
        // erase returns 0 when the day was not selected, and then the day is added instead.
        if (!m_selected.erase(date)) m_selected.insert(date);
    } else {
        // Clicking the day that is already the only selection changes nothing, so nothing is
        // repainted or emitted.
        if (m_selected.size() == 1 && *m_selected.begin() == date) return;
        m_selected = {date};
    }
    updateCells();
    Q_EMIT selectionChangedByUser();
}
