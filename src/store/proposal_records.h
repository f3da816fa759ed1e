#pragma once

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

// Proposals (quotes): a header row in propositionslibelles and one row per priced line in
// propositions. The Manager page's list and the proposal editor share these reads and writes.

// What a proposal's total is made of: its lines' amounts, its charges and its discount (the one of its
// last line; every line of a proposal carries the same).
struct ProposalFigures {
    double linesSum = 0;
    int lineCount = 0;
    double charges = 0;
    int chargesFlag = 0; // 0: the charges are added to the total
    int discountId = 1;  // 1: "Aucune remise"
    double discountAmount = 0;
    int discountKind = -1; // 0 a percentage, 1 an amount in euros
};

// A line's amount: the unit price times the persons for a per-person service, else the unit price.
double proposalLineAmount(double unitPrice, int persons, bool perPerson);
// The total: 0 without lines; else lines plus charges (flag 0), less the discount.
double proposalTotal(const ProposalFigures& figures);

// The picture of a status code: "REDIGEE" (0), "ACCEPTEE" (1), "ENVOYEE" (2), "FACTUREE" (3),
// "REFUSEE" (-1); "REDIGEE" for any other code.
QString proposalStatusPicture(int status);

// The status list of the Manager page (0 "Rédigée", 1 "Envoyée", 2 "Acceptée", 3 "Refusée",
// 4 "Facturée") against the stored codes (0, 2, 1, -1, 3). An unknown item stores 0; a code of no
// item gives -1.
int proposalStatusOfItem(int item);
int proposalItemOfStatus(int status);

// One proposal as the Manager page's list shows it.
struct ProposalListRow {
    int id = 0;
    QString title;
    int employerId = 0;
    QString storedDate;
    int status = 0;
    QString employerName;
    double total = 0;
};

// The proposals of the open work file by title, with their totals and customers' names, read in two
// queries whatever their number. None without a work file.
std::vector<ProposalListRow> litLignesPropositions();
// The total of the proposal; 0 when it has no line left whole (a deleted customer, service, …).
double montantTotalProposition(int id);

// How many events name the proposal (e_proposition_id).
int compteEvenementsDeProposition(int id);
// Deletes the proposal's lines and header within the caller's transaction. False when the work file
// refused.
bool deleteProposalRows(int id);
enum class ProposalDeleteResult { Deleted, LinkedToEvent, Failed };
// Deletes the proposal, both tables in one transaction (its invoices are detached). Refused while an
// event names it (LinkedToEvent); nothing is changed unless it returns Deleted. When the work file
// refuses (Failed), `failure` receives its message.
ProposalDeleteResult deleteProposal(int id, QString& failure);

// The header of a proposal as the editor saves it.
struct ProposalHeader {
    QString title;
    int employerId = 0;
    QDate date;
    QString place;
    QString time;     // "hh:mm:ss"
    QString duration; // "hh:mm:ss"
    double charges = 0;
    int chargesFlag = 0; // 1 "Incluses", 0 "Non incluses"
    int qualityId = 0;
    bool timeShown = true;
    bool durationShown = true;
};
// One line of a proposal as the editor saves it.
struct ProposalLine {
    int serviceId = 0; // pt_id
    QDate date;
    int persons = 0;
};
enum class ProposalSaveResult { Saved, TitleTaken, LinkedToEvent, Failed };
// Writes the proposal in one transaction: the proposal `replacedId` (0 for none) is deleted first
// when it carries the same title, then the header and its lines are inserted (the new header gets a
// new id and status 0). Refused when the title is not `replacedId`'s own and a proposal carries it
// (TitleTaken; two proposals of one title in an older file may each be saved again) or when the one
// replaced is named by an event (LinkedToEvent). Nothing is changed unless it returns Saved; `newId`
// then holds the header's id.
ProposalSaveResult saveProposal(const ProposalHeader& header, const std::vector<ProposalLine>& lines,
                                int discountId, int delayId, int replacedId, int* newId = nullptr);

// A stored proposal as the editor loads it.
struct StoredProposalLine {
    QString storedDate;
    QString group;
    QString service;
    QString note;
    double amount = 0; // the line's amount
    int persons = 0;
};
struct StoredProposal {
    int id = 0;
    QString title;
    int employerId = 0; // pl_employeur_id
    QString storedDate;
    QString place;
    QString time;     // "hh:mm:ss"
    QString duration; // "hh:mm:ss"
    bool timeShown = false;
    bool durationShown = false;
    double charges = 0;
    int chargesFlag = 0;
    int qualityId = 0;
    int discountId = 1;
    double discountAmount = 0;
    int discountKind = -1;
    int delayNumber = 0;
    int delayKind = 0; // 0 days, 1 months
    bool hasDelay = false;
    std::vector<StoredProposalLine> lines;
};
// The proposal of that id with its lines whose service and group still exist; discount and delay are
// those of its first line. nullopt when no header has the id.
std::optional<StoredProposal> litProposition(int id);

// A service of the catalogue (prestationstypes) found by its name.
struct ServiceFigures {
    bool found = false;
    double price = 0;
    QString note;
    bool perPerson = false;
};
ServiceFigures litPrestationType(const QString& libelle);
// The discount shown as "10,00 %" or "50,00 €"; 0 for none.
int idRemiseDepuisTexte(const QString& texte);
// The discount's note; empty for none.
QString noteRemise(int id);

// How many proposal lines use the service (pt_id) or the discount (r_id).
int compteLignesPropositionDuType(int serviceId);
int compteLignesPropositionDeLaRemise(int discountId);

// The French message of a proposal that an event names.
extern const QString msgPropositionLieeEvenement;
