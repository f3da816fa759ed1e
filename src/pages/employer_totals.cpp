/*
 * Reads one employer's contract totals and the pay sums of every employer name from the open work
 * file. It also turns those totals into the cells of a two-column, four-row grid. totauxEmployeur
 * feeds employerTotalsCells, and salairesParEmployeur stands apart with one slice per name.
 */
#include "pages/employer_totals.h"

#include "mainwindow/main_window.h"
#include "platform/french_format.h"
#include "platform/sqlite.h"
#include "store/queries.h"

namespace {

QString fontCell(const QString& text) {
    return QStringLiteral("<FONT>") + text + QStringLiteral("</FONT>");
}

// Titles are bold inside the same FONT wrapper that fontCell gives the values, so both columns
// share one font.
QString titleCell(const QString& title) {
    return QStringLiteral("<FONT><B>") + title + QStringLiteral("</B></FONT>");
}

} // namespace

EmployerTotals totauxEmployeur(int employerId) {
    EmployerTotals totals;
    // Without a work file the defaults stay: empty day and hour texts and zero money.
    if (!workFileIsOpen()) return totals;
    SqlStatement query(Form1->DB,
                       QStringLiteral("SELECT SUM(c_nbre_heures) AS total_heures, SUM(c_nbre_jours) "
                                      "AS total_jours, SUM(c_salaire_brut) AS total_salaires_bruts, "
                                      "SUM(c_salaire_net) AS total_salaires_nets FROM contrats WHERE "
                                      "c_employeur_id = ?;"));
    query.bind(1, employerId);
    // An aggregate without GROUP BY yields one row even when no contract matches, so this return
    // only covers a query that gives no row at all.
    if (!query.next()) return totals;
    // Hours and days keep the database's text as summed, with no number formatting; only the money
    // goes through formatMoney later.
    totals.hours = query.text(0);
    totals.days = query.text(1);
    totals.gross = query.real(2);
    totals.net = query.real(3);
    return totals;
}

std::array<std::array<QString, 2>, 4> employerTotalsCells(const EmployerTotals& totals) {
    return {{
        {titleCell(QStringLiteral("Journées")), fontCell(totals.days)},
        {titleCell(QStringLiteral("Heures")), fontCell(totals.hours)},
        {titleCell(QStringLiteral("Salaires bruts")), fontCell(formatMoney(totals.gross))},
        {titleCell(QStringLiteral("Salaires nets")), fontCell(formatMoney(totals.net))},
    }};
}

std::vector<EmployerPaySlice> salairesParEmployeur() {
    std::vector<EmployerPaySlice> slices;
    if (!workFileIsOpen()) return slices;
    SqlStatement query(
        Form1->DB,
        QStringLiteral("SELECT SUM(c_salaire_brut), SUM(c_salaire_net), SUM(c_salaire_net_a_payer), "
                       "e_raison_sociale FROM contrats JOIN employeurs WHERE c_employeur_id = e_id "
                       "GROUP BY e_raison_sociale;"));
    // Column 3, the name, goes first to follow the slice's field order; the join keeps only
    // employers that have contracts.
    while (query.next())
        slices.push_back({query.text(3), query.real(0), query.real(1), query.real(2)});
    return slices;
}
