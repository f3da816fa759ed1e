/*
 * Builds the dashboard page's widgets and layouts: four inner tabs, each filled by its own sheet
 * builder, then the page's handlers connected once every widget exists. The builders only create,
 * name and place controls with their fixed ranges, lists and captions. What the widgets display is
 * set later, when the page or a sheet is shown. Two helpers give each gauge its range and digit
 * format and stack a wrapped caption under it.
 */
#include "mainwindow/dashboard_page.h"

#include "mainwindow/page_controls.h"
#include "platform/circular_gauge.h"
#include "platform/grid.h"
#include "platform/picture_container.h"
#include "platform/planner_calendar.h"
#include "platform/timeline.h"
#include "platform/wheel_guard.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValueAxis>

namespace {

// Sets only the object name, the range from 0 to maximum and the digit format; the value is left
// for the show code.
CircularGauge* newGauge(QWidget* parent, const char* name, int maximum, const QString& digitFormat) {
    auto* gauge = new CircularGauge(parent);
    gauge->setObjectName(QString::fromLatin1(name));
    gauge->setRange(0, maximum);
    gauge->setDigitFormat(digitFormat);
    return gauge;
}

// A gauge over its caption, the caption wrapped to the gauge's width.
QVBoxLayout* captionedGauge(CircularGauge* gauge, const char* captionName, const QString& caption) {
    // The caption is parented to the gauge's parent, so it sits on the same sheet. Its width is
    // capped at one and a half times the gauge's preferred width, so a hint of 120 pixels gives
    // 180 and a long caption wraps instead of widening the column.
    QLabel* label = newLabel(gauge->parentWidget(), captionName, caption);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    label->setMaximumWidth(gauge->sizeHint().width() * 3 / 2);
    auto* column = new QVBoxLayout;
    // The gauge takes stretch 1, so spare height goes to it and the caption keeps its own height.
    column->addWidget(gauge, 1);
    column->addWidget(label);
    return column;
}

} // namespace

void DashboardPage::createDashboardPage(QWidget* page) {
    pageTableauDeBordTabs = newInnerTabs(page, "pageTableauDeBordTabs", 150, 30);
    tabTableauDeBord = addSheet(pageTableauDeBordTabs, "tabTableauDeBord", QStringLiteral("Tableau de bord"));
    tabActivite = addSheet(pageTableauDeBordTabs, "tabActivite", QStringLiteral("Activité détaillée"));
    tabRapportFinancier =
        addSheet(pageTableauDeBordTabs, "tabRapportFinancier", QStringLiteral("Rapports financiers"));
    AdvTabSheet31 = addSheet(pageTableauDeBordTabs, "AdvTabSheet31", QStringLiteral("Graphiques"));

    // All four builders must run before the handlers below are connected, since those connect to
    // the members the builders create.
    createDashboardSheet(tabTableauDeBord);
    createActivitySheet(tabActivite);
    createFinancialReportSheet(tabRapportFinancier);
    createDashboardChartSheet(AdvTabSheet31);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(pageTableauDeBordTabs);
    installWheelGuard(page);
    connectDashboardHandlers();
    connectFinancialReportHandlers();
}

void DashboardPage::createDashboardSheet(QWidget* sheet) {
    pcTDB = newMonthCalendar(sheet, "pcTDB");
    cbTDBJourneesEnGras =
        newComboBox(sheet, "cbTDBJourneesEnGras",
                    {QStringLiteral("Tous"), QStringLiteral("Effectués"), QStringLiteral("Planifiés")});
    // The hours range matches the 507 hours named in the caption; pageTableauDeBordShow sets that
    // maximum again for some jobs.
    heuresCircularProgress = newGauge(sheet, "heuresCircularProgress", 507, QStringLiteral("0\"h\""));
    praCircularProgress = newGauge(sheet, "praCircularProgress", 318, QStringLiteral("0\"j\""));

    AdvSmoothPanel10 = new QFrame(sheet);
    AdvSmoothPanel10->setObjectName(QStringLiteral("AdvSmoothPanel10"));
    AdvSmoothPanel10->setFrameShape(QFrame::StyledPanel);
    cbArchivesLibelle = newComboBox(AdvSmoothPanel10, "cbArchivesLibelle");
    // Starts empty; pageTableauDeBordShow shows it only with a file open.
    lblTdbPeriodeAllongement = newLabel(AdvSmoothPanel10, "lblTdbPeriodeAllongement", QString());
    cbTDBPeriodeBloquee =
        newCheckBox(AdvSmoothPanel10, "cbTDBPeriodeBloquee", QStringLiteral("Limiter à la période"),
                    QStringLiteral("Restreindre l'affichage de l'activité sur la période en cours"));
    AdvMetroButton7 = newPictureButton(AdvSmoothPanel10, "AdvMetroButton7", QStyle::SP_MediaPlay,
                                       QStringLiteral("Lancer une Analyse de situation"));
    // Combo and analysis button share row 0; the extension label and the lock box each span both
    // columns, on rows 1 and 2.
    auto* periodLayout = new QGridLayout(AdvSmoothPanel10);
    periodLayout->addWidget(cbArchivesLibelle, 0, 0);
    periodLayout->addWidget(AdvMetroButton7, 0, 1);
    periodLayout->addWidget(lblTdbPeriodeAllongement, 1, 0, 1, 2);
    periodLayout->addWidget(cbTDBPeriodeBloquee, 2, 0, 1, 2);

    statutAlertes = newPictureButton(sheet, "statutAlertes", QStyle::SP_MessageBoxWarning, QString());
    statutAlertes->setText(QStringLiteral("Alertes"));
    statutAlertes->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The count of active alerts, a small red badge on the button's corner.
    statutAlertesBadge = newLabel(statutAlertes, "statutAlertesBadge", QStringLiteral("0"));
    statutAlertesBadge->setAlignment(Qt::AlignCenter);
    // Fixed 16 by 16 with a radius of 8, half the side, so the badge is drawn as a circle.
    statutAlertesBadge->setFixedSize(16, 16);
    statutAlertesBadge->setStyleSheet(QStringLiteral(
        "background: #D03030; color: white; border-radius: 8px; font-size: 8pt; font-weight: bold;"));
    // afficheAlertes later sets each of these items enabled or disabled from the active alerts.
    popupAlertes = newMenu(sheet, "popupAlertes");
    Actualisationdevotresituationmensuelle1 =
        addMenuItem(popupAlertes, "Actualisationdevotresituationmensuelle1",
                    QStringLiteral("Actualisation de votre situation mensuelle"));
    DclarationdesCongsSpectacles1 = addMenuItem(popupAlertes, "DclarationdesCongsSpectacles1",
                                                QStringLiteral("Déclaration des Congés Spectacles"));
    Sauvegardedevosdonnes1 =
        addMenuItem(popupAlertes, "Sauvegardedevosdonnes1", QStringLiteral("Sauvegarde de vos données"));
    Contratsenattentedepaiment1 = addMenuItem(popupAlertes, "Contratsenattentedepaiment1",
                                              QStringLiteral("Contrats en attente de paiement"));

    AdvSmoothButton2 = newButton(sheet, "AdvSmoothButton2", QStringLiteral("Périodes"));
    // The periods menu holds two items and is opened under AdvSmoothButton2 by
    // AdvGlassButton1Click.
    popUpTbArchives = newMenu(sheet, "popUpTbArchives");
    Nouvellepriode1 =
        addMenuItem(popUpTbArchives, "Nouvellepriode1", QStringLiteral("Assistant nouvelle période"));
    Gestiondespriodes1 =
        addMenuItem(popUpTbArchives, "Gestiondespriodes1", QStringLiteral("Gérer les périodes"));
    bttnAnneeBlanche = newButton(sheet, "bttnAnneeBlanche", QStringLiteral("Activer l'année blanche"));
    // Hidden from the start; only evalueAnneeBlanche shows it.
    bttnAnneeBlanche->hide();

    timeLineTDB_ARE = new TimelineControl(sheet);
    timeLineTDB_ARE->setObjectName(QStringLiteral("timeLineTDB_ARE"));

    grilleTdbStats = newGrid(sheet, "grilleTdbStats", 9, 3, 1, 1);
    fitGridHeight(grilleTdbStats);
    lblDossierValidable = newLabel(sheet, "lblDossierValidable", QString());
    lblDossierValidable->setWordWrap(true);

    // The highlight chooser sits under the calendar with a stretch below, so both stay at the top.
    auto* calendarColumn = new QVBoxLayout;
    calendarColumn->addWidget(pcTDB);
    auto* boldDaysRow = new QHBoxLayout;
    boldDaysRow->addWidget(newLabel(sheet, nullptr, QStringLiteral("Surligner :")));
    boldDaysRow->addWidget(cbTDBJourneesEnGras, 1);
    calendarColumn->addLayout(boldDaysRow);
    calendarColumn->addStretch(1);

    auto* buttonsColumn = new QVBoxLayout;
    buttonsColumn->addWidget(statutAlertes);
    buttonsColumn->addWidget(AdvSmoothButton2);
    buttonsColumn->addWidget(bttnAnneeBlanche);
    buttonsColumn->addStretch(1);

    // The two captioned gauges, the period panel taking the spare width, then the column of the
    // alerts, periods and année blanche buttons.
    auto* topRow = new QHBoxLayout;
    topRow->addLayout(captionedGauge(heuresCircularProgress, "lblHeuresCircularProgress",
                                     QStringLiteral("Heures de la période (507 requises)")));
    topRow->addLayout(captionedGauge(praCircularProgress, "lblPraCircularProgress",
                                     QStringLiteral("Jours écoulés de la période")));
    topRow->addWidget(AdvSmoothPanel10, 1);
    topRow->addLayout(buttonsColumn);

    auto* summaryColumn = new QVBoxLayout;
    summaryColumn->addLayout(topRow);
    summaryColumn->addWidget(timeLineTDB_ARE);
    summaryColumn->addWidget(grilleTdbStats);
    summaryColumn->addWidget(lblDossierValidable);
    summaryColumn->addStretch(1);

    // The summary column gets stretch 1, taking the width the calendar column does not need.
    auto* layout = new QHBoxLayout(sheet);
    layout->addLayout(calendarColumn);
    layout->addLayout(summaryColumn, 1);
}

void DashboardPage::createActivitySheet(QWidget* sheet) {
    grilleTDB = newGrid(sheet, "grilleTDB", 11, 2, 0, 0);
    grilleTDB->addPictureContainer(&checkedPictures());
    // Starts with a down arrow; pageTableauDeBordShow replaces it with the picture of the stored
    // order.
    bttnTDBSens = newPictureButton(sheet, "bttnTDBSens", QStyle::SP_ArrowDown,
                                   QStringLiteral("Inverser le sens de classement"));

    auto* buttonRow = new QHBoxLayout;
    // The stretch before the button pushes it to the right edge above the grid.
    buttonRow->addStretch(1);
    buttonRow->addWidget(bttnTDBSens);
    auto* layout = new QVBoxLayout(sheet);
    layout->addLayout(buttonRow);
    layout->addWidget(grilleTDB, 1);
}

void DashboardPage::createFinancialReportSheet(QWidget* sheet) {
    // The year list starts empty here.
    tdbAnneePourCumuls = newComboBox(sheet, "tdbAnneePourCumuls");
    tdbRevenusPourCumuls =
        newComboBox(sheet, "tdbRevenusPourCumuls",
                    {QStringLiteral("Bruts"), QStringLiteral("Nets"), QStringLiteral("Nets à payer")});
    tdbRevenusPEPourCumuls =
        newComboBox(sheet, "tdbRevenusPEPourCumuls",
                    {QStringLiteral("Projection automatisée"), QStringLiteral("Historique réel")});
    // The allowance choice defaults to the second entry, the real history, not the projection.
    tdbRevenusPEPourCumuls->setCurrentIndex(1);
    tdbGrilleRapportFinancier = newGrid(sheet, "tdbGrilleRapportFinancier", 9, 2, 1, 0);

    auto* choiceRow = new QHBoxLayout;
    choiceRow->addWidget(newLabel(sheet, nullptr, QStringLiteral("Année :")));
    choiceRow->addWidget(tdbAnneePourCumuls);
    choiceRow->addSpacing(12);
    choiceRow->addWidget(newLabel(sheet, nullptr, QStringLiteral("Revenus :")));
    choiceRow->addWidget(tdbRevenusPourCumuls);
    choiceRow->addSpacing(12);
    choiceRow->addWidget(newLabel(sheet, nullptr, QStringLiteral("Allocations France Travail :")));
    choiceRow->addWidget(tdbRevenusPEPourCumuls);
    choiceRow->addStretch(1);
    auto* layout = new QVBoxLayout(sheet);
    layout->addLayout(choiceRow);
    layout->addWidget(tdbGrilleRapportFinancier, 1);
}

void DashboardPage::createDashboardChartSheet(QWidget* sheet) {
    chartTDB = newChartView(sheet, "chartTDB", QString(), Qt::AlignRight);
    // The series is added to the chart before attachAxis, and each axis is added to the chart
    // before being attached, as Qt Charts needs for an attachment to take effect.
    Series13 = new QBarSeries;
    Series13->setObjectName(QStringLiteral("Series13"));
    Series13->setName(QStringLiteral("Activité"));
    chartTDB->chart()->addSeries(Series13);
    // The months of the bars, and the gross pay.
    auto* months = new QBarCategoryAxis;
    chartTDB->chart()->addAxis(months, Qt::AlignBottom);
    Series13->attachAxis(months);
    auto* amounts = new QValueAxis;
    // Amount labels show whole numbers with no decimals.
    amounts->setLabelFormat(QStringLiteral("%.0f"));
    chartTDB->chart()->addAxis(amounts, Qt::AlignLeft);
    Series13->attachAxis(amounts);

    auto* layout = new QVBoxLayout(sheet);
    layout->addWidget(chartTDB);
}
