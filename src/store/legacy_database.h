#pragma once

#include <QString>

// Recognises the earlier product's InterBase databases. The default probe recognises none; the
// implementation on the Firebird client installs itself in its place.
class LegacyDatabaseProbe {
public:
    virtual ~LegacyDatabaseProbe() = default;
    // 2 for a database holding the table "CACHETS_PLANIFIES", 1 for another database of the earlier
    // product, 0 when the file is not one (or cannot be read as one). Never changes the file.
    virtual int detectVersion(const QString& path);
};

// The probe in use.
LegacyDatabaseProbe& legacyDatabaseProbe();
// Installs a probe (not owned); nullptr restores the default one.
void installLegacyDatabaseProbe(LegacyDatabaseProbe* probe);
