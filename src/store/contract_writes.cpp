/*
 * Saves, copies, deletes and reads contracts, keeping in step the two records of a contract's
 * linked expenses: the contrats_frais rows and each expense's f_contrat_lie mark, which holds the
 * contract id as text. It also checks a contract before saving and gives the refusal texts.
 * Inserts, updates and deletions open one transaction and call the unlink and link helpers inside
 * it, since those helpers open none of their own. The commit comes last, and any refused step
 * returns before it.
 */
#include "store/contract_writes.h"

#include "platform/errors.h"
#include "platform/sqlite.h"
#include "store/queries.h"
#include "store/work_file_context.h"

#include <QStringList>

namespace {

SqliteConnection& db() {
    return workFileContext().DB;
}

// Joins the ids with commas and no spaces for the c_frais_lies column; an empty list gives the
// empty text.
QString linkedIdsText(const QList<int>& ids) {
    QStringList texts;
    for (const int id : ids)
        texts << QString::number(id);
    return texts.join(QLatin1Char(','));
}

// The 23 values of a save in the order of the insert's and the update's columns.
void bindContract(SqlStatement& statement, const ContractValues& c) {
    // Positions 1 to 23 follow the column lists of the insert and the update. The dates are stored
    // in SQL text form, and c_liste_dates is always written empty.
    statement.bind(1, c.employerId)
        .bind(2, c.jobId)
        .bind(3, dateVersSql(c.start))
        .bind(4, dateVersSql(c.end))
        .bind(5, c.hours)
        .bind(6, c.gross)
        .bind(7, c.net)
        .bind(8, c.abatementId)
        .bind(9, c.days)
        .bind(10, QString())
        .bind(11, c.done ? 1 : 0)
        .bind(12, c.paid ? 1 : 0)
        .bind(13, c.note)
        .bind(14, c.kind)
        .bind(15, c.role)
        .bind(16, c.leave ? 1 : 0)
        .bind(17, c.workedDates)
        .bind(18, linkedIdsText(c.expenseIds))
        .bind(19, c.netToPay)
        .bind(20, c.cashingYear)
        .bind(21, c.place)
        .bind(22, c.aemFp ? 1 : 0)
        .bind(23, c.withholdingRate);
}

// Each expense is marked with the contract id as text and gets one contrats_frais row. The first
// refused statement stops the loop with the earlier rows already written, and the caller's
// transaction is then left uncommitted.
bool linkExpenses(int contractId, const QList<int>& expenseIds) {
    SqlStatement mark(db(), QStringLiteral("UPDATE frais SET f_contrat_lie = ? WHERE f_id = ?;"));
    SqlStatement link(db(),
                      QStringLiteral("INSERT INTO contrats_frais (contrat_id, frais_id) VALUES (?, ?);"));
    for (const int expenseId : expenseIds) {
        mark.reset();
        link.reset();
        if (!mark.bind(1, QString::number(contractId)).bind(2, expenseId).execute()) return false;
        if (!link.bind(1, contractId).bind(2, expenseId).execute()) return false;
    }
    return true;
}

// Drops every link of the contract; the expenses it linked point at no contract any more.
bool unlinkAll(int contractId) {
    // The marks are cleared through the link rows, so this must run before those rows are deleted.
    SqlStatement clear(db(), QStringLiteral("UPDATE frais SET f_contrat_lie = '' WHERE f_id IN "
                                            "(SELECT frais_id FROM contrats_frais WHERE contrat_id = ?);"));
    SqlStatement drop(db(), QStringLiteral("DELETE FROM contrats_frais WHERE contrat_id = ?;"));
    return clear.bind(1, contractId).execute() && drop.bind(1, contractId).execute();
}

} // namespace

QString contractRefusalMessage(ContractRefusal refusal) {
    // None gives the empty text, which is also returned for a value outside the enum.
    switch (refusal) {
    case ContractRefusal::None:
        return {};
    case ContractRefusal::OneSocialSecurityOverlap:
        return QStringLiteral("Ce contrat chevauche une période de Sécurité Sociale existante.");
    case ContractRefusal::SeveralSocialSecurityOverlaps:
        return QStringLiteral("Ce contrat chevauche plusieurs périodes de Sécurité Sociale existantes.");
    case ContractRefusal::MoreThan28DaysOfPerformances:
        return QStringLiteral(
            "Vous ne pouvez pas déclarer plus de 28 jours de prestations dans le même mois.");
    case ContractRefusal::TeachingOverTwoMonths:
        return QStringLiteral("Vous ne pouvez déclarer des heures d'enseignement que sur un même mois.");
    case ContractRefusal::NoEmployer:
        return QStringLiteral("Veuillez choisir un employeur avant d'enregistrer votre contrat.");
    }
    return {};
}

int socialSecurityOverlaps(const QDate& start, const QDate& end) {
    // AND binds tighter than OR: periods starting inside, ending inside, or enclosing the contract.
    SqlStatement query(db(),
                       QStringLiteral("SELECT COUNT(*) FROM securitesociale WHERE (ss_debut BETWEEN ? AND ?) "
                                      "OR (ss_debut BETWEEN ? AND ?) AND (ss_fin BETWEEN ? AND ?) OR "
                                      "(ss_fin BETWEEN ? AND ?) OR (ss_debut <= ? AND ss_fin >= ?);"));
    const QString from = dateVersSql(start);
    const QString to = dateVersSql(end);
    // Five pairs of placeholders take the start and then the end. The last pair reads ss_debut <=
    // start AND ss_fin >= end, a period enclosing the contract.
    for (int position = 1; position <= 10; position += 2)
        query.bind(position, from).bind(position + 1, to);
    return query.next() ? query.integer(0) : 0;
}

ContractRefusal contractRefusal(const ContractValues& contract, bool isNew, bool microEnterprise,
                                int kindItem) {
    // Only a new contract is checked against social-security periods; one overlap and several
    // overlaps have their own refusals.
    if (isNew) {
        const int overlaps = socialSecurityOverlaps(contract.start, contract.end);
        if (overlaps == 1) return ContractRefusal::OneSocialSecurityOverlap;
        if (overlaps > 1) return ContractRefusal::SeveralSocialSecurityOverlaps;
    }
    // Micro-enterprise contracts skip both kind checks. Item 0 refuses more than 28 days, and item
    // 1 refuses a start and end in different months, even consecutive days across a month end, or
    // the same month of another year.
    if (!microEnterprise) {
        if (kindItem == 0 && contract.days > 28) return ContractRefusal::MoreThan28DaysOfPerformances;
        if (kindItem == 1 &&
            (contract.start.year() != contract.end.year() || contract.start.month() != contract.end.month()))
            return ContractRefusal::TeachingOverTwoMonths;
    }
    // The employer check comes last, so an overlap or a kind refusal is reported before a missing
    // employer.
    if (contract.employerId <= 0) return ContractRefusal::NoEmployer;
    return ContractRefusal::None;
}

std::optional<int> insertContract(const ContractValues& contract) {
    SqlTransaction transaction(db());
    if (!transaction.isActive()) return std::nullopt;
    SqlStatement insert(
        db(),
        QStringLiteral("INSERT INTO contrats (c_employeur_id, c_emploi_id, c_debut_contrat, c_fin_contrat, "
                       "c_nbre_heures, c_salaire_brut, c_salaire_net, c_abattement, c_nbre_jours, "
                       "c_liste_dates, c_effectue, c_paye, c_note, c_type, c_fonction, c_conges, "
                       "c_dates_travaillees, c_frais_lies, c_salaire_net_a_payer, c_annee_encaissement, "
                       "c_lieu, c_aem_fp, c_pas) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                       "?, ?, ?, ?, ?, ?, ?)"));
    bindContract(insert, contract);
    if (!insert.execute()) return std::nullopt;
    // The new row id is taken before linking, since the links need it; it is narrowed to int.
    const int id = static_cast<int>(db().lastInsertRowId());
    if (!linkExpenses(id, contract.expenseIds) || !transaction.commit()) return std::nullopt;
    return id;
}

bool updateContract(int id, const ContractValues& contract) {
    SqlTransaction transaction(db());
    if (!transaction.isActive()) return false;
    SqlStatement update(
        db(),
        QStringLiteral("UPDATE contrats SET c_employeur_id = ?, c_emploi_id = ?, c_debut_contrat = ?, "
                       "c_fin_contrat = ?, c_nbre_heures = ?, c_salaire_brut = ?, c_salaire_net = ?, "
                       "c_abattement = ?, c_nbre_jours = ?, c_liste_dates = ?, c_effectue = ?, c_paye = ?, "
                       "c_note = ?, c_type = ?, c_fonction = ?, c_conges = ?, c_dates_travaillees = ?, "
                       "c_frais_lies = ?, c_salaire_net_a_payer = ?, c_annee_encaissement = ?, c_lieu = ?, "
                       "c_aem_fp = ?, c_pas = ? WHERE c_id = ?"));
    bindContract(update, contract);
    update.bind(24, id);
    // Links are rebuilt from scratch: every old mark and link row is dropped, then the current
    // expenseIds are linked again, so an expense taken off the list loses its mark.
    return update.execute() && unlinkAll(id) && linkExpenses(id, contract.expenseIds) && transaction.commit();
}

bool insertContractCopy(const ContractValues& c) {
    SqlStatement insert(
        db(),
        QStringLiteral("INSERT INTO contrats (c_employeur_id, c_emploi_id, c_debut_contrat, c_fin_contrat, "
                       "c_nbre_heures, c_salaire_brut, c_salaire_net, c_abattement, c_nbre_jours, "
                       "c_liste_dates, c_effectue, c_paye, c_note, c_type, c_fonction, c_conges, "
                       "c_dates_travaillees, c_frais_lies, c_salaire_net_a_payer, c_annee_encaissement) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);"));
    // The copy carries no linked expenses: its c_frais_lies is bound empty and linkExpenses is not
    // called, so no contrats_frais row or mark is made.
    ContractValues copy = c;
    copy.expenseIds.clear();
    bindContract(insert, copy);
    return insert.execute();
}

bool deleteContracts(const QList<int>& ids) {
    // An empty list succeeds without opening a transaction.
    if (ids.isEmpty()) return true;
    SqlTransaction transaction(db());
    if (!transaction.isActive()) return false;
    SqlStatement drop(db(), QStringLiteral("DELETE FROM contrats WHERE c_id = ?;"));
    for (const int id : ids) {
        drop.reset();
        // Each contract's marks and link rows go before its row, all inside one transaction for
        // the whole list.
        if (!unlinkAll(id) || !drop.bind(1, id).execute()) return false;
    }
    return transaction.commit();
}

bool unlinkExpense(int contractId, int expenseId) {
    SqlTransaction transaction(db());
    if (!transaction.isActive()) return false;
    SqlStatement drop(db(),
                      QStringLiteral("DELETE FROM contrats_frais WHERE contrat_id = ? AND frais_id = ?;"));
    // The expense stays marked only while another link of the contract still names it.
    SqlStatement clear(db(),
                       QStringLiteral("UPDATE frais SET f_contrat_lie = '' WHERE f_id = ? AND NOT EXISTS "
                                      "(SELECT 1 FROM contrats_frais WHERE frais_id = ?);"));
    // The drop runs first, so the NOT EXISTS test of the clear sees the remaining link rows of
    // every contract, not just this one. The mark is cleared only when no row at all still names
    // the expense.
    return drop.bind(1, contractId).bind(2, expenseId).execute() &&
           clear.bind(1, expenseId).bind(2, expenseId).execute() && transaction.commit();
}

std::optional<ContractValues> readContract(int id) {
    // The linked ids are read from contrats_frais through GROUP_CONCAT, not from c_frais_lies, so
    // column 16 is a comma-joined id list.
    SqlStatement query(
        db(),
        QStringLiteral("SELECT c_employeur_id, c_emploi_id, c_debut_contrat, c_fin_contrat, c_nbre_heures, "
                       "c_salaire_brut, c_salaire_net, c_abattement, c_nbre_jours, c_effectue, c_paye, "
                       "c_note, c_type, c_fonction, c_conges, c_dates_travaillees, (SELECT "
                       "GROUP_CONCAT(CF.frais_id) FROM contrats_frais CF WHERE CF.contrat_id = c_id), "
                       "c_salaire_net_a_payer, c_annee_encaissement, c_lieu, c_aem_fp, c_pas "
                       "FROM contrats WHERE c_id = ?;"));
    query.bind(1, id);
    if (!query.next()) return std::nullopt;
    // An unreadable stored date gives an invalid QDate instead of letting the conversion error
    // escape the read.
    const auto storedDate = [](const QString& text) {
        try {
            return dateSqlVersDate(text);
        } catch (const ConversionError&) {
            return QDate();
        }
    };
    ContractValues c;
    c.employerId = query.integer(0);
    c.jobId = query.integer(1);
    c.start = storedDate(query.text(2));
    c.end = storedDate(query.text(3));
    c.hours = query.integer(4);
    c.gross = query.real(5);
    c.net = query.real(6);
    c.abatementId = query.integer(7);
    c.days = query.integer(8);
    // Flags count as set only for a stored 1.
    c.done = query.integer(9) == 1;
    c.paid = query.integer(10) == 1;
    c.note = query.text(11);
    c.kind = query.integer(12);
    c.role = query.text(13);
    c.leave = query.integer(14) == 1;
    c.workedDates = query.text(15);
    // Empty parts are skipped, so a contract without links gets an empty expense list.
    for (const QString& expense : query.text(16).split(QLatin1Char(','), Qt::SkipEmptyParts))
        c.expenseIds << expense.toInt();
    c.netToPay = query.real(17);
    c.cashingYear = query.text(18);
    c.place = query.text(19);
    c.aemFp = query.integer(20) == 1;
    c.withholdingRate = query.real(21);
    return c;
}
