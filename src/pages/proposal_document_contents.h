#pragma once

#include "pages/report_frame.h"
#include "store/proposal_documents_store.h"

#include <QDate>
#include <QTime>
#include <optional>

// What the quote, the engagement contract and the invoice print, computed from a proposal as the
// proposal editor shows it: the Master rows from its lines grid and the variables.

struct ProposalDocument {
    QString title;
    QString customer;
    int customerId = 0;
    QDate written;
    QString delayText;
    // The totals as the editor shows them, and their values.
    QString totalText;
    QString chargesText;
    QString discountedTotalText;
    double total = 0;
    double charges = 0;
    double discountedTotal = 0;
    // The discount combo's text while the discount box is ticked.
    std::optional<QString> discount;
    QString place;
    // The time and the duration while their boxes are ticked.
    std::optional<QTime> time;
    std::optional<QTime> duration;
    QString capacity;
    // The editor's lines grid as it stands: header row, one row per line, one empty row.
    GridTable lines;
    // The travel lines' total.
    double travelCosts = 0;
};

// The quote and the contract: one row per line (neither header nor empty row), date, service
// group, service, details and no amount.
GridTable proposalDocumentRows(const GridTable& lines);
// The invoice: every row of the grid, header and empty row included, with the amount.
GridTable invoiceDocumentRows(const GridTable& lines);

// An amount as the documents print it: a plain number, decimal comma, no grouping ("799,9").
QString documentAmount(double value);
// The 30 % deposit of a proposal, to the cent, halves away from zero.
double depositOf(const ProposalDocument& proposal);

QList<ReportVariable> proposalDocumentVariables(const ProposalDocument& proposal,
                                                const DocumentPerson& person,
                                                const DocumentCustomer& customer);
// The invoice's customer lines "N° SIRET" (SiretClient) and "Licence" (LicenceClient), shown when
// the customer's row fills them.
QList<QPair<QString, bool>> invoiceDocumentComponents(const DocumentCustomer& customer);
// The invoice's variables, its amounts as money and a discount left out as "0,00 €"; with the person's SIRET
// ("siretEmetteur") and the due date ("dateEchéance"), 30 days after the invoice's date, the term French law
// applies when none is agreed.
QList<ReportVariable> invoiceDocumentVariables(const ProposalDocument& proposal, const DocumentPerson& person,
                                               const DocumentCustomer& customer, const QDate& today,
                                               const QString& number);
