/*
 * Defines the shared names, labels, rule figures and user messages declared in the header, plus
 * the two conversions between platform colour values and QColor. These are namespace-scope
 * QStrings and arrays with dynamic initialisation, so another file's static initialisers must not
 * read them, because that order is unspecified. The two hour caps are the only writable values
 * here, and a change to them is seen by every later reader.
 */
#include "store/variables.h"

const QString extensionFichierTravail = QStringLiteral(".vl4");
const QString nomFichierPreferences = QStringLiteral("preferences.ini");

// Index 0 is January, so month m, from 1 to 12, reads element m - 1. The capital and lower-case
// arrays share that order.
const std::array<QString, 12> moisMajuscules{
    QStringLiteral("JANVIER"), QStringLiteral("FÉVRIER"),  QStringLiteral("MARS"),
    QStringLiteral("AVRIL"),   QStringLiteral("MAI"),      QStringLiteral("JUIN"),
    QStringLiteral("JUILLET"), QStringLiteral("AOÛT"),     QStringLiteral("SEPTEMBRE"),
    QStringLiteral("OCTOBRE"), QStringLiteral("NOVEMBRE"), QStringLiteral("DÉCEMBRE")};
const std::array<QString, 12> moisMinuscules{
    QStringLiteral("janvier"), QStringLiteral("février"),  QStringLiteral("mars"),
    QStringLiteral("avril"),   QStringLiteral("mai"),      QStringLiteral("juin"),
    QStringLiteral("juillet"), QStringLiteral("août"),     QStringLiteral("septembre"),
    QStringLiteral("octobre"), QStringLiteral("novembre"), QStringLiteral("décembre")};

// These label arrays are indexed from 0, so a kind, category or civility numbered from 1 reads
// element number - 1.
const std::array<QString, 4> typesSecuriteSociale{QStringLiteral("Accident du travail"),
                                                  QStringLiteral("Maladie"), QStringLiteral("Maternité"),
                                                  QStringLiteral("Paternité")};
const std::array<QString, 4> libellesEmplois{QStringLiteral("Artiste"), QStringLiteral("Ouvrier"),
                                             QStringLiteral("Technicien"), QStringLiteral("Régime Général")};
const std::array<QString, 3> libellesCivilites{QStringLiteral("Mme"), QStringLiteral("Mlle"),
                                               QStringLiteral("Mr")};

// Byte 0 is red, byte 1 green and byte 2 blue, and the top byte is masked away. Alpha stays fully
// opaque. For 0x00332211 this gives red 0x11, green 0x22 and blue 0x33.
QColor qColorFromPlatform(quint32 value) {
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

// Alpha is dropped and the top byte is zero. A round trip through qColorFromPlatform therefore
// keeps the low three bytes and clears the top one.
quint32 platformFromQColor(const QColor& colour) {
    return quint32(colour.red()) | (quint32(colour.green()) << 8) | (quint32(colour.blue()) << 16);
}

const QString libelleNouveau = QStringLiteral("Nouveau");
const QString libelleModification = QStringLiteral("Modification");
const QString nomLogiciel = QStringLiteral("Velmora");
// These are initial values only: readers see whatever was assigned last, and nothing here guards
// or resets them.
int plafondHeuresEnseignement = 55;
int plafondHeuresFormation = 338;
const QString symboleEuro = QStringLiteral("€");

// None of these texts holds a %1 placeholder, so they are shown as they stand without arg().
const QString msgOuvrezUnFichier = QStringLiteral("Ouvrez un Fichier avant toute nouvelle opération.");
const QString msgReouvertureDroits = QStringLiteral("Vous pouvez prétendre à une réouverture de droits.");
const QString msgPlafond28Jours =
    QStringLiteral("Vous ne pouvez pas déclarer plus de 28 jours de prestations dans le même mois.");
const QString msgEnseignementMemeMois =
    QStringLiteral("Vous ne pouvez déclarer des heures d'enseignement que sur un même mois.");
const QString msgPlusDe60Ans =
    QStringLiteral("Vous ne pouvez pas constituer de dossier car vous avez plus de 60 ans.");
const QString msgFichierConverti =
    QStringLiteral("Votre fichier original a été sauvegardé, puis converti au format Velmora 4.");
const QString msgDroitsSociauxSansContrat =
    QStringLiteral("Vos droits sociaux ne peuvent pas être calculés, car vous n'avez déclaré aucun contrat.");
const QString msgFichierJointIntrouvable =
    QStringLiteral("Le fichier joint est introuvable.\n\nChemin d'origine:\n");
const QString msgPeriodeExiste = QStringLiteral("Cette période existe déjà.");
const QString msgJoursNonNuls = QStringLiteral("Le nombre de jours ne peut pas être égal à zéro.");
const QString msgFichierDejaOuvert = QStringLiteral("Ce fichier est déjà ouvert dans Velmora.");
const QString msgDossierDropboxAbsent =
    QStringLiteral("Pour utiliser cette fonctionnalité, un dossier \"Dropbox\" doit être présent.\n"
                   "Si ce n'est pas déjà fait, vous devez d'abord installer l'application Dropbox sur "
                   "votre ordinateur.");
const QString msgDossierGoogleDriveAbsent =
    QStringLiteral("Pour utiliser cette fonctionnalité, un dossier \"Google Drive\" doit être présent "
                   "dans votre dossier utilisateur.\n"
                   "Si ce n'est pas déjà fait, vous devez d'abord installer l'application Google Drive "
                   "sur votre ordinateur.");
const QString msgPropositionFactureeFigee = QStringLiteral(
    "Selon la loi, une proposition facturée ainsi que la facture associée, ne peuvent pas être modifiées.");
const QString msgAucunePropositionSelectionnee = QStringLiteral("Aucune proposition n'est sélectionnée...");
const QString msgAucunTrajet = QStringLiteral(
    "Aucun trajet n'est disponible pour l'adresse de cet employeur. Peut-être est-elle erronnée...");
const QString msgVersementAjoute = QStringLiteral("Le versement a bien été ajouté à l'historique.");
