/*
 * Builds the start-up wizard as a stack of pages in a QTabWidget whose tab bar is hidden, so only
 * code turns the pages. The pages are the task page, the sample-file page, three new-file steps
 * and the page offering an earlier work file. The constructor first creates every page, then makes
 * no push button auto-default. It then installs the dialog as event filter on itself and on each
 * child widget, so eventFilter sees key presses before the controls do. Clicks reach the task
 * handlers through guarded wrappers set up in connectHandlers, which must run after the pages
 * exist because it reads their member pointers.
 */
#include "dialogs/startup_wizard.h"

#include "mainwindow/page_controls.h"
#include "platform/clock.h"
#include "platform/handler_guard.h"
#include "platform/wheel_guard.h"
#include "store/variables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCommandLinkButton>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

// Starts null; nothing in this file assigns it.
TForm17* Form17 = nullptr;

namespace {

// Sets the object name from a Latin-1 literal and returns the same pointer, so a control can be
// created, named and stored in one expression.
template <class Control> Control* named(Control* control, const char* name) {
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

// Adds a page labelled by its object name, a label the hidden tab bar never shows. Gives the page
// a vertical layout headed by the title in bold, four points larger than the label's default font.
// Later code casts page->layout() to QVBoxLayout, which holds only because every page comes from
// here.
QWidget* addPage(QTabWidget* tabs, const char* name, const QString& title) {
    auto* page = named(new QWidget(tabs), name);
    tabs->addTab(page, QString::fromLatin1(name));
    auto* layout = new QVBoxLayout(page);
    auto* caption = new QLabel(title, page);
    QFont font = caption->font();
    font.setPointSize(font.pointSize() + 4);
    font.setBold(true);
    caption->setFont(font);
    layout->addWidget(caption);
    return page;
}

// Appends the button to the page's existing layout, so the task buttons stack under the caption in
// call order.
QCommandLinkButton* taskButton(QWidget* page, const char* name, const QString& caption,
                               const QString& description) {
    auto* button = named(new QCommandLinkButton(caption, description, page), name);
    page->layout()->addWidget(button);
    return button;
}

// A row of buttons at the foot of a page, pushed to the right.
void addButtonRow(QWidget* page, std::initializer_list<QPushButton*> buttons) {
    // The page gets a stretch and then this row, so the buttons sit at the bottom with spare
    // height above them; the row's leading stretch pushes them right. Buttons go left to right in
    // list order, so {home, generateButton} puts generate rightmost.
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    for (QPushButton* button : buttons)
        row->addWidget(button);
    // Valid only for pages made by addPage, whose layout is a QVBoxLayout.
    auto* layout = static_cast<QVBoxLayout*>(page->layout());
    layout->addStretch(1);
    layout->addLayout(row);
}

// The keypad's decimal key types a comma while the amount holds none, whatever the keyboard's layout.
class KeypadDecimalComma : public QObject {
public:
    using QObject::QObject;

protected:
    // Only a keypad period or comma pressed in a line edit is consumed, and it is consumed whether
    // or not a comma is inserted. Every other event goes on to the edit. So in "12,5" a further
    // keypad decimal press types nothing, while in "12" it gives "12,".
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        auto* edit = qobject_cast<QLineEdit*>(watched);
        if (!edit || !key->modifiers().testFlag(Qt::KeypadModifier)) return false;
        if (key->key() != Qt::Key_Period && key->key() != Qt::Key_Comma) return false;
        // insert replaces any selected text at the cursor, as typing would.
        if (!edit->text().contains(u',')) edit->insert(QStringLiteral(","));
        return true;
    }
};

} // namespace

TForm17::TForm17(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form17"));
    setWindowTitle(QStringLiteral("Assistant"));
    // Keeps the wizard above other windows; the creation handlers hide it before creating a file
    // for that reason.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    Tabs = named(new QTabWidget(this), "Tabs");
    Tabs->tabBar()->hide();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Tabs);

    // The pages are built in this order, so their tab indices are Main 0, Sample 1, New 2, New2 3,
    // New3 4 and OldFile 5.
    createMainPage();
    createSamplePage();
    createNewFilePages();
    createOldFilePage();
    // No button answers Enter by itself: the wizard decides what Enter does.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);
    installWheelGuard(this);
    installEventFilter(this);
    // Filtering every child is what lets eventFilter catch Escape and Enter inside line edits and
    // combo boxes, and a press on NewFileConfirm. Widgets created after this loop are not
    // filtered. Filters installed last run first, so on NewFileAllocation this filter sees keys
    // before KeypadDecimalComma.
    for (QWidget* control : findChildren<QWidget*>())
        control->installEventFilter(this);
    // Must follow the create calls, since it connects the member pointers they set.
    connectHandlers();
    // The wizard starts on Main; FormShow may turn it to OldFile when the dialog is shown.
    Tabs->setCurrentWidget(Main);
}

void TForm17::createMainPage() {
    Main = addPage(Tabs, "Main", QStringLiteral("Assistant Fichiers"));
    W7TaskItem1 = taskButton(Main, "W7TaskItem1", QStringLiteral("Nouveau Fichier"),
                             QStringLiteral("Pour démarrer votre activité"));
    W7TaskItem2 = taskButton(Main, "W7TaskItem2", QStringLiteral("Ouvrir un fichier existant"),
                             QStringLiteral("Pour gérer une carrière existante"));
    W7TaskItem3 = taskButton(Main, "W7TaskItem3", QStringLiteral("Fichier exemple"),
                             QStringLiteral("Pour générer un fichier d'exemple"));
    W7TaskItem4 = taskButton(Main, "W7TaskItem4", QStringLiteral("Importation CSV"),
                             QStringLiteral("Pour importer des données existantes"));
    W7TaskItem5 = taskButton(Main, "W7TaskItem5", QStringLiteral("Copie de sauvegarde"),
                             QStringLiteral("Pour sécuriser vos données"));
    cbAssistantPlusAfficher =
        newCheckBox(Main, "cbAssistantPlusAfficher", QStringLiteral("Afficher au démarrage"));
    // The stretch goes before the check box, which pushes the box to the page's bottom, below the
    // tasks.
    static_cast<QVBoxLayout*>(Main->layout())->addStretch(1);
    Main->layout()->addWidget(cbAssistantPlusAfficher);
}

void TForm17::createSamplePage() {
    Sample = addPage(Tabs, "Sample", QStringLiteral("Créer un fichier exemple"));
    cbFichiersDemoType =
        newComboBox(Sample, "cbFichiersDemoType",
                    {QStringLiteral("Artiste uniquement"), QStringLiteral("Technicien uniquement"),
                     QStringLiteral("Artiste et Technicien")});
    // Starts empty; SampleShow fills it with the default folder on each visit.
    SamplePath = newLabel(Sample, "SamplePath", QString());
    Button1 = newButton(Sample, "Button1", QStringLiteral("Dossier"));
    SampleFilename = newLineEdit(Sample, "SampleFilename", QStringLiteral("Nom du fichier"));
    cbFichierDemo = newCheckBox(Sample, "cbFichierDemo", QStringLiteral("Effectuer une copie de sauvegarde"));
    generateButton = newButton(Sample, "generateButton", QStringLiteral("Générer"));

    auto* folder = new QHBoxLayout;
    folder->addWidget(SamplePath, 1);
    folder->addWidget(Button1);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Profil de l'intermittent"), cbFichiersDemoType);
    form->addRow(QStringLiteral("Emplacement du fichier"), folder);
    // An empty label keeps the file name in the field column, under the folder.
    form->addRow(QString(), SampleFilename);
    form->addRow(cbFichierDemo);
    static_cast<QVBoxLayout*>(Sample->layout())->addLayout(form);
    auto* home = newButton(Sample, "homeButtonSample", QStringLiteral("Accueil"));
    // Every home button is collected here so connectHandlers can wire each one to homeButtonClick.
    homeButtons.append(home);
    addButtonRow(Sample, {home, generateButton});
}

void TForm17::createNewFilePages() {
    New = addPage(Tabs, "New", QStringLiteral("Étape 1 sur 3"));
    // The lists come from libellesCivilites and libellesEmplois; NewShow selects the first item of
    // each on every visit.
    NewFileSex =
        newComboBox(New, "NewFileSex", QStringList(libellesCivilites.begin(), libellesCivilites.end()));
    NewFileJob = newComboBox(New, "NewFileJob", QStringList(libellesEmplois.begin(), libellesEmplois.end()));
    NewFileFirstName = newLineEdit(New, "NewFileFirstName");
    NewFileLastName = newLineEdit(New, "NewFileLastName");
    // Starts at today; NewShow sets today again on each visit, so a date picked earlier does not
    // survive a return to this step.
    NewFileDate = named(new QDateEdit(currentDate(), New), "NewFileDate");
    NewFileDate->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    NewFileDate->setCalendarPopup(true);
    NewFileAllocation = newMoneyEdit(New, "NewFileAllocation");
    // The filter is parented to the edit, so it is deleted together with the edit.
    NewFileAllocation->installEventFilter(new KeypadDecimalComma(NewFileAllocation));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Civilité :"), NewFileSex);
    form->addRow(QStringLiteral("Emploi :"), NewFileJob);
    form->addRow(QStringLiteral("Prénom :"), NewFileFirstName);
    form->addRow(QStringLiteral("Nom :"), NewFileLastName);
    form->addRow(QStringLiteral("Ouverture des droits :"), NewFileDate);
    form->addRow(QStringLiteral("Allocation journalière :"), NewFileAllocation);
    static_cast<QVBoxLayout*>(New->layout())->addLayout(form);
    bttnNewEtape2 = newButton(New, "bttnNewEtape2", QStringLiteral("Suivant"));
    // last() is the home button just appended, so each page's row gets its own home button.
    homeButtons.append(newButton(New, "homeButtonNew", QStringLiteral("Accueil")));
    addButtonRow(New, {homeButtons.last(), bttnNewEtape2});

    New2 = addPage(Tabs, "New2", QStringLiteral("Étape 2 sur 3"));
    NewFileAbattement = newCheckBox(New2, "NewFileAbattement", QStringLiteral("Renoncer à l'abattement"));
    NewFileAE = newCheckBox(New2, "NewFileAE", QStringLiteral("Auto Entrepreneur"));
    auto* after = newGroupBox(New2, "groupApresCreation",
                              QStringLiteral("Après la création du fichier, je souhaite :"));
    radioProfil = named(new QRadioButton(QStringLiteral("Renseigner le profil"), after), "radioProfil");
    radioContrats = named(new QRadioButton(QStringLiteral("Saisir des contrats"), after), "radioContrats");
    // The two radios share the group box as parent, so they are exclusive; "Renseigner le profil"
    // is the starting choice.
    radioProfil->setChecked(true);
    auto* afterLayout = new QVBoxLayout(after);
    afterLayout->addWidget(radioProfil);
    afterLayout->addWidget(radioContrats);
    for (QWidget* control : std::initializer_list<QWidget*>{NewFileAbattement, NewFileAE, after})
        New2->layout()->addWidget(control);
    bttnNewEtape3 = newButton(New2, "bttnNewEtape3", QStringLiteral("Suivant"));
    homeButtons.append(newButton(New2, "homeButtonNew2", QStringLiteral("Accueil")));
    addButtonRow(New2, {homeButtons.last(), bttnNewEtape3});

    New3 = addPage(Tabs, "New3", QStringLiteral("Étape 3 sur 3"));
    NewFilePath = newLabel(New3, "NewFilePath", QString());
    Button3 = newButton(New3, "Button3", QStringLiteral("Dossier"));
    NewFileFilename = newLineEdit(New3, "NewFileFilename", QStringLiteral("Nom du fichier"));
    NewFileSecure =
        newCheckBox(New3, "NewFileSecure", QStringLiteral("Sécuriser l'ouverture par un mot de passe"));
    NewFilePassword = newLineEdit(New3, "NewFilePassword");
    NewFileConfirm = newLineEdit(New3, "NewFileConfirm");
    // Both fields hide what is typed; NewFileSecureClick enables them together with the box.
    for (QLineEdit* password : {NewFilePassword, NewFileConfirm}) {
        password->setEchoMode(QLineEdit::Password);
        // A password is asked for only once the box is ticked.
        password->setEnabled(false);
    }
    auto* folder = new QHBoxLayout;
    folder->addWidget(NewFilePath, 1);
    folder->addWidget(Button3);
    auto* fileForm = new QFormLayout;
    fileForm->addRow(QStringLiteral("Emplacement du fichier"), folder);
    fileForm->addRow(QString(), NewFileFilename);
    fileForm->addRow(NewFileSecure);
    fileForm->addRow(QStringLiteral("Mot de passe :"), NewFilePassword);
    fileForm->addRow(QStringLiteral("Confirmation :"), NewFileConfirm);
    static_cast<QVBoxLayout*>(New3->layout())->addLayout(fileForm);
    AdvGlowButton2 = newButton(New3, "AdvGlowButton2", QStringLiteral("Créer le fichier"));
    homeButtons.append(newButton(New3, "homeButtonNew3", QStringLiteral("Accueil")));
    addButtonRow(New3, {homeButtons.last(), AdvGlowButton2});
}

void TForm17::createOldFilePage() {
    OldFile = addPage(Tabs, "OldFile", QStringLiteral("Fichier de travail détecté"));
    OldFileLbl = newLabel(OldFile, "OldFileLbl", QString());
    OldFile->layout()->addWidget(OldFileLbl);
    AdvGlowButton3 = newButton(OldFile, "AdvGlowButton3", QStringLiteral("Utiliser ce fichier"));
    bttnSupportActivate = newButton(OldFile, "bttnSupportActivate", QStringLiteral("Ne pas utiliser"));
    // "Ne pas utiliser" goes left and "Utiliser ce fichier" right.
    addButtonRow(OldFile, {bttnSupportActivate, AdvGlowButton3});
}

void TForm17::connectHandlers() {
    // Binds a member handler to a button's clicked signal through guarded. With this as context
    // object, the connection ends when the dialog is destroyed.
    const auto onClick = [this](QAbstractButton* button, void (TForm17::*handler)()) {
        connect(button, &QAbstractButton::clicked, this, guarded([this, handler] { (this->*handler)(); }));
    };
    onClick(W7TaskItem1, &TForm17::W7TaskItem1Click);
    onClick(W7TaskItem2, &TForm17::W7TaskItem2Click);
    onClick(W7TaskItem3, &TForm17::W7TaskItem3Click);
    onClick(W7TaskItem4, &TForm17::W7TaskItem4Click);
    onClick(W7TaskItem5, &TForm17::W7TaskItem5Click);
    // clicked fires on user toggles only, not on setChecked, so FormShow loading the setting does
    // not write it back.
    onClick(cbAssistantPlusAfficher, &TForm17::HTMLCheckBox1Click);
    onClick(Button1, &TForm17::Button1Click);
    onClick(generateButton, &TForm17::generateButtonClick);
    onClick(Button3, &TForm17::Button3Click);
    // Only user clicks re-enable the password fields; a programmatic setChecked would leave them
    // as they were.
    onClick(NewFileSecure, &TForm17::NewFileSecureClick);
    onClick(AdvGlowButton2, &TForm17::AdvGlowButton2Click);
    onClick(AdvGlowButton3, &TForm17::AdvGlowButton3Click);
    onClick(bttnSupportActivate, &TForm17::bttnSupportActivateClick);
    for (QPushButton* home : homeButtons)
        onClick(home, &TForm17::homeButtonClick);
    // The next-step buttons go through showWizardPage, so reaching New3 runs New3Show; New2 has no
    // preparation step.
    connect(bttnNewEtape2, &QPushButton::clicked, this, guarded([this] { showWizardPage(New2); }));
    connect(bttnNewEtape3, &QPushButton::clicked, this, guarded([this] { showWizardPage(New3); }));
}

void TForm17::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, as when a minimised window is restored.
    // Only shows caused by the application run FormShow, so the settings are reread on show() or
    // exec() but not on restore.
    if (!event->spontaneous()) runGuarded([this] { FormShow(); });
}

bool TForm17::eventFilter(QObject* watched, QEvent* event) {
    if (watched == NewFileConfirm && event->type() == QEvent::MouseButtonPress) {
        // Any press repaints the confirmation white. The press then goes on to the edit, so the
        // edit still takes focus and places the cursor.
        runGuarded([this] { NewFileConfirmClick(); });
        return false;
    }
    // The wizard sees the keys before its controls.
    if (event->type() == QEvent::KeyPress &&
        (watched == this || isAncestorOf(qobject_cast<QWidget*>(watched)))) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape) {
            // Escape rejects the dialog from any page and any control, before the control can use
            // the key.
            reject();
            return true;
        }
        // Enter generates the sample file only on Sample. Elsewhere Enter goes on to the control
        // and presses no button, since none is auto-default.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && Tabs->currentWidget() == Sample) {
            runGuarded([this] { generateButtonClick(); });
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
