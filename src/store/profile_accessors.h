#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// Single values of the profile row (utilisateur, u_id 1), the dates the list views remember and the
// reference periods, read from and written to the open work file (workFileContext().DB). With no work file
// open each reader gives the neutral value stated below and each writer does nothing and gives false. A
// missing profile row or a NULL column reads as 0, false or the empty text.

// The profile's job id (1 Artiste … 5 Auto Entrepreneur); 0 with no work file.
int profilEmploiId();
// The profile's job label; empty with no work file.
QString profilEmploi();
// Hours counted per engagement day: 12 when the profile's job is "Artiste", else 8 (also with no file).
int heuresParCachet();
// The profile's date of birth; today with no work file. Throws ConversionError when the stored
// birth date is empty or unreadable: an age computed from a made-up date would be wrong.
QDate profilDateNaissance();
// The profile's abatement id (a row of abattements); 0 with no work file.
int profilAbattement();
// The daily allowance validated by the job centre; 0 with no work file.
double profilTauxValide();
// Surname, first name and picture path of the profile; empty with no work file.
QString profilNom();
QString profilPrenom();
QString profilPhoto();
// The withholding-tax rate in percent; 0 with no work file.
double profilPas();
// True when the "année blanche" has been applied (any non-zero value); false with no work file.
bool profilAnneeBlanche();
// Clears the "année blanche" mark. Returns false when the write failed or no work file is open.
bool razProfilAnneeBlanche();
// True when the person also runs a micro-enterprise (any non-zero value); false with no work file.
bool profilAutoEntrepreneur();
// The micro-enterprise category (1 to 3); 1 with no work file.
int profilAeCategoriePro();
// The micro-enterprise activity id (a row of autoentrepreneuractivites); 3 with no work file.
int profilAeActivite();
// True when the flat-rate income-tax option is taken (the value 1 exactly); false with no work file.
bool profilAePrelevementLiberatoire();
// True when the profile's civility is 3 ("Mr"); false with no work file.
bool profilEstMonsieur();
// The profile's postcode as stored; empty with no work file.
QString profilCodePostal();
// True when the profile's postcode has exactly five characters and starts with "67" or "68".
bool profilCodePostalAlsace();
// True when the profile's postcode has exactly five characters and starts with "57".
bool profilCodePostalMoselle();

// Stores the date in the remembered-date slot dpp_id (1 to 15). Returns false when no work file is
// open, the date is invalid, the slot does not exist or the write failed.
bool ecritDatePeriodePreferee(int dppId, const QDate& date);
// The date remembered in slot dpp_id, at midnight. The current date and time with no work file, and
// also when the slot is missing or its date unreadable: a lost view filter is not worth an error.
QDateTime litDatePeriodePreferee(int dppId);

// The p_id of the current reference period; 0 with no work file.
int profilPeriodeEnCours();
// Makes the period the current one. Returns false when no work file is open or the write failed.
bool ecritProfilPeriodeEnCours(int periodeId);
// The p_id of the period that ends last (the lowest p_id among those sharing the latest end);
// 0 when there is none or no work file is open.
int idDernierePeriode();
// The paid-leave franchise days of the period; 0 without such a period or with no work file.
int congesPeriodeDepuisId(int periodeId);
// The salary franchise days of the period; 0 without such a period or with no work file.
int franchiseSalairesPeriodeDepuisId(int periodeId);
// The waiting days of the period (p_attente), 0 for a negative value; 0 without such a period or with
// no work file.
int attentePeriodeDepuisId(int periodeId);
