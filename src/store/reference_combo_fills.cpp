/*
 * Fills and selects the Qt combo boxes of the windows from the reference tables of the open work
 * file. Each filler builds its item texts with readItems, using an ItemText function to turn a row
 * into text. It hands them to setItems, which replaces the items and sets the selection with the
 * combo's signals blocked, so no change handler runs during a refill. Fillers return without
 * touching the combo when no work file is open, except rempliComboPeriode, which empties it, and
 * rempliComboTypeRemise, which needs no file. The select helpers also block signals, so selecting
 * by label, id or first item stays silent as well.
 */
#include "store/reference_combo_fills.h"

#include "mainwindow/main_window.h"
#include "platform/french_format.h"
#include "platform/settings_file.h"
#include "platform/sqlite.h"
#include "store/queries.h"
#include "store/reference_lookups.h"
#include "store/variables.h"
#include "store/work_file_context.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QStringList>
#include <optional>

namespace {

// None leaves nothing selected after a fill; First selects item 0 when there is one.
enum class Selection { None, First };

using ItemText = QString (*)(const SqlStatement& row);

QString firstColumn(const SqlStatement& row) {
    return row.text(0);
}

// "10,00 %" or "50,00 €": the amount with two decimals and a decimal comma, a blank, the unit.
QString discountItem(const SqlStatement& row) {
    // r_type 1 means an amount in euros; any other value is shown as a percentage.
    const QString unit = row.integer(1) == 1 ? symboleEuro : QStringLiteral("%");
    return formatTwoDecimals(row.real(0)) + u' ' + unit;
}

// "15 jours" or "1 mois".
QString delayItem(const SqlStatement& row) {
    // d_type 1 gives months and any other value days, so the row (15, 0) reads "15 jours".
    return row.text(0) + (row.integer(1) == 1 ? QStringLiteral(" mois") : QStringLiteral(" jours"));
}

// The items of every row of the query; callers have checked that a work file is open.
QStringList readItems(const char* sql, ItemText itemText = firstColumn, std::optional<int> parameter = {}) {
    SqlStatement query(workFileContext().DB, QString::fromUtf8(sql));
    // The optional value is bound to the query's one placeholder; queries without one are called
    // with none.
    if (parameter) query.bind(1, *parameter);
    QStringList items;
    while (query.next())
        items.append(itemText(query));
    return items;
}

void setItems(QComboBox* combo, const QStringList& items, Selection selection) {
    const QSignalBlocker blocker(combo);
    combo->clear();
    combo->addItems(items);
    // QComboBox selects the first item added to an empty list by itself.
    combo->setCurrentIndex(selection == Selection::First && !items.isEmpty() ? 0 : -1);
}

void fill(QComboBox* combo, const char* sql, Selection selection, ItemText itemText = firstColumn) {
    if (!workFileIsOpen()) return;
    setItems(combo, readItems(sql, itemText), selection);
}

// Falls back to the default when the work file has no preferences file.
int settingInteger(const QString& section, const QString& key, int defaultValue) {
    return workFileContext().fichierPreferences
               ? workFileContext().fichierPreferences->readInteger(section, key, defaultValue)
               : defaultValue;
}

} // namespace

// Matching is exact and case-sensitive. An empty label, or one not in the list, clears the
// selection, since findText then gives -1.
void selectComboLabel(QComboBox* combo, const QString& label) {
    const QSignalBlocker blocker(combo);
    combo->setCurrentIndex(
        label.isEmpty() ? -1 : combo->findText(label, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void selectFirstComboItem(QComboBox* combo) {
    const QSignalBlocker blocker(combo);
    combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
}

void selectComboId(QComboBox* combo, int id) {
    const QSignalBlocker blocker(combo);
    // findData gives -1 when no item carries the id, which clears the selection.
    combo->setCurrentIndex(combo->findData(id));
}

int comboId(const QComboBox* combo) {
    // Gives 0 when nothing is selected. An item without data also gives 0, because an invalid
    // QVariant converts to 0.
    return combo->currentIndex() < 0 ? 0 : combo->currentData().toInt();
}

void rempliComboPrestation(QComboBox* combo) {
    fill(combo, "SELECT p_libelle FROM prestations ORDER BY p_libelle ASC;", Selection::None);
}

void rempliComboPrestationType(QComboBox* combo, const QString& libellePrestation) {
    if (!workFileIsOpen()) return;
    // An unknown family yields id 0 from idPrestationDepuisLibelle, and that 0 is the value the
    // query binds.
    const int prestationId = idPrestationDepuisLibelle(libellePrestation);
    setItems(
        combo,
        readItems(
            "SELECT pt_libelle FROM prestationstypes WHERE pt_prestation_id = ? ORDER BY pt_libelle ASC;",
            firstColumn, prestationId),
        Selection::None);
}

void rempliComboRemise(QComboBox* combo) {
    // Row 1 of remises is left out of the list.
    fill(combo, "SELECT r_montant, r_type FROM remises WHERE r_id != 1 ORDER BY r_type ASC, r_id ASC;",
         Selection::None, discountItem);
}

void rempliComboEmployeur(QComboBox* combo) {
    if (!workFileIsOpen()) return;
    // Each item carries its employer's id: two employers may share a name (in different towns).
    SqlStatement query(
        workFileContext().DB,
        QStringLiteral("SELECT e_raison_sociale, e_id FROM employeurs ORDER BY e_raison_sociale ASC;"));
    {
        const QSignalBlocker blocker(combo);
        combo->clear();
        while (query.next())
            combo->addItem(query.text(0), query.integer(1));
        combo->setCurrentIndex(-1);
    }
    // An empty list keeps no selection and skips the saved choice.
    if (combo->count() == 0) return;
    // The saved employer id comes from section CONTRATS, key EmployeursTri, default 1, and a
    // stored 0 is read as 1. If no item carries that id, the combo ends with nothing selected.
    const int employeurId = settingInteger(QStringLiteral("CONTRATS"), QStringLiteral("EmployeursTri"), 1);
    selectComboId(combo, employeurId == 0 ? 1 : employeurId);
}

void rempliComboDelai(QComboBox* combo) {
    fill(combo, "SELECT d_nombre, d_type FROM delais ORDER BY d_type ASC, d_nombre ASC;", Selection::None,
         delayItem);
}

void rempliComboSecuriteSocialeType(QComboBox* combo) {
    fill(combo, "SELECT sst_type FROM securitesocialetypes ORDER BY sst_type ASC;", Selection::First);
}

void rempliComboFraisType(QComboBox* combo) {
    if (!workFileIsOpen()) return;
    const QStringList items = readItems("SELECT ft_type FROM fraistypes ORDER BY ft_type ASC;");
    setItems(combo, items, Selection::None);
    if (items.isEmpty()) return;
    QString categorie;
    // The saved category (section FRAIS, key Catégorie, default 1) is turned into its label and
    // selected in Form1->cbFraisTypesTri. When no category has that id the label comes back empty,
    // and that combo's selection is cleared.
    libelleFraisTypeDepuisId(settingInteger(QStringLiteral("FRAIS"), QStringLiteral("Catégorie"), 1),
                             categorie);
    selectComboLabel(Form1->cbFraisTypesTri, categorie);
}

void rempliComboFraisTypePremierChoisi(QComboBox* combo) {
    fill(combo, "SELECT ft_type FROM fraistypes ORDER BY ft_type ASC;", Selection::First);
}

void rempliComboContratType(QComboBox* combo) {
    fill(combo, "SELECT ct_type FROM contratstypes ORDER BY ct_id ASC;", Selection::First);
}

void rempliComboEmploi(QComboBox* combo) {
    fill(combo, "SELECT e_emploi FROM emplois ORDER BY e_emploi ASC;", Selection::First);
}

void rempliComboAbattement(QComboBox* combo) {
    fill(combo, "SELECT a_pourcentage FROM abattements ORDER BY a_pourcentage ASC;", Selection::None);
}

void rempliComboContratModele(QComboBox* combo) {
    fill(combo, "SELECT cm_libelle FROM contratsmodeles ORDER BY cm_libelle ASC;", Selection::None);
}

void rempliComboPeriode(QComboBox* combo) {
    // With no work file the list is emptied rather than left as it was.
    if (!workFileIsOpen()) {
        const QSignalBlocker blocker(combo);
        combo->clear();
        return;
    }
    fill(combo, "SELECT p_libelle FROM periodes ORDER BY p_date_debut DESC;", Selection::None);
}

void rempliComboCivilite(QComboBox* combo) {
    fill(combo, "SELECT c_civilite_courte FROM civilites ORDER BY c_civilite_courte ASC;", Selection::None);
}

void rempliComboDroitsVoisinsType(QComboBox* combo) {
    fill(combo, "SELECT dvt_type FROM droitsvoisinstypes ORDER BY dvt_type ASC;", Selection::First);
}

void rempliComboDroitsVoisinsOrganisme(QComboBox* combo) {
    fill(combo, "SELECT dvo_nom FROM droitsvoisinsorganismes ORDER BY dvo_nom ASC;", Selection::First);
}

void rempliComboQualite(QComboBox* combo) {
    fill(combo, "SELECT q_libelle FROM qualites ORDER BY q_libelle ASC;", Selection::First);
}

void rempliComboStructure(QComboBox* combo) {
    fill(combo, "SELECT s_nom FROM structures ORDER BY s_nom ASC;", Selection::First);
}

void rempliComboProposition(QComboBox* combo) {
    fill(combo, "SELECT pl_libelle FROM propositionslibelles ORDER BY pl_libelle ASC;", Selection::First);
}

void rempliComboAutoEntrepreneurActivite(QComboBox* combo) {
    fill(combo, "SELECT aea_activite FROM autoentrepreneuractivites ORDER BY aea_id ASC;", Selection::First);
}

void rempliComboAutoEntrepreneurType(QComboBox* combo) {
    fill(combo, "SELECT ae_type FROM autoentrepreneurtypes ORDER BY ae_type ASC;", Selection::First);
}

void rempliComboTypeRemise(QComboBox* combo) {
    // Needs no work file. Item 0 is "%" and item 1 the euro symbol, the same order as r_type 0 and
    // 1 in discountItem.
    setItems(combo, {QStringLiteral("%"), symboleEuro}, Selection::None);
}
