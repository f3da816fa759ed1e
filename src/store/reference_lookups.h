#pragma once

#include <QColor>
#include <QHash>
#include <QString>

// Translations between the labels that the windows show and the ids that the work file stores, for
// the reference rows (employers, jobs, contract kinds, expense categories, periods, …). Every lookup
// runs one query on the open work file (workFileContext().DB) with its values bound, so any label (quotes,
// apostrophes, markup) is matched exactly as a value. No id is 0: 0 means that no row carries the
// label or that no work file is open. When several rows carry the label, the first one wins.

// Ids from labels; 0 when no row matches or no work file is open.
int idPrestationDepuisLibelle(const QString& libelle);
int idPrestationTypeDepuisLibelle(const QString& libelle);
int idPropositionDepuisLibelle(const QString& titre);
// The status code (pl_statut) of the proposal with that title; 0 also when none has it.
int statutPropositionDepuisLibelle(const QString& titre);
// The employer whose company name (e_raison_sociale) is the label.
int idEmployeurDepuisLibelle(const QString& raisonSociale);
// Same as idEmployeurDepuisLibelle (the contract-templates window's entry point).
int idEmployeurDepuisLibelleDouble(const QString& raisonSociale);
int idEmploiDepuisLibelle(const QString& libelle);
// Same as idEmploiDepuisLibelle (the panel reset's and contract-templates window's entry point).
int idEmploiDepuisLibelleDouble(const QString& libelle);
int idSecuriteSocialeTypeDepuisLibelle(const QString& libelle);
int idFraisTypeDepuisLibelle(const QString& libelle);
int idContratTypeDepuisLibelle(const QString& libelle);
// The abatement whose percentage is the text as the abatement combo shows it ("0", "20", "25").
int idAbattementDepuisPourcentage(const QString& pourcentage);
int idContratModeleDepuisLibelle(const QString& libelle);
int idPeriodeDepuisLibelle(const QString& libelle);
// The civility whose short form ("Mme", "Mlle", "Mr") is the label.
int idCiviliteDepuisLibelle(const QString& civiliteCourte);
int idAutoEntrepreneurTypeDepuisLibelle(const QString& libelle);
int idDroitsVoisinsTypeDepuisLibelle(const QString& libelle);
int idDroitsVoisinsOrganismeDepuisLibelle(const QString& nom);
int idQualiteDepuisLibelle(const QString& libelle);
// The discount of that amount and unit, as the discount combo shows them ("10,00" and "%"): the amount
// is typed with "," or "." (blank counts as 0); the unit symboleEuro means an amount in euros, any
// other unit a percentage. 0 also when the amount is not a number.
int idRemiseDepuisMontantEtUnite(const QString& montant, const QString& unite);
// The payment delay of that number and unit: "mois" means months, any other unit days.
int idDelaiDepuisNombreEtUnite(int nombre, const QString& unite);

// Labels from ids, written into `libelle`: the empty text when no row has the id. With no work file
// open the text is left as it was, except for libellePropositionDepuisId and
// libelleStructureDepuisId, which empty it.
void libellePropositionDepuisId(int id, QString& libelle);
void libelleEmployeurDepuisId(int id, QString& libelle);
void libelleFraisTypeDepuisId(int id, QString& libelle);
void libelleEmploiDepuisId(int id, QString& libelle);
void libelleSecuriteSocialeTypeDepuisId(int id, QString& libelle);
// Every social-security category's label by its id, read at once: for a list whose rows name them.
QHash<int, QString> libellesSecuriteSocialeTypes();
void libelleContratTypeDepuisId(int id, QString& libelle);
// The percentage as text ("20").
void pourcentageAbattementDepuisId(int id, QString& libelle);
void libelleContratModeleDepuisId(int id, QString& libelle);
void libellePeriodeDepuisId(int id, QString& libelle);
void libelleCiviliteDepuisId(int id, QString& libelle);
// Micro-enterprise kinds are ids 100 to 103.
void libelleAutoEntrepreneurTypeDepuisId(int id, QString& libelle);
void libelleDroitsVoisinsTypeDepuisId(int id, QString& libelle);
void libelleDroitsVoisinsOrganismeDepuisId(int id, QString& libelle);
void libelleQualiteDepuisId(int id, QString& libelle);
void libelleStructureDepuisId(int id, QString& libelle);

// The discount's figure (a percentage or an amount in euros); 0 without a row or a work file.
double montantRemiseDepuisId(int id);
// The discount's unit: "%" for a percentage (also when no row has the id), symboleEuro for an amount,
// the empty text for any other kind (row 1, "Aucune remise"). Left as it was with no work file.
void typeRemiseDepuisId(int id, QString& unite);
// The employer's colour: its "red,green,blue" text, the window-text colour of the palette for "-1"
// and with no work file open, black when no employer has the id or the text is not a colour.
QColor couleurEmployeurDepuisId(int id);
// Name and colour (as couleurEmployeurDepuisId gives it) of every employer of the open work file, by
// id, read at once for lists that show many employers; empty with no work file.
struct EmployerLook {
    QString name;
    QColor colour;
};
QHash<int, EmployerLook> employeursParId();

// The number of expenses of the category; 0 with no work file.
int compteFraisDepuisFraisType(int fraisTypeId);
