#pragma once

#include "store/id_list.h"
#include "store/work_file_context.h"

#include <QList>
#include <QString>
#include <optional>

// The staff, structures and events of the Manager page in the open work file (workFileContext().DB).
// Membership of an employee in a structure is kept on both sides (employes.e_structures,
// structures.s_employes); every change of it, and every action writing several rows, runs in one transaction:
// all or nothing. Writes return false when the work file refused them (nothing is then changed).

// A staff member as the grids list them.
struct EmployeLigne {
    int id = 0;
    QString nom;
    QString prenom;
};

// Every staff member, by last name.
QList<EmployeLigne> lireEmployes();

// A structure with the staff members whose own list holds it, in table order.
struct StructureNoeud {
    int id = 0;
    QString nom;
    QList<EmployeLigne> membres;
};

// Every structure, by name.
QList<StructureNoeud> lireStructures();

// The fields of the employee popup; `dob` is the stored date text.
struct EmployeFiche {
    QString prenom, nom, adresse, codePostal, ville, dob, lieuNaissance, nir, fonction;
};

// The staff member's fields; nothing when no row has the id.
std::optional<EmployeFiche> lireEmploye(int id);
// Rewrites the staff member's fields (not the structures).
bool modifieEmploye(int id, const EmployeFiche& fiche);
// Adds a staff member with no structure.
bool ajouteEmploye(const EmployeFiche& fiche);
// True when a staff member has that first and last name.
bool employeExiste(const QString& prenom, const QString& nom);
// True when a structure lists the staff member among its members (whole items).
bool employeMembreDUneStructure(int id);
bool supprimeEmploye(int id);

// The id of the structure of that exact name; 0 when none or when no work file is open.
int idStructureDepuisLibelle(const QString& nom);
// The number of staff members whose list holds the structure; 0 when no work file is open.
int compteEmployesStructure(int structureId);
// True when another structure than `saufId` has that name.
bool structureNomPris(const QString& nom, int saufId = 0);
bool ajouteStructure(const QString& nom);
bool renommeStructure(int id, const QString& nom);

// Adds the structure to the staff member's list unless it is there.
bool ajouteStructureAEmploye(int employeId, int structureId);
// Adds the staff member to the structure's list unless it is there.
bool ajouteEmployeAStructure(int employeId, int structureId);
// Both sides of the membership of the staff member dragged onto the structure, in one transaction.
bool ajouteEmployeDragueAStructure(int employeId, int structureId);
// Removes the membership on both sides, in one transaction; each side is cleaned even when the other
// does not list it.
bool retireMembre(int employeId, int structureId);
// Deletes the structure and takes it out of every staff member's list, in one transaction.
bool supprimeStructure(int structureId);

// An event's three lists: 0 its staff, 1 those paid, 2 those still to pay (staff order).
using TEvenementPaiements = QList<TArrayOfInteger>;
// The three lists from the stored staff and paid texts; a paid id not on the staff is ignored.
TEvenementPaiements paiementsDepuisListes(const QString& salaries, const QString& payes);
// How many of the stored staff are still to pay (the size of the third list above), without building
// the lists; from the stored texts' UTF-8 bytes.
int resteAPayer(QByteArrayView salaries, QByteArrayView payes);
// The event's three lists (empty without a payments row); with no work file `paiements` is untouched.
void paiementsEvenement(int evenementId, TEvenementPaiements& paiements);

// An event as its grid shows it: the date shown dd/MM/yyyy (as stored when it is no date), the names
// of its structure and employer with their ids, and how many of its staff are still to pay.
struct EvenementLigne {
    int id = 0;
    QString date;
    QString nom;
    QString structure;
    QString employeur;
    int propositionId = 0;
    int aPayer = 0;
    int structureId = 0;
    int employeurId = 0;
};

// Every event, newest first.
QList<EvenementLigne> lireEvenements();

// The fields of the event popup; `date` is the stored date text.
struct EvenementFiche {
    QString date;
    QString nom;
    int propositionId = 0;
    int employeurId = 0;
    int structureId = 0;
};

std::optional<EvenementFiche> lireEvenement(int id);
// Rewrites the event; its staff and payments stay.
bool modifieEvenement(int id, const EvenementFiche& fiche);
// The staff a new event of the structure gets: the members whose list holds it as a whole item, in
// table order, as a stored list.
QString personnelDeStructure(int structureId);
// Adds the event with its payments row (its staff, nobody paid) in one transaction; its id, or
// nothing when the work file refused.
std::optional<int> creeEvenement(const EvenementFiche& fiche);
// Deletes the event and its payments row in one transaction.
bool supprimeEvenement(int id);

// A line of the payments popup.
struct PaiementLigne {
    int employeId = 0;
    QString nom;
    QString prenom;
    bool paye = false;
};

// The event's staff in list order; an id without a staff row gives empty names.
QList<PaiementLigne> lirePaiements(int evenementId);
// Marks the staff member paid (appended to the paid list) or not paid (removed from it).
bool ecritPaiement(int evenementId, int employeId, bool paye);
