#pragma once

#include <QDate>
#include <QString>

// The title and subject every report writes into its PDF, from what its page shows; the batch
// export names its files after them.

struct DocumentTitle {
    QString title;
    QString subject;
    bool operator==(const DocumentTitle&) const = default;
};

// The file a document is written to: its title, " - " and its subject (the title alone when the
// subject is empty), then ".pdf"; each character a file name cannot hold becomes "-".
QString documentFileName(const DocumentTitle& document);

// The period a list page shows: the text of its choice, or for a defined period its dates
// ("Du 01/02/2026 au 28/02/2026").
QString periodSubject(const QString& choice, bool definedPeriod, QDate from, QDate to);

// The contracts list: which contracts by the done filter (0 all, 1 done, 2 planned), then the
// period unless it is the first choice ("Tous").
DocumentTitle contractsDocumentTitle(int doneFilter, int periodChoice, const QString& period);
// The social-security periods by the page's period choice (0 all, 1 the reference period, 2 the
// current year, 3 the dates chosen).
DocumentTitle socialSecurityDocumentTitle(int periodChoice, int year, QDate from, QDate to);
// The unemployment-insurance page by its mode (0 monthly declaration for `month`, the text of the
// month choice; 1 analyses; 2 simulation).
DocumentTitle unemploymentDocumentTitle(int mode, const QString& month);
// The page reports whose subject follows no choice.
DocumentTitle dashboardDocumentTitle();
DocumentTitle profileDocumentTitle();
DocumentTitle employersDocumentTitle();
DocumentTitle expensesDocumentTitle(const QString& period);
DocumentTitle paidLeaveDocumentTitle(const QString& period);
DocumentTitle taxDocumentTitle(const QString& period);
// The neighbouring rights, for one society when the list is filtered on it.
DocumentTitle neighbouringRightsDocumentTitle(const QString& society);
// The proposal documents, under the proposal's own title; the invoice under its number.
DocumentTitle proposalDocumentTitle(bool engagementContract, const QString& proposalTitle);
DocumentTitle invoiceDocumentTitle(const QString& number);
// The micro-entrepreneur's sworn statement for a month ("11 / 2026").
DocumentTitle swornStatementDocumentTitle(const QString& month);
