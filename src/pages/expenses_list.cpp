/*
 * Turns the expenses page's controls into a filter, reads the matching expenses and their totals
 * from the work file, and writes them into the list grid, three totals grids and two pie series.
 * filtreFraisDeLaPage reads the period combo, the date pickers, the checkboxes and the FRAIS
 * preferences. litListeFrais and calculeCumulsFrais build SQL from that filter and bind the values
 * in the order their conditions were added. The queries treat category 1 as mileage: its amounts
 * are kilometres, which are summed apart and kept out of the euro total and the category pie.
 */
#include "pages/expenses_list.h"

#include "mainwindow/main_window.h"
#include "pages/cell_texts.h"
#include "pages/grid_layouts_records.h"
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
#include <QLabel>
#include <QPieSeries>
#include <QPieSlice>

namespace {

// The values follow the item indexes of cbFraisPeriode; index 0 and any unknown index set no date
// range.
enum PeriodChoice { allDates = 0, referencePeriod = 1, currentYear = 2, chosenDates = 3 };

const QString section = QStringLiteral("FRAIS");

// Each label is looked up once per category id and kept in the caller's cache, so a list of many
// expenses in few categories asks for each label only once.
QString categoryLabel(int categorie, QHash<int, QString>& cache) {
    auto label = cache.constFind(categorie);
    if (label == cache.constEnd()) {
        QString text;
        libelleFraisTypeDepuisId(categorie, text);
        label = cache.insert(categorie, text);
    }
    return *label;
}

QString direction(bool descending) {
    return descending ? QStringLiteral("DESC") : QStringLiteral("ASC");
}

// Category totals of the period, optionally of mileage only.
std::vector<CumulCategorie> categoryTotals(const FiltreFrais& filtre, const TriCumulsFrais& tri,
                                           bool mileageOnly) {
    QStringList conditions;
    // The date condition goes first, so that its two values bind at positions 1 and 2 below.
    if (filtre.dateEntre) conditions << QStringLiteral("(f_date BETWEEN ? AND ?)");
    // A mileage-only query still groups by category, so it yields at most one row, for category 1.
    if (mileageOnly) conditions << QStringLiteral("f_categorie = 1");
    // The order is by label or by summed amount: "ORDER BY montant DESC", for example, puts the
    // largest category first.
    const QString sql =
        QStringLiteral("SELECT f_categorie, SUM(f_montant) AS montant, ft_id, ft_type FROM frais JOIN "
                       "fraistypes ON f_categorie = ft_id") +
        (conditions.isEmpty() ? QString()
                              : QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "))) +
        QStringLiteral(" GROUP BY f_categorie ORDER BY ") +
        (tri.categoriesParLibelle ? QStringLiteral("ft_type ") : QStringLiteral("montant ")) +
        direction(tri.categoriesDecroissantes) + QStringLiteral(";");
    SqlStatement query(Form1->DB, sql);
    if (filtre.dateEntre) query.bind(1, filtre.dateEntre->first).bind(2, filtre.dateEntre->second);
    std::vector<CumulCategorie> totals;
    QHash<int, QString> labels;
    while (query.next()) {
        const int categorie = query.integer(0);
        totals.push_back({categorie, categoryLabel(categorie, labels), query.real(1)});
    }
    return totals;
}

std::vector<CumulEmployeur> employerTotals(const TriCumulsFrais& tri) {
    static const QString orderColumns[] = {QStringLiteral("EMP.e_raison_sociale"), QStringLiteral("km"),
                                           QStringLiteral("depenses")};
    // A preference value outside 0 to 2 falls back to column 0, the trade name, which keeps the
    // index within the array's three entries.
    const int col = tri.colonneEmployeurs >= 0 && tri.colonneEmployeurs <= 2 ? tri.colonneEmployeurs : 0;
    // One row per employer, not per trade name (two may share one), and each linked expense counted
    // once per employer even when it is linked to several of its contracts.
    const QString linkedToEmployer = QStringLiteral(
        "F.f_id IN (SELECT CF.frais_id FROM contrats_frais CF JOIN contrats C ON C.c_id = CF.contrat_id "
        "WHERE C.c_employeur_id = EMP.e_id)");
    // %1 becomes "=" for the kilometre sum and "!=" for the spending sum, with the same subquery
    // otherwise; an employer whose linked expenses are all of one kind gets a NULL sum for the
    // other.
    const QString perEmployer =
        QStringLiteral("(SELECT SUM(F.f_montant) FROM frais F WHERE F.f_categorie %1 1 AND ") +
        linkedToEmployer + QStringLiteral(")");
    // EXISTS keeps only employers with at least one linked expense, and EMP.e_id breaks ties so
    // that equal sums list in a stable order. These totals take no period and cover every linked
    // expense.
    SqlStatement query(
        Form1->DB,
        QStringLiteral("SELECT EMP.e_raison_sociale, ") + perEmployer.arg(QStringLiteral("=")) +
            QStringLiteral(" AS km, ") + perEmployer.arg(QStringLiteral("!=")) +
            QStringLiteral(" AS depenses FROM employeurs EMP WHERE EXISTS (SELECT 1 FROM frais F JOIN "
                           "fraistypes FT ON F.f_categorie = FT.ft_id WHERE ") +
            linkedToEmployer + QStringLiteral(") ORDER BY ") + orderColumns[col] + QStringLiteral(" ") +
            direction(tri.employeursDecroissants) + QStringLiteral(", EMP.e_id;"));
    std::vector<CumulEmployeur> totals;
    while (query.next())
        totals.push_back({query.text(0), query.real(1), query.real(2)});
    return totals;
}

// Writes one row per total, keeping one empty row when there is none.
template <class Total, class WriteRow>
void writeTotals(Grid& grid, const std::vector<Total>& totals, WriteRow writeRow) {
    const GridUpdateBatch batch(grid);
    // Every existing data row is blanked before the resize, so rows that stay after shrinking keep
    // no old text; the title row 0 is left untouched.
    for (int row = 1; row < grid.rowCount(); ++row)
        for (int col = 0; col < grid.columnCount(); ++col)
            grid.setCell(col, row, QString());
    // There are at least two rows, so an empty list of totals leaves one blank data row.
    grid.setRowCount(std::max<int>(2, static_cast<int>(totals.size()) + 1));
    int row = 1;
    for (const Total& total : totals)
        writeRow(row++, total);
}

} // namespace

QString texteMontantFrais(int categorie, double montant) {
    // Mileage amounts show as kilometres; every other category shows as money.
    return categorie == categorieKilometrage ? formatKilometres(montant) : formatMoney(montant);
}

FiltreFrais filtreFraisDeLaPage() {
    TForm1* f = Form1;
    FiltreFrais filtre;
    switch (f->cbFraisPeriode->currentIndex()) {
    case referencePeriod:
        filtre.dateEntre = {dateVersSql(debutPeriodeEnCours()), dateVersSql(finPeriodeEnCoursAllongee())};
        break;
    case currentYear:
        filtre.dateEntre = bornesAnneeEnCours(currentDate());
        break;
    case chosenDates:
        filtre.dateEntre = {dateVersSql(f->dtpFraisDu->date()), dateVersSql(f->dtpFraisAu->date())};
        break;
    default:
        break;
    }
    // The category filter applies only while cbFraisTous is checked, and it then uses
    // FRAIS/Catégorie, or 1 when that key is absent.
    if (f->cbFraisTous->isChecked())
        filtre.categorie = f->fichierPreferences->readInteger(section, QStringLiteral("Catégorie"), 1);
    filtre.nonAssocies = f->cbFraisNonAssocies->isChecked();
    filtre.plusRecentesDabord =
        sortOrderFromDirection(f->fichierPreferences->readString(
            section, QStringLiteral("ClassementGrilleFrais"), QStringLiteral("ASC"))) == Qt::DescendingOrder;
    return filtre;
}

std::vector<LigneFrais> litListeFrais(const FiltreFrais& filtre) {
    std::vector<LigneFrais> lignes;
    if (!workFileIsOpen()) return lignes;
    QStringList conditions;
    if (filtre.dateEntre) conditions << QStringLiteral("(f_date BETWEEN ? AND ?)");
    // Even without a chosen category, f_categorie >= 1 applies, so expenses of category 0 or below
    // are never listed.
    if (filtre.categorie)
        conditions << QStringLiteral("(f_categorie = ?)");
    else
        conditions << QStringLiteral("(f_categorie >= 1)");
    if (filtre.nonAssocies) conditions << QStringLiteral("frais.f_contrat_lie = ''");
    SqlStatement query(
        Form1->DB,
        QStringLiteral(
            "SELECT f_id, f_categorie, f_details, f_montant, f_date, f_fichier, f_rembourse FROM frais "
            "LEFT JOIN contrats_frais CF ON CF.frais_id = f_id WHERE ") +
            conditions.join(QStringLiteral(" AND ")) + QStringLiteral(" ORDER BY f_date ") +
            direction(filtre.plusRecentesDabord) + QStringLiteral(";"));
    // Positions follow the order in which the conditions were added: the dates take 1 and 2 when
    // present, then the category takes 3, or 1 when there are no dates.
    int position = 0;
    if (filtre.dateEntre) {
        query.bind(++position, filtre.dateEntre->first);
        query.bind(++position, filtre.dateEntre->second);
    }
    if (filtre.categorie) query.bind(++position, *filtre.categorie);
    QHash<int, QString> labels;
    while (query.next()) {
        LigneFrais& ligne = lignes.emplace_back();
        ligne.id = query.integer(0);
        ligne.categorie = query.integer(1);
        ligne.libelle = categoryLabel(ligne.categorie, labels);
        ligne.details = query.text(2);
        ligne.montant = query.real(3);
        // Dates become display text here, so the rows carry no sortable dates; their order comes
        // from the SQL alone.
        ligne.date = storedDateDisplayText(query.utf8(4));
        // Any non-empty f_fichier counts as an attached file.
        ligne.fichierJoint = !query.text(5).isEmpty();
        ligne.rembourse = query.integer(6) != 0;
    }
    return lignes;
}

CumulsFrais calculeCumulsFrais(const FiltreFrais& filtre, const TriCumulsFrais& tri) {
    CumulsFrais cumuls;
    if (!workFileIsOpen()) return cumuls;
    SqlStatement total(
        Form1->DB, QStringLiteral("SELECT SUM(f_montant) AS cumulFrais FROM frais WHERE (f_categorie > 1);"));
    if (total.next()) cumuls.totalEuros = total.real(0);
    cumuls.categories = categoryTotals(filtre, tri, false);
    cumuls.employeurs = employerTotals(tri);
    const std::vector<CumulCategorie> mileage = categoryTotals(filtre, tri, true);
    // A mileage-only query gives at most one row, so the first one is the kilometre total; with no
    // row, kilometres stays unset.
    if (!mileage.empty()) cumuls.kilometres = mileage.front();
    return cumuls;
}

void rempliListeFrais() {
    Grid& grid = *Form1->listeFrais;
    const GridUpdateBatch batch(grid);
    grid.clearCells();
    prepareListeFrais();
    // With no work file litListeFrais returns nothing, so the grid keeps its titles and one empty
    // row.
    const std::vector<LigneFrais> lignes = litListeFrais(filtreFraisDeLaPage());
    grid.setRowCount(std::max<int>(2, static_cast<int>(lignes.size()) + 1));
    int row = 1;
    for (const LigneFrais& ligne : lignes) {
        grid.setCell(0, row, ligne.date);
        grid.setCell(1, row, escapeCellText(ligne.libelle));
        grid.setCell(2, row, texteMontantFrais(ligne.categorie, ligne.montant));
        grid.setCell(3, row, escapeCellText(ligne.details));
        grid.setCell(
            4, row,
            pictureCell(ligne.fichierJoint ? QStringLiteral("DOCUMENTS") : QStringLiteral("UNCHECKED")));
        // Column 5 holds the id and column 6 the reimbursed tick, as 1 or 0.
        grid.setCell(5, row, QString::number(ligne.id));
        grid.setCell(6, row, tickCell(ligne.rembourse ? 1 : 0));
        ++row;
    }
    grid.clearSelection();
}

void rempliCumulsFrais(const QString& cle) {
    if (!workFileIsOpen()) return;
    TForm1* f = Form1;
    const SettingsFile& settings = *f->fichierPreferences;
    TriCumulsFrais tri;
    // Only the key "type" sorts the category totals by label; any other key, including the empty
    // one, sorts them by amount.
    tri.categoriesParLibelle = cle == QLatin1String("type");
    tri.categoriesDecroissantes =
        sortOrderFromDirection(settings.readString(section, QStringLiteral("Cumuls_Sens"),
                                                   QStringLiteral("ASC"))) == Qt::DescendingOrder;
    tri.colonneEmployeurs = settings.readInteger(section, QStringLiteral("Cumuls_Employeurs_Col"), 0);
    tri.employeursDecroissants =
        sortOrderFromDirection(settings.readString(section, QStringLiteral("Cumuls_Employeurs_Sens"),
                                                   QStringLiteral("ASC"))) == Qt::DescendingOrder;
    // Of this filter only the date range reaches the totals; the category and not-linked choices
    // do not affect them.
    FiltreFrais periode = filtreFraisDeLaPage();
    const CumulsFrais cumuls = calculeCumulsFrais(periode, tri);

    f->pnlFraisTotal->setText(QStringLiteral("Total : ") + formatMoney(cumuls.totalEuros));
    // While the category filter is on, the list's amount title reads "Kilomètres" for the mileage
    // category and a bold right-aligned "Euros" for any other category.
    if (f->cbFraisTous->isChecked())
        f->listeFrais->setCell(2, 0,
                               f->cbFraisTypesTri->currentText() == QStringLiteral("Kilométrage")
                                   ? QStringLiteral("Kilomètres")
                                   : QStringLiteral("<P align=\"right\"><B>Euros</B></P>"));

    // Each slice appended alone would lay the legend out again: the pies take theirs in one go.
    // Two pies share the chart and its colours: each slice carries its own name.
    const auto namedSlice = [](const QString& name, double amount) {
        auto* slice = new QPieSlice(name, amount);
        slice->setLabelVisible(true);
        return slice;
    };
    QList<QPieSlice*> categorySlices;
    writeTotals(*f->advSGFraisCumuls, cumuls.categories, [&](int row, const CumulCategorie& total) {
        f->advSGFraisCumuls->setCell(0, row, escapeCellText(total.libelle));
        f->advSGFraisCumuls->setCell(1, row, texteMontantFrais(total.categorie, total.montant));
        // Kilometres are no euros: the pie shares out the money only.
        if (total.categorie != categorieKilometrage)
            categorySlices.append(namedSlice(total.libelle, total.montant));
    });
    QList<QPieSlice*> employerSlices;
    writeTotals(*f->advSGFraisCumulsEmployeurs, cumuls.employeurs, [&](int row, const CumulEmployeur& total) {
        f->advSGFraisCumulsEmployeurs->setCell(0, row, escapeCellText(total.raisonSociale));
        f->advSGFraisCumulsEmployeurs->setCell(1, row, formatKilometres(total.kilometres));
        f->advSGFraisCumulsEmployeurs->setCell(2, row, formatMoney(total.depenses));
        employerSlices.append(namedSlice(total.raisonSociale, total.depenses));
    });
    // Clearing a pie series deletes its old slices, and the series takes ownership of the new ones
    // appended here.
    f->Series5->clear();
    f->Series5->append(categorySlices);
    f->Series6->clear();
    f->Series6->append(employerSlices);
    std::vector<CumulCategorie> kilometres;
    if (cumuls.kilometres) kilometres.push_back(*cumuls.kilometres);
    // The mileage grid shows zero or one total; with none, writeTotals leaves a single blank row.
    writeTotals(*f->advSGKmCumuls, kilometres, [f](int row, const CumulCategorie& total) {
        f->advSGKmCumuls->setCell(0, row, escapeCellText(total.libelle));
        f->advSGKmCumuls->setCell(1, row, formatKilometres(total.montant));
    });
}

void refillExpenseTotals() {
    // A FRAIS/Cumuls_Col value of 0, which is also the default, sorts the categories by label; any
    // other value passes an empty key, which sorts them by amount.
    rempliCumulsFrais(Form1->fichierPreferences->readInteger(section, QStringLiteral("Cumuls_Col"), 0) == 0
                          ? QStringLiteral("type")
                          : QString());
}
