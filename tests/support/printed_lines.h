#pragma once

#include <QStringList>

class PreparedReport;

// The lines a prepared report prints outside its data bands, as plain text and trimmed: its template
// rendered again with the components and variables it was prepared with. Empty lines are left out.
QStringList printedLines(const PreparedReport& report);
