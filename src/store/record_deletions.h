#pragma once

#include <QList>
#include <optional>

// Deletions of the record pages, each in one transaction: all or nothing.

// Number of contracts of the employer.
int employerContractCount(int employerId);
// Deletes the employer with its contracts and their expense links (the expenses stay, linked to
// nothing); its contract templates stay. False when refused.
bool deleteEmployerWithContracts(int employerId);
// Deletes the employer and the contract templates that name it. False when refused.
bool deleteEmployerAndTemplates(int employerId);
// Deletes the expenses that no contract links; the number of linked ones kept, or nothing when the
// work file refused (nothing deleted).
std::optional<int> deleteUnlinkedExpenses(const QList<int>& expenseIds);
// Deletes rows of a table by their integer key. False when refused.
bool deleteSocialSecurityPeriods(const QList<int>& ids);
bool deleteNeighbouringRights(const QList<int>& ids);

// Deletes payments of a history table ("assedichistorique", "congeshistorique" or
// "fiscalitehistorique") by their ids. False when refused or for another table.
bool deletePayments(const QString& table, const QList<int>& ids);
// Deletes the contract template and clears it from the employers that name it. False when refused.
bool deleteContractTemplate(int templateId);
