/*
 * Fills combo boxes with the labels of reference lists read from the open work file, and sets
 * their selection while their signals are blocked so that no change handler fires during a fill.
 * Most fills go through fill, which returns early with no work file, then setItems, which replaces
 * the items and forces index 0 or -1. The employer fill stores each employer's id as item data,
 * which selectComboId and comboId use. Some fills take their first choice from the preferences
 * file, falling back to a default when none is loaded.
 */
#include "pages/reference_combo_fills.h"

#include "mainwindow/main_window.h"
#include "platform/settings_file.h"
#include "store/queries.h"
#include "store/reference_lists.h"
#include "store/reference_lookups.h"
#include "store/variables.h"
#include "store/work_file_context.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QSignalBlocker>
#include <QStringList>
#include <QStyle>
#include <algorithm>

namespace {

enum class Selection { None, First };

// Signals stay blocked through the clear, the additions and the index change, so handlers see none
// of the intermediate states.
void setItems(QComboBox* combo, const QStringList& items, Selection selection) {
    const QSignalBlocker blocker(combo);
    combo->clear();
    combo->addItems(items);
    // QComboBox selects the first item added to an empty list by itself.
    combo->setCurrentIndex(selection == Selection::First && !items.isEmpty() ? 0 : -1);
}

void fill(QComboBox* combo, ReferenceList list, Selection selection) {
    if (!workFileIsOpen()) return;
    setItems(combo, referenceLabels(list), selection);
}

// A missing preferences file gives the default without any read.
int settingInteger(const QString& section, const QString& key, int defaultValue) {
    return workFileContext().fichierPreferences
               ? workFileContext().fichierPreferences->readInteger(section, key, defaultValue)
               : defaultValue;
}

} // namespace

void selectComboLabel(QComboBox* combo, const QString& label) {
    const QSignalBlocker blocker(combo);
    // An empty label maps to -1 directly; otherwise findText's -1 for an absent label clears the
    // selection.
    combo->setCurrentIndex(
        label.isEmpty() ? -1 : combo->findText(label, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void selectFirstComboItem(QComboBox* combo) {
    const QSignalBlocker blocker(combo);
    combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
}

void selectComboId(QComboBox* combo, int id) {
    const QSignalBlocker blocker(combo);
    combo->setCurrentIndex(combo->findData(id));
}

int comboId(const QComboBox* combo) {
    // An item without data also gives 0, since toInt of an invalid value is 0.
    return combo->currentIndex() < 0 ? 0 : combo->currentData().toInt();
}

void rempliComboPrestation(QComboBox* combo) {
    fill(combo, ReferenceList::Prestations, Selection::None);
}

void rempliComboPrestationType(QComboBox* combo, const QString& libellePrestation) {
    if (!workFileIsOpen()) return;
    setItems(combo, prestationTypeLabels(libellePrestation), Selection::None);
}

void rempliComboRemise(QComboBox* combo) {
    fill(combo, ReferenceList::Remises, Selection::None);
}

void rempliComboEmployeur(QComboBox* combo) {
    if (!workFileIsOpen()) return;
    {
        const QSignalBlocker blocker(combo);
        combo->clear();
        for (const EmployerChoice& employer : employerChoices())
            combo->addItem(employer.name, employer.id);
        // Items are added one by one with the id as data, and the index is reset because adding to
        // an empty combo selects its first item.
        combo->setCurrentIndex(-1);
    }
    if (combo->count() == 0) return;
    const int employeurId = settingInteger(QStringLiteral("CONTRATS"), QStringLiteral("EmployeursTri"), 1);
    // A stored 0 is read as 1; an id that no item carries leaves the combo unselected.
    selectComboId(combo, employeurId == 0 ? 1 : employeurId);
}

void rempliComboDelai(QComboBox* combo) {
    fill(combo, ReferenceList::Delais, Selection::None);
}

void rempliComboSecuriteSocialeType(QComboBox* combo) {
    fill(combo, ReferenceList::SecuriteSocialeTypes, Selection::First);
}

void rempliComboFraisType(QComboBox* combo) {
    if (!workFileIsOpen()) return;
    const QStringList items = referenceLabels(ReferenceList::FraisTypes);
    setItems(combo, items, Selection::None);
    if (items.isEmpty()) return;
    QString categorie;
    // The label looked up goes into Form1's expense filter, not into combo; if categorie stays
    // empty, the filter ends without a selection.
    libelleFraisTypeDepuisId(settingInteger(QStringLiteral("FRAIS"), QStringLiteral("Catégorie"), 1),
                             categorie);
    selectComboLabel(Form1->cbFraisTypesTri, categorie);
}

void rempliComboFraisTypePremierChoisi(QComboBox* combo) {
    fill(combo, ReferenceList::FraisTypes, Selection::First);
}

void rempliComboContratType(QComboBox* combo) {
    fill(combo, ReferenceList::ContratTypes, Selection::First);
}

void rempliComboEmploi(QComboBox* combo) {
    fill(combo, ReferenceList::Emplois, Selection::First);
}

void rempliComboAbattement(QComboBox* combo) {
    fill(combo, ReferenceList::Abattements, Selection::None);
}

void rempliComboContratModele(QComboBox* combo) {
    fill(combo, ReferenceList::ContratModeles, Selection::None);
}

void rempliComboPeriode(QComboBox* combo) {
    // Clearing here means a closed work file leaves no stale periods, while fill itself would
    // return without touching the combo.
    if (!workFileIsOpen()) {
        const QSignalBlocker blocker(combo);
        combo->clear();
        return;
    }
    fill(combo, ReferenceList::Periodes, Selection::None);
}

void rempliComboCivilite(QComboBox* combo) {
    fill(combo, ReferenceList::Civilites, Selection::None);
}

void rempliComboDroitsVoisinsType(QComboBox* combo) {
    fill(combo, ReferenceList::DroitsVoisinsTypes, Selection::First);
}

void rempliComboDroitsVoisinsOrganisme(QComboBox* combo) {
    fill(combo, ReferenceList::DroitsVoisinsOrganismes, Selection::First);
}

void rempliComboQualite(QComboBox* combo) {
    fill(combo, ReferenceList::Qualites, Selection::First);
}

void rempliComboStructure(QComboBox* combo) {
    fill(combo, ReferenceList::Structures, Selection::First);
}

void rempliComboProposition(QComboBox* combo) {
    fill(combo, ReferenceList::Propositions, Selection::First);
}

void rempliComboAutoEntrepreneurActivite(QComboBox* combo) {
    fill(combo, ReferenceList::AutoEntrepreneurActivites, Selection::First);
}

void rempliComboAutoEntrepreneurType(QComboBox* combo) {
    fill(combo, ReferenceList::AutoEntrepreneurTypes, Selection::First);
}

void rempliComboTypeRemise(QComboBox* combo) {
    // No work-file check: these two units are fixed.
    setItems(combo, {QStringLiteral("%"), symboleEuro}, Selection::None);
}

void ajusteLargeurListeCombo(QComboBox* combo) {
    if (!combo) return;
    const QFontMetrics metrics = combo->fontMetrics();
    int width = 0;
    // A widest item of 120 pixels asks for 128: a box 130 wide is left alone, while one 100 wide
    // gets a 128-pixel list, plus the scroll bar's extent when there are more items than
    // maxVisibleItems.
    for (int i = 0; i < combo->count(); ++i)
        width = std::max(width, metrics.horizontalAdvance(combo->itemText(i)) + 8);
    if (combo->width() >= width) return;
    if (combo->count() > combo->maxVisibleItems())
        width += combo->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, combo);
    combo->view()->setMinimumWidth(width);
}
