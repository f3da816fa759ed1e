/*
 * Turns grid snapshots and control texts into what the report engine prints: Master rows, band
 * options keyed by menu item, and named variables. Each report has its own rows, bands and
 * variables functions, none of which touches a widget; main_list_reports gathers the inputs and
 * passes them in. Cells that are absent read as empty strings through QStringList::value and
 * cellOf, so short rows or missing rows never index out of range.
 */
#include "pages/main_list_report_contents.h"

#include "platform/french_format.h"
#include "platform/report_engine.h"

namespace {

// A row out of range gives an empty QString through the bounds check, and a column out of range
// gives one through QStringList::value.
QString cellOf(const GridTable& table, int col, int row) {
    return row >= 0 && row < table.size() ? table[row].value(col) : QString();
}

// Every text variable goes through reportString. The fallback variables built directly below skip
// it and carry their literal text, quotes included.
ReportVariable textVariable(const char* name, const QString& text) {
    return {QString::fromUtf8(name), reportString(text)};
}

ReportVariable cellVariable(const char* name, const GridTable& table, int col, int row) {
    return textVariable(name, cellPlainText(cellOf(table, col, row)));
}

QString bold(const QString& cell) {
    return QStringLiteral("<B>") + cell + QStringLiteral("</B>");
}

QString greyBold(const QString& cell) {
    return QStringLiteral("<FONT COLOR=\"#C0C0C0\"><B>") + cell + QStringLiteral("</B></FONT>");
}

} // namespace

// Copies the first 15 cells, padding short rows with empty strings, then rewrites three of them.
// Column 1's mark becomes a coloured GUSO or nothing, and column 3's mark becomes conventionné or
// non conventionné. Column 4 passes through cellPlainMarkup.
GridTable employersReportRows(const GridTable& gridRows) {
    GridTable rows;
    rows.reserve(gridRows.size());
    for (const QStringList& grid : gridRows) {
        QStringList row;
        for (int col = 0; col < 15; ++col)
            row.append(grid.value(col));
        row[1] = cellMark(grid.value(1)) ? QStringLiteral("<FONT color=\"#D65190\">GUSO</FONT>") : QString();
        row[3] =
            cellMark(grid.value(3)) ? QStringLiteral("conventionné") : QStringLiteral("non conventionné");
        row[4] = cellPlainMarkup(grid.value(4));
        rows.append(row);
    }
    return rows;
}

QList<ReportBandOption> employersReportBands() {
    return {{2, {QStringLiteral("Cumuls")}}, {3, {QStringLiteral("ListeHeader"), QStringLiteral("Liste")}}};
}

QList<ReportVariable> employersReportVariables(const QString& selectedEmployer, const GridTable& totals) {
    return {textVariable("raisonSociale", selectedEmployer), cellVariable("journees", totals, 1, 0),
            cellVariable("heures", totals, 1, 1), cellVariable("bruts", totals, 1, 2),
            cellVariable("nets", totals, 1, 3)};
}

// Maps grid columns 0 and 2 to 10 onto ten report cells, which drops grid column 1. Each row is
// styled by the first character of grid column 2.
GridTable dashboardReportRows(const GridTable& gridRows) {
    GridTable rows;
    rows.reserve(gridRows.size());
    static const int columns[] = {0, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    for (const QStringList& grid : gridRows) {
        QStringList row(10);
        const QString start = grid.value(2);
        const QChar first = start.isEmpty() ? QChar() : start.front();
        // The first character of column 2 picks the style. Empty gives a blank row, and T gives
        // grey bold in all ten cells. A '<' or a digit from 0 to 3 gives plain markup, and
        // anything else gives bold. For example, a cell starting with '2' takes the plain branch,
        // and one starting with '7' is printed bold.
        if (start.isEmpty()) {
            // The blank row after each totals row stays empty.
        } else if (first == QLatin1Char('T')) {
            for (int i = 0; i < 10; ++i)
                row[i] = greyBold(grid.value(columns[i]));
        } else if (first == QLatin1Char('<') || (first >= QLatin1Char('0') && first <= QLatin1Char('3'))) {
            // Only this branch copies column 0 as it stands; the other cells pass through
            // cellPlainMarkup.
            row[0] = grid.value(0);
            for (int i = 1; i < 10; ++i)
                row[i] = cellPlainMarkup(grid.value(columns[i]));
        } else {
            // In bold rows, row[0] stays empty and cells 1 to 9 are wrapped in <B>.
            for (int i = 1; i < 10; ++i)
                row[i] = bold(grid.value(columns[i]));
        }
        rows.append(row);
    }
    return rows;
}

QList<ReportBandOption> dashboardReportBands() {
    return {{2, {QStringLiteral("CompteRendu")}},
            {3, {QStringLiteral("JourJ")}},
            {4, {QStringLiteral("ListeHeader"), QStringLiteral("Liste")}}};
}

// Reads the stats grid in the layout prepareGrillesTableauDeBord gives it. Columns 1 to 6 (Jours
// to Jours suspendus) are read from row 1 for the month and row 2 for the period. Columns 7 and 8
// are not printed.
QList<ReportVariable> dashboardReportVariables(const DashboardReportInputs& inputs) {
    QList<ReportVariable> variables{textVariable(
        "periode",
        QStringLiteral("Du %1 au %2").arg(formatDate(inputs.periodStart), formatDate(inputs.periodEnd)))};
    static const char* const month[] = {"moisJours", "moisHeures",  "moisBruts",
                                        "moisNets",  "moisJoursSS", "moisJoursSSSuspendus"};
    static const char* const period[] = {"periodeJours", "periodeHeures",  "periodeBruts",
                                         "periodeNets",  "periodeJoursSS", "periodeJoursSSSuspendus"};
    for (int col = 1; col <= 6; ++col)
        variables.append(cellVariable(month[col - 1], inputs.stats, col, 1));
    for (int col = 1; col <= 6; ++col)
        variables.append(cellVariable(period[col - 1], inputs.stats, col, 2));
    variables.append(textVariable("dateExport", formatDate(inputs.today)));
    // timelineJours takes the second section's caption. With fewer than two sections it is the
    // literal 0, built without reportString.
    variables.append(inputs.timelineSections.size() >= 2
                         ? textVariable("timelineJours", inputs.timelineSections[1])
                         : ReportVariable{QStringLiteral("timelineJours"), QStringLiteral("0")});
    // value(1) gives the empty string when there is one annotation or none.
    variables.append(textVariable("timelineHeures", inputs.timelineAnnotations.value(1)));
    variables.append(textVariable("etatDesDroits", inputs.rightsState));
    return variables;
}

GridTable contractsReportRows(const GridTable& gridRows) {
    // When the list is empty or the first row's column 0 is empty, the result has as many rows as
    // the input, each with 17 empty cells. An input with no rows therefore gives no rows.
    if (gridRows.isEmpty() || gridRows.first().value(0).isEmpty())
        return GridTable(gridRows.size(), QStringList(17));
    GridTable rows;
    rows.reserve(gridRows.size());
    for (const QStringList& grid : gridRows) {
        QStringList row;
        row.reserve(17);
        // Column 15 holds the type code, and cell 0 gets its label. An unknown code, or text that
        // is no number (toInt gives 0), leaves cell 0 empty.
        switch (grid.value(15).toInt()) {
        case 1:
            row.append(QStringLiteral("Prestation"));
            break;
        case 2:
            row.append(QStringLiteral("Enseignement"));
            break;
        case 3:
            row.append(QStringLiteral("Formation"));
            break;
        case 4:
            row.append(QStringLiteral("Régime Général"));
            break;
        case 100:
            row.append(QStringLiteral("Auto Entrepreneur"));
            break;
        default:
            row.append(QString());
        }
        row.append(cellMark(grid.value(2)) ? QStringLiteral("effectué") : QString());
        row.append(cellMark(grid.value(3)) ? QStringLiteral("payé") : QStringLiteral("en attente"));
        // Grid columns 4 to 15 fill report cells 3 to 14, so column 15's raw code is printed as
        // well as its label in cell 0.
        for (int col = 4; col <= 15; ++col)
            row.append(grid.value(col));
        const QString days = grid.value(16);
        // Only a trimmed "1" takes " jour". An empty cell gives " jours", and "2" gives "2 jours".
        row.append(days + (days.trimmed() == QLatin1String("1") ? QStringLiteral(" jour")
                                                                : QStringLiteral(" jours")));
        row.append(cellMark(grid.value(1)) ? QStringLiteral("GUSO") : QString());
        rows.append(row);
    }
    return rows;
}

QList<ReportBandOption> contractsReportBands() {
    return {{2, {QStringLiteral("Filtres")}},
            {3, {QStringLiteral("CompteRendu")}},
            {4, {QStringLiteral("ListeHeader"), QStringLiteral("Liste")}}};
}

QList<ReportVariable> contractsReportVariables(const ContractsReportInputs& inputs) {
    QList<ReportVariable> variables{
        textVariable("période", inputs.period),
        inputs.employer ? textVariable("employeurs", *inputs.employer)
                        : ReportVariable{QStringLiteral("employeurs"), QStringLiteral("'Tous'")},
        inputs.activity ? textVariable("activités", *inputs.activity)
                        : ReportVariable{QStringLiteral("activités"), QStringLiteral("'Toutes'")}};
    // A stored filter outside the caption list adds no variable, so effectués or payés can be
    // missing. With three captions, doneFilter 2 prints the third one.
    if (inputs.doneFilter >= 0 && inputs.doneFilter < inputs.doneCaptions.size())
        variables.append(textVariable("effectués", inputs.doneCaptions[inputs.doneFilter]));
    if (inputs.paidFilter >= 0 && inputs.paidFilter < inputs.paidCaptions.size())
        variables.append(textVariable("payés", inputs.paidCaptions[inputs.paidFilter]));
    static const char* const stats[] = {"jours", "périodesGroupées", "heures", "bruts", "nets"};
    // The stats grid is read down column 1, rows 0 to 4, in the order of the names.
    for (int row = 0; row < 5; ++row)
        variables.append(cellVariable(stats[row], inputs.stats, 1, row));
    static const char* const jobs[] = {"artiste", "ouvrier", "technicien"};
    static const char* const kinds[] = {"prestations", "enseignements", "formations", "totaux"};
    // Builds twelve variables named job_kind, with jobs on columns 1 to 3 and kinds on rows 1 to
    // 4. For example, ouvrier_formations reads hours column 2, row 3.
    for (int job = 0; job < 3; ++job)
        for (int kind = 0; kind < 4; ++kind)
            variables.append(textVariable(QStringLiteral("%1_%2")
                                              .arg(QLatin1String(jobs[job]), QLatin1String(kinds[kind]))
                                              .toUtf8()
                                              .constData(),
                                          cellPlainText(cellOf(inputs.hours, job + 1, kind + 1))));
    return variables;
}

QList<ReportBandOption> profileReportBands() {
    return {{2, {QStringLiteral("Photo")}},
            {3, {QStringLiteral("EtatCivil")}},
            {4, {QStringLiteral("InfosPersos")}},
            {5, {QStringLiteral("CoordonneesAdministratives")}},
            {6, {QStringLiteral("AutoEntrepreneur")}},
            {7, {QStringLiteral("Vehicule")}},
            {8, {QStringLiteral("RIB")}}};
}

QList<ReportVariable> profileReportVariables(const QHash<QString, QString>& controls, QDate birth) {
    static const std::pair<const char*, const char*> fromControls[] = {
        {"emploi", "cbUtilisateurEmploi"},
        {"adresse", "editUtilisateurAdresse"},
        {"cp", "editUtilisateurCP"},
        {"commune", "editUtilisateurCommune"},
        {"pays", "editUtilisateurPays"},
        {"nationalité", "editUtilisateurNationalite"},
        {"pseudonyme", "editUtilisateurPseudonyme"},
        {"lieuNaissance", "editUtilisateurLieuNaissance"},
        {"TelMobile", "editUtilisateurTelephoneMobile"},
        {"TelFixe", "editUtilisateurTelephone"},
        {"Fax", "editUtilisateurFax"},
        {"e-mail", "editUtilisateurEmail"},
        {"url", "editUtilisateurWeb"},
        {"enfantsACharge", "editUtilisateurEnfants"},
        {"autoEntrepreneuraePeriodicité", "cbProfilAEPeriode"},
        {"aeCatégoriePro", "cbProfilAECategoriePro"},
        {"véhiculeType", "cbProfilVehiculeType"},
        {"véhiculePuissance", "cbProfilVehiculePuissance"},
        {"peIdentifiant", "editUtilisateurIdentifiant"},
        {"peAbattement", "cbUtilisateurAbattement"},
        {"noSecuriteSociale", "editUtilisateurNIR"},
        {"noCarteIdentite", "editUtilisateurCarteIdentite"},
        {"noPermisConduire", "editUtilisateurPermisConduire"},
        {"noGuso", "editUtilisateurGuso"},
        {"noAudiens", "editUtilisateurAudiens"},
        {"noCongesSpectacles", "editUtilisateurCongesSpectacles"},
        {"ribCodeEtablissement", "editRibEtablissement"},
        {"ribCodeGuichet", "editRibGuichet"},
        {"ribNoCompte", "editRibCompte"},
        {"ribCle", "editRibCle"},
        {"ribIban", "editRibIban"},
    };
    // A control name missing from the hash reads as an empty string.
    auto text = [&controls](const char* control) { return controls.value(QString::fromLatin1(control)); };
    // Only the exact text "1" gives oui, so a box that is missing from the hash prints non.
    auto yesNo = [&text](const char* box) {
        return text(box) == QLatin1String("1") ? QStringLiteral("oui") : QStringLiteral("non");
    };
    // prénomNom joins the first and last names with a space, and the space remains even when both
    // are empty.
    QList<ReportVariable> variables{
        textVariable("prénomNom",
                     text("editUtilisateurPrenom") + QLatin1Char(' ') + text("editUtilisateurNom")),
        textVariable("dateNaissance", formatDate(birth)),
        textVariable("civilité", printedCivility(text("cbUtilisateurCivilite"))),
        textVariable("aePrélèvementLibératoire", yesNo("cbProfilPrelevLiberatoire")),
        textVariable("peAbattementRenoncer", yesNo("cbProfilAbattementRenonciation"))};
    // Each table entry copies one control's text unchanged under its variable name.
    for (const auto& [variable, control] : fromControls)
        variables.append(textVariable(variable, text(control)));
    return variables;
}

// The place is trimmed, so a place of only spaces counts as unfilled.
QList<QPair<QString, bool>> profileBirthComponents(QDate birth, const QString& birthPlace) {
    return {{QStringLiteral("DateNaissance"), birth.isValid()},
            {QStringLiteral("LieuNaissance"), !birthPlace.trimmed().isEmpty()}};
}
