#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QRadioButton;

// The start-up wizard: creates, opens or generates a work file.
class TForm17 : public QDialog {
    Q_OBJECT
public:
    explicit TForm17(QWidget* parent = nullptr);

    // New-file answers, read by creeFichierTravail: civility and job (first item selected), names,
    // start of rights (today), daily allowance as typed, the two boxes, the password and its
    // confirmation, and what to show after the creation ("Renseigner le profil" checked).
    QComboBox* NewFileSex = nullptr;
    QComboBox* NewFileJob = nullptr;
    QLineEdit* NewFileLastName = nullptr;
    QLineEdit* NewFileFirstName = nullptr;
    QDateEdit* NewFileDate = nullptr;
    QLineEdit* NewFileAllocation = nullptr;
    QCheckBox* NewFileAbattement = nullptr;
    QCheckBox* NewFileAE = nullptr;
    QLineEdit* NewFilePassword = nullptr;
    QLineEdit* NewFileConfirm = nullptr;
    QRadioButton* radioProfil = nullptr;
    QRadioButton* radioContrats = nullptr;

    // Sample-file choices, read by creeFichierDemonstration: the sample person's jobs ("Artiste
    // uniquement" selected), the backup copy of the open file first, the folder and the file name.
    QComboBox* cbFichiersDemoType = nullptr;
    QCheckBox* cbFichierDemo = nullptr;
    QLabel* SamplePath = nullptr;
    QLineEdit* SampleFilename = nullptr;

private:
    void createNewFileControls();
    void createSampleControls();
};

extern TForm17* Form17;
