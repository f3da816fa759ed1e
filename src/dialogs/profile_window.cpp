/*
 * Builds the profile dialog: five pages on side tabs to the right, a close button above them and a
 * row of export, save and close buttons below. The constructor makes every page's controls first,
 * then the button row and layout. After that it applies settings that must reach all of them,
 * builds the export menu and wheel guard, connects the signals, and finally sizes the window to
 * its full tab bar. Every handler goes through guarded. Tick boxes, combo boxes and the children
 * field react only to the user's own actions, so filling the controls from a loaded profile starts
 * no handler.
 */
#include "dialogs/profile_window.h"

#include "mainwindow/page_controls.h"
#include "platform/handler_guard.h"
#include "platform/optional_date_edit.h"
#include "platform/sticky_menu.h"
#include "platform/user_input_hooks.h"
#include "platform/wheel_guard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

// Starts null; nothing in this file sets it.
TForm18* Form18 = nullptr;

namespace {

// Short name for addSheet, used by all five create methods.
QWidget* page(QTabWidget* pager, const char* name, const QString& caption) {
    return addSheet(pager, name, caption);
}

// A masked edit for a portal password.
QLineEdit* newPasswordEdit(QWidget* parent, const char* name) {
    // Password echo mode shows each typed character masked.
    QLineEdit* edit = newLineEdit(parent, name);
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}

QToolButton* newPortalButton(QWidget* parent, const char* name, const QString& hint) {
    // Every portal button looks the same: the style's forward arrow, with a hint naming its
    // portal.
    return newPictureButton(parent, name, QStyle::SP_ArrowForward, hint);
}

} // namespace

TForm18::TForm18(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form18"));
    setWindowTitle(QStringLiteral("Profil"));
    pager = new QTabWidget(this);
    pager->setObjectName(QStringLiteral("pager"));
    // East puts the tabs down the right side; their total length is why openLargeEnoughForTabs
    // sizes the window.
    pager->setTabPosition(QTabWidget::East);
    // The pages must exist before the loops and connectHandlers below, which reach their widgets.
    createCivilPage();
    createPersonalPage();
    createJobCentrePage();
    createAdministrativePage();
    createBusinessPage();
    // The pager's own close button, above the side tabs: a close button on each tab would lengthen
    // the tabs beyond the height of a small screen.
    pagerClose =
        newPictureButton(this, "pagerClose", QStyle::SP_TitleBarCloseButton, QStringLiteral("Fermer"));

    bttnProfilExport =
        newPictureButton(this, "bttnProfilExport", QStyle::SP_DialogSaveButton, QStringLiteral("Exporter"));
    bttnSave =
        newButton(this, "bttnSave", QStringLiteral("Enregistrer"), QStringLiteral("Enregistrer le profil"));
    bttnSave->setToolTip(QStringLiteral("Enregistrer le profil"));
    // Fermer and the pager's close button both end in the dialog's close.
    bttnFermer = newButton(this, "bttnFermer", QStringLiteral("Fermer"));
    // Export sits at the left, and the stretch pushes Enregistrer and Fermer to the right.
    auto* commands = new QHBoxLayout;
    commands->addWidget(bttnProfilExport);
    commands->addStretch(1);
    commands->addWidget(bttnSave);
    commands->addWidget(bttnFermer);
    auto* layout = new QVBoxLayout(this);
    // pagerClose sits right-aligned over the pager; the pager's stretch factor 1 gives it all the
    // extra height.
    layout->addWidget(pagerClose, 0, Qt::AlignRight);
    layout->addWidget(pager, 1);
    layout->addLayout(commands);

    // Enter in a field must not press a button: only "Enregistrer" saves.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);
    // A tick box keeps its own width: a row-wide box would take clicks far from its caption.
    for (QCheckBox* box : findChildren<QCheckBox*>())
        box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    createExportMenu();
    installWheelGuard(this);
    // Connections come after every widget exists, since a null sender would leave its handler
    // unconnected.
    connectHandlers();
    // Runs last, so the size hints include every page, the button row and the close button.
    openLargeEnoughForTabs();
}

void TForm18::openLargeEnoughForTabs() {
    // The tab widget's own size hint caps its tab bar: the bar's full length is asked of the bar.
    const int aroundPager = sizeHint().height() - pager->sizeHint().height();
    // The pager's frame, counted top and bottom.
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, pager) * 2;
    QSize size = sizeHint();
    // With a dialog hint of 500, a pager hint of 420 (aroundPager 80), a tab bar of 600 and a
    // frame width of 1, the height is max(500, 600 + 2 + 80) = 682.
    size.setHeight(std::max(size.height(), pager->tabBar()->sizeHint().height() + frame + aroundPager));
    // The size never exceeds the screen's available area: on a screen offering 650 pixels of
    // height, the 682 above becomes 650.
    if (const QScreen* display = screen()) size = size.boundedTo(display->availableGeometry().size());
    resize(size);
}

void TForm18::createCivilPage() {
    QWidget* sheet = page(pager, "tabEtatCivil", QStringLiteral("État civil"));
    cbUtilisateurCivilite = newComboBox(sheet, "cbUtilisateurCivilite");
    cbUtilisateurEmploi = newComboBox(sheet, "cbUtilisateurEmploi");
    editUtilisateurPrenom = newLineEdit(sheet, "editUtilisateurPrenom");
    editUtilisateurNom = newLineEdit(sheet, "editUtilisateurNom");
    editUtilisateurPseudonyme = newLineEdit(sheet, "editUtilisateurPseudonyme", QStringLiteral("Anonyme"));
    editUtilisateurNationalite = newLineEdit(sheet, "editUtilisateurNationalite", QStringLiteral("Anonyme"));
    editUtilisateurAdresse = newLineEdit(sheet, "editUtilisateurAdresse", QStringLiteral("Aucune adresse"));
    editUtilisateurCP = newLineEdit(sheet, "editUtilisateurCP", QStringLiteral("00000"));
    editUtilisateurCommune = newLineEdit(sheet, "editUtilisateurCommune", QStringLiteral("Aucune commune"));
    editUtilisateurPays = newLineEdit(sheet, "editUtilisateurPays", QStringLiteral("Aucun pays"));
    imgTronche = newLabel(sheet, "imgTronche", QString());
    // Fixed at 120×150: the no-photo picture is drawn at this size and photos are scaled into it.
    imgTronche->setFixedSize(120, 150);
    imgTronche->setAlignment(Qt::AlignCenter);
    // The cursor and tooltip mark the label as clickable; the click itself is hooked in
    // connectHandlers through onLeftClick.
    imgTronche->setCursor(Qt::PointingHandCursor);
    imgTronche->setToolTip(QStringLiteral("Cliquez pour choisir une photo"));
    // Never shown: it only keeps the no-photo picture once drawn, for the photo box to copy.
    imgAucunePhoto = newLabel(sheet, "imgAucunePhoto", QString());
    imgAucunePhoto->hide();
    bttnProfilPhotoAjouter = newButton(sheet, "bttnProfilPhotoAjouter", QStringLiteral("Ajouter une photo"));
    bttnProfilPhotoSupprimer =
        newButton(sheet, "bttnProfilPhotoSupprimer", QStringLiteral("Supprimer la photo"));
    useImageForProfilButton = newCheckBox(sheet, "useImageForProfilButton",
                                          QStringLiteral("Utiliser l'image pour le bouton Profil"));

    // The labelled rows on the left take the spare width (stretch 1), and the photo column sits at
    // the right.
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Civilité :"), cbUtilisateurCivilite);
    form->addRow(QStringLiteral("Prénom :"), editUtilisateurPrenom);
    form->addRow(QStringLiteral("Nom :"), editUtilisateurNom);
    form->addRow(QStringLiteral("Pseudonyme :"), editUtilisateurPseudonyme);
    form->addRow(QStringLiteral("Emploi :"), cbUtilisateurEmploi);
    form->addRow(QStringLiteral("Nationalité :"), editUtilisateurNationalite);
    form->addRow(QStringLiteral("Adresse :"), editUtilisateurAdresse);
    form->addRow(QStringLiteral("Code postal :"), editUtilisateurCP);
    form->addRow(QStringLiteral("Commune :"), editUtilisateurCommune);
    form->addRow(QStringLiteral("Pays :"), editUtilisateurPays);
    auto* photo = new QVBoxLayout;
    photo->addWidget(imgTronche, 0, Qt::AlignHCenter);
    photo->addWidget(bttnProfilPhotoAjouter);
    photo->addWidget(bttnProfilPhotoSupprimer);
    photo->addWidget(useImageForProfilButton);
    // The stretch keeps the photo, buttons and tick box at the top of the column.
    photo->addStretch(1);
    auto* layout = new QHBoxLayout(sheet);
    layout->addLayout(form, 1);
    layout->addLayout(photo);
}

void TForm18::createPersonalPage() {
    QWidget* sheet = page(pager, "tabInformationsPersonnelles", QStringLiteral("Informations personnelles"));
    editUtilisateurTelephone = newLineEdit(sheet, "editUtilisateurTelephone", QStringLiteral("0000000000"));
    editUtilisateurTelephoneMobile =
        newLineEdit(sheet, "editUtilisateurTelephoneMobile", QStringLiteral("0000000000"));
    editUtilisateurEmail = newLineEdit(sheet, "editUtilisateurEmail", QStringLiteral("Anonyme"));
    editUtilisateurFax = newLineEdit(sheet, "editUtilisateurFax", QStringLiteral("0000000000"));
    editUtilisateurWeb = newLineEdit(sheet, "editUtilisateurWeb");
    dtpUtilisateurDOB = newOptionalDatePicker(sheet, "dtpUtilisateurDOB", QStringLiteral("Non renseignée"));
    editUtilisateurLieuNaissance =
        newLineEdit(sheet, "editUtilisateurLieuNaissance", QStringLiteral("Aucune commune"));
    editUtilisateurEnfants = newLineEdit(sheet, "editUtilisateurEnfants");
    editUtilisateurPAS_Taux = newMoneyEdit(sheet, "editUtilisateurPAS_Taux", 10);
    cbVerrou60ans = newCheckBox(sheet, "cbVerrou60ans", QStringLiteral("Ne pas imposer la limite à 60 ans"));
    // Fixed lists, filled here with three and seven items, unlike the Civilité and Emploi lists
    // that start empty.
    cbProfilVehiculeType = newComboBox(sheet, "cbProfilVehiculeType",
                                       {QStringLiteral("Automobile"), QStringLiteral("Deux-roues"),
                                        QStringLiteral("Cyclomoteurs (<= 50 cc)")});
    cbProfilVehiculePuissance = newComboBox(
        sheet, "cbProfilVehiculePuissance",
        {QStringLiteral("7 CV et +"), QStringLiteral("6 CV"), QStringLiteral("5 CV"), QStringLiteral("4 CV"),
         QStringLiteral("3 CV"), QStringLiteral("2 CV"), QStringLiteral("1 CV")});

    // The form is set on the sheet directly, since this page has no second column.
    auto* form = new QFormLayout(sheet);
    form->addRow(QStringLiteral("Téléphone :"), editUtilisateurTelephone);
    form->addRow(QStringLiteral("Mobile :"), editUtilisateurTelephoneMobile);
    form->addRow(QStringLiteral("E-mail :"), editUtilisateurEmail);
    form->addRow(QStringLiteral("Fax :"), editUtilisateurFax);
    form->addRow(QStringLiteral("Site internet :"), editUtilisateurWeb);
    form->addRow(QStringLiteral("Date de naissance :"), dtpUtilisateurDOB);
    form->addRow(QStringLiteral("Lieu de naissance :"), editUtilisateurLieuNaissance);
    form->addRow(QStringLiteral("Enfants à charge :"), editUtilisateurEnfants);
    form->addRow(QStringLiteral("Taux du prélèvement à la source (%) :"), editUtilisateurPAS_Taux);
    // A row holding only a tick box spans the full width, the box carrying its own caption.
    form->addRow(cbVerrou60ans);
    form->addRow(QStringLiteral("Véhicule :"), cbProfilVehiculeType);
    form->addRow(QStringLiteral("Puissance fiscale :"), cbProfilVehiculePuissance);
}

void TForm18::createJobCentrePage() {
    QWidget* sheet = page(pager, "tabPoleEmploi", QStringLiteral("France Travail"));
    editUtilisateurIdentifiant = newLineEdit(sheet, "editUtilisateurIdentifiant", QStringLiteral("00000000"));
    editProfilPoleEmploiPassword = newPasswordEdit(sheet, "editProfilPoleEmploiPassword");
    bttnPECheck =
        newPortalButton(sheet, "bttnPECheck", QStringLiteral("Accéder à mon compte France Travail"));
    // The caption is a widget kept as a member, so code can reach it; the other rows take plain
    // text.
    lblProfilSRJ = newLabel(sheet, "lblProfilSRJ", QStringLiteral("SRJ validé:"));
    meUtilisateurSRJValide = newMoneyEdit(sheet, "meUtilisateurSRJValide", 10);
    meUtilisateurTauxValide = newMoneyEdit(sheet, "meUtilisateurTauxValide", 10);
    // Starts empty, with no items given here.
    cbUtilisateurAbattement = newComboBox(sheet, "cbUtilisateurAbattement");
    cbProfilAbattementRenonciation =
        newCheckBox(sheet, "cbProfilAbattementRenonciation", QStringLiteral("Renoncer à l'abattement"));

    // Password and portal button share one row: the edit takes the width (stretch 1) and the
    // button keeps its own.
    auto* account = new QHBoxLayout;
    account->addWidget(editProfilPoleEmploiPassword, 1);
    account->addWidget(bttnPECheck);
    auto* form = new QFormLayout(sheet);
    form->addRow(QStringLiteral("Identifiant :"), editUtilisateurIdentifiant);
    form->addRow(QStringLiteral("Mot de passe :"), account);
    form->addRow(lblProfilSRJ, meUtilisateurSRJValide);
    form->addRow(QStringLiteral("Alloc. journalière"), meUtilisateurTauxValide);
    form->addRow(QStringLiteral("Abattement (%) :"), cbUtilisateurAbattement);
    form->addRow(cbProfilAbattementRenonciation);
}

void TForm18::createAdministrativePage() {
    QWidget* sheet =
        page(pager, "tabCoordonneesAdministratives", QStringLiteral("Coordonnées administratives"));
    editUtilisateurCongesSpectacles =
        newLineEdit(sheet, "editUtilisateurCongesSpectacles", QStringLiteral("0000000000"));
    editProfilCongesPassword = newPasswordEdit(sheet, "editProfilCongesPassword");
    bttnCSCheck = newPortalButton(
        sheet, "bttnCSCheck", QStringLiteral("Accéder à mon compte Congés Spectacles sur le site Audiens"));
    editUtilisateurNIR = newLineEdit(sheet, "editUtilisateurNIR", QStringLiteral("000000000000000"));
    editUtilisateurGuso = newLineEdit(sheet, "editUtilisateurGuso", QStringLiteral("0000000000"));
    editUtilisateurAudiens = newLineEdit(sheet, "editUtilisateurAudiens", QStringLiteral("0000000000"));
    editUtilisateurCarteIdentite =
        newLineEdit(sheet, "editUtilisateurCarteIdentite", QStringLiteral("000000000000"));
    editUtilisateurPermisConduire =
        newLineEdit(sheet, "editUtilisateurPermisConduire", QStringLiteral("000000000000"));
    editUtilisateurSacem = newLineEdit(sheet, "editUtilisateurSacem");
    editRibEtablissement = newLineEdit(sheet, "editRibEtablissement");
    editRibGuichet = newLineEdit(sheet, "editRibGuichet");
    editRibCompte = newLineEdit(sheet, "editRibCompte");
    editRibCle = newLineEdit(sheet, "editRibCle");
    editRibIban = newLineEdit(sheet, "editRibIban");

    // Same password-and-button row as on the France Travail page.
    auto* leave = new QHBoxLayout;
    leave->addWidget(editProfilCongesPassword, 1);
    leave->addWidget(bttnCSCheck);
    auto* form = new QFormLayout(sheet);
    form->addRow(QStringLiteral("N° Congés Spectacles :"), editUtilisateurCongesSpectacles);
    form->addRow(QStringLiteral("Mot de passe :"), leave);
    form->addRow(QStringLiteral("N° de Sécurité Sociale :"), editUtilisateurNIR);
    form->addRow(QStringLiteral("N° Guso :"), editUtilisateurGuso);
    form->addRow(QStringLiteral("N° Audiens :"), editUtilisateurAudiens);
    form->addRow(QStringLiteral("N° de carte d'identité :"), editUtilisateurCarteIdentite);
    form->addRow(QStringLiteral("N° de permis de conduire :"), editUtilisateurPermisConduire);
    form->addRow(QStringLiteral("N° Sacem :"), editUtilisateurSacem);
    // The bank details take five separate fields, one for each RIB part plus the IBAN.
    form->addRow(QStringLiteral("Code établissement :"), editRibEtablissement);
    form->addRow(QStringLiteral("Code guichet :"), editRibGuichet);
    form->addRow(QStringLiteral("N° de compte :"), editRibCompte);
    form->addRow(QStringLiteral("Clé RIB :"), editRibCle);
    form->addRow(QStringLiteral("IBAN :"), editRibIban);
}

void TForm18::createBusinessPage() {
    QWidget* sheet = page(pager, "tabAutoEntrepreneur", QStringLiteral("Auto-entrepreneur"));
    editAESiret = newLineEdit(sheet, "editAESiret");
    editAEPassword = newPasswordEdit(sheet, "editAEPassword");
    bttnAECheck =
        newPortalButton(sheet, "bttnAECheck", QStringLiteral("Accéder à mon compte Net Entreprises"));
    cbProfilAutoEntrepreneur =
        newCheckBox(sheet, "cbProfilAutoEntrepreneur", QStringLiteral("Je suis également auto-entrepreneur"));
    cbProfilAEPeriode =
        newComboBox(sheet, "cbProfilAEPeriode",
                    {QStringLiteral("Déclaration mensuelle"), QStringLiteral("Déclaration trimestrielle")});
    cbProfilPrelevLiberatoire =
        newCheckBox(sheet, "cbProfilPrelevLiberatoire", QStringLiteral("Prélèvement libératoire de l'impôt"));
    cbProfilAECategoriePro = newComboBox(
        sheet, "cbProfilAECategoriePro",
        {QStringLiteral("Commerçant"), QStringLiteral("Artisan"), QStringLiteral("Profession libérale")});
    // Activité starts empty, unlike the fixed category and period lists beside it.
    cbProfilAEActivite = newComboBox(sheet, "cbProfilAEActivite");

    auto* account = new QHBoxLayout;
    account->addWidget(editAEPassword, 1);
    account->addWidget(bttnAECheck);
    auto* form = new QFormLayout(sheet);
    form->addRow(QStringLiteral("N° SIRET :"), editAESiret);
    form->addRow(QStringLiteral("Mot de passe :"), account);
    form->addRow(cbProfilAutoEntrepreneur);
    form->addRow(QStringLiteral("Périodicité :"), cbProfilAEPeriode);
    form->addRow(cbProfilPrelevLiberatoire);
    form->addRow(QStringLiteral("Catégorie :"), cbProfilAECategoriePro);
    form->addRow(QStringLiteral("Activité :"), cbProfilAEActivite);
}

void TForm18::connectHandlers() {
    // Binds a button's clicked signal to a member handler; clicked comes from the user or click(),
    // never from setChecked, so loading a profile into the tick boxes starts no handler.
    const auto onClick = [this](QAbstractButton* button, void (TForm18::*handler)()) {
        // (this->*handler)() calls the member handler on this dialog, always through guarded.
        connect(button, &QAbstractButton::clicked, this, guarded([this, handler] { (this->*handler)(); }));
    };
    // activated is emitted only when the user picks an item, not when code changes the current
    // index, so filling the lists writes nothing.
    const auto onChoice = [this](QComboBox* combo, void (TForm18::*handler)()) {
        connect(combo, &QComboBox::activated, this, guarded([this, handler] { (this->*handler)(); }));
    };
    connect(bttnSave, &QPushButton::clicked, this, guarded([this] { bttnSaveClick(); }));
    // close() on a visible QDialog passes through its close event to the overridden reject, which
    // is where the unsaved-changes question is asked.
    connect(bttnFermer, &QPushButton::clicked, this, guarded([this] { close(); }));
    onClick(pagerClose, &TForm18::pagerClosePage);
    // Choosing a civility saves the whole profile first, inside its handler.
    onChoice(cbUtilisateurCivilite, &TForm18::cbUtilisateurCiviliteChange);
    // A QLabel has no click signal, so onLeftClick hooks the photo box; the box and the Ajouter
    // button open the same picker.
    onLeftClick(imgTronche, [this] { imgTroncheClick(); });
    onClick(bttnProfilPhotoAjouter, &TForm18::imgTroncheClick);
    onClick(bttnProfilPhotoSupprimer, &TForm18::bttnProfilPhotoSupprimerClick);
    onClick(useImageForProfilButton, &TForm18::useImageForProfilButtonClick);
    onClick(cbVerrou60ans, &TForm18::cbVerrou60ansClick);
    // textEdited, unlike textChanged, fires only for typing, not for setText while a profile
    // loads.
    connect(editUtilisateurEnfants, &QLineEdit::textEdited, this,
            guarded([this] { editUtilisateurEnfantsChange(); }));
    onClick(cbProfilAutoEntrepreneur, &TForm18::cbProfilAutoEntrepreneurClick);
    onChoice(cbProfilAEPeriode, &TForm18::cbProfilAEPeriodeChange);
    onClick(cbProfilPrelevLiberatoire, &TForm18::cbProfilPrelevLiberatoireClick);
    onChoice(cbProfilAECategoriePro, &TForm18::cbProfilAECategorieProChange);
    onChoice(cbProfilAEActivite, &TForm18::cbProfilAEActiviteChange);
    onChoice(cbProfilVehiculeType, &TForm18::cbProfilVehiculeTypeChange);
    onChoice(cbProfilVehiculePuissance, &TForm18::cbProfilVehiculePuissanceChange);
    onClick(cbProfilAbattementRenonciation, &TForm18::cbProfilAbattementRenonciationClick);
    onClick(bttnProfilExport, &TForm18::bttnProfilExportClick);
    onClick(bttnPECheck, &TForm18::bttnPECheckClick);
    onClick(bttnCSCheck, &TForm18::bttnCSCheckClick);
    onClick(bttnAECheck, &TForm18::bttnAECheckClick);
}
