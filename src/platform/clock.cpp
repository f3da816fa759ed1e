/*
 * Serves the current moment from an installed clock when one is set, else from a static clock
 * reading the system's local time.
 */
#include "platform/clock.h"

namespace {

class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

const SystemClock systemClock;
const Clock* installedClock = nullptr;

} // namespace

const Clock& currentClock() {
    return installedClock ? *installedClock : systemClock;
}

void installClock(const Clock* clock) {
    installedClock = clock;
}

QDate currentDate() {
    return currentClock().now().date();
}

QDateTime currentDateTime() {
    return currentClock().now();
}
