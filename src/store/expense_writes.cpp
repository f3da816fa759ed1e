/*
 * Reads, adds and rewrites one row of the frais table. bindExpense fills the first five parameters
 * shared by the INSERT and the UPDATE. Each caller then binds the reimbursed mark at 6 and, for
 * the UPDATE, the id at 7.
 */
#include "store/expense_writes.h"

#include "platform/errors.h"
#include "platform/number_input.h"
#include "platform/sqlite.h"
#include "store/queries.h"
#include "store/work_file_context.h"

#include <sqlite3.h>

namespace {

// The order must match the column lists of both statements: category, details, amount, date as SQL
// text, file.
void bindExpense(SqlStatement& statement, const Frais& frais) {
    statement.bind(1, frais.categorie)
        .bind(2, frais.details)
        .bind(3, frais.montant)
        .bind(4, dateVersSql(frais.date))
        .bind(5, frais.fichier);
}

} // namespace

std::optional<Frais> litFrais(int id) {
    SqlStatement query(workFileContext().DB,
                       QStringLiteral("SELECT f_categorie, f_details, f_montant, f_date, f_fichier, "
                                      "f_rembourse FROM frais WHERE frais.f_id = ?;"));
    if (!query.bind(1, id).next()) return std::nullopt;
    Frais frais;
    frais.categorie = query.integer(0);
    frais.details = query.text(1);
    frais.montant = query.real(2);
    // A stored date that does not convert gives a null QDate instead of failing the whole read.
    try {
        frais.date = dateSqlVersDate(query.text(3));
    } catch (const ConversionError&) {
        frais.date = QDate();
    }
    frais.fichier = query.text(4);
    // Any non-zero stored value counts as reimbursed.
    frais.rembourse = query.integer(5) != 0;
    return frais;
}

bool insereFrais(const Frais& frais) {
    SqlStatement insert(
        workFileContext().DB,
        QStringLiteral("INSERT INTO frais (f_categorie, f_details, f_montant, f_date, f_fichier, "
                       "f_rembourse) VALUES (?, ?, ?, ?, ?, ?);"));
    bindExpense(insert, frais);
    insert.bind(6, frais.rembourse ? 1 : 0);
    return insert.execute();
}

bool modifieFrais(int id, const Frais& frais) {
    SqlStatement update(workFileContext().DB,
                        QStringLiteral("UPDATE frais SET f_categorie = ?, f_details = ?, f_montant = ?, "
                                       "f_date = ?, f_fichier = ?, f_rembourse = ? WHERE f_id = ?;"));
    bindExpense(update, frais);
    update.bind(6, frais.rembourse ? 1 : 0).bind(7, id);
    // An UPDATE that matches no id still succeeds, so the changed-row count must be exactly one.
    return update.execute() && sqlite3_changes(workFileContext().DB.handle()) == 1;
}

std::optional<double> montantSaisi(const QString& text) {
    // A blank or whitespace-only text counts as 0; any other text gives parseTypedNumber's result,
    // which may be nothing.
    if (text.trimmed().isEmpty()) return 0.0;
    return parseTypedNumber(text);
}
