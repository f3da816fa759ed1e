/*
 * Fills the tax page from the open work file. demandeDeLaPage gathers the controls and settings
 * into one DemandeFiscalite, and litFiguresFiscalite computes every figure from it. Separate
 * writers then put those figures into the contracts list and its bar chart, the societies and
 * mileage grid, the per-employer grid and pie, the statistics grid, and the micro-enterprise grid,
 * pie and charges caption. The request is built once per fill, so every writer works from the same
 * dates and options.
 */
#include "pages/tax_page_fill.h"

#include "mainwindow/main_window.h"
#include "pages/bar_series_fill.h"
#include "platform/caption_panel.h"
#include "platform/clock.h"
#include "platform/french_format.h"
#include "platform/grid.h"
#include "platform/grid_cell_html.h"
#include "platform/grid_sort.h"
#include "platform/settings_file.h"
#include "rules/micro_enterprise.h"
#include "rules/rounding.h"
#include "rules/tax_figures.h"
#include "store/queries.h"
#include "store/work_file_context.h"

#include <QBarSeries>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHash>
#include <QPieSeries>
#include <QPieSlice>
#include <algorithm>

namespace {

const QString section = QStringLiteral("FISCALITE");

// What the page's controls and settings ask for.
DemandeFiscalite demandeDeLaPage(const QString& mode) {
    const SettingsFile& settings = *workFileContext().fichierPreferences;
    DemandeFiscalite demande;
    // Any mode other than "PERIODE", including "COMPLET", takes the dates from the combo's tax
    // year.
    demande.periode = mode == QLatin1String("PERIODE");
    demande.aujourdhui = currentDate();
    demande.pickerDu = Form1->dtpDeclaFiscaleDu->date();
    demande.pickerAu = Form1->dtpDeclaFiscaleAu->date();
    // plageFiscalite chooses between the combo's item and the pickers' dates. The pickers and
    // today are kept in the request as well.
    std::tie(demande.debut, demande.fin) =
        plageFiscalite(demande.periode, Form1->cbFiscalitePeriode->currentIndex(), demande.pickerDu,
                       demande.pickerAu, demande.aujourdhui);
    demande.autoEntrepreneurSeulement = Form1->cbFiscaliteAE->isChecked();
    demande.toutArrondir = settings.readString(section, QStringLiteral("ToutArrondir"), QStringLiteral("0"));
    demande.limiterAutoEntrepreneur = Form1->cbFiscaliteAELimiter->isChecked();
    demande.periodeAutoEntrepreneur = Form1->cbFiscaliteAEPeriode->currentIndex();
    demande.colonneEmployeurs = settings.readInteger(section, QStringLiteral("Totaux_Par_Employeurs_Col"), 0);
    demande.sensEmployeurs =
        settings.readString(section, QStringLiteral("Totaux_Par_Employeurs_Sens"), QStringLiteral("ASC"));
    return demande;
}

// A list grid holds its titles, one row per line, and one empty row when there is no line.
void setListRows(Grid& grid, std::size_t lines) {
    // 3 lines give 4 rows; no line gives 2, the titles plus one empty row.
    grid.setRowCount(std::max(2, static_cast<int>(lines) + 1));
}

// A year holds dozens of contracts, too many for a date under each bar: the middle bar of each
// month's contracts names the month ("MM/yyyy"), the others stay unnamed.
QStringList monthLabels(const std::vector<LigneContratFiscalite>& contrats) {
    QStringList labels(static_cast<qsizetype>(contrats.size()), QString());
    // mid(3) drops the first three characters of the start text, so "15/03/2024" gives "03/2024".
    const auto monthOf = [&contrats](std::size_t index) { return contrats[index].debut.mid(3); };
    // Walks runs of consecutive contracts that share a month. A month that comes back after
    // another one starts a new run and gets a second label.
    for (std::size_t first = 0, end = 0; first < contrats.size(); first = end) {
        end = first + 1;
        while (end < contrats.size() && monthOf(end) == monthOf(first))
            ++end;
        // The label goes on the run's middle bar, the lower middle for an even count. A run of 4
        // starting at index 0 labels index 1; a run of 5 labels index 2.
        labels[static_cast<qsizetype>(first + (end - first - 1) / 2)] = monthOf(first);
    }
    return labels;
}

void writeBars(const FiguresFiscalite& figures) {
    // With the Aucun rounding the nets are not shown, so the chart is emptied as well.
    if (figures.arrondi == ArrondiNets::Aucun) {
        Form1->Series1->clear();
        return;
    }
    QList<double> nets;
    for (const LigneContratFiscalite& contrat : figures.contrats)
        nets.append(contrat.net);
    // With whole-euro rounding every bar stays unlabelled; otherwise the bars get the month
    // labels.
    fillLabelledBars(*Form1->Series1, QStringLiteral("Nets imposables"), nets,
                     figures.arrondi == ArrondiNets::EurosEntiers ? QStringList(nets.size(), QString())
                                                                  : monthLabels(figures.contrats));
}

void writeContracts(const FiguresFiscalite& figures) {
    Grid& grid = *Form1->grilleFiscalite;
    const GridUpdateBatch batch(grid);
    setListRows(grid, figures.contrats.size());
    int row = 1;
    for (const LigneContratFiscalite& contrat : figures.contrats) {
        grid.setCell(0, row, escapeCellText(contrat.debut));
        grid.setCell(1, row, escapeCellText(contrat.fin));
        // Column 2 is left unwritten when the nets are not shown.
        if (figures.arrondi != ArrondiNets::Aucun)
            grid.setCell(2, row, formatMoney(netAffiche(contrat.net, figures.arrondi)));
        grid.setCell(3, row, escapeCellText(contrat.codePostal));
        grid.setCell(4, row, escapeCellText(contrat.raisonSociale));
        grid.setCell(5, row, escapeCellText(contrat.jours));
        grid.setCell(6, row, escapeCellText(contrat.heures));
        grid.setCell(7, row, escapeCellText(contrat.emploi));
        ++row;
    }
    const SettingsFile& settings = *workFileContext().fichierPreferences;
    const int column = settings.readInteger(section, QStringLiteral("Liste_Col"), 0);
    const Qt::SortOrder order = settings.readString(section, QStringLiteral("Liste_Sens"),
                                                    QStringLiteral("ASC")) == QLatin1String("ASC")
                                    ? Qt::AscendingOrder
                                    : Qt::DescendingOrder;
    // A stored column outside the grid is ignored, and the rows stay in the figures' order.
    if (column >= 0 && column < grid.columnCount()) grid.sortByColumn(column, order);
    // The bars take the figures' order, not the grid's sorted order.
    writeBars(figures);
}

void writeEmployers(const FiguresFiscalite& figures, const DemandeFiscalite& demande) {
    Grid& grid = *Form1->advGrilleFiscaliteTotauxParEmployeurs;
    const GridUpdateBatch batch(grid);
    setListRows(grid, figures.employeurs.size());
    QList<QPieSlice*> slices;
    int row = 1;
    for (const LigneEmployeurFiscalite& employeur : figures.employeurs) {
        grid.setCell(0, row, escapeCellText(employeur.raisonSociale));
        grid.setCell(1, row, escapeCellText(employeur.heures));
        grid.setCell(2, row, formatMoney(employeur.nets));
        grid.setCell(3, row, formatMoney(employeur.pas));
        // The slices are created without a parent; the pie series takes ownership of them when
        // they are appended.
        slices.append(new QPieSlice(employeur.raisonSociale, employeur.nets));
        ++row;
    }
    // One append for every slice: the pie lays itself out again after each append.
    Form1->Series2->clear();
    Form1->Series2->append(slices);
    // The indicator comes from the request's column and direction; any direction text other than
    // "ASC" shows descending.
    grid.setSortIndicator(demande.colonneEmployeurs, demande.sensEmployeurs == QLatin1String("ASC")
                                                         ? Qt::AscendingOrder
                                                         : Qt::DescendingOrder);
}

void writeStatistics(const FiguresFiscalite& figures) {
    Grid& grid = *Form1->grilleFiscaliteStatistiques;
    const QString values[] = {
        figures.du,
        figures.au,
        QString::number(figures.jours),
        // A disabled box (a profile other than an artist's) asks for nothing, whatever it shows.
        Form1->cbFiscalitePrimeEmploi->isChecked() && Form1->cbFiscalitePrimeEmploi->isEnabled()
            ? QString()
            : formatWholeNumber(figures.heures),
        formatMoney(figures.nets),
        formatMoney(figures.frais),
        formatMoney(figures.poleEmploi),
        formatMoney(figures.conges),
        formatMoney(figures.indemnitesJournalieres),
        formatKilometres(figures.distance),
    };
    // Row n of column 1 takes values[n], from the start date at row 0 to the distance at row 9.
    // Column 0 is not touched.
    for (int row = 0; row < static_cast<int>(std::size(values)); ++row)
        grid.setCell(1, row, escapeCellText(values[row]));
}

// Each society's name beside its amount; the last row stays the mileage allowance's, which the page
// shows under its own heading.
void writeSocietiesAndMileage(const FiguresFiscalite& figures) {
    Grid& grid = *Form1->grilleFiscaliteDroitsVoisins;
    // At most mileageAllowanceRow (9) society rows are written, so the allowance row is never
    // overwritten. Rows beyond the societies keep whatever they held.
    const int rows = std::min(mileageAllowanceRow, static_cast<int>(figures.organismes.size()));
    for (int row = 0; row < rows; ++row) {
        grid.setCell(0, row, escapeCellText(figures.organismes[row].nom));
        grid.setCell(1, row, formatMoney(figures.organismes[row].montant));
    }
    const QString allowance =
        figures.indemniteKilometrique ? formatMoney(*figures.indemniteKilometrique) : QString();
    // With no allowance, this cell and the real-expenses grid's cell are both emptied.
    grid.setCell(1, mileageAllowanceRow, allowance);
    Form1->grilleFiscaliteFraisReels->setCell(1, 0, allowance);
}

void writeMicroEnterprise(const FiguresFiscalite& figures) {
    const AutoEntrepreneurInputs& ae = figures.autoEntrepreneur;
    Grid& grid = *Form1->grilleFiscaliteAE;
    grid.setCell(1, 0, formatMoney(ae.caVentes));
    grid.setCell(1, 1, formatMoney(ae.caBIC));
    grid.setCell(1, 2, formatMoney(ae.caBNC));
    QPieSeries& slices = *Form1->Series4;
    slices.clear();
    slices.append(QStringLiteral("Revente"), ae.caVentes);
    slices.append(QStringLiteral("BIC"), ae.caBIC);
    slices.append(QStringLiteral("BNC"), ae.caBNC);
    // calculeChargesAutoEntrepreneur takes no argument, so the entries are written first for it to
    // read. floorExact rounds the charges down before they are shown.
    ecritEntreesAutoEntrepreneur(ae);
    Form1->pnlFiscaliteChargesAE->setCaption(QStringLiteral("Charges à payer : ") +
                                             formatMoney(floorExact(calculeChargesAutoEntrepreneur())));
}

} // namespace

QString taxIncomeYearItem(int year) {
    return QStringLiteral("Revenus de ") + QString::number(year);
}

// A label's nth repeat gets n trailing zero-width spaces, and an empty label gets one more, so no
// two results are equal. For example "A", "A", "", "" gives "A", "A"+1, ""+1 and ""+2.
QStringList libellesBarresDistincts(const QStringList& libelles) {
    QStringList distinct;
    distinct.reserve(libelles.size());
    QHash<QString, int> seen;
    for (const QString& label : libelles) {
        // operator[] inserts 0 for a label not seen before; the reference then counts this
        // occurrence.
        int& earlier = seen[label];
        const qsizetype marks = earlier + (label.isEmpty() ? 1 : 0);
        ++earlier;
        if (marks == 0) {
            distinct.append(label);
            continue;
        }
        // Built in one piece: long charts label hundreds of bars.
        QString marked(label.size() + marks, QChar(0x200B));
        std::copy(label.cbegin(), label.cend(), marked.begin());
        distinct.append(std::move(marked));
    }
    return distinct;
}

void rempliPageFiscalite(const QString& mode) {
    // With no work file open nothing is cleared, and the page keeps the figures it showed.
    if (!workFileIsOpen()) return;
    const DemandeFiscalite demande = demandeDeLaPage(mode);
    const FiguresFiscalite figures = litFiguresFiscalite(demande);
    // writeContracts also fills the bar chart, from the same figures.
    writeContracts(figures);
    writeSocietiesAndMileage(figures);
    writeEmployers(figures, demande);
    writeStatistics(figures);
    writeMicroEnterprise(figures);
}
