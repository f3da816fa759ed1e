/*
 * Drives the dashboard's financial report sheet. Its show handler refills the year combo around
 * the current period, prepares the report, then fills it. The year and income combos refill the
 * report. Figures are filled only while a work file is open and its password panel is hidden.
 */
#include "mainwindow/dashboard_page.h"

#include "mainwindow/main_window.h"
#include "pages/financial_report.h"
#include "platform/clock.h"
#include "platform/handler_guard.h"
#include "store/queries.h"
#include "store/rule_aggregates.h"

#include <QComboBox>
#include <QFrame>
#include <QSignalBlocker>
#include <QTabWidget>

void DashboardPage::connectFinancialReportHandlers() {
    // The sheet's show: whichever way it comes to the front.
    QObject::connect(pageTableauDeBordTabs, &QTabWidget::currentChanged, pageTableauDeBordTabs,
                     guarded([this] {
                         if (pageTableauDeBordTabs->currentWidget() == tabRapportFinancier)
                             tabRapportFinancierShow();
                     }));
    // activated fires only on a user's choice, so filling the year combo in the show does not
    // refill the report a second time.
    QObject::connect(tdbAnneePourCumuls, &QComboBox::activated, tdbAnneePourCumuls,
                     guarded([this] { tdbAnneePourCumulsClick(); }));
    QObject::connect(tdbRevenusPourCumuls, &QComboBox::activated, tdbRevenusPourCumuls,
                     guarded([this] { tdbRevenusPourCumulsClick(); }));
    QObject::connect(tdbRevenusPEPourCumuls, &QComboBox::activated, tdbRevenusPEPourCumuls,
                     guarded([this] { tdbRevenusPEPourCumulsClick(); }));
}

namespace {

// A locked work file shows no figures until its password is typed.
bool figuresShown() {
    return workFileIsOpen() && Form1->pnlPassword->isHidden();
}

void refillFinancialReport() {
    if (figuresShown()) rempliRapportFinancier();
}

} // namespace

void DashboardPage::tabRapportFinancierShow() {
    const bool open = workFileIsOpen();
    // With no file open, both ends are today, so the years listed surround the current one.
    const QDate start = open ? debutPeriodeEnCours() : currentDate();
    const QDate end = open ? finPeriodeEnCoursAllongee() : currentDate();
    {
        const QSignalBlocker blocker(tdbAnneePourCumuls);
        tdbAnneePourCumuls->clear();
        // The years run from the one before the period's start to the one after its end. A period
        // inside one year lists three years, and the start year is selected.
        for (int year = start.year() - 1; year <= end.year() + 1; ++year)
            tdbAnneePourCumuls->addItem(QString::number(year));
        tdbAnneePourCumuls->setCurrentIndex(tdbAnneePourCumuls->findText(QString::number(start.year())));
    }
    // The report is prepared even when its figures stay hidden; only filling it waits for them.
    prepareRapportFinancier();
    refillFinancialReport();
}

void DashboardPage::tdbAnneePourCumulsClick() {
    refillFinancialReport();
}

void DashboardPage::tdbRevenusPourCumulsClick() {
    refillFinancialReport();
}

void DashboardPage::tdbRevenusPEPourCumulsClick() {
    refillFinancialReport();
}
