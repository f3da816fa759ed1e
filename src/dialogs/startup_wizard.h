#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QCommandLinkButton;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

// The start-up wizard: creates a new work file in three steps, generates a demonstration file, opens
// an existing file, starts the CSV import of employers, makes a backup copy of the open file and
// offers a work file of the earlier product found at the first launch. It stays on top of the other
// windows.
class TForm17 : public QDialog {
    Q_OBJECT
public:
    explicit TForm17(QWidget* parent = nullptr);

    // The pages (tabs hidden; the wizard moves between them by code).
    QTabWidget* Tabs = nullptr;
    QWidget* Main = nullptr;
    QWidget* Sample = nullptr;
    QWidget* New = nullptr;
    QWidget* New2 = nullptr;
    QWidget* New3 = nullptr;
    QWidget* OldFile = nullptr;

    // The first page's tasks: new file, open a file, sample file, CSV import, backup copy; and whether
    // the wizard shows at each start (ASSISTANT/Afficher).
    QCommandLinkButton* W7TaskItem1 = nullptr;
    QCommandLinkButton* W7TaskItem2 = nullptr;
    QCommandLinkButton* W7TaskItem3 = nullptr;
    QCommandLinkButton* W7TaskItem4 = nullptr;
    QCommandLinkButton* W7TaskItem5 = nullptr;
    QCheckBox* cbAssistantPlusAfficher = nullptr;

    // New-file answers, read by creeFichierTravail: civility and job (first item selected), names,
    // start of rights (today), daily allowance as typed, the two boxes, what to show after the
    // creation ("Renseigner le profil" checked), the folder and name of the file, and the password
    // with its confirmation, used only while "Sécuriser l'ouverture par un mot de passe" is ticked.
    QComboBox* NewFileSex = nullptr;
    QComboBox* NewFileJob = nullptr;
    QLineEdit* NewFileLastName = nullptr;
    QLineEdit* NewFileFirstName = nullptr;
    QDateEdit* NewFileDate = nullptr;
    QLineEdit* NewFileAllocation = nullptr;
    QCheckBox* NewFileAbattement = nullptr;
    QCheckBox* NewFileAE = nullptr;
    QRadioButton* radioProfil = nullptr;
    QRadioButton* radioContrats = nullptr;
    QLabel* NewFilePath = nullptr;
    QPushButton* Button3 = nullptr;
    QLineEdit* NewFileFilename = nullptr;
    QCheckBox* NewFileSecure = nullptr;
    QLineEdit* NewFilePassword = nullptr;
    QLineEdit* NewFileConfirm = nullptr;
    QPushButton* AdvGlowButton2 = nullptr;

    // Sample-file choices, read by creeFichierDemonstration: the sample person's jobs ("Artiste
    // uniquement" selected), the backup copy of the open file first, the folder and the file name.
    QComboBox* cbFichiersDemoType = nullptr;
    QCheckBox* cbFichierDemo = nullptr;
    QLabel* SamplePath = nullptr;
    QPushButton* Button1 = nullptr;
    QLineEdit* SampleFilename = nullptr;
    QPushButton* generateButton = nullptr;

    // The earlier product's work file found at the first launch.
    QLabel* OldFileLbl = nullptr;
    QString OldFilePath;
    QPushButton* AdvGlowButton3 = nullptr;
    QPushButton* bttnSupportActivate = nullptr;

    // Buttons back to the first page (one on each of Sample, New, New2, New3) and on to the next
    // step (New to New2, New2 to New3).
    QList<QPushButton*> homeButtons;
    QPushButton* bttnNewEtape2 = nullptr;
    QPushButton* bttnNewEtape3 = nullptr;

    // Turns to a page, preparing it as its display asks (New: lists and today; New3 and Sample: the
    // documents folder).
    void showWizardPage(QWidget* page);

    // The tasks of the first page.
    void W7TaskItem1Click();
    void W7TaskItem2Click();
    void W7TaskItem3Click();
    void W7TaskItem4Click();
    // The backup copy of the open work file; the wizard stays open and the files page is redrawn.
    void W7TaskItem5Click();
    void HTMLCheckBox1Click();

    void SampleShow();
    void Button1Click();
    // Generates the demonstration file from the sample page and closes the wizard; nothing while the
    // folder or the name is empty; a name no file may bear is refused in French.
    void generateButtonClick();

    void NewShow();
    void New3Show();
    void Button3Click();
    void NewFileSecureClick();
    void NewFileConfirmClick();
    // Creates the new work file: with the password asked for, the confirmation must match (otherwise
    // it turns light red); the file name must be one a file may bear. The wizard closes once the file
    // is created and opened, and shows again when the creation failed.
    void AdvGlowButton2Click();

    void AdvGlowButton3Click();
    void bttnSupportActivateClick();
    void homeButtonClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createMainPage();
    void createSamplePage();
    void createNewFilePages();
    void createOldFilePage();
    void connectHandlers();
    // Each display: the box from its key, and the earlier product's file offered at the first launch.
    void FormShow();
};

extern TForm17* Form17;
