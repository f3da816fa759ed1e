/*
 * Builds the monthly declaration for the chosen month and writes it across the
 * unemployment-insurance page. rempliPageActualisation reads the month's declared contracts in
 * three groups and has calculeDeclaration compute the declaration. It then writes the contract
 * rows, the period, hours and amounts, and last the estimate of the next allowance; the estimate
 * also decides whether the franchises panel and the button that records the payment appear. Every
 * write goes to Form1's widgets. Apart from the store helpers, the only direct read of the work
 * file is the validated reference daily salary of user 1. Last, the follow-up actions list hides
 * the entries that do not apply.
 */
#include "pages/monthly_declaration_fill.h"

#include "mainwindow/main_window.h"
#include "pages/rights_display.h"
#include "platform/caption_panel.h"
#include "platform/clock.h"
#include "platform/french_format.h"
#include "platform/grid.h"
#include "platform/grid_cell_html.h"
#include "platform/headered_list_box.h"
#include "platform/sqlite.h"
#include "platform/user_interaction.h"
#include "rules/monthly_declaration.h"
#include "rules/monthly_franchises.h"
#include "rules/rights_display.h"
#include "rules/rounding.h"
#include "store/profile_accessors.h"
#include "store/queries.h"
#include "store/rule_aggregates.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

// Row indexes of two entries in listPETAsk's list.
enum ActionSuivi { EnvoyerContrats = 0, DeclarerRevenusNonSalaries = 2 };

// Column 0's mark is one picture index for a micro-enterprise line and -1 for the others.
QString markCell(bool microEnterprise) {
    return QStringLiteral("<P align=\"center\"><IMG src=\"idx:%1\"></P>").arg(microEnterprise ? 14 : -1);
}

void writeRows(const DeclarationMensuelle& declaration) {
    Grid& grid = *Form1->grilleActualisation;
    const GridUpdateBatch batch(grid);
    // Writing starts on the grid's last row, the empty row of its empty state. Each written row
    // adds a fresh empty row beneath it.
    int row = grid.rowCount() - 1;
    for (const LigneDeclaration& ligne : declaration.lignes) {
        const QString cells[] = {markCell(ligne.microEntreprise),
                                 escapeCellText(ligne.employeur),
                                 formatDate(ligne.du),
                                 formatDate(ligne.au),
                                 escapeCellText(ligne.heures),
                                 formatMoney(ligne.abattus),
                                 formatMoney(ligne.bruts)};
        for (int col = 0; col < 7; ++col)
            grid.setCell(col, row, cells[col]);
        grid.setRowCount(grid.rowCount() + 1);
        ++row;
    }
    // Drops the trailing empty row but keeps at least two rows. Starting from 2 rows, three lines
    // go to rows 1 to 3 and the count grows to 5, ending at 4. With no line it stays at 2.
    grid.setRowCount(std::max(2, grid.rowCount() - 1));
}

void writeTotals(const DeclarationMensuelle& declaration) {
    TForm1* f = Form1;
    // Column 1 of five rows: first day, last day, days in the month, days counted and grouped
    // periods.
    f->grilleAssedicPeriode->setCell(1, 0, formatDate(declaration.premierJour));
    f->grilleAssedicPeriode->setCell(1, 1, formatDate(declaration.dernierJour));
    f->grilleAssedicPeriode->setCell(1, 2, QString::number(declaration.premierJour.daysInMonth()));
    f->grilleAssedicPeriode->setCell(1, 3, QString::number(declaration.jours));
    f->grilleAssedicPeriode->setCell(1, 4, QString::number(declaration.periodesGroupees));
    // Nothing is rejected in a month: the ceilings on training and teaching apply to a whole period.
    const HeuresParType& heures = declaration.heuresParType;
    ecritColonneValeurs(f->grilleAssedicHeures,
                        cellulesHeures(heures.prestations, heures.formations, 0, heures.enseignements, 0,
                                       heures.securiteSociale));
    f->grilleAssedicMontants->setCell(1, 0, formatMoney(declaration.bruts));
    f->grilleAssedicMontants->setCell(1, 1, formatMoney(declaration.abattus));
}

// Uses the validated reference daily salary of user row 1. Without that row it counts as 0.
double storedReferenceDailySalary() {
    SqlStatement query(Form1->DB, QStringLiteral("SELECT u_srj_valide FROM utilisateur WHERE u_id = 1;"));
    return query.next() ? query.real(0) : 0;
}

void writeFranchises(int paidLeave, int salaries) {
    CaptionPanel* panel = Form1->pnlFranchises;
    // The panel shows only when the two franchises add up to more than 0. For example, 3 and 0
    // show it, and 0 and 0 hide it.
    if (paidLeave + salaries > 0) {
        panel->setHtmlText(QStringLiteral("Congés Payés : %1<br>Salaires : %2").arg(paidLeave).arg(salaries));
        panel->show();
    } else {
        panel->hide();
    }
}

// How the amount is made, under it on the page and on the printed declaration.
QString estimateWorking(const EstimationAllocation& estimation) {
    const int days = estimation.joursIndemnisables;
    // The plural starts at 2 days by absolute value, so 0, 1 and -1 take the singular, as in "1
    // jour indemnisable × …".
    QString working = QStringLiteral("%1 %2 × %3 (taux journalier validé du profil)")
                          .arg(days)
                          .arg(std::abs(days) >= 2 ? QStringLiteral("jours indemnisables")
                                                   : QStringLiteral("jour indemnisable"),
                               formatMoney(estimation.taux));
    // When the estimate is capped, the working also names the capped amount after days × rate.
    if (estimation.plafonnee)
        working += QStringLiteral(", plafonnée à %1 (cumul allocation et salaires)")
                       .arg(formatMoney(estimation.montant));
    return working;
}

// Why there is no estimate to show.
QString noEstimateReason(const EstimationAllocation& estimation, const DonneesEstimation& donnees) {
    // The waiting period and an invalid rate have their own messages. Every other state is
    // reported as no rights open.
    switch (estimation.etat) {
    case EstimationAllocation::Etat::DelaiAttente: {
        const PeriodeDroits& waiting = estimation.periodeEnAttente;
        return QStringLiteral("Aucun jour indemnisable ce mois-ci : délai d'attente de %1 %2 après "
                              "l'ouverture des droits le %3.")
            .arg(waiting.attente)
            .arg(waiting.attente == 1 ? QStringLiteral("jour") : QStringLiteral("jours"),
                 formatDate(waiting.debut));
    }
    case EstimationAllocation::Etat::TauxNonValide:
        // A period that began before the cut-off in the code also needs the validated reference
        // salary. This is the same cut-off that decides the franchises.
        if (donnees.debutPeriode < QDate(2007, 4, 1))
            return QStringLiteral(
                "Pour estimer votre prochaine allocation, indiquez le taux journalier et le "
                "salaire de référence validés par France Travail.");
        return QStringLiteral("Pour estimer votre prochaine allocation, indiquez le taux journalier validé "
                              "par France Travail.");
    default:
        return QStringLiteral("Aucun droit ouvert sur ce mois : pas d'allocation à estimer.");
    }
}

void writeEstimate(const DeclarationMensuelle& declaration, const QDate& mois) {
    TForm1* f = Form1;
    DonneesEstimation donnees;
    // Gathers the inputs of estimeAllocation: the period start, the validated salary and rate,
    // whether the job is Artiste, and the rights periods up to the month's last day.
    donnees.debutPeriode = debutPeriodeEnCours();
    donnees.srjValide = storedReferenceDailySalary();
    donnees.tauxValide = profilTauxValide();
    donnees.artiste = profilEmploi() == QStringLiteral("Artiste");
    donnees.periodes = litPeriodesDroits(declaration.dernierJour);
    // Franchises count only for a period from the cut-off onward with a validated rate. Otherwise
    // they keep DonneesEstimation's defaults, and the franchises panel keeps its state when an
    // estimate is made.
    const bool needsFranchises = donnees.debutPeriode >= QDate(2007, 4, 1) && donnees.tauxValide != 0;
    if (needsFranchises) {
        donnees.franchiseConges = franchiseCongesPayesDuMois(mois);
        donnees.franchiseSalaires = franchiseSalairesDuMois(mois);
    }
    const EstimationAllocation estimation = estimeAllocation(declaration, donnees, currentDate());
    // With no estimate, the header says why, the allowance panel is emptied and the franchises are
    // hidden. The record button stays hidden, as rempliPageActualisation left it.
    if (estimation.etat != EstimationAllocation::Etat::Estimee) {
        f->listPETAsk->setHeaderCaption(noEstimateReason(estimation, donnees));
        f->pnlNewAllocation->setHtmlText({});
        f->pnlFranchises->hide();
        return;
    }
    if (needsFranchises) writeFranchises(donnees.franchiseConges, donnees.franchiseSalaires);
    const QString amount = formatMoney(estimation.montant);
    // The plain number: the payment recorded is read back from it.
    f->lblPoleEmploiProchaineAllocation->setText(formatNumber(estimation.montant));
    f->listPETAsk->setHeaderCaption(
        QStringLiteral("<P align=\"center\">Prochaine allocation mensuelle :<BR>") + amount +
        QStringLiteral("</P>"));
    f->pnlNewAllocation->setHtmlText(amount + QStringLiteral("<br>") + estimateWorking(estimation));
    // Nothing to pay is nothing to record.
    if (roundToCents(estimation.montant) == 0) return;
    f->bttnAssedicAjouterVersement->setText(QStringLiteral("Ajouter ") + amount +
                                            QStringLiteral(" à l'historique des versements"));
    f->bttnAssedicAjouterVersement->setEnabled(true);
    f->bttnAssedicAjouterVersement->show();
}

} // namespace

void rempliPageActualisation() {
    if (!workFileIsOpen()) {
        interaction().information(QStringLiteral("Ouvrez un Fichier avant toute nouvelle opération."));
        return;
    }
    TForm1* f = Form1;
    // The label is cleared first, so a previous month's amount never stays behind when this month
    // gets no estimate.
    f->lblPoleEmploiProchaineAllocation->clear();
    // Only an estimate of this declaration may be recorded.
    f->bttnAssedicAjouterVersement->hide();
    const QDate mois = dateReferenceActualisation(f->cbActualisationMois->currentIndex());
    const bool microEnterprise = profilAutoEntrepreneur();
    // The three groups of declared contracts are read separately and passed in the order Entrant,
    // Interieur, Sortant.
    const DeclarationMensuelle declaration =
        calculeDeclaration(mois, litContratsDeclares(GroupeDeclaration::Entrant, mois),
                           litContratsDeclares(GroupeDeclaration::Interieur, mois),
                           litContratsDeclares(GroupeDeclaration::Sortant, mois), microEnterprise);
    writeRows(declaration);
    writeTotals(declaration);
    // The estimate comes after the rows and totals. It sets the action list's header and may show
    // the franchises panel and the record button.
    writeEstimate(declaration, mois);
    QListWidget* actions = f->listPETAsk->list();
    // A missing entry is skipped. The non-salaried income entry shows only for a micro-enterprise
    // profile. The contracts entry shows only above 12 counted contracts: 13 shows it, 12 hides
    // it.
    if (QListWidgetItem* item = actions->item(DeclarerRevenusNonSalaries)) item->setHidden(!microEnterprise);
    if (QListWidgetItem* item = actions->item(EnvoyerContrats))
        item->setHidden(declaration.contratsComptes <= 12);
}
