#pragma once

#include <QDate>
#include <QDateTime>

// The program's one source of the current date and time, replaced by a fixed clock in the tests.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

// The clock in use: the system's local time unless another was installed.
const Clock& currentClock();
// Installs a clock (not owned); nullptr restores the system clock.
void installClock(const Clock* clock);

QDate currentDate();
QDateTime currentDateTime();

// A clock that always answers the same moment.
class FixedClock : public Clock {
public:
    explicit FixedClock(QDateTime moment) : m_moment(std::move(moment)) {}
    QDateTime now() const override { return m_moment; }
    void set(QDateTime moment) { m_moment = std::move(moment); }

private:
    QDateTime m_moment;
};
