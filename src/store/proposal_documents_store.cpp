/*
 * Reads the profile and employer rows that the quote, the engagement contract and the invoice
 * print, and keeps the factures table that gives an invoiced proposal its number. An invoice
 * number is the prefix followed by the id its row takes, one more than the highest f_id, and
 * numeroFactureProposition hands back the number already recorded for a proposal before creating
 * one. These functions never delete a factures row: deleting or saving a proposal again only moves
 * its rows to id 0 or to the new id, so the highest f_id they leave never falls.
 */
#include "store/proposal_documents_store.h"

#include "platform/french_format.h"
#include "platform/sqlite.h"
#include "store/queries.h"
#include "store/work_file_context.h"

DocumentPerson litPersonneDocument() {
    SqlStatement query(
        workFileContext().DB,
        QStringLiteral("SELECT c_civilite_courte, u_prenom, u_nom, u_adresse, u_codepostal, u_commune, "
                       "u_ae_siret, u_autoentrepreneur_flag FROM utilisateur JOIN civilites ON c_id = "
                       "u_civilite_id WHERE u_id = 1;"));
    DocumentPerson person;
    // With no profile row, or a civility id that names no civilites row (the join is an inner
    // one), every text stays empty and microEnterprise false.
    if (!query.next()) return person;
    person.civility = query.text(0);
    person.firstName = query.text(1);
    person.lastName = query.text(2);
    person.address = query.text(3);
    person.postcode = query.text(4);
    person.town = query.text(5);
    person.siret = query.text(6);
    person.microEnterprise = query.integer(7) != 0;
    return person;
}

DocumentCustomer litClientDocument(int employerId) {
    SqlStatement query(workFileContext().DB,
                       QStringLiteral("SELECT e_adresse, e_codepostal, e_commune, e_no_siret, "
                                      "e_no_licence_spectacle FROM employeurs WHERE e_id = ?;"));
    DocumentCustomer customer;
    // bind returns the statement itself, so next() runs the bound query; an unknown id returns the
    // default customer.
    if (!query.bind(1, employerId).next()) return customer;
    customer.address = query.text(0);
    customer.postcode = query.text(1);
    customer.town = query.text(2);
    customer.siret = query.text(3);
    customer.showLicence = query.text(4);
    return customer;
}

std::optional<QString> recordedInvoiceNumber(int proposalId) {
    // Id 0 marks detached invoices, so it and negative ids are refused before the query, or a
    // deleted proposal's number would come back.
    if (proposalId <= 0) return std::nullopt;
    SqlStatement recorded(workFileContext().DB,
                          QStringLiteral("SELECT f_number FROM factures WHERE f_proposition_id = ? "
                                         "ORDER BY f_id LIMIT 1;"));
    // When several rows carry the proposal, ORDER BY f_id makes the oldest number the one
    // returned.
    if (!recorded.bind(1, proposalId).next()) return std::nullopt;
    return recorded.text(0);
}

namespace {

qint64 lastInvoiceId() {
    SqlStatement last(workFileContext().DB,
                      QStringLiteral("SELECT f_id FROM factures ORDER BY f_id DESC LIMIT 1;"));
    // An empty table gives 0, so the first number is the prefix followed by 1.
    return last.next() ? last.integer64(0) : 0;
}

} // namespace

QString nextInvoiceNumber(const QString& prefix) {
    // Nothing is written, so this only shows what numeroFactureProposition would record next;
    // prefix "F" with a highest f_id of 41 gives "F42".
    return prefix + QString::number(lastInvoiceId() + 1);
}

std::optional<QString> numeroFactureProposition(int proposalId, const QString& prefix, const QDate& today,
                                                QString* error) {
    if (const std::optional<QString> recorded = recordedInvoiceNumber(proposalId)) return recorded;
    // The id is written into f_id explicitly, so the row and its number agree: id 42 with "F42".
    const qint64 id = lastInvoiceId() + 1;
    const QString number = prefix + QString::number(id);
    SqlStatement insert(workFileContext().DB,
                        QStringLiteral("INSERT INTO factures (f_id, f_number, f_date, f_proposition_id) "
                                       "VALUES (?, ?, ?, ?);"));
    if (!insert.bind(1, id)
             .bind(2, number)
             .bind(3, dateTexteVersSql(formatDate(today)))
             .bind(4, proposalId)
             .execute()) {
        // The caller may pass no error pointer; the message is then dropped.
        if (error) *error = workFileContext().DB.lastError();
        return std::nullopt;
    }
    return number;
}

bool detacheFacturesProposition(int proposalId) {
    return reporteFacturesProposition(proposalId, 0);
}

bool reporteFacturesProposition(int fromId, int toId) {
    SqlStatement update(
        workFileContext().DB,
        QStringLiteral("UPDATE factures SET f_proposition_id = ? WHERE f_proposition_id = ?;"));
    return update.bind(1, toId).bind(2, fromId).execute();
}

bool marquePropositionFacturee(int proposalId) {
    SqlStatement update(workFileContext().DB,
                        QStringLiteral("UPDATE propositionslibelles SET pl_statut = 3 WHERE pl_id = ?;"));
    return update.bind(1, proposalId).execute();
}
