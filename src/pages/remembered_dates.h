#pragma once

class QDateEdit;

// Writes the date the user set in the picker as the remembered date `slot` of the open work file
// (ecritDatePeriodePreferee). A write that fails is said, and the picker is set back, without running
// its handlers, to the date the file holds, so that it never shows a date the file does not keep.
// Without an open work file nothing is written. False when the write failed.
bool retientDatePeriode(int slot, QDateEdit& picker);
