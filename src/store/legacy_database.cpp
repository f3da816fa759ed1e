#include "store/legacy_database.h"

namespace {

LegacyDatabaseProbe defaultProbe;
LegacyDatabaseProbe* installedProbe = nullptr;

} // namespace

int LegacyDatabaseProbe::detectVersion(const QString&) {
    return 0;
}

LegacyDatabaseProbe& legacyDatabaseProbe() {
    return installedProbe ? *installedProbe : defaultProbe;
}

void installLegacyDatabaseProbe(LegacyDatabaseProbe* probe) {
    installedProbe = probe;
}
