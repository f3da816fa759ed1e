/*
 * Reads and writes rows of the employeurs table of the open work file. One column list,
 * panelColumns, drives the SELECT of litEmployeur, the INSERT and the UPDATE. So bindPanelValues
 * and the reading loop of litEmployeur must walk the same nineteen columns in the same order. Each
 * function that touches the database gives nullopt, false or an empty key set when no work file is
 * open. EmployerKeys loads every name, postcode and town once, so an import can test many rows
 * without one query each. The colour helpers convert between the stored text and QColor.
 */
#include "store/employer_records.h"

#include "platform/sqlite.h"
#include "store/queries.h"
#include "store/text_helpers.h"
#include "store/work_file_context.h"

namespace {

// This order is the bind order of bindPanelValues and the read order of litEmployeur. A new column
// goes into both, into the INSERT's placeholders, and moves the id position of modifieEmployeur.
const char* const panelColumns =
    "e_raison_sociale, e_adresse, e_codepostal, e_commune, e_email, e_interlocuteur, e_telephone, e_fax, "
    "e_contratmodele_id, e_no_siret, e_no_licence_spectacle, e_conventionne, e_couleur, e_latitude, "
    "e_longitude, e_guso, e_qualite_id, e_no_guso, e_code_ape";

// Binds the panel's values from position 1 in the order of panelColumns.
void bindPanelValues(SqlStatement& statement, const EmployerRecord& e) {
    int position = 1;
    for (const QString* text :
         {&e.name, &e.address, &e.postcode, &e.town, &e.email, &e.contact, &e.telephone, &e.fax})
        statement.bind(position++, *text);
    statement.bind(position++, e.templateId);
    statement.bind(position++, e.siret);
    statement.bind(position++, e.licence);
    statement.bind(position++, e.agreement);
    statement.bind(position++, e.colour);
    statement.bind(position++, e.latitude);
    statement.bind(position++, e.longitude);
    statement.bind(position++, e.guso);
    statement.bind(position++, e.qualityId);
    statement.bind(position++, e.gusoNumber);
    statement.bind(position++, e.apeCode);
}

// Any flag other than Guso maps to e_conventionne, the column of Agreement.
const char* flagColumn(EmployerFlag flag) {
    return flag == EmployerFlag::Guso ? "e_guso" : "e_conventionne";
}

} // namespace

std::optional<EmployerRecord> litEmployeur(int id) {
    if (!workFileIsOpen()) return std::nullopt;
    SqlStatement query(workFileContext().DB,
                       QStringLiteral("SELECT %1 FROM employeurs WHERE employeurs.e_id = ?;")
                           .arg(QLatin1String(panelColumns)));
    query.bind(1, id);
    if (!query.next()) return std::nullopt;
    EmployerRecord e;
    // Columns are read from 0 while binds start at 1; the eight texts come first, as in
    // panelColumns.
    int column = 0;
    for (QString* text :
         {&e.name, &e.address, &e.postcode, &e.town, &e.email, &e.contact, &e.telephone, &e.fax})
        *text = query.text(column++);
    e.templateId = query.integer(column++);
    e.siret = query.text(column++);
    e.licence = query.text(column++);
    e.agreement = query.integer(column++);
    e.colour = query.text(column++);
    e.latitude = query.real(column++);
    e.longitude = query.real(column++);
    e.guso = query.integer(column++);
    e.qualityId = query.integer(column++);
    e.gusoNumber = query.text(column++);
    e.apeCode = query.text(column++);
    return e;
}

bool employeurExiste(const QString& name, const QString& postcode, const QString& town) {
    if (!workFileIsOpen()) return false;
    SqlStatement query(
        workFileContext().DB,
        QStringLiteral("SELECT COUNT(*) AS compteur FROM employeurs WHERE e_raison_sociale = ? "
                       "AND e_codepostal = ? AND e_commune = ?;"));
    query.bind(1, name).bind(2, postcode).bind(3, town);
    // COUNT(*) always yields one row, so the answer lies in its value, not in whether next() found
    // a row.
    return query.next() && query.integer(0) > 0;
}

namespace {

// Joins the three fields with a separator character, so name "ab" with postcode "c" gives a
// different key from name "a" with postcode "bc".
QString employerKey(const QString& name, const QString& postcode, const QString& town) {
    return name + QChar(0x1F) + postcode + QChar(0x1F) + town;
}

} // namespace

EmployerKeys::EmployerKeys() {
    // Without an open work file the set stays empty, so contains is false for every triple.
    if (!workFileIsOpen()) return;
    SqlStatement query(workFileContext().DB,
                       QStringLiteral("SELECT e_raison_sociale, e_codepostal, e_commune FROM employeurs;"));
    while (query.next())
        insert(query.text(0), query.text(1), query.text(2));
}

bool EmployerKeys::contains(const QString& name, const QString& postcode, const QString& town) const {
    return m_keys.contains(employerKey(name, postcode, town));
}

void EmployerKeys::insert(const QString& name, const QString& postcode, const QString& town) {
    m_keys.insert(employerKey(name, postcode, town));
}

bool insereEmployeur(const EmployerRecord& employer) {
    if (!workFileIsOpen()) return false;
    SqlStatement insert(workFileContext().DB,
                        QStringLiteral("INSERT INTO employeurs (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, "
                                       "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);")
                            .arg(QLatin1String(panelColumns)));
    bindPanelValues(insert, employer);
    return insert.execute();
}

bool modifieEmployeur(int id, const EmployerRecord& employer) {
    if (!workFileIsOpen()) return false;
    QString assignments = QLatin1String(panelColumns);
    // Turns "a, b, c" into "a = ?, b = ?, c"; the format string then adds " = ?" after the last
    // column, so all nineteen columns get a placeholder.
    assignments.replace(QLatin1String(", "), QLatin1String(" = ?, "));
    SqlStatement update(workFileContext().DB,
                        QStringLiteral("UPDATE employeurs SET %1 = ? WHERE e_id = ?;").arg(assignments));
    bindPanelValues(update, employer);
    // Position 20, because the nineteen panel values take positions 1 to 19.
    update.bind(20, id);
    // An UPDATE that matches no row still succeeds, so the changed-row count tells a missing id
    // apart from a written one.
    return update.execute() && sqlite3_changes(workFileContext().DB.handle()) == 1;
}

std::optional<int> basculeDrapeauEmployeur(int id, EmployerFlag flag) {
    if (!workFileIsOpen()) return std::nullopt;
    const QLatin1String column(flagColumn(flag));
    SqlStatement read(workFileContext().DB,
                      QStringLiteral("SELECT %1 FROM employeurs WHERE e_id = ?;").arg(column));
    read.bind(1, id);
    if (!read.next()) return std::nullopt;
    // 1 becomes 0; 0, 2 or any other stored value becomes 1.
    const int flipped = read.integer(0) == 1 ? 0 : 1;
    SqlStatement write(workFileContext().DB,
                       QStringLiteral("UPDATE employeurs SET %1 = ? WHERE e_id = ?;").arg(column));
    write.bind(1, flipped).bind(2, id);
    if (!write.execute()) return std::nullopt;
    return flipped;
}

QColor couleurDepuisTexteEmployeur(const QString& stored) {
    // Compared after trimming, so " -1 " also gives white.
    if (stored.trimmed() == QLatin1String("-1")) return QColor(Qt::white);
    int components[3];
    for (int field = 0; field < 3; ++field)
        components[field] = extraitChamp(QStringLiteral(","), stored, field).trimmed().toInt() & 0xFF;
    return QColor(components[0], components[1], components[2]);
}

QString texteEmployeurDepuisCouleur(const QColor& colour) {
    // Written without blanks; couleurDepuisTexteEmployeur reads this text back to the same colour.
    return QStringLiteral("%1,%2,%3").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}
