/*
 * Builds the employers list grid from the work file. litLignesEmployeurs reads each employer with
 * its contract count in name order, employerRowCells turns one row into 15 cell texts, and
 * rempliGrilleEmployeurs writes them below the title row inside one update batch. The direction
 * comes from the EMPLOYEURS/Sens preference. After a rebuild the totals selector
 * cbEmployeursCumuls is set to the first listed employer, found by the bare name in the hidden
 * column 14.
 */
#include "pages/employers_list.h"

#include "mainwindow/main_window.h"
#include "pages/cell_texts.h"
#include "pages/grid_layouts_records.h"
#include "platform/grid.h"
#include "platform/grid_cell_html.h"
#include "platform/grid_sort.h"
#include "platform/settings_file.h"
#include "platform/sqlite.h"
#include "store/employer_records.h"
#include "store/queries.h"
#include "pages/reference_combo_fills.h"
#include "store/text_helpers.h"
#include "store/variables.h"

#include <QComboBox>
#include <QStringBuilder>

QString texteCouleurEmployeur(const QString& stored) {
    // The stored text is parsed into a colour and formatted back, which gives the six-digit text
    // that the row's bgcolor attribute needs.
    return couleurVersTexte(platformFromQColor(couleurDepuisTexteEmployeur(stored)));
}

QString employerNameCell(const QString& name, bool hasContracts) {
    // Employers without contracts are greyed; the name is escaped so that markup characters in it
    // show literally.
    return QStringLiteral("<FONT color=\"#") %
           (hasContracts ? QStringLiteral("000000") : QStringLiteral("CCCCCC")) % QStringLiteral("\">") %
           escapeCellText(name) % QStringLiteral("</FONT>");
}

EmployerRowCells employerRowCells(const EmployerListRow& e) {
    // Column 0 is a colour swatch, and columns 1 to 3 picture the GUSO flag, a linked contract
    // template (any id of 1 or more) and the agreement flag. The last cell holds the unescaped
    // name so that lookups by name match the stored text.
    return {
        QStringLiteral("<P bgcolor=\"#") % texteCouleurEmployeur(e.colour) % QStringLiteral("\"></P>"),
        pictureCell(e.guso >= 1 ? QStringLiteral("CHECKED_GUSO") : QStringLiteral("UNCHECKED")),
        pictureCell(e.templateId >= 1 ? QStringLiteral("CHAINED") : QStringLiteral("UNCHECKED")),
        pictureCell(e.agreement != 0 ? QStringLiteral("CHECKED") : QStringLiteral("UNCHECKED")),
        employerNameCell(e.name, e.contracts != 0),
        escapeCellText(e.address),
        escapeCellText(e.postcode),
        escapeCellText(e.town),
        escapeCellText(e.email),
        escapeCellText(e.contact),
        escapeCellText(e.telephone),
        escapeCellText(e.fax),
        QString::number(e.prospect),
        QString::number(e.id),
        e.name,
    };
}

// Any stored text not read as descending, including the default "ASC" used for a missing key,
// gives A to Z.
bool employersListDescending() {
    return sortOrderFromDirection(Form1->fichierPreferences->readString(
               QStringLiteral("EMPLOYEURS"), QStringLiteral("Sens"), QStringLiteral("ASC"))) ==
           Qt::DescendingOrder;
}

std::vector<EmployerListRow> litLignesEmployeurs(bool descending) {
    std::vector<EmployerListRow> employers;
    if (!workFileIsOpen()) return employers;
    // The counts come from one grouped pass over the contracts rather than one sub-query per employer.
    SqlStatement query(
        Form1->DB,
        QStringLiteral("SELECT e_id, e_raison_sociale, e_adresse, e_codepostal, e_commune, e_email, "
                       "e_interlocuteur, e_telephone, e_fax, e_contratmodele_id, e_conventionne, e_prospect, "
                       "e_couleur, e_guso, IFNULL(total_contrats, 0) FROM employeurs LEFT JOIN (SELECT "
                       "c_employeur_id, COUNT(*) AS total_contrats FROM contrats GROUP BY c_employeur_id) ON "
                       "c_employeur_id = e_id ORDER BY e_raison_sociale ") %
            (descending ? QStringLiteral("DESC;") : QStringLiteral("ASC;")));
    while (query.next()) {
        EmployerListRow& e = employers.emplace_back();
        e.id = query.integer(0);
        // Columns 1 to 8 map in order to the eight text fields below; reordering the SELECT means
        // reordering that list too.
        int column = 1;
        for (QString* text :
             {&e.name, &e.address, &e.postcode, &e.town, &e.email, &e.contact, &e.telephone, &e.fax})
            *text = query.text(column++);
        e.templateId = query.integer(9);
        e.agreement = query.integer(10);
        e.prospect = query.integer(11);
        e.colour = query.text(12);
        e.guso = query.integer(13);
        // IFNULL turns an employer that is absent from the contracts grouping into a count of 0,
        // which greys its name.
        e.contracts = query.integer(14);
    }
    return employers;
}

void rempliGrilleEmployeurs() {
    TForm1& f = *Form1;
    // Without a work file the grid is left as it is; only the selector moves, with its signals
    // blocked so no change handler runs.
    if (!workFileIsOpen()) {
        const QSignalBlocker blocker(f.cbEmployeursCumuls);
        f.cbEmployeursCumuls->setCurrentIndex(f.cbEmployeursCumuls->count() > 0 ? 0 : -1);
        return;
    }
    const std::vector<EmployerListRow> employers = litLignesEmployeurs(employersListDescending());
    Grid& grid = *f.grilleEmployeurs;
    {
        const GridUpdateBatch batch(grid);
        // Cleared before the rows go: the batch takes back the texts written again.
        grid.clearCells();
        grid.setRowCount(1);
        prepareGrillesEmployeurs();
        // There are always at least two rows, so with no employer one empty data row stays under
        // the titles: 0 employers give 2 rows, 3 give 4.
        grid.setRowCount(std::max<int>(2, static_cast<int>(employers.size()) + 1));
        for (int index = 0; index < static_cast<int>(employers.size()); ++index) {
            const EmployerRowCells cells = employerRowCells(employers[index]);
            for (int col = 0; col < employersListColumnCount; ++col)
                grid.setCell(col, index + 1, cells[col]);
        }
    }
    grid.clearSelection();
    // Row 1 holds the first employer in the current direction; with no employer its bare-name cell
    // is empty and that empty label is passed on.
    selectComboLabel(f.cbEmployeursCumuls, grid.cell(employersListBareNameColumn, 1));
}
