/*
 * Runs the employers, dashboard, contracts and profile reports. Each function follows one order:
 * beginReport with the template, names and title, which ends the function early when it returns
 * false. Then Master gets the rows, showReportBands gets the bands for the chosen menu and
 * setReportVariables gets the variables, and endReport returns the result. The functions only read
 * widgets and settings into plain inputs; main_list_report_contents does the shaping.
 */
#include "pages/main_list_reports.h"

#include "dialogs/profile_window.h"
#include "mainwindow/main_window.h"
#include "pages/main_list_report_contents.h"
#include "platform/clock.h"
#include "platform/grid.h"
#include "platform/optional_date_edit.h"
#include "platform/settings_file.h"
#include "platform/sticky_menu.h"
#include "platform/timeline.h"
#include "store/profile_accessors.h"
#include "store/rule_aggregates.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

bool imprimeEmployeurs(int mode) {
    if (!beginReport(QStringLiteral("employeurs.fr3"), QStringLiteral("employeurs"),
                     QStringLiteral("employeurs.pdf"), employersDocumentTitle(), mode))
        return false;
    // rowsFrom(…, 1) drops the grid's title row. The dashboard below passes every row, since its
    // grid has no titles.
    Form1->Master = employersReportRows(rowsFrom(gridTable(*Form1->grilleEmployeurs), 1));
    showReportBands(employersReportBands(), *Form1->aspmImpressions);
    setReportVariables(employersReportVariables(Form1->cbEmployeursCumuls->currentText(),
                                                gridTable(*Form1->grilleEmployeursCumulsStats)));
    return endReport(mode);
}

bool imprimeTableauDeBord(int mode) {
    if (!beginReport(QStringLiteral("tdb.fr3"), QStringLiteral("tdb"),
                     QStringLiteral("Activité dans la période de référence.pdf"), dashboardDocumentTitle(),
                     mode))
        return false;
    Form1->Master = dashboardReportRows(gridTable(*Form1->grilleTDB));
    showReportBands(dashboardReportBands(), *Form1->aspmImpressions);
    DashboardReportInputs inputs;
    inputs.periodStart = debutPeriodeEnCours();
    inputs.periodEnd = finPeriodeEnCoursAllongee();
    inputs.stats = gridTable(*Form1->grilleTdbStats);
    inputs.today = currentDate();
    // Section and annotation captions are collected in timeline order, and
    // dashboardReportVariables uses only the second of each.
    for (const TimelineSection& section : Form1->timeLineTDB_ARE->sections())
        inputs.timelineSections.append(section.caption);
    for (const TimelineAnnotation& annotation : Form1->timeLineTDB_ARE->annotations())
        inputs.timelineAnnotations.append(annotation.caption);
    inputs.rightsState = Form1->lblDossierValidable->text();
    setReportVariables(dashboardReportVariables(inputs));
    return endReport(mode);
}

bool imprimeContrats(int mode) {
    SettingsFile& settings = *Form1->fichierPreferences;
    // The done filter is read once and used twice, for the document title and for the effectués
    // variable.
    const int doneFilter =
        settings.readInteger(QStringLiteral("CONTRATS"), QStringLiteral("EffectueOuNon"), 0);
    const int period = Form1->cbContratsPeriode->currentIndex();
    // periodSubject gets the combo's text, a flag for index 3 and both date pickers' dates,
    // whichever index is selected.
    const DocumentTitle document = contractsDocumentTitle(
        doneFilter, period,
        periodSubject(Form1->cbContratsPeriode->currentText(), period == 3,
                      Form1->dtpContratsPeriodeDu->date(), Form1->dtpContratsPeriodeAu->date()));
    if (!beginReport(QStringLiteral("contrats.fr3"), QStringLiteral("contrats"),
                     QStringLiteral("contrats.pdf"), document, mode))
        return false;
    Form1->Master = contractsReportRows(rowsFrom(gridTable(*Form1->grilleContrats), 1));
    showReportBands(contractsReportBands(), *Form1->aspmImpressions);
    ContractsReportInputs inputs;
    inputs.period = Form1->cbContratsPeriode->currentText();
    // The employer and activity texts are set only while their tick boxes are checked. Otherwise
    // the optional stays empty and the report prints 'Tous' or 'Toutes'.
    if (Form1->cbContratsEmployeursTri->isChecked())
        inputs.employer = Form1->comboContratsEmployeursTri->currentText();
    if (Form1->cbContratsTypesTri->isChecked()) inputs.activity = Form1->comboContratsTypesTri->currentText();
    inputs.doneFilter = doneFilter;
    // The captions are listed as Tous, Oui, Non, so a stored filter of 0, 1 or 2 picks one by
    // index.
    inputs.doneCaptions = {Form1->bttnEffectuesTous->text(), Form1->bttnEffectuesOui->text(),
                           Form1->bttnEffectuesNon->text()};
    inputs.paidFilter = settings.readInteger(QStringLiteral("CONTRATS"), QStringLiteral("PayesOuNon"), 0);
    inputs.paidCaptions = {Form1->bttnPayesTous->text(), Form1->bttnPayesOui->text(),
                           Form1->bttnPayesNon->text()};
    inputs.stats = gridTable(*Form1->grilleContratsStats);
    inputs.hours = gridTable(*Form1->grilleContratsHeures);
    setReportVariables(contractsReportVariables(inputs));
    return endReport(mode);
}

bool imprimeProfil(int mode) {
    if (!beginReport(QStringLiteral("profil.fr3"), QStringLiteral("profil"), QStringLiteral("profil.pdf"),
                     profileDocumentTitle(), mode))
        return false;
    // A missing or unreadable photo leaves the picture object as the template has it.
    const QString photo = profilPhoto();
    if (!photo.isEmpty() && QFileInfo::exists(photo)) {
        const QImage picture(photo);
        if (!picture.isNull()) Form1->frxReport1->setPicture(QStringLiteral("Photo"), picture);
    }
    // The profile's bands follow Form18's export menu, not Form1's print menu.
    showReportBands(profileReportBands(), *Form18->popupExport);
    QHash<QString, QString> controls;
    // Keys are object names, matching the control names in profileReportVariables' table. An
    // insert under a name already present replaces the earlier text.
    for (const QLineEdit* edit : Form18->findChildren<QLineEdit*>())
        if (!edit->objectName().isEmpty()) controls.insert(edit->objectName(), edit->text());
    for (const QComboBox* combo : Form18->findChildren<QComboBox*>())
        controls.insert(combo->objectName(), combo->currentText());
    // Tick boxes become "1" or "0", the form that profileReportVariables' yesNo compares against.
    for (const QCheckBox* box : Form18->findChildren<QCheckBox*>())
        controls.insert(box->objectName(), box->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    // A date picker with no chosen date gives an invalid QDate. That keeps the DateNaissance
    // component hidden and prints the date variable from an invalid date.
    const QDate birth = Form18->dtpUtilisateurDOB->chosenDate().value_or(QDate());
    showReportComponents(profileBirthComponents(birth, Form18->editUtilisateurLieuNaissance->text()));
    setReportVariables(profileReportVariables(controls, birth));
    return endReport(mode);
}
