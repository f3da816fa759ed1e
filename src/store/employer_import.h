#pragma once

#include <QString>

// Copies the employers of another work file into the open one.

struct EmployerImportResult {
    enum class Outcome {
        Imported,
        // The file is no work file, or holds no employers table: nothing was read.
        NotAWorkFile,
        // The open work file refused a write: nothing was imported.
        WriteFailed,
    };
    Outcome outcome = Outcome::Imported;
    int added = 0;
};

// Reads the employers of the file at `path`, opened read-only, and adds in one transaction those
// whose name, postcode and town no stored employer has. A ".vl4" source also gives the agreement,
// position, siret, licence, prospect flag and colour; any other extension the base columns only.
// The source's template ids name its own templates: the copies have none. When the source's first
// employer has no name, nothing is imported.
EmployerImportResult importeEmployeursDepuisFichier(const QString& path);
