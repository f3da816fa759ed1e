/*
 * Converts between the labels shown in the windows and the ids, colours and counts stored in the
 * open work file. Most lookups go through one of two helpers. idFromLabel binds a label and reads
 * column 0 of the first row as an int, and labelFromId binds an id and writes column 0 of the
 * first row into the caller's text. Discounts, delays and employer colours need their own steps: a
 * discount is matched by its amount as shown with two decimals, a delay by number and unit code,
 * and a colour is parsed from a "red,green,blue" text. Each call checks workFileIsOpen first and
 * runs its own prepared query, while the two functions that return hashes read a whole table at
 * once.
 */
#include "store/reference_lookups.h"

#include "platform/errors.h"
#include "platform/french_format.h"
#include "platform/sqlite.h"
#include "store/queries.h"
#include "store/text_helpers.h"
#include "store/variables.h"
#include "store/work_file_context.h"

#include <QGuiApplication>
#include <QPalette>
#include <QStringList>

namespace {

// Column 0 of the first row of the query with the label bound as its one parameter.
int idFromLabel(const char* sql, const QString& label) {
    // With no work file the result is 0 and no query runs.
    if (!workFileIsOpen()) return 0;
    SqlStatement query(workFileContext().DB, QString::fromUtf8(sql));
    query.bind(1, label);
    // Only the first row is read, so when several rows carry the label the first one the query
    // returns wins.
    query.next();
    return query.integer(0);
}

// Sets what labelFromId does to the caller's text when no work file is open: keep it or empty it.
enum class WithoutFile { LeaveText, EmptyText };

// Writes column 0 of the first row of the query with the id bound; the empty text without a row.
void labelFromId(const char* sql, int id, QString& label, WithoutFile withoutFile = WithoutFile::LeaveText) {
    if (!workFileIsOpen()) {
        if (withoutFile == WithoutFile::EmptyText) label.clear();
        return;
    }
    SqlStatement query(workFileContext().DB, QString::fromUtf8(sql));
    query.bind(1, id);
    query.next();
    label = query.text(0);
}

QColor windowTextColour() {
    // Read from the application palette at each call, so it follows the palette in use at that
    // moment.
    return QGuiApplication::palette().color(QPalette::WindowText);
}

// The colour of a "red,green,blue" text; an invalid colour when the text is not one.
QColor colourFromComponents(const QString& text) {
    // Example: " 12, 34,255" splits into three parts that trim to 12, 34 and 255, giving that
    // colour. "12,34" has only two parts and "300,0,0" has a component over 255, so both give an
    // invalid QColor.
    const QStringList parts = text.split(u',');
    if (parts.size() != 3) return {};
    int components[3];
    for (int i = 0; i < 3; ++i) {
        const std::optional<int> value = parseUnsignedInteger(parts[i].trimmed());
        if (!value || *value > 255) return {};
        components[i] = *value;
    }
    return QColor(components[0], components[1], components[2]);
}

// An employer's stored colour text: "red,green,blue", "-1" for the window-text colour; black when
// it is no colour.
QColor employerColour(const QString& stored) {
    const QString text = stored.trimmed();
    // "-1" is tested before parsing, since it is not a three-part text.
    if (text == QLatin1String("-1")) return windowTextColour();
    const QColor colour = colourFromComponents(text);
    // Any text that is neither "-1" nor a valid triple, the empty text included, gives black.
    return colour.isValid() ? colour : QColor(Qt::black);
}

} // namespace

int idPrestationDepuisLibelle(const QString& libelle) {
    return idFromLabel("SELECT p_id FROM prestations WHERE p_libelle = ?;", libelle);
}

int idPrestationTypeDepuisLibelle(const QString& libelle) {
    return idFromLabel("SELECT pt_id FROM prestationstypes WHERE pt_libelle = ?;", libelle);
}

int idPropositionDepuisLibelle(const QString& titre) {
    return idFromLabel("SELECT pl_id FROM propositionslibelles WHERE pl_libelle = ?;", titre);
}

int statutPropositionDepuisLibelle(const QString& titre) {
    return idFromLabel("SELECT pl_statut FROM propositionslibelles WHERE pl_libelle = ?;", titre);
}

int idEmployeurDepuisLibelle(const QString& raisonSociale) {
    return idFromLabel("SELECT e_id FROM employeurs WHERE e_raison_sociale = ?;", raisonSociale);
}

int idEmployeurDepuisLibelleDouble(const QString& raisonSociale) {
    return idEmployeurDepuisLibelle(raisonSociale);
}

int idEmploiDepuisLibelle(const QString& libelle) {
    return idFromLabel("SELECT e_id FROM emplois WHERE e_emploi = ?;", libelle);
}

int idEmploiDepuisLibelleDouble(const QString& libelle) {
    return idEmploiDepuisLibelle(libelle);
}

int idSecuriteSocialeTypeDepuisLibelle(const QString& libelle) {
    return idFromLabel("SELECT sst_id FROM securitesocialetypes WHERE sst_type = ?;", libelle);
}

int idFraisTypeDepuisLibelle(const QString& libelle) {
    return idFromLabel("SELECT ft_id FROM fraistypes WHERE ft_type = ?;", libelle);
}

int idContratTypeDepuisLibelle(const QString& libelle) {
    return idFromLabel("SELECT ct_id FROM contratstypes WHERE ct_type = ?;", libelle);
}

int idAbattementDepuisPourcentage(const QString& pourcentage) {
    // The INTEGER affinity of a_pourcentage makes the bound text "20" compare equal to 20.
    return idFromLabel("SELECT a_id FROM abattements WHERE a_pourcentage = ?;", pourcentage);
}

int idContratModeleDepuisLibelle(const QString& libelle) {
    return idFromLabel("SELECT cm_id FROM contratsmodeles WHERE cm_libelle = ?;", libelle);
}

int idPeriodeDepuisLibelle(const QString& libelle) {
    return idFromLabel("SELECT p_id FROM periodes WHERE p_libelle = ?;", libelle);
}

int idCiviliteDepuisLibelle(const QString& civiliteCourte) {
    return idFromLabel("SELECT c_id FROM civilites WHERE c_civilite_courte = ?;", civiliteCourte);
}

int idAutoEntrepreneurTypeDepuisLibelle(const QString& libelle) {
    return idFromLabel("SELECT ae_id FROM autoentrepreneurtypes WHERE ae_type = ?;", libelle);
}

int idDroitsVoisinsTypeDepuisLibelle(const QString& libelle) {
    return idFromLabel("SELECT dvt_id FROM droitsvoisinstypes WHERE dvt_type = ?;", libelle);
}

int idDroitsVoisinsOrganismeDepuisLibelle(const QString& nom) {
    return idFromLabel("SELECT dvo_id FROM droitsvoisinsorganismes WHERE dvo_nom = ?;", nom);
}

int idQualiteDepuisLibelle(const QString& libelle) {
    return idFromLabel("SELECT q_id FROM qualites WHERE q_libelle = ?;", libelle);
}

int idRemiseDepuisMontantEtUnite(const QString& montant, const QString& unite) {
    if (!workFileIsOpen()) return 0;
    double amount = 0.0;
    try {
        // texteVersReel throws ConversionError for text that is not a number, and that case is
        // reported as 0.
        amount = texteVersReel(montant);
    } catch (const ConversionError&) {
        return 0;
    }
    // Files may hold amounts with more decimals than the lists show: each is matched by what it shows.
    const QString shown = formatTwoDecimals(amount);
    SqlStatement query(workFileContext().DB,
                       QStringLiteral("SELECT r_id, r_montant FROM remises WHERE r_type = ? ORDER BY r_id;"));
    // The euro symbol selects r_type 1; any other unit, "%" included, selects 0.
    query.bind(1, unite == symboleEuro ? 1 : 0);
    // Example: a stored 10.004 and a typed "10,00" both format as "10,00", so that row matches.
    // Rows are tried in r_id order, so the lowest matching id is returned.
    while (query.next())
        if (formatTwoDecimals(query.real(1)) == shown) return query.integer(0);
    return 0;
}

int idDelaiDepuisNombreEtUnite(int nombre, const QString& unite) {
    if (!workFileIsOpen()) return 0;
    SqlStatement query(workFileContext().DB,
                       QStringLiteral("SELECT d_id FROM delais WHERE d_nombre = ? AND d_type = ?;"));
    // Only the exact text "mois" selects d_type 1; any other unit selects 0.
    query.bind(1, nombre).bind(2, unite == QLatin1String("mois") ? 1 : 0);
    query.next();
    return query.integer(0);
}

void libellePropositionDepuisId(int id, QString& libelle) {
    // This lookup and libelleStructureDepuisId empty the text when no file is open; the other
    // label lookups leave it unchanged.
    labelFromId("SELECT pl_libelle FROM propositionslibelles WHERE pl_id = ?;", id, libelle,
                WithoutFile::EmptyText);
}

void libelleEmployeurDepuisId(int id, QString& libelle) {
    labelFromId("SELECT e_raison_sociale FROM employeurs WHERE e_id = ?;", id, libelle);
}

void libelleFraisTypeDepuisId(int id, QString& libelle) {
    labelFromId("SELECT ft_type FROM fraistypes WHERE ft_id = ?;", id, libelle);
}

void libelleEmploiDepuisId(int id, QString& libelle) {
    labelFromId("SELECT e_emploi FROM emplois WHERE e_id = ?;", id, libelle);
}

void libelleSecuriteSocialeTypeDepuisId(int id, QString& libelle) {
    labelFromId("SELECT sst_type FROM securitesocialetypes WHERE sst_id = ?;", id, libelle);
}

QHash<int, QString> libellesSecuriteSocialeTypes() {
    QHash<int, QString> labels;
    // One query fills the hash, so a list can name many rows without a separate lookup for each.
    if (!workFileIsOpen()) return labels;
    SqlStatement query(workFileContext().DB,
                       QStringLiteral("SELECT sst_id, sst_type FROM securitesocialetypes;"));
    while (query.next())
        labels.insert(query.integer(0), query.text(1));
    return labels;
}

void libelleContratTypeDepuisId(int id, QString& libelle) {
    labelFromId("SELECT ct_type FROM contratstypes WHERE ct_id = ?;", id, libelle);
}

void pourcentageAbattementDepuisId(int id, QString& libelle) {
    labelFromId("SELECT a_pourcentage FROM abattements WHERE a_id = ?;", id, libelle);
}

void libelleContratModeleDepuisId(int id, QString& libelle) {
    labelFromId("SELECT cm_libelle FROM contratsmodeles WHERE cm_id = ?;", id, libelle);
}

void libellePeriodeDepuisId(int id, QString& libelle) {
    labelFromId("SELECT p_libelle FROM periodes WHERE p_id = ?;", id, libelle);
}

void libelleCiviliteDepuisId(int id, QString& libelle) {
    labelFromId("SELECT c_civilite_courte FROM civilites WHERE c_id = ?;", id, libelle);
}

void libelleAutoEntrepreneurTypeDepuisId(int id, QString& libelle) {
    labelFromId("SELECT ae_type FROM autoentrepreneurtypes WHERE ae_id = ?;", id, libelle);
}

void libelleDroitsVoisinsTypeDepuisId(int id, QString& libelle) {
    labelFromId("SELECT dvt_type FROM droitsvoisinstypes WHERE dvt_id = ?;", id, libelle);
}

void libelleDroitsVoisinsOrganismeDepuisId(int id, QString& libelle) {
    labelFromId("SELECT dvo_nom FROM droitsvoisinsorganismes WHERE dvo_id = ?;", id, libelle);
}

void libelleQualiteDepuisId(int id, QString& libelle) {
    labelFromId("SELECT q_libelle FROM qualites WHERE q_id = ?;", id, libelle);
}

void libelleStructureDepuisId(int id, QString& libelle) {
    labelFromId("SELECT s_nom FROM structures WHERE s_id = ?;", id, libelle, WithoutFile::EmptyText);
}

double montantRemiseDepuisId(int id) {
    if (!workFileIsOpen()) return 0.0;
    SqlStatement query(workFileContext().DB, QStringLiteral("SELECT r_montant FROM remises WHERE r_id = ?;"));
    query.bind(1, id);
    query.next();
    return query.real(0);
}

void typeRemiseDepuisId(int id, QString& unite) {
    if (!workFileIsOpen()) return;
    SqlStatement query(workFileContext().DB, QStringLiteral("SELECT r_type FROM remises WHERE r_id = ?;"));
    query.bind(1, id);
    query.next();
    // Code 0 gives "%", code 1 the euro symbol, and any other code empties the text.
    switch (query.integer(0)) {
    case 0:
        unite = QStringLiteral("%");
        break;
    case 1:
        unite = symboleEuro;
        break;
    default:
        unite.clear();
    }
}

QColor couleurEmployeurDepuisId(int id) {
    // No file gives the window-text colour and a missing employer gives black. A found employer's
    // stored text goes through employerColour.
    if (!workFileIsOpen()) return windowTextColour();
    SqlStatement query(workFileContext().DB,
                       QStringLiteral("SELECT e_couleur FROM employeurs WHERE e_id = ?;"));
    query.bind(1, id);
    if (!query.next()) return Qt::black;
    return employerColour(query.text(0));
}

QHash<int, EmployerLook> employeursParId() {
    QHash<int, EmployerLook> employers;
    if (!workFileIsOpen()) return employers;
    SqlStatement query(workFileContext().DB,
                       QStringLiteral("SELECT e_id, e_raison_sociale, e_couleur FROM employeurs;"));
    while (query.next())
        employers.insert(query.integer(0), {query.text(1), employerColour(query.text(2))});
    return employers;
}

int compteFraisDepuisFraisType(int fraisTypeId) {
    if (!workFileIsOpen()) return 0;
    SqlStatement query(workFileContext().DB,
                       QStringLiteral("SELECT COUNT(*) FROM frais WHERE f_categorie = ?;"));
    // Counts the expenses whose f_categorie holds the given category id.
    query.bind(1, fraisTypeId);
    query.next();
    return query.integer(0);
}
