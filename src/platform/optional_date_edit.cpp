/*
 * Uses the edit's minimum date as the unset marker: the special-value text shows in its place, and
 * chosenDate() maps it to nullopt. The key and mouse handlers move an unset edit to the current
 * date, so typing and the calendar start from today.
 */
#include "platform/optional_date_edit.h"

#include "platform/clock.h"

#include <QCalendarWidget>
#include <QKeyEvent>

namespace {

// Below any date a person enters; the edit shows its unset text there.
const QDate unsetDate(1900, 1, 1);

} // namespace

OptionalDateEdit::OptionalDateEdit(const QString& unsetText, QWidget* parent) : QDateEdit(parent) {
    setMinimumDate(unsetDate);
    setSpecialValueText(unsetText);
    setDate(unsetDate);
}

std::optional<QDate> OptionalDateEdit::chosenDate() const {
    // The marker is the minimum itself, and date() never goes below it, so this reads as unset
    // exactly at the marker.
    if (date() <= minimumDate()) return std::nullopt;
    return date();
}

void OptionalDateEdit::setChosenDate(const std::optional<QDate>& date) {
    // A date at or before the minimum would look like the marker, so it is also stored as unset.
    setDate(date && date->isValid() && *date > minimumDate() ? *date : minimumDate());
}

void OptionalDateEdit::keyPressEvent(QKeyEvent* event) {
    // The unset text has no sections to type into.
    if (!chosenDate() && !event->text().isEmpty() && event->text().front().isDigit()) {
        // Today's date replaces the marker before the base class handles the digit, which then
        // types into the day section.
        setDate(currentDate());
        setSelectedSection(QDateTimeEdit::DaySection);
    }
    QDateEdit::keyPressEvent(event);
}

void OptionalDateEdit::mousePressEvent(QMouseEvent* event) {
    // Read before the base class handles the press, which may open the calendar.
    const bool unset = !chosenDate();
    QDateEdit::mousePressEvent(event);
    if (unset && calendarPopup() && calendarWidget()->isVisible()) {
        const QDate today = currentDate();
        // Only the shown page moves; the date stays unset until the user picks one.
        calendarWidget()->setCurrentPage(today.year(), today.month());
    }
}
