#pragma once

#include <QDate>
#include <QString>

// Brings the work file open on workFileContext().DB to the current layout, adding the tables, columns and
// reference rows that files made by earlier releases lack. Each step first probes for its piece and
// acts only when it is missing, so a current file is left unchanged and the routine can run at every
// opening. Each step (its additions and their back-fill) commits whole or not at all: a step that
// fails is rolled back, the following steps still run, and it is tried again at the next opening.
// Back-fills read old rows leniently: a day number that cannot be read is left out and a start date
// that cannot be read leaves that row's derived value empty. Does nothing when no file is open.
void metAJourSchema();

// The worked dates ("d/m/y" items joined by ",", no leading zeros) of an older contract's list of
// day numbers ("12,13,14"). The days take the month of `firstDay`; each time a day is smaller than
// the one before, the following days move on to the next month, never beyond the month of `lastDay`
// (an invalid `lastDay` keeps every day in the first month). Items that are not whole numbers and
// days that do not exist in their month are left out. Empty when `firstDay` is invalid.
QString workedDatesFromDayList(const QString& dayList, const QDate& firstDay, const QDate& lastDay);
