#include "dialogs/startup_wizard.h"

#include "platform/clock.h"
#include "store/variables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

TForm17* Form17 = nullptr;

namespace {

template <class Control> Control* named(Control* control, const char* name) {
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

} // namespace

TForm17::TForm17(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form17"));
    setWindowTitle(QStringLiteral("Assistant"));
    createNewFileControls();
    createSampleControls();
}

void TForm17::createNewFileControls() {
    NewFileSex = named(new QComboBox(this), "NewFileSex");
    for (const QString& civility : libellesCivilites)
        NewFileSex->addItem(civility);
    NewFileJob = named(new QComboBox(this), "NewFileJob");
    for (const QString& job : libellesEmplois)
        NewFileJob->addItem(job);
    NewFileFirstName = named(new QLineEdit(this), "NewFileFirstName");
    NewFileLastName = named(new QLineEdit(this), "NewFileLastName");
    NewFileDate = named(new QDateEdit(currentDate(), this), "NewFileDate");
    NewFileDate->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    NewFileDate->setCalendarPopup(true);
    NewFileAllocation = named(new QLineEdit(this), "NewFileAllocation");
    NewFileAbattement =
        named(new QCheckBox(QStringLiteral("Renoncer à l'abattement"), this), "NewFileAbattement");
    NewFileAE = named(new QCheckBox(QStringLiteral("Auto Entrepreneur"), this), "NewFileAE");
    radioProfil = named(new QRadioButton(QStringLiteral("Renseigner le profil"), this), "radioProfil");
    radioContrats = named(new QRadioButton(QStringLiteral("Saisir des contrats"), this), "radioContrats");
    radioProfil->setChecked(true);
    NewFilePassword = named(new QLineEdit(this), "NewFilePassword");
    NewFileConfirm = named(new QLineEdit(this), "NewFileConfirm");
    for (QLineEdit* password : {NewFilePassword, NewFileConfirm})
        password->setEchoMode(QLineEdit::Password);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Civilité :"), NewFileSex);
    form->addRow(QStringLiteral("Emploi :"), NewFileJob);
    form->addRow(QStringLiteral("Prénom :"), NewFileFirstName);
    form->addRow(QStringLiteral("Nom :"), NewFileLastName);
    form->addRow(QStringLiteral("Ouverture des droits :"), NewFileDate);
    form->addRow(QStringLiteral("Allocation journalière :"), NewFileAllocation);
    form->addRow(NewFileAbattement);
    form->addRow(NewFileAE);
    form->addRow(new QLabel(QStringLiteral("Après la création du fichier, je souhaite :"), this));
    form->addRow(radioProfil);
    form->addRow(radioContrats);
    form->addRow(QStringLiteral("Mot de passe :"), NewFilePassword);
    form->addRow(QStringLiteral("Confirmation :"), NewFileConfirm);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
}

void TForm17::createSampleControls() {
    cbFichiersDemoType = named(new QComboBox(this), "cbFichiersDemoType");
    cbFichiersDemoType->addItems({QStringLiteral("Artiste uniquement"),
                                  QStringLiteral("Technicien uniquement"),
                                  QStringLiteral("Artiste et Technicien")});
    SamplePath = named(new QLabel(this), "SamplePath");
    SampleFilename = named(new QLineEdit(this), "SampleFilename");
    SampleFilename->setPlaceholderText(QStringLiteral("Nom du fichier"));
    cbFichierDemo =
        named(new QCheckBox(QStringLiteral("Effectuer une copie de sauvegarde"), this), "cbFichierDemo");

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Profil de l'intermittent"), cbFichiersDemoType);
    form->addRow(QStringLiteral("Emplacement du fichier"), SamplePath);
    form->addRow(QString(), SampleFilename);
    form->addRow(cbFichierDemo);
    static_cast<QVBoxLayout*>(layout())->addLayout(form);
}
