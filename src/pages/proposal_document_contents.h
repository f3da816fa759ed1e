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
    // The values of the editor's total, charges and discounted total.
    double total = 0;
    double charges = 0;
    double discountedTotal = 0;
    // The discount combo's text while the discount box is ticked.
    std::optional<QString> discount;
    QString place;
    // The time and the duration while their boxes are ticked.
    std::optional<QTime> time;
    std::optional<QTime> duration;
    // The editor's lines grid as it stands: header row, one row per line, one empty row.
    GridTable lines;
    // The travel lines' total.
    double travelCosts = 0;
};

enum class ProposalDocumentKind { Quote, Contract, Invoice };

// The quote and the contract: one row per line (neither header nor empty row), date, service
// group, service, details and no amount.
GridTable proposalDocumentRows(const GridTable& lines);
// The invoice: every row of the grid, header and empty row included, with the amount.
GridTable invoiceDocumentRows(const GridTable& lines);

// The 30 % deposit of a proposal, to the cent, halves away from zero.
double depositOf(const ProposalDocument& proposal);

// The quote's and the contract's variables: amounts as money, a discount left out as "0,00 €", time and
// duration as "20h00" and "4h00", the person as "first name last name", their SIRET ("siretEmetteur", as on
// the invoice) and "EI" after the name ("mentionEI") for a micro-entrepreneur's quote (the contract prints
// neither).
QList<ReportVariable> proposalDocumentVariables(const ProposalDocument& proposal,
                                                const DocumentPerson& person,
                                                const DocumentCustomer& customer);
// The lines a document prints only when filled: the town before the date (Commune), the person's and
// the customer's address lines (Adresse, CpCommune, AdresseEmployeur, CpCommuneEmployeur); on the
// contract and the invoice the customer's SIRET (SiretClient) and licence (LicenceClient); on the quote
// and the contract the time (Heure) and the duration (Duree); on the invoice the person's SIRET
// (SiretEmetteur); on a micro-entrepreneur's quote the SIRET too and the VAT exemption (MentionTVA).
QList<QPair<QString, bool>> proposalDocumentComponents(ProposalDocumentKind kind,
                                                       const ProposalDocument& proposal,
                                                       const DocumentPerson& person,
                                                       const DocumentCustomer& customer);
// The invoice's variables, its amounts as money and a discount left out as "0,00 €"; with the due date
// ("dateEchéance"), 30 days after the invoice's date, the term French law applies when none is agreed.
QList<ReportVariable> invoiceDocumentVariables(const ProposalDocument& proposal, const DocumentPerson& person,
                                               const DocumentCustomer& customer, const QDate& today,
                                               const QString& number);
