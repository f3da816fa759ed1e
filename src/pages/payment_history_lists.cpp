/*
 * Reads the three payment-history tables of the work file and writes them into the lists of their
 * windows. Each fill function lays its grid out afresh and returns early when no work file is
 * open. Otherwise it reads rows through readPayments, turns each payment into cells with its
 * cellulesVersement function via writeRows, and applies the sort saved under its settings section.
 * Only the job-centre list is bounded by dates, which bornesVersementsPoleEmploi derives from the
 * window's period combo, and only that list shows a total.
 */
#include "pages/payment_history_lists.h"

#include "dialogs/paid_leave_payments_window.h"
#include "dialogs/tax_payments_window.h"
#include "dialogs/unemployment_payments_window.h"
#include "mainwindow/main_window.h"
#include "pages/cell_texts.h"
#include "pages/grid_layout_steps.h"
#include "platform/clock.h"
#include "platform/french_format.h"
#include "platform/grid.h"
#include "platform/grid_cell_html.h"
#include "platform/settings_file.h"
#include "platform/sqlite.h"
#include "store/profile_accessors.h"
#include "store/queries.h"
#include "store/rule_aggregates.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QSignalBlocker>

namespace {

// These values are the indexes of the job-centre period combo; index 0 and any index not listed
// here give no bounds.
enum PeriodChoice { allPayments = 0, referencePeriod = 1, currentYear = 2, chosenDates = 3 };

// Columns 0 to 2 give id, date and amount; a fourth column, when the query has one, fills drapeau,
// otherwise it stays 0. Bounds bind parameters 1 and 2, so a bounded query needs two placeholders.
std::vector<VersementHistorique> readPayments(const QString& sql, const BornesVersements& bornes = {}) {
    std::vector<VersementHistorique> versements;
    if (!workFileIsOpen()) return versements;
    SqlStatement query(Form1->DB, sql);
    if (bornes) query.bind(1, bornes->first).bind(2, bornes->second);
    const bool flagged = query.columnCount() > 3;
    while (query.next()) {
        VersementHistorique& versement = versements.emplace_back();
        versement.id = query.integer(0);
        versement.date = storedDateDisplayText(query.utf8(1));
        versement.montant = query.real(2);
        versement.drapeau = flagged ? query.integer(3) : 0;
    }
    return versements;
}

template <std::size_t N>
void writeRows(Grid& grid, const std::vector<VersementHistorique>& versements,
               const std::function<std::array<QString, N>(const VersementHistorique&)>& cells) {
    // Row 0 is the title row and at least one data row stays: no payments give 2 rows, five give
    // 6. Rows are written from 1 in the vector's order.
    grid.setRowCount(std::max<int>(2, static_cast<int>(versements.size()) + 1));
    int row = 1;
    for (const VersementHistorique& versement : versements) {
        const std::array<QString, N> texts = cells(versement);
        for (int col = 0; col < static_cast<int>(N); ++col)
            grid.setCell(col, row, texts[col]);
        ++row;
    }
}

// The saved sort, applied from `fromRows` payments up.
void applySavedSort(Grid& grid, const QString& section, std::size_t payments, std::size_t fromRows) {
    // Below fromRows payments the rows keep the order they were read in; for example, a job-centre
    // list with one payment is not sorted.
    if (payments < fromRows) return;
    const TriHistorique tri = triHistoriqueEnregistre(section);
    // A saved column outside this grid's column range is ignored rather than sorted on.
    if (tri.colonne < 0 || tri.colonne >= grid.columnCount()) return;
    grid.sortByColumn(tri.colonne, tri.ordre);
}

void layOut(Grid& grid, const QStringList& titles, const QList<int>& widths, int amountColumn) {
    // clearFirst empties the grid before the titles and widths are set. The columns given width 0
    // carry the id and, in the tax list, the credit flag.
    applyListGridLayout(grid, {.columns = static_cast<int>(titles.size()),
                               .clearFirst = true,
                               .titles = titles,
                               .firstLaunchWidths = {},
                               .widths = widths});
    grid.setColumnAlignment(amountColumn, Qt::AlignRight | Qt::AlignVCenter);
}

// The job-centre window's period; the "Période définie" pickers show the remembered dates first.
BornesVersements jobCentreBounds() {
    TformAssedicHistorique& window = *formAssedicHistorique;
    const int choice = window.cbAssedicHistoriquePeriode->currentIndex();
    std::pair<QDate, QDate> reference;
    // Only the reference choice reads the current period; for the other choices reference stays
    // default-constructed, and bornesVersementsPoleEmploi does not use it.
    if (choice == referencePeriod) reference = {debutPeriodeEnCours(), finPeriodeEnCoursAllongee()};
    if (choice == chosenDates) {
        // The blockers keep the pickers from emitting change signals while they are set during a
        // fill.
        const QSignalBlocker fromBlocker(window.dtpAssedicHistoriqueDu);
        const QSignalBlocker toBlocker(window.dtpAssedicHistoriqueAu);
        window.dtpAssedicHistoriqueDu->setDate(litDatePeriodePreferee(14).date());
        window.dtpAssedicHistoriqueAu->setDate(litDatePeriodePreferee(15).date());
    }
    // The pickers are read after being set, so choice 3 takes the remembered dates 14 and 15.
    return bornesVersementsPoleEmploi(
        choice, reference, currentDate(),
        {window.dtpAssedicHistoriqueDu->date(), window.dtpAssedicHistoriqueAu->date()});
}

} // namespace

BornesVersements bornesVersementsPoleEmploi(int choix, std::pair<QDate, QDate> reference, QDate today,
                                            std::pair<QDate, QDate> chosen) {
    switch (choix) {
    case referencePeriod:
        // Bounds become stored date text through dateVersSql and are compared with BETWEEN, both
        // days included; choice 2 on 10 June 2024 gives 1 January to 31 December 2024.
        return std::pair{dateVersSql(reference.first), dateVersSql(reference.second)};
    case currentYear:
        return std::pair{dateVersSql(QDate(today.year(), 1, 1)), dateVersSql(QDate(today.year(), 12, 31))};
    case chosenDates:
        return std::pair{dateVersSql(chosen.first), dateVersSql(chosen.second)};
    default:
        return std::nullopt;
    }
}

std::vector<VersementHistorique> litVersementsPoleEmploi(const BornesVersements& bornes) {
    // Without bounds the query has no placeholders, and readPayments binds nothing.
    return readPayments(
        QStringLiteral("SELECT ah_id, ah_date, ah_montant FROM assedichistorique") +
            (bornes ? QStringLiteral(" WHERE (ah_date BETWEEN ? AND ?);") : QStringLiteral(";")),
        bornes);
}

std::vector<VersementHistorique> litVersementsConges() {
    return readPayments(
        QStringLiteral("SELECT ch_id, ch_date, ch_montant, ch_encaisse FROM congeshistorique;"));
}

std::vector<VersementHistorique> litVersementsFiscalite() {
    return readPayments(
        QStringLiteral("SELECT fh_id, fh_date, fh_montant, fh_credit FROM fiscalitehistorique;"));
}

TriHistorique triHistoriqueEnregistre(const QString& section) {
    const SettingsFile& settings = *Form1->fichierPreferences;
    TriHistorique tri;
    tri.colonne = settings.readInteger(section, QStringLiteral("Historique_Col"), 0);
    tri.ordre = settings.readString(section, QStringLiteral("Historique_Sens"), QStringLiteral("ASC")) ==
                        QLatin1String("ASC")
                    ? Qt::AscendingOrder
                    : Qt::DescendingOrder;
    return tri;
}

std::array<QString, 3> cellulesVersementPoleEmploi(const VersementHistorique& versement) {
    return {QString::number(versement.id), escapeCellText(versement.date), formatMoney(versement.montant)};
}

std::array<QString, 4> cellulesVersementConges(const VersementHistorique& versement) {
    return {QString::number(versement.id), tickCell(versement.drapeau != 0 ? 1 : 0),
            escapeCellText(versement.date), formatMoney(versement.montant)};
}

std::array<QString, 4> cellulesVersementFiscalite(const VersementHistorique& versement,
                                                  const QString& couleurPaiement) {
    // drapeau 0 marks a payment and takes the configured colour; any other value is drawn in
    // black. The colour is escaped because it is inserted into the cell's markup.
    const QString colour = versement.drapeau == 0 ? couleurPaiement : QStringLiteral("000000");
    return {QString::number(versement.id), QString::number(versement.drapeau), escapeCellText(versement.date),
            QStringLiteral("<P align=\"right\"><FONT color=\"#") + escapeCellText(colour) +
                QStringLiteral("\">") + formatMoney(versement.montant) + QStringLiteral("</FONT></P>")};
}

void rempliGrillePEHistorique() {
    TformAssedicHistorique& window = *formAssedicHistorique;
    Grid& grid = *window.grillePEHistorique;
    const GridUpdateBatch batch(grid);
    layOut(grid, {QString(), QStringLiteral("Date"), QStringLiteral("Montant")}, {0, 100, 225}, 2);
    // The total is reset before the work-file check, so with no file open the label shows 0
    // instead of the last total.
    window.lblTotal->setText(formatMoney(0));
    if (!workFileIsOpen()) return;
    const std::vector<VersementHistorique> versements = litVersementsPoleEmploi(jobCentreBounds());
    writeRows<3>(grid, versements, cellulesVersementPoleEmploi);
    applySavedSort(grid, QStringLiteral("POLE EMPLOI"), versements.size(), 2);
    // The total covers every payment read for the period and does not depend on the sort.
    double total = 0;
    for (const VersementHistorique& versement : versements)
        total += versement.montant;
    window.lblTotal->setText(formatMoney(total));
}

void rempliListeCongesHistorique() {
    Grid& grid = *formCongesHistorique->listeCongesHistorique;
    const GridUpdateBatch batch(grid);
    layOut(grid, {QString(), QStringLiteral("Encaissé"), QStringLiteral("Date"), QStringLiteral("Montant")},
           {0, 60, 100, 145}, 3);
    if (!workFileIsOpen()) return;
    const std::vector<VersementHistorique> versements = litVersementsConges();
    writeRows<4>(grid, versements, cellulesVersementConges);
    applySavedSort(grid, QStringLiteral("CONGES"), versements.size(), 3);
}

void rempliListeFiscaliteHistorique() {
    Grid& grid = *formFiscaliteHistorique->listeFiscaliteHistorique;
    const GridUpdateBatch batch(grid);
    layOut(grid, {QString(), QString(), QStringLiteral("Date"), QStringLiteral("Montant")}, {0, 0, 100, 220},
           3);
    if (!workFileIsOpen()) return;
    const QString colour = Form1->fichierPreferences->readString(
        QStringLiteral("COULEURS"), QStringLiteral("MontantsNegatifs"), QStringLiteral("FF8080"));
    const std::vector<VersementHistorique> versements = litVersementsFiscalite();
    // The colour is read once and captured here, which turns the two-argument cell builder into
    // the one-argument form writeRows calls.
    writeRows<4>(grid, versements, [&colour](const VersementHistorique& versement) {
        return cellulesVersementFiscalite(versement, colour);
    });
    applySavedSort(grid, QStringLiteral("FISCALITE"), versements.size(), 3);
}
