#include "dialogs/profile_window.h"

#include "mainwindow/main_window.h"
#include "pages/main_list_reports.h"
#include "platform/handler_guard.h"
#include "platform/settings_file.h"
#include "platform/sticky_menu.h"
#include "store/profile_accessors.h"
#include "store/queries.h"
#include "store/reference_combo_fills.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

TForm18* Form18 = nullptr;

namespace {

template <class Widget> Widget* field(QFormLayout* form, const char* name, const QString& label) {
    auto* widget = new Widget(form->parentWidget());
    widget->setObjectName(QString::fromLatin1(name));
    form->addRow(label, widget);
    return widget;
}

QFormLayout* sheet(QTabWidget* tabs, const char* name, const QString& caption) {
    auto* page = new QWidget(tabs);
    page->setObjectName(QString::fromLatin1(name));
    tabs->addTab(page, caption);
    return new QFormLayout(page);
}

QCheckBox* box(QFormLayout* form, const char* name, const QString& caption) {
    auto* created = new QCheckBox(caption, form->parentWidget());
    created->setObjectName(QString::fromLatin1(name));
    form->addRow(QString(), created);
    return created;
}

// The check items of the export menu with their settings keys, from item 2 on.
struct ExportPart {
    const char* caption;
    const char* key;
};
constexpr ExportPart exportParts[] = {
    {"Photo", "ImpressionsPhoto"},
    {"Etat civil", "ImpressionsEtatCivil"},
    {"Informations personnelles", "ImpressionsPersonnelles"},
    {"Coordonnées administratives", "ImpressionsAdministratives"},
    {"Auto entrepreneur", "ImpressionsAE"},
    {"Véhicule", "ImpressionsVehicule"},
    {"RIB", "ImpressionsRIB"},
};

} // namespace

TForm18::TForm18(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form18"));
    setWindowTitle(QStringLiteral("Profil"));
    auto* layout = new QVBoxLayout(this);
    bttnProfilExport = new QToolButton(this);
    bttnProfilExport->setObjectName(QStringLiteral("bttnProfilExport"));
    bttnProfilExport->setText(QStringLiteral("Exporter ou Imprimer"));
    layout->addWidget(bttnProfilExport, 0, Qt::AlignRight);
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("pcProfil"));
    layout->addWidget(tabs);

    QFormLayout* civil = sheet(tabs, "tabEtatCivil", QStringLiteral("Etat Civil"));
    cbUtilisateurCivilite = field<QComboBox>(civil, "cbUtilisateurCivilite", QStringLiteral("Civilité :"));
    editUtilisateurPrenom = field<QLineEdit>(civil, "editUtilisateurPrenom", QStringLiteral("Prénom :"));
    editUtilisateurNom = field<QLineEdit>(civil, "editUtilisateurNom", QStringLiteral("Nom :"));
    editUtilisateurPseudonyme =
        field<QLineEdit>(civil, "editUtilisateurPseudonyme", QStringLiteral("Pseudonyme :"));
    dtpUtilisateurDOB = field<QDateEdit>(civil, "dtpUtilisateurDOB", QStringLiteral("Date de naissance :"));
    dtpUtilisateurDOB->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    editUtilisateurLieuNaissance =
        field<QLineEdit>(civil, "editUtilisateurLieuNaissance", QStringLiteral("Lieu de naissance :"));
    editUtilisateurNationalite =
        field<QLineEdit>(civil, "editUtilisateurNationalite", QStringLiteral("Nationalité :"));
    editUtilisateurEnfants =
        field<QLineEdit>(civil, "editUtilisateurEnfants", QStringLiteral("Enfants à charge :"));
    cbUtilisateurEmploi = field<QComboBox>(civil, "cbUtilisateurEmploi", QStringLiteral("Emploi :"));

    QFormLayout* contact = sheet(tabs, "tabCoordonnees", QStringLiteral("Coordonnées"));
    editUtilisateurAdresse = field<QLineEdit>(contact, "editUtilisateurAdresse", QStringLiteral("Adresse :"));
    editUtilisateurCP = field<QLineEdit>(contact, "editUtilisateurCP", QStringLiteral("Code postal :"));
    editUtilisateurCommune = field<QLineEdit>(contact, "editUtilisateurCommune", QStringLiteral("Commune :"));
    editUtilisateurPays = field<QLineEdit>(contact, "editUtilisateurPays", QStringLiteral("Pays :"));
    editUtilisateurTelephoneMobile =
        field<QLineEdit>(contact, "editUtilisateurTelephoneMobile", QStringLiteral("Mobile :"));
    editUtilisateurTelephone =
        field<QLineEdit>(contact, "editUtilisateurTelephone", QStringLiteral("Téléphone :"));
    editUtilisateurFax = field<QLineEdit>(contact, "editUtilisateurFax", QStringLiteral("Fax :"));
    editUtilisateurEmail = field<QLineEdit>(contact, "editUtilisateurEmail", QStringLiteral("E-mail :"));
    editUtilisateurWeb = field<QLineEdit>(contact, "editUtilisateurWeb", QStringLiteral("Site internet :"));

    QFormLayout* numbers = sheet(tabs, "tabAdministratif", QStringLiteral("Administratif"));
    editUtilisateurIdentifiant =
        field<QLineEdit>(numbers, "editUtilisateurIdentifiant", QStringLiteral("Identifiant Pôle Emploi :"));
    cbUtilisateurAbattement =
        field<QComboBox>(numbers, "cbUtilisateurAbattement", QStringLiteral("Abattement :"));
    cbProfilAbattementRenonciation =
        box(numbers, "cbProfilAbattementRenonciation", QStringLiteral("Renoncer à l'abattement"));
    editUtilisateurNIR =
        field<QLineEdit>(numbers, "editUtilisateurNIR", QStringLiteral("N° de Sécurité Sociale :"));
    editUtilisateurCarteIdentite =
        field<QLineEdit>(numbers, "editUtilisateurCarteIdentite", QStringLiteral("N° de carte d'identité :"));
    editUtilisateurPermisConduire = field<QLineEdit>(numbers, "editUtilisateurPermisConduire",
                                                     QStringLiteral("N° de permis de conduire :"));
    editUtilisateurGuso = field<QLineEdit>(numbers, "editUtilisateurGuso", QStringLiteral("N° Guso :"));
    editUtilisateurAudiens =
        field<QLineEdit>(numbers, "editUtilisateurAudiens", QStringLiteral("N° Audiens :"));
    editUtilisateurCongesSpectacles = field<QLineEdit>(numbers, "editUtilisateurCongesSpectacles",
                                                       QStringLiteral("N° Congés Spectacles :"));

    QFormLayout* business =
        sheet(tabs, "tabAutoEntrepreneur", QStringLiteral("Auto entrepreneur et véhicule"));
    cbProfilAEPeriode = field<QComboBox>(business, "cbProfilAEPeriode", QStringLiteral("Périodicité :"));
    cbProfilAECategoriePro =
        field<QComboBox>(business, "cbProfilAECategoriePro", QStringLiteral("Catégorie :"));
    cbProfilPrelevLiberatoire =
        box(business, "cbProfilPrelevLiberatoire", QStringLiteral("Prélèvement libératoire"));
    cbProfilVehiculeType = field<QComboBox>(business, "cbProfilVehiculeType", QStringLiteral("Véhicule :"));
    cbProfilVehiculePuissance =
        field<QComboBox>(business, "cbProfilVehiculePuissance", QStringLiteral("Puissance :"));

    QFormLayout* bank = sheet(tabs, "tabRIB", QStringLiteral("RIB"));
    editRibEtablissement =
        field<QLineEdit>(bank, "editRibEtablissement", QStringLiteral("Code établissement :"));
    editRibGuichet = field<QLineEdit>(bank, "editRibGuichet", QStringLiteral("Code guichet :"));
    editRibCompte = field<QLineEdit>(bank, "editRibCompte", QStringLiteral("N° de compte :"));
    editRibCle = field<QLineEdit>(bank, "editRibCle", QStringLiteral("Clé :"));
    editRibIban = field<QLineEdit>(bank, "editRibIban", QStringLiteral("IBAN :"));

    createExportMenu();
}

void TForm18::createExportMenu() {
    popupExport = new StickyMenu(this);
    popupExport->setObjectName(QStringLiteral("popupExport"));
    popupExport->addAction(QStringLiteral("Exporter"));
    popupExport->addSeparator();
    for (const ExportPart& part : exportParts) {
        QAction* item = popupExport->addAction(QString::fromUtf8(part.caption));
        item->setCheckable(true);
        item->setChecked(true);
    }
    connect(popupExport, &StickyMenu::itemClicked, this,
            guarded([this](int index) { popupExportItemClick(index); }));
    connect(bttnProfilExport, &QToolButton::clicked, this, guarded([this] {
                chargeCochesExport();
                popupExport->popup(bttnProfilExport->mapToGlobal(QPoint(0, bttnProfilExport->height())));
            }));
}

void TForm18::chargeCochesExport() {
    const QList<QAction*> items = popupExport->actions();
    for (int i = 0; i < int(std::size(exportParts)); ++i)
        items[i + 2]->setChecked(Form1->fichierPreferences->readBool(
            QStringLiteral("PROFIL"), QString::fromLatin1(exportParts[i].key), true));
}

void TForm18::popupExportItemClick(int index) {
    if (index == 0) {
        popupExport->hide();
        imprimeProfil(-1);
        return;
    }
    const QList<QAction*> items = popupExport->actions();
    if (index < 2 || index >= items.size() || index - 2 >= int(std::size(exportParts))) return;
    Form1->fichierPreferences->writeBool(
        QStringLiteral("PROFIL"), QString::fromLatin1(exportParts[index - 2].key), items[index]->isChecked());
}

void TForm18::showEvent(QShowEvent* event) {
    rempliComboEmploi(cbUtilisateurEmploi);
    chargeFormulaireProfil();
    QDialog::showEvent(event);
}

void chargeFormulaireProfil() {
    if (!workFileIsOpen()) return;
    QComboBox& emploi = *Form18->cbUtilisateurEmploi;
    // Before the window was first shown its job list is still empty.
    if (emploi.count() == 0) rempliComboEmploi(&emploi);
    emploi.setCurrentIndex(emploi.findText(profilEmploi()));
    Form18->editUtilisateurCP->setText(profilCodePostal());
}
