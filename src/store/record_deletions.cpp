/*
 * Removes rows from the open work file for the record pages. Each public function runs its
 * statements inside one SqlTransaction on the shared connection that db() reaches through
 * workFileContext(). A step that fails returns at once, so commit() is never reached and the whole
 * call reports failure. deleteEach is the shared loop that deletes a list of rows by key. The
 * other functions run a fixed chain of statements joined by &&, so each step runs only after the
 * one before it succeeded, in the order the links between tables need.
 */
#include "store/record_deletions.h"

#include "platform/sqlite.h"
#include "store/work_file_context.h"

namespace {

SqliteConnection& db() {
    return workFileContext().DB;
}

// An empty list succeeds without opening a transaction. One prepared statement serves every id,
// and reset() comes before each rebind so that it can run again.
bool deleteEach(const QString& sql, const QList<int>& ids) {
    if (ids.isEmpty()) return true;
    SqlTransaction transaction(db());
    if (!transaction.isActive()) return false;
    SqlStatement drop(db(), sql);
    for (const int id : ids) {
        drop.reset();
        if (!drop.bind(1, id).execute()) return false;
    }
    return transaction.commit();
}

} // namespace

int employerContractCount(int employerId) {
    SqlStatement query(db(), QStringLiteral("SELECT COUNT(*) FROM contrats WHERE c_employeur_id = ?;"));
    query.bind(1, employerId);
    return query.next() ? query.integer(0) : 0;
}

bool deleteEmployerWithContracts(int employerId) {
    SqlTransaction transaction(db());
    if (!transaction.isActive()) return false;
    // The contracts go with their links; their expenses stay, linked to nothing.
    SqlStatement clear(
        db(), QStringLiteral("UPDATE frais SET f_contrat_lie = '' WHERE f_id IN (SELECT frais_id FROM "
                             "contrats_frais WHERE contrat_id IN (SELECT c_id FROM contrats WHERE "
                             "c_employeur_id = ?));"));
    SqlStatement unlink(db(),
                        QStringLiteral("DELETE FROM contrats_frais WHERE contrat_id IN (SELECT c_id FROM "
                                       "contrats WHERE c_employeur_id = ?);"));
    SqlStatement contracts(db(), QStringLiteral("DELETE FROM contrats WHERE c_employeur_id = ?;"));
    SqlStatement employer(db(), QStringLiteral("DELETE FROM employeurs WHERE e_id = ?;"));
    // The order matters because clear and unlink find their rows through contrats. Run after the
    // contracts are deleted, their subqueries would match nothing and the expense links would
    // stay.
    return clear.bind(1, employerId).execute() && unlink.bind(1, employerId).execute() &&
           contracts.bind(1, employerId).execute() && employer.bind(1, employerId).execute() &&
           transaction.commit();
}

bool deleteEmployerAndTemplates(int employerId) {
    SqlTransaction transaction(db());
    if (!transaction.isActive()) return false;
    SqlStatement employer(db(), QStringLiteral("DELETE FROM employeurs WHERE e_id = ?;"));
    SqlStatement templates(db(), QStringLiteral("DELETE FROM contratsmodeles WHERE cm_employeur = ?;"));
    return employer.bind(1, employerId).execute() && templates.bind(1, employerId).execute() &&
           transaction.commit();
}

// Example: ids {3, 5, 8} with only 5 found in contrats_frais deletes 3 and 8 and returns 1. An
// empty list returns 0 at once, and any failed delete returns nullopt before commit.
std::optional<int> deleteUnlinkedExpenses(const QList<int>& expenseIds) {
    if (expenseIds.isEmpty()) return 0;
    SqlTransaction transaction(db());
    if (!transaction.isActive()) return std::nullopt;
    SqlStatement linked(db(), QStringLiteral("SELECT 1 FROM contrats_frais WHERE frais_id = ?;"));
    SqlStatement drop(db(), QStringLiteral("DELETE FROM frais WHERE f_id = ?;"));
    int kept = 0;
    for (const int id : expenseIds) {
        linked.reset();
        drop.reset();
        if (linked.bind(1, id).next()) {
            ++kept;
            continue;
        }
        if (!drop.bind(1, id).execute()) return std::nullopt;
    }
    if (!transaction.commit()) return std::nullopt;
    return kept;
}

bool deleteSocialSecurityPeriods(const QList<int>& ids) {
    return deleteEach(QStringLiteral("DELETE FROM securitesociale WHERE ss_id = ?;"), ids);
}

bool deleteNeighbouringRights(const QList<int>& ids) {
    return deleteEach(QStringLiteral("DELETE FROM droitsvoisins WHERE dv_id = ?;"), ids);
}

// The table name only picks one of the fixed statements below and never enters SQL text. An
// unknown name returns false even for an empty list, while a known name with no ids returns true.
bool deletePayments(const QString& table, const QList<int>& ids) {
    static const std::pair<const char*, const char*> statements[] = {
        {"assedichistorique", "DELETE FROM assedichistorique WHERE ah_id = ?;"},
        {"congeshistorique", "DELETE FROM congeshistorique WHERE ch_id = ?;"},
        {"fiscalitehistorique", "DELETE FROM fiscalitehistorique WHERE fh_id = ?;"},
    };
    for (const auto& [name, sql] : statements)
        if (table == QLatin1String(name)) return deleteEach(QString::fromLatin1(sql), ids);
    return false;
}

bool deleteContractTemplate(int templateId) {
    SqlTransaction transaction(db());
    if (!transaction.isActive()) return false;
    SqlStatement employers(
        db(), QStringLiteral("UPDATE employeurs SET e_contratmodele_id = 0 WHERE e_contratmodele_id = ?;"));
    SqlStatement drop(db(), QStringLiteral("DELETE FROM contratsmodeles WHERE cm_id = ?;"));
    // Employers that name the template are set to 0 before the template is deleted, so none is
    // left pointing at a deleted row.
    return employers.bind(1, templateId).execute() && drop.bind(1, templateId).execute() &&
           transaction.commit();
}
