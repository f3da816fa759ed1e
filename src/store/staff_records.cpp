/*
 * Reads and writes the staff, structures, events and event payments of the open work file, always
 * through workFileContext().DB. Membership is stored twice, as comma lists handled by IdList:
 * e_structures on each employee row and s_employes on each structure row. The small helpers read
 * one such list, change it and write it back only when it changed. Actions touching several rows
 * open a SqlTransaction and chain their steps with &&, so commit is reached only when every step
 * succeeded. Each event has an evenementspaiements row holding its staff list and its paid list;
 * forEachUnpaid works out from these who is still to pay.
 */
#include "store/staff_records.h"

#include "platform/kept_statement.h"
#include "platform/sql_order_key.h"
#include "platform/sqlite.h"
#include "store/queries.h"
#include "store/stored_date_text.h"
#include "store/work_file_context.h"

#include <QHash>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

SqliteConnection& db() {
    return workFileContext().DB;
}

// A missing row gives an empty QString.
QString textOf(const char* sql, int id) {
    SqlStatement query(db(), QString::fromLatin1(sql));
    query.bind(1, id);
    return query.next() ? query.text(0) : QString();
}

// The SQL must take the text as its first parameter and the id as its second.
bool write(const char* sql, const QString& text, int id) {
    SqlStatement update(db(), QString::fromLatin1(sql));
    return update.bind(1, text).bind(2, id).execute();
}

// Adds `member` to the list stored in one row, unless it holds it already.
bool addToStoredList(const char* select, const char* update, int rowId, int member) {
    IdList list = IdList::parse(textOf(select, rowId));
    // A member already in the list means no write, and the call still succeeds, so adding twice is
    // harmless.
    if (!list.add(member)) return true;
    return write(update, list.commaText(), rowId);
}

// A member absent from the list leaves the row untouched and returns true.
bool removeFromStoredList(const char* select, const char* update, int rowId, int member) {
    IdList list = IdList::parse(textOf(select, rowId));
    if (!list.remove(member)) return true;
    return write(update, list.commaText(), rowId);
}

// Each update binds the list text first and the row id second, as write expects.
constexpr const char* selectEmployeeStructures = "SELECT e_structures FROM employes WHERE e_id = ?;";
constexpr const char* updateEmployeeStructures = "UPDATE employes SET e_structures = ? WHERE e_id = ?;";
constexpr const char* selectStructureMembers = "SELECT s_employes FROM structures WHERE s_id = ?;";
constexpr const char* updateStructureMembers = "UPDATE structures SET s_employes = ? WHERE s_id = ?;";

// Positions follow the column order of the employee UPDATE and INSERT below; the UPDATE then binds
// the id at 10.
void bindFiche(SqlStatement& statement, const EmployeFiche& f) {
    statement.bind(1, f.prenom)
        .bind(2, f.nom)
        .bind(3, f.adresse)
        .bind(4, f.codePostal)
        .bind(5, f.ville)
        .bind(6, f.dob)
        .bind(7, f.lieuNaissance)
        .bind(8, f.nir)
        .bind(9, f.fonction);
}

// Positions follow e_date, e_nom, e_proposition_id, e_employeur_id, e_structure_id, the order the
// event INSERT and UPDATE list them in; employeur comes before structure.
void bindFiche(SqlStatement& statement, const EvenementFiche& f) {
    statement.bind(1, f.date)
        .bind(2, f.nom)
        .bind(3, f.propositionId)
        .bind(4, f.employeurId)
        .bind(5, f.structureId);
}

// Names by id of a small table, read at once.
QHash<int, QString> namesById(const char* sql) {
    QHash<int, QString> names;
    const KeptStatement query(db(), QString::fromLatin1(sql));
    // A repeated id keeps the last name read, since QHash::insert replaces.
    while (query->next())
        names.insert(query->integer(0), query->text(1));
    return names;
}

} // namespace

// Only e_nom orders the rows, so equal last names come in the order SQLite returns them.
QList<EmployeLigne> lireEmployes() {
    QList<EmployeLigne> rows;
    SqlStatement query(db(),
                       QStringLiteral("SELECT e_id, e_nom, e_prenom FROM employes ORDER BY e_nom ASC;"));
    while (query.next())
        rows.append({query.integer(0), query.text(1), query.text(2)});
    return rows;
}

QList<StructureNoeud> lireStructures() {
    QList<StructureNoeud> nodes;
    // Structure id to index in nodes, so each item of a staff list finds its node without a
    // search.
    QHash<int, int> nodeOfId;
    SqlStatement structures(db(), QStringLiteral("SELECT s_id, s_nom FROM structures ORDER BY s_nom ASC;"));
    while (structures.next()) {
        nodeOfId.insert(structures.integer(0), static_cast<int>(nodes.size()));
        nodes.append({structures.integer(0), structures.text(1), {}});
    }
    // One pass over the staff: each member joins the structures its own list names as whole items.
    SqlStatement staff(db(), QStringLiteral("SELECT e_id, e_nom, e_prenom, e_structures FROM employes;"));
    while (staff.next()) {
        const EmployeLigne member{staff.integer(0), staff.text(1), staff.text(2)};
        const IdList structuresOfMember = IdList::parse(staff.text(3));
        for (const QString& item : structuresOfMember.items()) {
            bool ok = false;
            // Items that are not numbers, or that name no known structure, are skipped: value
            // gives -1 for an id not in the map.
            const int node = nodeOfId.value(item.toInt(&ok), -1);
            if (!ok || node < 0) continue;
            // Checking only the last entry is enough: a member's additions to any node all happen
            // within its own pass of this loop, so a repeat can only be the last one.
            QList<EmployeLigne>& members = nodes[node].membres;
            // A list naming a structure twice still counts its member once.
            if (members.isEmpty() || members.last().id != member.id) members.append(member);
        }
    }
    return nodes;
}

std::optional<EmployeFiche> lireEmploye(int id) {
    SqlStatement query(db(),
                       QStringLiteral("SELECT e_prenom, e_nom, e_adresse, e_code_postal, e_ville, e_dob, "
                                      "e_lieu_naissance, e_nir, e_fonction FROM employes WHERE e_id = ?;"));
    query.bind(1, id);
    if (!query.next()) return std::nullopt;
    // The SELECT's column order matches EmployeFiche's fields, prenom to fonction.
    return EmployeFiche{query.text(0), query.text(1), query.text(2), query.text(3), query.text(4),
                        query.text(5), query.text(6), query.text(7), query.text(8)};
}

bool modifieEmploye(int id, const EmployeFiche& fiche) {
    SqlStatement update(db(),
                        QStringLiteral("UPDATE employes SET e_prenom = ?, e_nom = ?, e_adresse = ?, "
                                       "e_code_postal = ?, e_ville = ?, e_dob = ?, e_lieu_naissance = ?, "
                                       "e_nir = ?, e_fonction = ? WHERE e_id = ?;"));
    bindFiche(update, fiche);
    return update.bind(10, id).execute();
}

bool ajouteEmploye(const EmployeFiche& fiche) {
    // e_structures starts as an empty text, so the new member belongs to no structure.
    SqlStatement insert(db(),
                        QStringLiteral("INSERT INTO employes (e_prenom, e_nom, e_adresse, e_code_postal, "
                                       "e_ville, e_dob, e_lieu_naissance, e_nir, e_fonction, e_structures) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, '');"));
    bindFiche(insert, fiche);
    return insert.execute();
}

bool employeExiste(const QString& prenom, const QString& nom) {
    SqlStatement query(db(),
                       QStringLiteral("SELECT COUNT(*) FROM employes WHERE e_prenom = ? AND e_nom = ?;"));
    query.bind(1, prenom).bind(2, nom);
    // False also when the count query gives no row.
    return query.next() && query.integer(0) > 0;
}

// Looks at the structures' side (s_employes), whereas compteEmployesStructure and
// personnelDeStructure look at the employees' side.
bool employeMembreDUneStructure(int id) {
    SqlStatement query(db(), QStringLiteral("SELECT s_employes FROM structures;"));
    while (query.next())
        if (IdList::parse(query.text(0)).contains(id)) return true;
    return false;
}

bool supprimeEmploye(int id) {
    SqlStatement drop(db(), QStringLiteral("DELETE FROM employes WHERE e_id = ?;"));
    return drop.bind(1, id).execute();
}

int idStructureDepuisLibelle(const QString& nom) {
    if (!workFileIsOpen()) return 0;
    // When several structures share the name, the lowest s_id is returned.
    SqlStatement query(db(),
                       QStringLiteral("SELECT s_id FROM structures WHERE s_nom = ? ORDER BY s_id LIMIT 1;"));
    query.bind(1, nom);
    return query.next() ? query.integer(0) : 0;
}

int compteEmployesStructure(int structureId) {
    if (!workFileIsOpen()) return 0;
    int count = 0;
    SqlStatement query(db(), QStringLiteral("SELECT e_structures FROM employes;"));
    while (query.next())
        if (IdList::parse(query.text(0)).contains(structureId)) ++count;
    return count;
}

bool structureNomPris(const QString& nom, int saufId) {
    // saufId leaves out the structure being renamed, so keeping its own name is no clash.
    SqlStatement query(db(),
                       QStringLiteral("SELECT COUNT(*) FROM structures WHERE s_nom = ? AND s_id <> ?;"));
    query.bind(1, nom).bind(2, saufId);
    return query.next() && query.integer(0) > 0;
}

bool ajouteStructure(const QString& nom) {
    SqlStatement insert(db(), QStringLiteral("INSERT INTO structures (s_nom) VALUES (?);"));
    return insert.bind(1, nom).execute();
}

bool renommeStructure(int id, const QString& nom) {
    // write binds the name first and the id second, matching this statement.
    return write("UPDATE structures SET s_nom = ? WHERE s_id = ?;", nom, id);
}

bool ajouteStructureAEmploye(int employeId, int structureId) {
    return addToStoredList(selectEmployeeStructures, updateEmployeeStructures, employeId, structureId);
}

bool ajouteEmployeAStructure(int employeId, int structureId) {
    return addToStoredList(selectStructureMembers, updateStructureMembers, structureId, employeId);
}

bool ajouteEmployeDragueAStructure(int employeId, int structureId) {
    // Employee side first, then structure side; && stops at the first failure, so commit runs only
    // when both lists were written.
    SqlTransaction transaction(db());
    return transaction.isActive() && ajouteStructureAEmploye(employeId, structureId) &&
           ajouteEmployeAStructure(employeId, structureId) && transaction.commit();
}

bool retireMembre(int employeId, int structureId) {
    // Each remove returns true when its side does not list the other, so a membership recorded on
    // one side only is still cleared.
    SqlTransaction transaction(db());
    return transaction.isActive() &&
           removeFromStoredList(selectStructureMembers, updateStructureMembers, structureId, employeId) &&
           removeFromStoredList(selectEmployeeStructures, updateEmployeeStructures, employeId, structureId) &&
           transaction.commit();
}

bool supprimeStructure(int structureId) {
    SqlTransaction transaction(db());
    if (!transaction.isActive()) return false;
    QList<int> members;
    {
        SqlStatement staff(db(), QStringLiteral("SELECT e_id, e_structures FROM employes;"));
        while (staff.next())
            if (IdList::parse(staff.text(1)).contains(structureId)) members.append(staff.integer(0));
    }
    // Returning false skips commit. Only the employees' side needs cleaning, since the structure's
    // own list goes with its deleted row.
    for (const int employeId : members)
        if (!removeFromStoredList(selectEmployeeStructures, updateEmployeeStructures, employeId, structureId))
            return false;
    SqlStatement drop(db(), QStringLiteral("DELETE FROM structures WHERE s_id = ?;"));
    return drop.bind(1, structureId).execute() && transaction.commit();
}

namespace {

// Calls `unpaid` with each staff id, in staff order, that no paid id settles: each paid id settles the
// first staff entry of its value not settled yet, and a paid id not on the staff settles nothing.
template <class Ids, class Handler> void forEachUnpaid(const Ids& staff, const Ids& paid, Handler unpaid) {
    // One flag per staff entry; QVarLengthArray keeps up to 32 of them without a heap allocation.
    QVarLengthArray<bool, 32> settled(staff.size(), false);
    // Staff 5, 7, 5 with paid 5, 9: the 5 settles the first 5, the 9 settles nothing, and unpaid
    // gets 7 then 5.
    for (const int id : paid)
        for (qsizetype at = 0; at < staff.size(); ++at)
            if (!settled[at] && staff[at] == id) {
                settled[at] = true;
                break;
            }
    for (qsizetype at = 0; at < staff.size(); ++at)
        if (!settled[at]) unpaid(staff[at]);
}

} // namespace

TEvenementPaiements paiementsDepuisListes(const QString& salaries, const QString& payes) {
    // Slots 0 and 1 hold the parsed texts; forEachUnpaid fills slot 2.
    TEvenementPaiements lists{parseIds(salaries), parseIds(payes), {}};
    forEachUnpaid(lists[0], lists[1], [&lists](int id) { lists[2].append(id); });
    return lists;
}

int resteAPayer(QByteArrayView salaries, QByteArrayView payes) {
    ShortIdArray staff;
    ShortIdArray paid;
    // Parses straight from the UTF-8 bytes into ShortIdArray, building no QString and no lists,
    // and counts by the same settling rule as paiementsDepuisListes.
    parseIds(salaries, staff);
    parseIds(payes, paid);
    int count = 0;
    forEachUnpaid(staff, paid, [&count](int) { ++count; });
    return count;
}

void paiementsEvenement(int evenementId, TEvenementPaiements& paiements) {
    if (!workFileIsOpen()) return;
    SqlStatement query(db(), QStringLiteral("SELECT ep_salaries, ep_payes FROM evenementspaiements WHERE "
                                            "ep_evenement_id = ?;"));
    query.bind(1, evenementId);
    query.next();
    paiements = paiementsDepuisListes(query.text(0), query.text(1));
}

QList<EvenementLigne> lireEvenements() {
    const SqlReadScope reads(db());
    // The payments rows are read once: one lookup per event would make the grid slow on a long file.
    // An event's first row counts: read last, it is the one kept.
    QHash<int, int> toPay;
    {
        const KeptStatement kept(db(), QStringLiteral("SELECT ep_evenement_id, ep_salaries, ep_payes FROM "
                                                      "evenementspaiements ORDER BY ep_id DESC;"));
        SqlStatement& payments = *kept;
        while (payments.next())
            toPay.insert(payments.integer(0), resteAPayer(payments.utf8(1), payments.utf8(2)));
    }
    // An unknown structure or employer id gives an empty name through QHash::value.
    const QHash<int, QString> structures = namesById("SELECT s_id, s_nom FROM structures;");
    const QHash<int, QString> employers = namesById("SELECT e_id, e_raison_sociale FROM employeurs;");
    // Each event has its payments row: their count sizes the arrays at once.
    std::vector<EvenementLigne> read;
    std::vector<SqlOrderKey> dates;
    // dates and read grow together, one entry per event, so an index means the same event in both;
    // the sort below relies on it.
    read.reserve(toPay.size());
    dates.reserve(toPay.size());
    const KeptStatement kept(db(), QStringLiteral("SELECT e_id, e_date, e_nom, e_proposition_id, "
                                                  "e_structure_id, e_employeur_id FROM evenements;"));
    SqlStatement& query = *kept;
    while (query.next()) {
        const int id = query.integer(0);
        const int structureId = query.integer(4);
        const int employeurId = query.integer(5);
        // The key first: reading a stored number as text converts it. A text is read once, by the key.
        const SqlOrderKey& date = dates.emplace_back(query, 1);
        const std::optional<QByteArrayView> dateBytes = date.bytes();
        const QByteArrayView dateText = dateBytes ? *dateBytes : query.utf8(1);
        // toPay.value(id, 0) gives 0 for an event with no payments row.
        read.push_back({id, storedDateDisplayText(dateText), query.text(2), structures.value(structureId),
                        employers.value(employeurId), query.integer(3), toPay.value(id, 0), structureId,
                        employeurId});
    }
    // Sorted here rather than by SQLite (see SqlOrderKey): newest first, as ORDER BY e_date DESC, those
    // of one date in the order of the table.
    std::vector<int> order(read.size());
    std::iota(order.begin(), order.end(), 0);
    // Comparing b before a sorts the keys descending, and stable_sort keeps ties in read order:
    // keys read as k2, k1, k2 with k1 < k2 come out as indices 0, 2, 1.
    std::stable_sort(order.begin(), order.end(), [&dates](int a, int b) { return dates[b] < dates[a]; });
    QList<EvenementLigne> rows;
    rows.reserve(qsizetype(read.size()));
    // Each row is moved out of read rather than copied.
    for (const int index : order)
        rows.append(std::move(read[index]));
    return rows;
}

std::optional<EvenementFiche> lireEvenement(int id) {
    SqlStatement query(db(), QStringLiteral("SELECT e_date, e_nom, e_proposition_id, e_employeur_id, "
                                            "e_structure_id FROM evenements WHERE e_id = ?;"));
    query.bind(1, id);
    if (!query.next()) return std::nullopt;
    // The column order date, nom, proposition, employeur, structure matches EvenementFiche's
    // fields.
    return EvenementFiche{query.text(0), query.text(1), query.integer(2), query.integer(3), query.integer(4)};
}

bool modifieEvenement(int id, const EvenementFiche& fiche) {
    SqlStatement update(db(),
                        QStringLiteral("UPDATE evenements SET e_date = ?, e_nom = ?, e_proposition_id = ?, "
                                       "e_employeur_id = ?, e_structure_id = ? WHERE e_id = ?;"));
    bindFiche(update, fiche);
    // The id is the sixth parameter, after the five bound by bindFiche.
    return update.bind(6, id).execute();
}

QString personnelDeStructure(int structureId) {
    IdList staff;
    SqlStatement query(db(), QStringLiteral("SELECT e_id, e_structures FROM employes;"));
    while (query.next())
        if (IdList::parse(query.text(1)).contains(structureId)) staff.add(query.integer(0));
    return staff.commaText();
}

std::optional<int> creeEvenement(const EvenementFiche& fiche) {
    SqlTransaction transaction(db());
    if (!transaction.isActive()) return std::nullopt;
    SqlStatement insert(db(), QStringLiteral("INSERT INTO evenements (e_date, e_nom, e_proposition_id, "
                                             "e_employeur_id, e_structure_id) VALUES (?, ?, ?, ?, ?);"));
    bindFiche(insert, fiche);
    if (!insert.execute()) return std::nullopt;
    // Read straight after the event insert, before the payments insert replaces the last insert
    // row id.
    const int id = static_cast<int>(db().lastInsertRowId());
    SqlStatement payments(db(),
                          QStringLiteral("INSERT INTO evenementspaiements (ep_evenement_id, ep_salaries) "
                                         "VALUES (?, ?);"));
    // The staff list is read inside the transaction; ep_payes is not set by this insert.
    payments.bind(1, id).bind(2, personnelDeStructure(fiche.structureId));
    if (!payments.execute() || !transaction.commit()) return std::nullopt;
    return id;
}

bool supprimeEvenement(int id) {
    SqlTransaction transaction(db());
    SqlStatement event(db(), QStringLiteral("DELETE FROM evenements WHERE e_id = ?;"));
    SqlStatement payments(db(), QStringLiteral("DELETE FROM evenementspaiements WHERE ep_evenement_id = ?;"));
    // Both deletes must succeed before commit is reached.
    return transaction.isActive() && event.bind(1, id).execute() && payments.bind(1, id).execute() &&
           transaction.commit();
}

QList<PaiementLigne> lirePaiements(int evenementId) {
    TEvenementPaiements lists;
    paiementsEvenement(evenementId, lists);
    QList<PaiementLigne> rows;
    // Without a work file the lists stay empty, and this check returns no lines.
    if (lists.size() != 3) return rows;
    SqlStatement names(db(), QStringLiteral("SELECT e_prenom, e_nom FROM employes WHERE e_id = ?;"));
    for (const int id : std::as_const(lists[0])) {
        // One prepared statement serves every id; it is reset before each new bind.
        names.reset();
        names.bind(1, id);
        const bool found = names.next();
        // Text 1 is e_nom and text 0 e_prenom, matching PaiementLigne's nom then prenom; paid
        // means the id is not in the still-to-pay list.
        rows.append({id, found ? names.text(1) : QString(), found ? names.text(0) : QString(),
                     !lists[2].contains(id)});
    }
    return rows;
}

bool ecritPaiement(int evenementId, int employeId, bool paye) {
    // One row read and rewritten with no transaction; the list is written back even when add or
    // remove changed nothing.
    IdList paid = IdList::parse(
        textOf("SELECT ep_payes FROM evenementspaiements WHERE ep_evenement_id = ?;", evenementId));
    if (paye)
        paid.add(employeId);
    else
        paid.remove(employeId);
    return write("UPDATE evenementspaiements SET ep_payes = ? WHERE ep_evenement_id = ?;", paid.commaText(),
                 evenementId);
}
