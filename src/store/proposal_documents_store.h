#pragma once

#include <QDate>
#include <QString>
#include <optional>

// What the quote, the engagement contract and the invoice read from the work file: the person's
// profile, the customer's employer row and the invoice numbers (table factures, one row per
// invoiced proposal).

struct DocumentPerson {
    QString civility; // c_civilite_courte
    QString firstName;
    QString lastName;
    QString address;
    QString postcode;
    QString town;
    QString siret; // u_ae_siret, the micro-entrepreneur's own
    bool microEnterprise = false; // u_autoentrepreneur_flag
};
// The profile row (u_id 1) with its short civility; empty texts when it is missing.
DocumentPerson litPersonneDocument();

struct DocumentCustomer {
    QString address;
    QString postcode;
    QString town;
    QString siret;
    QString showLicence;
};
// The employer of that id; empty texts when there is none.
DocumentCustomer litClientDocument(int employerId);

// The number recorded for a proposal's invoice; nullopt while it has none (not invoiced yet).
std::optional<QString> recordedInvoiceNumber(int proposalId);
// The number the next invoice will take: `prefix` followed by the last invoice id + 1.
QString nextInvoiceNumber(const QString& prefix);
// The invoice number of a proposal: the one recorded for it when it has one (whatever the prefix
// chosen since), else nextInvoiceNumber(prefix), recorded with today's date.
// Numbers of deleted proposals stay recorded (detached), so no number serves twice. nullopt, with
// the reason in `error`, when the work file refused the new row: no number was given.
std::optional<QString> numeroFactureProposition(int proposalId, const QString& prefix, const QDate& today,
                                                QString* error);
// Detaches the invoices of a proposal being deleted (f_proposition_id 0): their numbers stay taken
// and a later proposal given the same id does not inherit them. Run it within the deletion's
// transaction; false when the work file refused.
bool detacheFacturesProposition(int proposalId);
// Moves the invoices of a proposal saved again under a new id to that id; false when refused.
bool reporteFacturesProposition(int fromId, int toId);
// Stores status 3 (invoiced) for the proposal; false when the work file refused.
bool marquePropositionFacturee(int proposalId);
