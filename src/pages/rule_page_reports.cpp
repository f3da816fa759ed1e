/*
 * Prints the reports of the expenses, social-security, paid-leave, tax and unemployment-insurance
 * pages. Each routine builds the document title from the page's current choices and opens the
 * report with beginReport, returning false if that fails. It then fills Form1->Master from the
 * list grid's rows taken from index 1, shows the bands against the print menu and sets the
 * variables computed in rule_page_report_contents. The result is endReport's, and mode is passed
 * unchanged to both calls.
 */
#include "pages/rule_page_reports.h"

#include "mainwindow/main_window.h"
#include "pages/rule_page_report_contents.h"
#include "platform/caption_panel.h"
#include "platform/clock.h"
#include "platform/grid.h"
#include "platform/headered_list_box.h"
#include "platform/rich_text_log.h"
#include "platform/sticky_menu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>

bool imprimeFrais(int mode, const QString& fileName) {
    const QComboBox& period = *Form1->cbFraisPeriode;
    const DocumentTitle document =
        expensesDocumentTitle(periodSubject(period.currentText(), period.currentIndex() == 3,
                                            Form1->dtpFraisDu->date(), Form1->dtpFraisAu->date()));
    if (!beginReport(QStringLiteral("frais.fr3"), QStringLiteral("frais"), fileName, document, mode))
        return false;
    Form1->Master = expensesReportRows(rowsFrom(gridTable(*Form1->listeFrais), 1));
    showReportBands(expensesReportBands(), *Form1->aspmImpressions);
    // The category is printed only while cbFraisTous is ticked; otherwise the report shows
    // 'Toutes'.
    std::optional<QString> category;
    if (Form1->cbFraisTous->isChecked()) category = Form1->cbFraisTypesTri->currentText();
    setReportVariables(
        expensesReportVariables(Form1->cbFraisPeriode->currentText(), Form1->cbFraisPeriode->currentIndex(),
                                Form1->dtpFraisDu->date(), Form1->dtpFraisAu->date(), category));
    return endReport(mode);
}

bool imprimeSecuriteSociale(int mode, const QString& fileName) {
    const DocumentTitle document =
        socialSecurityDocumentTitle(Form1->cbSecuriteSocialePeriode->currentIndex(), currentDate().year(),
                                    Form1->dtpSecuriteSocialeDu->date(), Form1->dtpSecuriteSocialeAu->date());
    if (!beginReport(QStringLiteral("securitesociale.fr3"), QStringLiteral("securitesociale"), fileName,
                     document, mode))
        return false;
    Form1->Master = socialSecurityReportRows(rowsFrom(gridTable(*Form1->grilleSecuriteSociale), 1));
    showReportBands(socialSecurityReportBands(), *Form1->aspmImpressions);
    setReportVariables(socialSecurityReportVariables(Form1->cbSecuriteSocialePeriode->currentText(),
                                                     Form1->dtpSecuriteSocialeVerification->date(),
                                                     gridTable(*Form1->grilleSecuriteSocialeDroits)));
    return endReport(mode);
}

bool imprimeConges(int mode) {
    const QComboBox& period = *Form1->cbCongesPeriode;
    const DocumentTitle document =
        paidLeaveDocumentTitle(periodSubject(period.currentText(), period.currentIndex() == 1,
                                             Form1->dtpCongesDu->date(), Form1->dtpCongesAu->date()));
    if (!beginReport(QStringLiteral("conges.fr3"), QStringLiteral("conges"), QStringLiteral("conges.pdf"),
                     document, mode))
        return false;
    Form1->Master = summaryReportRows(rowsFrom(gridTable(*Form1->grilleConges), 1));
    showReportBands(paidLeaveReportBands(), *Form1->aspmImpressions);
    setReportVariables(paidLeaveReportVariables(gridTable(*Form1->grilleCongesStatistiques)));
    return endReport(mode);
}

bool imprimeFiscalite(int mode) {
    const QComboBox& period = *Form1->cbFiscalitePeriode;
    const DocumentTitle document =
        taxDocumentTitle(periodSubject(period.currentText(), period.currentIndex() == period.count() - 1,
                                       Form1->dtpDeclaFiscaleDu->date(), Form1->dtpDeclaFiscaleAu->date()));
    if (!beginReport(QStringLiteral("fiscalite.fr3"), QStringLiteral("fiscalite"),
                     QStringLiteral("fiscalite.pdf"), document, mode))
        return false;
    Form1->Master = summaryReportRows(rowsFrom(gridTable(*Form1->grilleFiscalite), 1));
    // Tax is the only report here with a second data set, the per-employer totals.
    Form1->Master2 =
        taxTotalsReportRows(rowsFrom(gridTable(*Form1->advGrilleFiscaliteTotauxParEmployeurs), 1));
    showReportBands(taxReportBands(), *Form1->aspmImpressions);
    setReportVariables(taxReportVariables(gridTable(*Form1->grilleFiscaliteStatistiques)));
    return endReport(mode);
}

bool imprimePoleEmploi(int mode, const QString& fileName) {
    const int pageMode = Form1->cbAssedic->currentIndex();
    const std::optional<UnemploymentReport> report = unemploymentReport(pageMode);
    const DocumentTitle document =
        unemploymentDocumentTitle(pageMode, Form1->cbActualisationMois->currentText());
    // An unknown page mode fails before beginReport, so nothing is opened.
    if (!report || !beginReport(report->templateName, report->type, fileName, document, mode)) return false;
    if (pageMode == 0) {
        Form1->Master = declarationReportRows(rowsFrom(gridTable(*Form1->grilleActualisation), 1));
        setReportVariables({{QStringLiteral("prochaineAllocation"),
                             reportString(nextAllowance(Form1->listPETAsk->headerCaption()))},
                            {QStringLiteral("calculAllocation"),
                             reportString(allowanceWorking(Form1->pnlNewAllocation->htmlText()))}});
    } else {
        QStringList lines;
        // Only each line's text is kept, so the rights text's colours and sizes do not reach the
        // report; the lines are joined by newlines.
        for (const RichTextLine& line : Form1->reAssedic->lines())
            lines.append(line.text);
        setReportVariables({{QStringLiteral("Rapport"), reportString(lines.join(QLatin1Char('\n')))}});
    }
    showReportBands(unemploymentReportBands(pageMode), *Form1->aspmImpressions);
    // The result grids' variables are set for every mode, after the mode-specific ones.
    setReportVariables(unemploymentReportVariables(
        pageMode, {gridTable(*Form1->grilleAssedicPeriode), gridTable(*Form1->grilleAssedicHeures),
                   gridTable(*Form1->grilleAssedicMontants), gridTable(*Form1->grilleAssedicAllocations)}));
    return endReport(mode);
}
