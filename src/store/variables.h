#pragma once

#include <QColor>
#include <QString>
#include <QtGlobal>
#include <array>

// Values that several subsystems share: names and labels, rule figures, colours and the user
// messages shown by more than one window. Everything is constant except the two hour caps.

// The work file's extension; also the value of workFileContext().db_path while no work file is open.
extern const QString extensionFichierTravail;
// Name of the settings file.
extern const QString nomFichierPreferences;
// Month names indexed by month - 1: capitals without accents, then lower case with accents.
extern const std::array<QString, 12> moisMajuscules;
extern const std::array<QString, 12> moisMinuscules;
// Social-security kinds 1 to 4, the ones with daily allowances.
extern const std::array<QString, 4> typesSecuriteSociale;
// Job categories 1 to 4.
extern const std::array<QString, 4> libellesEmplois;
// Civilities 1 to 3.
extern const std::array<QString, 3> libellesCivilites;
// Age above which no new dossier may be made.
inline constexpr int ageLimiteDossier = 60;

// Colours are platform colour values: red in the low byte, green in the next, blue in the third;
// the top byte is ignored.
inline constexpr quint32 couleurModeAjout = 0x00938576;
inline constexpr quint32 couleurModeModification = 0x1F49A4FF;
// The QColor of a platform colour value (top byte ignored).
QColor qColorFromPlatform(quint32 value);
// The platform colour value of a QColor (top byte zero).
quint32 platformFromQColor(const QColor& colour);

// Edit-panel captions in add and modify mode.
extern const QString libelleNouveau;
extern const QString libelleModification;
// The product name shown in the main window's caption.
extern const QString nomLogiciel;
inline constexpr int joursParAn = 365;
// Caps on teaching hours and on training hours counted towards the qualifying hours; the analyses
// set them at run time.
extern int plafondHeuresEnseignement;
extern int plafondHeuresFormation;
// Hours credited per day of a social-security period.
inline constexpr int heuresParJourSecu = 5;
extern const QString symboleEuro;

// Qualifying tiers: five (days, hours) pairs, as day count then hour count for tiers 1 to 5.
inline constexpr std::array<int, 10> paliersArtistes2007{319, 507, 335, 531, 365, 579, 395, 627, 425, 675};
inline constexpr std::array<int, 10> paliersTechniciens2007{304, 507, 335, 557, 365, 607, 395, 657, 425, 707};
inline constexpr std::array<int, 10> paliersArtistes2016{365, 507, 395, 549, 425, 591, 455, 633, 485, 675};
inline constexpr std::array<int, 10> paliersTechniciens2016{365, 507, 395, 549, 425, 591, 455, 633, 485, 675};

// User messages shown by several windows; line breaks are "\n".
extern const QString msgOuvrezUnFichier;
extern const QString msgReouvertureDroits;
extern const QString msgPlafond28Jours;
extern const QString msgEnseignementMemeMois;
extern const QString msgPlusDe60Ans;
extern const QString msgFichierConverti;
extern const QString msgDroitsSociauxSansContrat;
// Ends with a line break: the caller appends the path.
extern const QString msgFichierJointIntrouvable;
extern const QString msgPeriodeExiste;
extern const QString msgJoursNonNuls;
extern const QString msgFichierDejaOuvert;
extern const QString msgDossierDropboxAbsent;
extern const QString msgDossierGoogleDriveAbsent;
extern const QString msgPropositionFactureeFigee;
extern const QString msgAucunePropositionSelectionnee;
extern const QString msgAucunTrajet;
extern const QString msgVersementAjoute;
