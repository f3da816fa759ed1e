#pragma once

#include <QString>

// The display form "dd/MM/yyyy" of a stored date text; a text that names no date is shown as stored.
QString storedDateDisplayText(const QString& stored);
