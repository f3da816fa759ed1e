#include "mainwindow/social_security_page.h"

#include "mainwindow/main_window.h"
#include "mainwindow/page_controls.h"
#include "pages/grid_layouts_benefits.h"
#include "pages/social_security_list.h"
#include "platform/caption_panel.h"
#include "platform/clock.h"
#include "platform/grid.h"
#include "platform/grid_sort.h"
#include "platform/handler_guard.h"
#include "platform/picture_container.h"
#include "platform/settings_file.h"
#include "platform/wheel_guard.h"
#include "rules/social_security_rights.h"
#include "store/edit_panel_state.h"
#include "store/profile_accessors.h"
#include "store/queries.h"
#include "store/reference_combo_fills.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

void SocialSecurityPage::createSocialSecurityPage(QWidget* page) {
    TabsSS = newInnerTabs(page, "TabsSS");

    AdvTabSheet8 = addSheet(TabsSS, "AdvTabSheet8", QStringLiteral("Périodes"));
    auto* periodBox = newGroupBox(AdvTabSheet8, nullptr, QStringLiteral("Période"));
    cbSecuriteSocialePeriode =
        newComboBox(periodBox, "cbSecuriteSocialePeriode",
                    {QStringLiteral("Tous"), QStringLiteral("Période de référence"),
                     QStringLiteral("Année en cours"), QStringLiteral("Période définie")});
    dtpSecuriteSocialeDu = newDatePicker(periodBox, "dtpSecuriteSocialeDu");
    lblSecuriteSocialeAu = newLabel(periodBox, "lblSecuriteSocialeAu", QStringLiteral("au"));
    dtpSecuriteSocialeAu = newDatePicker(periodBox, "dtpSecuriteSocialeAu");
    auto* periodRow = new QHBoxLayout(periodBox);
    periodRow->addWidget(cbSecuriteSocialePeriode);
    periodRow->addWidget(dtpSecuriteSocialeDu);
    periodRow->addWidget(lblSecuriteSocialeAu);
    periodRow->addWidget(dtpSecuriteSocialeAu);

    auto* sortBox = newGroupBox(AdvTabSheet8, nullptr, QStringLiteral("Options de tri"));
    cbSSTous = newCheckBox(sortBox, "cbSSTous", {}, QStringLiteral("Activer le tri par Catégorie"));
    cbSSTypes = newComboBox(sortBox, "cbSSTypes");
    auto* sortRow = new QHBoxLayout(sortBox);
    sortRow->addWidget(cbSSTous);
    sortRow->addWidget(cbSSTypes, 1);

    bttnSSEdit = newButton(AdvTabSheet8, "bttnSSEdit", {}, QStringLiteral("Modifier"));
    bttnSSMultiDel = newButton(AdvTabSheet8, "bttnSSMultiDel", {}, QStringLiteral("Supprimer"));
    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(periodBox);
    filterRow->addWidget(sortBox);
    filterRow->addStretch(1);
    filterRow->addWidget(bttnSSEdit);
    filterRow->addWidget(bttnSSMultiDel);

    grilleSecuriteSociale = newGrid(AdvTabSheet8, "grilleSecuriteSociale", 10, 2);
    grilleSecuriteSociale->setMultiRowSelection(true);
    grilleSecuriteSociale->addPictureContainer(&socialSecurityPictures());
    grilleSecuriteSociale->addPictureContainer(&checkedPictures());
    grilleSecuriteSociale->setImageList(&checkIcons());
    auto* periodsLayout = new QVBoxLayout(AdvTabSheet8);
    periodsLayout->addLayout(filterRow);
    periodsLayout->addWidget(grilleSecuriteSociale, 1);

    QWidget* rightsSheet = addSheet(TabsSS, nullptr, QStringLiteral("Vérification des droits"));
    dtpSecuriteSocialeVerification = newDatePicker(rightsSheet, "dtpSecuriteSocialeVerification");
    AdvMetroButton8 = newButton(rightsSheet, "AdvMetroButton8", {}, QStringLiteral("Lancer la vérification"));
    grilleSecuriteSocialeDroits = newGrid(rightsSheet, "grilleSecuriteSocialeDroits", 4, 4, 0);
    auto* checkRow = new QHBoxLayout;
    checkRow->addWidget(new QLabel(QStringLiteral("Vérification des droits au :"), rightsSheet));
    checkRow->addWidget(dtpSecuriteSocialeVerification);
    checkRow->addWidget(AdvMetroButton8);
    checkRow->addStretch(1);
    auto* rightsLayout = new QVBoxLayout(rightsSheet);
    rightsLayout->addLayout(checkRow);
    rightsLayout->addWidget(grilleSecuriteSocialeDroits, 1);

    pnlSecuriteSociale = newCaptionPanel(page, "pnlSecuriteSociale", QStringLiteral("Nouveau"));
    QWidget* body = pnlSecuriteSociale->body();
    dtpSecuriteSocialeDebut = newDatePicker(body, "dtpSecuriteSocialeDebut");
    dtpSecuriteSocialeFin = newDatePicker(body, "dtpSecuriteSocialeFin");
    seSecuriteSocialeJourneesSuspendues = newSpinBox(body, "seSecuriteSocialeJourneesSuspendues", 0, 99999);
    cbSecuriteSocialeType = newComboBox(body, "cbSecuriteSocialeType");
    meSecuriteSocialeTotalIJ = newMoneyEdit(body, "meSecuriteSocialeTotalIJ");
    cbSecuriteSocialeALD = newCheckBox(body, "cbSecuriteSocialeALD", QStringLiteral("ALD"),
                                       QStringLiteral("Affection de Longue Durée"));
    cbSecuriteSocialeRembourse = newCheckBox(body, "cbSecuriteSocialeRembourse", QStringLiteral("Part S.S."));
    cbSSRembourseMutuelle = newCheckBox(body, "cbSSRembourseMutuelle", QStringLiteral("Part Mutuelle"));
    editSecuriteSocialeNote = newMemo(body, "editSecuriteSocialeNote");
    bttnSecuriteSocialeValider =
        newButton(body, "bttnSecuriteSocialeValider", {}, QStringLiteral("Enregistrer"));
    dbtSecuriteSocialeId = newLabel(body, "dbtSecuriteSocialeId", QStringLiteral("0"));
    dbtSecuriteSocialeId->hide();

    auto* refunds = new QHBoxLayout;
    refunds->addWidget(cbSecuriteSocialeRembourse);
    refunds->addWidget(cbSSRembourseMutuelle);
    auto* form = new QFormLayout(body);
    form->setRowWrapPolicy(QFormLayout::WrapAllRows);
    form->addRow(QStringLiteral("Début :"), dtpSecuriteSocialeDebut);
    form->addRow(QStringLiteral("Fin :"), dtpSecuriteSocialeFin);
    form->addRow(QStringLiteral("Journées de travail suspendues:"), seSecuriteSocialeJourneesSuspendues);
    form->addRow(QStringLiteral("Type :"), cbSecuriteSocialeType);
    form->addRow(QStringLiteral("Total I.J. :"), meSecuriteSocialeTotalIJ);
    form->addRow(QString(), cbSecuriteSocialeALD);
    form->addRow(QStringLiteral("Remboursements :"), refunds);
    form->addRow(QStringLiteral("Note :"), editSecuriteSocialeNote);
    form->addRow(QString(), bttnSecuriteSocialeValider);
    form->addRow(dbtSecuriteSocialeId);
    pnlSecuriteSociale->setFixedWidth(320);
    pnlSecuriteSociale->hide();

    auto* pageLayout = new QHBoxLayout(page);
    pageLayout->addWidget(TabsSS, 1);
    pageLayout->addWidget(pnlSecuriteSociale);
    installWheelGuard(page);

    QObject::connect(cbSecuriteSocialePeriode, &QComboBox::activated, cbSecuriteSocialePeriode,
                     guarded([this] { cbSecuriteSocialePeriodeChange(); }));
    QObject::connect(AdvMetroButton8, &QPushButton::clicked, AdvMetroButton8,
                     guarded([] { verifieDroitsSecuriteSociale(); }));
}

namespace {

const QString section = QStringLiteral("SECURITE SOCIALE");
constexpr int chosenDatesItem = 3;
constexpr int chosenStartSlot = 12;
constexpr int chosenEndSlot = 13;
constexpr int verificationSlot = 11;
constexpr int startColumn = 4;

// The pickers of "Période définie" show only while it is chosen.
void showChosenDates(SocialSecurityPage& page) {
    const bool chosenDates = page.cbSecuriteSocialePeriode->currentIndex() == chosenDatesItem;
    page.dtpSecuriteSocialeDu->setVisible(chosenDates);
    page.lblSecuriteSocialeAu->setVisible(chosenDates);
    page.dtpSecuriteSocialeAu->setVisible(chosenDates);
}

void setDate(QDateEdit* picker, const QDate& date) {
    const QSignalBlocker blocker(picker);
    picker->setDate(date);
}

} // namespace

void SocialSecurityPage::pageSecuriteSocialeShow() {
    reinitialisePanneauEdition(QStringLiteral("securitesociale"));
    prepareGrillesSecuriteSociale();
    bttnSSMultiDel->hide();
    bttnSSEdit->hide();
    {
        const QSignalBlocker typesBlocker(cbSSTypes);
        const QSignalBlocker panelTypesBlocker(cbSecuriteSocialeType);
        rempliComboSecuriteSocialeType(cbSSTypes);
        rempliComboSecuriteSocialeType(cbSecuriteSocialeType);
    }
    const SettingsFile& settings = *Form1->fichierPreferences;
    const bool open = workFileIsOpen();
    {
        const QSignalBlocker periodBlocker(cbSecuriteSocialePeriode);
        const QSignalBlocker allBlocker(cbSSTous);
        const QSignalBlocker typesBlocker(cbSSTypes);
        if (open) {
            grilleSecuriteSociale->setSortIndicator(
                startColumn,
                sortOrderFromDirection(settings.readString(
                    section, QStringLiteral("ClassementGrillePrestations"), QStringLiteral("ASC"))));
            const bool oneCategory = settings.readInteger(section, QStringLiteral("TypesTous"), 0) != 0;
            cbSSTous->setChecked(oneCategory);
            cbSSTypes->setEnabled(oneCategory);
            cbSSTypes->setCurrentIndex(settings.readInteger(section, QStringLiteral("TypesTri"), 0));
            setDate(dtpSecuriteSocialeDu, litDatePeriodePreferee(chosenStartSlot).date());
            setDate(dtpSecuriteSocialeAu, litDatePeriodePreferee(chosenEndSlot).date());
            cbSecuriteSocialePeriode->setCurrentIndex(
                settings.readInteger(section, QStringLiteral("DatesTri"), 0));
        } else {
            cbSecuriteSocialePeriode->setCurrentIndex(0);
        }
    }
    if (open)
        cbSecuriteSocialePeriodeChange();
    else
        showChosenDates(*this);
    setDate(dtpSecuriteSocialeVerification,
            open ? litDatePeriodePreferee(verificationSlot).date() : currentDate());
}

void SocialSecurityPage::cbSecuriteSocialePeriodeChange() {
    showChosenDates(*this);
    Form1->fichierPreferences->writeInteger(section, QStringLiteral("DatesTri"),
                                            cbSecuriteSocialePeriode->currentIndex());
    rempliGrilleSecuriteSociale();
}
