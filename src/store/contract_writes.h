#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

// The writes of the contracts page: a contract with its links to expenses, its copy, its deletion.
// Each action runs in one transaction: it writes everything or nothing.

// One contract as the edit panel holds it, in the work file's units.
struct ContractValues {
    int employerId = 0;
    int jobId = 0;
    QDate start;
    QDate end;
    int hours = 0;
    double gross = 0.0;
    double net = 0.0;
    int abatementId = 0;
    int days = 0;
    bool done = false;
    bool paid = false;
    QString note;
    int kind = 0; // c_type: the contract kind, or the micro-enterprise activity
    QString role;
    bool leave = false;
    QString workedDates;
    QList<int> expenseIds; // the linked expenses, in the panel's order
    double netToPay = 0.0;
    QString cashingYear;
    QString place;
    bool aemFp = false;
    double withholdingRate = 0.0;
};

// Why a contract is not saved.
enum class ContractRefusal {
    None,
    OneSocialSecurityOverlap,
    SeveralSocialSecurityOverlaps,
    MoreThan28DaysOfPerformances,
    TeachingOverTwoMonths,
    NoEmployer,
};

// The French message of a refusal (empty for None).
QString contractRefusalMessage(ContractRefusal refusal);

// The social-security periods that start inside the dates, end inside them or enclose them.
int socialSecurityOverlaps(const QDate& start, const QDate& end);

// Whether the contract may be saved. A new contract may not overlap a social-security period; outside
// the micro-enterprise job, a "Prestations" contract (kind item 0) holds at most 28 days and a
// "Enseignements" one (kind item 1) stays within one month; every contract names an employer.
ContractRefusal contractRefusal(const ContractValues& contract, bool isNew, bool microEnterprise,
                                int kindItem);

// Inserts the contract and its links; its id, or nothing when the work file refused (nothing written).
std::optional<int> insertContract(const ContractValues& contract);
// Rewrites contract `id` and its links: expenses no longer listed lose their link. False when the work
// file refused (nothing written).
bool updateContract(int id, const ContractValues& contract);
// Inserts a copy of the contract without its links, place, certificate flag and withholding rate,
// which take their column defaults. False when refused.
bool insertContractCopy(const ContractValues& contract);
// Deletes the contracts with their links; their expenses stay, linked to nothing. False when refused
// (nothing deleted).
bool deleteContracts(const QList<int>& ids);
// Removes one link between a contract and an expense. False when refused.
bool unlinkExpense(int contractId, int expenseId);
// Reads contract `id`; nothing when it does not exist. Stored dates that are not dates give an invalid
// date.
std::optional<ContractValues> readContract(int id);
