/*
 * Deletes expense and neighbouring-rights categories in the open work file, each call inside one
 * transaction whose commit is its last step. Deleting a category with its content removes the
 * dependent rows first. Deleting only unused categories runs a usage test per id and drops those
 * that pass. An early return on any refused statement skips the commit.
 */
#include "store/category_deletions.h"

#include "platform/sqlite.h"
#include "store/queries.h"
#include "store/reference_lookups.h"
#include "store/work_file_context.h"

#include <QSet>
#include <QStringList>

namespace {

SqliteConnection& db() {
    return workFileContext().DB;
}

// Takes the expenses out of the contracts' lists of linked expenses.
bool forgetLinkedExpenses(const QSet<int>& expenses) {
    // Rewrites are collected first, and the reading statement is closed by its scope before the
    // updates touch the same table.
    QList<std::pair<int, QString>> rewritten;
    {
        SqlStatement contracts(
            db(), QStringLiteral("SELECT c_id, c_frais_lies FROM contrats WHERE c_frais_lies != '';"));
        while (contracts.next()) {
            // Ids are compared trimmed but kept as written: for "3,7,9" with expense 7 the stored
            // list becomes "3,9", and a list with no match is not rewritten.
            const QStringList ids = contracts.text(1).split(QLatin1Char(','), Qt::SkipEmptyParts);
            QStringList kept;
            for (const QString& id : ids)
                if (!expenses.contains(id.trimmed().toInt())) kept << id;
            if (kept.size() != ids.size())
                rewritten.append({contracts.integer(0), kept.join(QLatin1Char(','))});
        }
    }
    SqlStatement update(db(), QStringLiteral("UPDATE contrats SET c_frais_lies = ? WHERE c_id = ?;"));
    for (const auto& [contract, ids] : rewritten) {
        update.reset();
        if (!update.bind(1, ids).bind(2, contract).execute()) return false;
    }
    return true;
}

// Deletes each category for which `unused` holds, in one transaction.
template <class Unused>
std::optional<QList<int>> deleteUnused(const QString& sql, const QList<int>& categories, Unused unused) {
    SqlTransaction transaction(db());
    if (!transaction.isActive()) return std::nullopt;
    SqlStatement drop(db(), sql);
    QList<int> deleted;
    for (const int categorie : categories) {
        // Categories that fail the test are skipped and left out of the result, without making the
        // call fail.
        if (!unused(categorie)) continue;
        drop.reset();
        if (!drop.bind(1, categorie).execute()) return std::nullopt;
        deleted << categorie;
    }
    if (!transaction.commit()) return std::nullopt;
    return deleted;
}

} // namespace

int compteDroitsVoisinsDepuisType(int categorie) {
    if (!workFileIsOpen()) return 0;
    SqlStatement query(db(), QStringLiteral("SELECT COUNT(*) FROM droitsvoisins WHERE dv_categorie = ?;"));
    return query.bind(1, categorie).next() ? query.integer(0) : 0;
}

bool deleteExpenseCategoryWithExpenses(int categorie) {
    // Category 1 is refused before any transaction opens.
    if (categorie == categorieFraisProtegee) return false;
    SqlTransaction transaction(db());
    if (!transaction.isActive()) return false;
    QSet<int> expenses;
    {
        SqlStatement query(db(), QStringLiteral("SELECT f_id FROM frais WHERE f_categorie = ?;"));
        query.bind(1, categorie);
        while (query.next())
            expenses.insert(query.integer(0));
    }
    // The ids are taken out of c_frais_lies while the expenses still exist; with no expense in the
    // category this step is skipped.
    if (!expenses.isEmpty() && !forgetLinkedExpenses(expenses)) return false;
    // The link rows are found through the category's expenses, so they must go before those
    // expenses are deleted.
    SqlStatement links(db(), QStringLiteral("DELETE FROM contrats_frais WHERE frais_id IN (SELECT f_id FROM "
                                            "frais WHERE f_categorie = ?);"));
    SqlStatement expensesOf(db(), QStringLiteral("DELETE FROM frais WHERE f_categorie = ?;"));
    SqlStatement category(db(), QStringLiteral("DELETE FROM fraistypes WHERE ft_id = ?;"));
    // The && chain stops at the first refused statement, leaving the commit unreached.
    return links.bind(1, categorie).execute() && expensesOf.bind(1, categorie).execute() &&
           category.bind(1, categorie).execute() && transaction.commit();
}

std::optional<QList<int>> deleteUnusedExpenseCategories(const QList<int>& categories) {
    return deleteUnused(
        QStringLiteral("DELETE FROM fraistypes WHERE ft_id = ?;"), categories, [](int categorie) {
            return categorie != categorieFraisProtegee && compteFraisDepuisFraisType(categorie) == 0;
        });
}

bool deleteRightsCategoryWithPayments(int categorie) {
    SqlTransaction transaction(db());
    if (!transaction.isActive()) return false;
    // Payments go before their category, in the same transaction.
    SqlStatement payments(db(), QStringLiteral("DELETE FROM droitsvoisins WHERE dv_categorie = ?;"));
    SqlStatement category(db(), QStringLiteral("DELETE FROM droitsvoisinstypes WHERE dvt_id = ?;"));
    return payments.bind(1, categorie).execute() && category.bind(1, categorie).execute() &&
           transaction.commit();
}

std::optional<QList<int>> deleteUnusedRightsCategories(const QList<int>& categories) {
    return deleteUnused(QStringLiteral("DELETE FROM droitsvoisinstypes WHERE dvt_id = ?;"), categories,
                        [](int categorie) { return compteDroitsVoisinsDepuisType(categorie) == 0; });
}
