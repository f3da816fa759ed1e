/*
 * Computes and shows the paid-leave page. calculeConges reads the done contracts that give leave
 * over a period and sums their retained days and gross pay. joursDeCongesAcquis turns those days
 * into leave days. rempliPageConges writes the contracts into grilleConges, applies the saved sort
 * and fills the value column of grilleCongesStatistiques. The period is either the leave year that
 * holds today or the two date pickers.
 */
#include "pages/paid_leave_fill.h"

#include "mainwindow/main_window.h"
#include "pages/cell_texts.h"
#include "platform/bounded_integer.h"
#include "platform/clock.h"
#include "platform/french_format.h"
#include "platform/grid.h"
#include "platform/grid_cell_html.h"
#include "platform/grid_sort.h"
#include "platform/settings_file.h"
#include "platform/sqlite.h"
#include "store/queries.h"

#include <QDateEdit>

std::pair<QDate, QDate> anneeDeConges(const QDate& today) {
    // Example: 15 March 2024 gives 1 April 2023 to 31 March 2024, while 1 April 2024 opens the
    // 2024 to 2025 year.
    const int firstYear = today.month() >= 4 ? today.year() : today.year() - 1;
    return {QDate(firstYear, 4, 1), QDate(firstYear + 1, 3, 31)};
}

int joursDeCongesAcquis(int joursRetenus) {
    if (joursRetenus <= 0) return 0;
    // (d*5+47)/48 is 5d/48 rounded up in integer arithmetic: 24 days give 167/48 = 3, 48 days give
    // 287/48 = 5, and 279 days give 1442/48 = 30, where the cap takes over.
    return std::min(30, (joursRetenus * 5 + 47) / 48);
}

FiguresConges calculeConges(const QDate& du, const QDate& au) {
    FiguresConges figures;
    if (!workFileIsOpen()) return figures;
    SqlStatement query(
        Form1->DB,
        QStringLiteral(
            "SELECT c_debut_contrat, c_fin_contrat, c_salaire_brut, c_salaire_net, c_nbre_heures, "
            "c_nbre_jours, e_raison_sociale, e_codepostal, e_emploi, c_salaire_net_a_payer FROM contrats "
            "JOIN employeurs ON c_employeur_id = employeurs.e_id JOIN emplois ON emplois.e_id = "
            "c_emploi_id WHERE (c_debut_contrat BETWEEN ?1 AND ?2) AND (c_fin_contrat BETWEEN ?1 AND ?2) "
            "AND (c_effectue = 1) AND (c_conges = 1) AND (c_type NOT IN (4, 100, 101, 102)) ORDER BY "
            "c_debut_contrat ASC;"));
    // Each of ?1 and ?2 is used twice in the SQL, so both the start and the end of a contract must
    // fall inside the period.
    query.bind(1, dateVersSql(du)).bind(2, dateVersSql(au));
    while (query.next()) {
        // A row with an empty start date stops the reading, so no row after it is listed or
        // counted.
        if (query.text(0).isEmpty()) break;
        LigneConges& ligne = figures.contrats.emplace_back();
        ligne.debut = storedDateDisplayText(query.utf8(0));
        ligne.fin = storedDateDisplayText(query.utf8(1));
        ligne.brut = query.real(2);
        ligne.netImposable = query.real(3);
        ligne.heures = query.text(4);
        ligne.jours = query.text(5);
        ligne.employeur = query.text(6);
        ligne.codePostal = query.text(7);
        ligne.emploi = query.text(8);
        ligne.netAPayer = query.real(9);
        // The retained days come from c_nbre_jours, column 5, and are added through boundedSum
        // rather than a plain +.
        figures.joursRetenus = boundedSum(figures.joursRetenus, query.integer(5));
        figures.brut += ligne.brut;
        figures.finDernierContrat = ligne.fin;
    }
    return figures;
}

void rempliPageConges(const QString& mode) {
    if (!workFileIsOpen()) return;
    TForm1* f = Form1;
    const bool wholeYear = mode == QLatin1String("COMPLET");
    const auto [du, au] =
        wholeYear ? anneeDeConges(currentDate()) : std::pair{f->dtpCongesDu->date(), f->dtpCongesAu->date()};
    const FiguresConges figures = calculeConges(du, au);

    Grid& list = *f->grilleConges;
    {
        const GridUpdateBatch batch(list);
        // Old cells are blanked before the row count changes, so a shorter list keeps no text from
        // the previous fill; row 0, the title row, is left alone.
        for (int row = 1; row < list.rowCount(); ++row)
            for (int col = 0; col < list.columnCount(); ++col)
                list.setCell(col, row, QString());
        // At least two rows stay, the title and one empty row: no contracts give 2 rows, three
        // contracts give 4.
        list.setRowCount(std::max<int>(2, static_cast<int>(figures.contrats.size()) + 1));
        int row = 1;
        for (const LigneConges& ligne : figures.contrats) {
            const QString cells[] = {ligne.debut,
                                     ligne.fin,
                                     formatMoney(ligne.brut),
                                     escapeCellText(ligne.codePostal),
                                     escapeCellText(ligne.employeur),
                                     escapeCellText(ligne.jours),
                                     escapeCellText(ligne.heures),
                                     escapeCellText(ligne.emploi),
                                     formatMoney(ligne.netImposable),
                                     formatMoney(ligne.netAPayer)};
            for (int col = 0; col < 10; ++col)
                list.setCell(col, row, cells[col]);
            ++row;
        }
    }
    // The sort is applied only when there are contracts, with the column and direction saved under
    // CONGES/Liste_Col and Liste_Sens.
    if (!figures.contrats.empty()) {
        const SettingsFile& settings = *f->fichierPreferences;
        list.sortByColumn(
            settings.readInteger(QStringLiteral("CONGES"), QStringLiteral("Liste_Col"), 0),
            sortOrderFromDirection(settings.readString(QStringLiteral("CONGES"), QStringLiteral("Liste_Sens"),
                                                       QStringLiteral("ASC"))));
    }
    // With no retained days the totals grid is not touched and keeps its previous values.
    if (figures.joursRetenus <= 0) return;

    Grid& totals = *f->grilleCongesStatistiques;
    // Rows 0 to 6 of column 1 hold start, end, gross, days, leave days, then 10% and 8% of gross;
    // a gross of 2000 gives 200 and 160. In whole-year mode the end shown is the last contract's
    // end, not 31 March.
    const QString values[] = {
        wholeYear ? formatDate(du) : formatDate(f->dtpCongesDu->date()),
        wholeYear ? figures.finDernierContrat : formatDate(f->dtpCongesAu->date()),
        formatMoney(figures.brut),
        QString::number(figures.joursRetenus),
        QString::number(joursDeCongesAcquis(figures.joursRetenus)),
        formatMoney(figures.brut * 10 / 100),
        formatMoney(figures.brut * 8 / 100),
    };
    for (int row = 0; row < 7; ++row)
        totals.setCell(1, row, values[row]);
}
