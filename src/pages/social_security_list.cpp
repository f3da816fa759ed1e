/*
 * Builds the social-security periods list as a chain of steps. The page's combo, pickers, category
 * box and settings become a FiltreSecuriteSociale. litPeriodesSecuriteSociale turns that filter
 * into one SQL query on the open work file and one LignePeriodeSecuriteSociale per row.
 * cellulesPeriodeSecuriteSociale turns each line into its ten cell texts, and
 * rempliGrilleSecuriteSociale runs the chain and writes the cells into grilleSecuriteSociale.
 * Categories are numbered from 1, both for the picture names and for the cached picture cells.
 */
#include "pages/social_security_list.h"

#include "mainwindow/main_window.h"
#include "pages/cell_texts.h"
#include "pages/grid_layouts_benefits.h"
#include "platform/clock.h"
#include "platform/french_format.h"
#include "platform/grid.h"
#include "platform/grid_cell_html.h"
#include "platform/grid_sort.h"
#include "platform/settings_file.h"
#include "platform/sqlite.h"
#include "store/queries.h"
#include "store/reference_lookups.h"
#include "store/rule_aggregates.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHash>

namespace {

// The values match the indexes of cbSecuriteSocialePeriode. allDates falls to the switch's default
// and leaves the date filter unset.
enum PeriodChoice { allDates = 0, referencePeriod = 1, currentYear = 2, chosenDates = 3 };

} // namespace

QString imageTypeSecuriteSociale(int type) {
    static const QString pictures[] = {
        QStringLiteral("ACCIDENT"),  QStringLiteral("MALADIE"),     QStringLiteral("MATERNITE"),
        QStringLiteral("PATERNITE"), QStringLiteral("GENERALISTE"), QStringLiteral("SPECIALISTE"),
        QStringLiteral("PHARMACIE"),
    };
    // Type 1 maps to index 0, so 0, negatives and 8 or more give an empty name.
    return type >= 1 && type <= static_cast<int>(std::size(pictures)) ? pictures[type - 1] : QString();
}

namespace {

// The category's picture cell, built once: every row of the list shows one.
QString categoryPictureCell(int type) {
    // The language initialises this static once. The loop asks for names 1, 2, … until the first
    // empty one, so it builds seven cells and follows the table above if it grows.
    static const QStringList cells = [] {
        QStringList built;
        for (QString picture; !(picture = imageTypeSecuriteSociale(int(built.size()) + 1)).isEmpty();)
            built.append(pictureCell(picture));
        return built;
    }();
    // Uses the same range as imageTypeSecuriteSociale; a type outside it gets an empty cell.
    return type >= 1 && type <= cells.size() ? cells[type - 1] : QString();
}

} // namespace

CellulesPeriodeSecuriteSociale cellulesPeriodeSecuriteSociale(const LignePeriodeSecuriteSociale& ligne) {
    // The order is the list's column order. The id goes last, as a plain number, into the hidden
    // column. Money goes through formatMoney, the flags become tick cells, and the work file's
    // texts are escaped.
    return {
        categoryPictureCell(ligne.type),
        tickCell(ligne.rembourse),
        tickCell(ligne.rembourseMutuelle),
        escapeCellText(ligne.libelleType),
        escapeCellText(ligne.debut),
        escapeCellText(ligne.fin),
        formatMoney(ligne.totalIJ),
        tickCell(ligne.ald),
        escapeCellText(ligne.note),
        QString::number(ligne.id),
    };
}

FiltreSecuriteSociale filtreSecuriteSocialeDeLaPage() {
    FiltreSecuriteSociale filtre;
    switch (Form1->cbSecuriteSocialePeriode->currentIndex()) {
    case referencePeriod:
        // The reference period's end comes from finPeriodeEnCoursAllongee, not from the plain
        // period end.
        filtre.debutEntre = {dateVersSql(debutPeriodeEnCours()), dateVersSql(finPeriodeEnCoursAllongee())};
        break;
    case currentYear:
        filtre.debutEntre = bornesAnneeEnCours(currentDate());
        break;
    case chosenDates:
        filtre.debutEntre = {dateVersSql(Form1->dtpSecuriteSocialeDu->date()),
                             dateVersSql(Form1->dtpSecuriteSocialeAu->date())};
        break;
    default:
        break;
    }
    if (Form1->cbSSTous->isChecked())
        filtre.categorie = idSecuriteSocialeTypeDepuisLibelle(Form1->cbSSTypes->currentText());
    // Only a stored direction that sortOrderFromDirection reads as descending lists the newest
    // first. The default "ASC" and any other text list the oldest first.
    filtre.plusRecentesDabord =
        sortOrderFromDirection(Form1->fichierPreferences->readString(
            QStringLiteral("SECURITE SOCIALE"), QStringLiteral("ClassementGrillePrestations"),
            QStringLiteral("ASC"))) == Qt::DescendingOrder;
    return filtre;
}

std::vector<LignePeriodeSecuriteSociale> litPeriodesSecuriteSociale(const FiltreSecuriteSociale& filtre) {
    std::vector<LignePeriodeSecuriteSociale> lignes;
    if (!workFileIsOpen()) return lignes;
    // The labels and the periods in one read: the file is locked and checked for changes once.
    const SqlReadScope reads(Form1->DB);
    QStringList conditions;
    // The conditions are added in the same order as the binds below, dates first and then
    // category. Changing one order without the other would bind the wrong values.
    if (filtre.debutEntre) conditions << QStringLiteral("(ss_debut BETWEEN ? AND ?)");
    if (filtre.categorie) conditions << QStringLiteral("(ss_type_id = ?)");
    const QString sql =
        QStringLiteral(
            "SELECT ss_type_id, ss_rembourse, ss_rembourse_mutuelle, ss_debut, ss_fin, ss_total_ij, "
            "ss_ald, ss_note, ss_id FROM securitesociale") +
        (conditions.isEmpty() ? QString()
                              : QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "))) +
        (filtre.plusRecentesDabord ? QStringLiteral(" ORDER BY ss_debut DESC;")
                                   : QStringLiteral(" ORDER BY ss_debut ASC;"));
    SqlStatement query(Form1->DB, sql);
    // The plain "?" placeholders are numbered from 1 in order. With both filters, 1 and 2 are the
    // dates and 3 is the category; with only the category it is 1.
    int position = 0;
    if (filtre.debutEntre) {
        query.bind(++position, filtre.debutEntre->first);
        query.bind(++position, filtre.debutEntre->second);
    }
    if (filtre.categorie) query.bind(++position, *filtre.categorie);

    // The labels are read inside the same read scope as the periods. A type id with no label gives
    // an empty libelleType.
    const QHash<int, QString> labels = libellesSecuriteSocialeTypes();
    while (query.next()) {
        LignePeriodeSecuriteSociale& ligne = lignes.emplace_back();
        ligne.type = query.integer(0);
        ligne.rembourse = query.integer(1);
        ligne.rembourseMutuelle = query.integer(2);
        ligne.debut = storedDateDisplayText(query.utf8(3));
        ligne.fin = storedDateDisplayText(query.utf8(4));
        ligne.totalIJ = query.real(5);
        ligne.ald = query.integer(6);
        ligne.note = query.text(7);
        ligne.id = query.integer(8);
        ligne.libelleType = labels.value(ligne.type);
    }
    return lignes;
}

void rempliGrilleSecuriteSociale() {
    Grid& grid = *Form1->grilleSecuriteSociale;
    const GridUpdateBatch batch(grid);
    // The layout drops the old rows and empties the titles' row itself.
    prepareGrilleSecuriteSocialeListe();
    // With no work file open, the layout call above has already titled and emptied the grid.
    if (!workFileIsOpen()) return;
    const std::vector<LignePeriodeSecuriteSociale> lignes =
        litPeriodesSecuriteSociale(filtreSecuriteSocialeDeLaPage());
    // Row 0 holds the titles, and one empty row stays even with no line: 3 lines give 4 rows, none
    // gives 2.
    grid.setRowCount(std::max<int>(2, static_cast<int>(lignes.size()) + 1));
    int row = 1;
    for (const LignePeriodeSecuriteSociale& ligne : lignes) {
        const CellulesPeriodeSecuriteSociale cells = cellulesPeriodeSecuriteSociale(ligne);
        for (int col = 0; col < socialSecurityListColumnCount; ++col)
            grid.setCell(col, row, cells[col]);
        ++row;
    }
    grid.clearSelection();
    // Makes the first data row current; that row exists even when the list is empty.
    grid.setCurrentRow(1);
}
