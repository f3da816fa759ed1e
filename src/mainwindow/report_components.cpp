/*
 * Maps report field names to entry positions in the main window's Master and Master2 rows, and
 * wires two report data sources onto those rows. The constructor binds each data source's first,
 * next, prior, end-of-data and get-value callbacks to member functions, then registers them as
 * data sources 1 and 2 of the report. The report engine moves the MasterNo and MasterNo2 cursors
 * through these callbacks. Getting a value looks up the field's entry with reportFieldEntry for
 * the current typeExport and copies that entry from the cursor's row. The lookup tables are built
 * once, on first use.
 */
#include "mainwindow/report_components.h"

#include "mainwindow/main_window.h"

#include <QHash>

namespace {

using FieldTable = QHash<QString, int>;

// Builds a name-to-entry table from a list. If a name appears twice, QHash::insert keeps the later
// entry.
FieldTable fields(std::initializer_list<std::pair<const char*, int>> list) {
    FieldTable table;
    for (const auto& [name, entry] : list)
        table.insert(QString::fromUtf8(name), entry);
    return table;
}

// The function-local static is built once, on the first call. C++ guarantees this initialisation
// happens only once even when calls come from several threads.
const QHash<QString, FieldTable>& masterFields() {
    static const QHash<QString, FieldTable> tables = [] {
        QHash<QString, FieldTable> all;
        // The five document exports share one table. For example, the field "montant" of "facture"
        // reads entry 4 of each Master row.
        const FieldTable document =
            fields({{"date", 0}, {"type", 1}, {"prestation", 2}, {"details", 3}, {"montant", 4}});
        // The engagement contract lists the proposal's lines as the quote does.
        for (const char* name :
             {"proposition", "propositionDetaillee", "contratSimple", "contratDetails", "facture"})
            all.insert(QString::fromLatin1(name), document);
        // The entries are not contiguous. No employer field maps to entry 2, so that entry of an
        // employer row is never served.
        all.insert(QStringLiteral("employeurs"), fields({{"couleur", 0},
                                                         {"guso", 1},
                                                         {"conventionne", 3},
                                                         {"raisonSociale", 4},
                                                         {"adresse", 5},
                                                         {"codepostal", 6},
                                                         {"commune", 7},
                                                         {"email", 8},
                                                         {"interlocuteur", 9},
                                                         {"telephone", 10},
                                                         {"fax", 11},
                                                         {"prospect", 12},
                                                         {"id", 13}}));
        all.insert(QStringLiteral("frais"),
                   fields({{"date", 0}, {"categorie", 1}, {"montant", 2}, {"details", 3}, {"rembourse", 4}}));
        all.insert(QStringLiteral("securitesociale"), fields({{"remboursementSS", 1},
                                                              {"remboursementMutuelle", 2},
                                                              {"categorie", 3},
                                                              {"debut", 4},
                                                              {"fin", 5},
                                                              {"montant", 6},
                                                              {"ald", 7},
                                                              {"note", 8}}));
        all.insert(QStringLiteral("tdb"), fields({{"debut", 1},
                                                  {"fin", 2},
                                                  {"jours", 3},
                                                  {"heures", 4},
                                                  {"type", 5},
                                                  {"salaireBrut", 6},
                                                  {"salaireNet", 7},
                                                  {"note", 9}}));
        all.insert(QStringLiteral("contrats"), fields({{"type", 0},
                                                       {"effectue", 1},
                                                       {"paye", 2},
                                                       {"debut", 3},
                                                       {"fin", 4},
                                                       {"raisonSociale", 5},
                                                       {"emploi", 6},
                                                       {"heures", 7},
                                                       {"brut", 8},
                                                       {"net", 9},
                                                       {"fonction", 11},
                                                       {"jours", 15},
                                                       {"guso", 16}}));
        // The "conges" and "fiscalite" exports share this summary layout. Entry 3 is served by
        // neither.
        const FieldTable summary = fields({{"du", 0},
                                           {"au", 1},
                                           {"brut", 2},
                                           {"raisonSociale", 4},
                                           {"jours", 5},
                                           {"heures", 6},
                                           {"emploi", 7}});
        all.insert(QStringLiteral("conges"), summary);
        all.insert(QStringLiteral("fiscalite"), summary);
        all.insert(QStringLiteral("actualisation"), fields({{"raisonSociale", 1},
                                                            {"du", 2},
                                                            {"au", 3},
                                                            {"heures", 4},
                                                            {"brutsAbattus", 5},
                                                            {"bruts", 6}}));
        all.insert(QStringLiteral("droitsvoisins"),
                   fields({{"date", 0}, {"organisme", 1}, {"montant", 2}, {"type", 3}, {"details", 4}}));
        return all;
    }();
    return tables;
}

// An unknown field (entry -1) or a cursor outside the rows leaves value unchanged.
// QStringList::value returns an empty string for an entry past the end of a row, so a short row
// gives empty text rather than failing.
void serve(const QList<QStringList>& rows, int cursor, int entry, QVariant& value) {
    if (entry < 0 || cursor < 0 || cursor >= rows.size()) return;
    value = rows[cursor].value(entry);
}

} // namespace

int reportFieldEntry(int dataSet, const QString& typeExport, const QString& field) {
    // Data set 2 serves only the fiscal totals. For example, field "total" of "fiscalite" gives
    // entry 2, and any other export gives -1 for every field.
    if (dataSet == 2) {
        if (typeExport != QLatin1String("fiscalite")) return -1;
        static const FieldTable totals = fields({{"raisonSociale", 0}, {"heures", 1}, {"total", 2}});
        return totals.value(field, -1);
    }
    // Any data set number other than 2 uses the master tables. An export name that is not in those
    // tables gives -1.
    const auto table = masterFields().constFind(typeExport);
    return table == masterFields().cend() ? -1 : table->value(field, -1);
}

// The callbacks capture this, and the data sources are registered by address. The report, which
// this object owns, therefore points back into this object.
ReportComponents::ReportComponents() : frxReport1(std::make_unique<Report>()) {
    frxUserDataSet1 = {
        [this] { frxUserDataSet1First(); }, [this] { frxUserDataSet1Next(); },
        [this] { frxUserDataSet1Prior(); }, [this] { return frxUserDataSet1CheckEOF(); },
        [this](const QString& field, QVariant& value) { frxUserDataSet1GetValue(field, value); }};
    frxUserDataSet2 = {
        [this] { frxUserDataSet2First(); }, [this] { frxUserDataSet2Next(); },
        [this] { frxUserDataSet2Prior(); }, [this] { return frxUserDataSet2CheckEOF(); },
        [this](const QString& field, QVariant& value) { frxUserDataSet2GetValue(field, value); }};
    frxReport1->setDataSource(1, &frxUserDataSet1);
    frxReport1->setDataSource(2, &frxUserDataSet2);
}

bool ReportComponents::frxUserDataSet1CheckEOF() const {
    // With an empty Master, size() - 1 is -1, so the end of data is reached at once. With 3 rows,
    // the end is reached when MasterNo reaches 3.
    return MasterNo > Form1->Master.size() - 1;
}

void ReportComponents::frxUserDataSet1GetValue(const QString& field, QVariant& value) const {
    // typeExport is read at the moment each value is requested, so it must already name the
    // running report.
    serve(Form1->Master, MasterNo, reportFieldEntry(1, Form1->typeExport, field), value);
}

bool ReportComponents::frxUserDataSet2CheckEOF() const {
    return MasterNo2 > Form1->Master2.size() - 1;
}

void ReportComponents::frxUserDataSet2GetValue(const QString& field, QVariant& value) const {
    serve(Form1->Master2, MasterNo2, reportFieldEntry(2, Form1->typeExport, field), value);
}
