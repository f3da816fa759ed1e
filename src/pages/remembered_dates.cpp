/*
 * Saves a picker's date as a remembered period date; when the write fails, it reports this and
 * restores the stored date with signals blocked.
 */
#include "pages/remembered_dates.h"

#include "platform/user_interaction.h"
#include "store/profile_accessors.h"
#include "store/queries.h"

#include <QDateEdit>
#include <QSignalBlocker>

bool retientDatePeriode(int slot, QDateEdit& picker) {
    if (!workFileIsOpen() || ecritDatePeriodePreferee(slot, picker.date())) return true;
    interaction().error(QStringLiteral("La date n'a pas pu être enregistrée dans le fichier."));
    const QSignalBlocker blocker(&picker);
    picker.setDate(litDatePeriodePreferee(slot).date());
    return false;
}
