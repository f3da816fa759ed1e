/*
 * Gives the rows of the reference tables as plain lists of labels and employer choices, for
 * callers that fill their own widgets. queryOf maps each ReferenceList value to its SQL text and
 * to the function that turns a row into a label. readItems runs that query on the open work file
 * and collects one label per row, returning an empty list when no file is open. The formatters
 * here build the same texts as those of the combo fillers.
 */
#include "store/reference_lists.h"

#include "platform/french_format.h"
#include "platform/sqlite.h"
#include "store/queries.h"
#include "store/reference_lookups.h"
#include "store/variables.h"
#include "store/work_file_context.h"

#include <optional>

namespace {

using ItemText = QString (*)(const SqlStatement& row);

QString firstColumn(const SqlStatement& row) {
    return row.text(0);
}

// "10,00 %" or "50,00 €": the amount with two decimals and a decimal comma, a blank, the unit.
QString discountItem(const SqlStatement& row) {
    // r_type 1 is an amount in euros; any other value is a percentage.
    const QString unit = row.integer(1) == 1 ? symboleEuro : QStringLiteral("%");
    return formatTwoDecimals(row.real(0)) + u' ' + unit;
}

// "15 jours" or "1 mois".
QString delayItem(const SqlStatement& row) {
    // d_type 1 reads as months; any other value reads as days.
    return row.text(0) + (row.integer(1) == 1 ? QStringLiteral(" mois") : QStringLiteral(" jours"));
}

// Pairs an SQL text with the function that turns each of its rows into a label; most lists show
// column 0 as it is.
struct ListQuery {
    const char* sql;
    ItemText itemText = firstColumn;
};

ListQuery queryOf(ReferenceList list) {
    switch (list) {
    case ReferenceList::Prestations:
        return {"SELECT p_libelle FROM prestations ORDER BY p_libelle ASC;"};
    case ReferenceList::Remises:
        return {"SELECT r_montant, r_type FROM remises WHERE r_id != 1 ORDER BY r_type ASC, r_id ASC;",
                discountItem};
    case ReferenceList::Delais:
        return {"SELECT d_nombre, d_type FROM delais ORDER BY d_type ASC, d_nombre ASC;", delayItem};
    case ReferenceList::SecuriteSocialeTypes:
        return {"SELECT sst_type FROM securitesocialetypes ORDER BY sst_type ASC;"};
    case ReferenceList::FraisTypes:
        return {"SELECT ft_type FROM fraistypes ORDER BY ft_type ASC;"};
    case ReferenceList::ContratTypes:
        return {"SELECT ct_type FROM contratstypes ORDER BY ct_id ASC;"};
    case ReferenceList::Emplois:
        return {"SELECT e_emploi FROM emplois ORDER BY e_emploi ASC;"};
    case ReferenceList::Abattements:
        return {"SELECT a_pourcentage FROM abattements ORDER BY a_pourcentage ASC;"};
    case ReferenceList::ContratModeles:
        return {"SELECT cm_libelle FROM contratsmodeles ORDER BY cm_libelle ASC;"};
    case ReferenceList::Periodes:
        return {"SELECT p_libelle FROM periodes ORDER BY p_date_debut DESC;"};
    case ReferenceList::Civilites:
        return {"SELECT c_civilite_courte FROM civilites ORDER BY c_civilite_courte ASC;"};
    case ReferenceList::DroitsVoisinsTypes:
        return {"SELECT dvt_type FROM droitsvoisinstypes ORDER BY dvt_type ASC;"};
    case ReferenceList::DroitsVoisinsOrganismes:
        return {"SELECT dvo_nom FROM droitsvoisinsorganismes ORDER BY dvo_nom ASC;"};
    case ReferenceList::Qualites:
        return {"SELECT q_libelle FROM qualites ORDER BY q_libelle ASC;"};
    case ReferenceList::Structures:
        return {"SELECT s_nom FROM structures ORDER BY s_nom ASC;"};
    case ReferenceList::Propositions:
        return {"SELECT pl_libelle FROM propositionslibelles ORDER BY pl_libelle ASC;"};
    case ReferenceList::AutoEntrepreneurActivites:
        return {"SELECT aea_activite FROM autoentrepreneuractivites ORDER BY aea_id ASC;"};
    case ReferenceList::AutoEntrepreneurTypes:
        return {"SELECT ae_type FROM autoentrepreneurtypes ORDER BY ae_type ASC;"};
    }
    // Reached only for a value outside the enum. The query returns no row, so such a list is
    // empty.
    return {"SELECT NULL WHERE 0;"};
}

QStringList readItems(const ListQuery& list, std::optional<int> parameter = {}) {
    QStringList items;
    if (!workFileIsOpen()) return items;
    SqlStatement query(workFileContext().DB, QString::fromUtf8(list.sql));
    // Binds the optional value to the one placeholder; plain lists pass none.
    if (parameter) query.bind(1, *parameter);
    while (query.next())
        items.append(list.itemText(query));
    return items;
}

} // namespace

QStringList referenceLabels(ReferenceList list) {
    return readItems(queryOf(list));
}

QStringList prestationTypeLabels(const QString& libellePrestation) {
    if (!workFileIsOpen()) return {};
    // An unknown family label yields id 0 from idPrestationDepuisLibelle, and that 0 is the value
    // bound.
    return readItems(
        {"SELECT pt_libelle FROM prestationstypes WHERE pt_prestation_id = ? ORDER BY pt_libelle ASC;"},
        idPrestationDepuisLibelle(libellePrestation));
}

std::vector<EmployerChoice> employerChoices() {
    std::vector<EmployerChoice> employers;
    if (!workFileIsOpen()) return employers;
    SqlStatement query(
        workFileContext().DB,
        QStringLiteral("SELECT e_raison_sociale, e_id FROM employeurs ORDER BY e_raison_sociale ASC;"));
    while (query.next())
        employers.push_back({query.integer(1), query.text(0)});
    return employers;
}
