#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;

// The profile window: the single profile row of the open work file.
class TForm18 : public QDialog {
    Q_OBJECT
public:
    explicit TForm18(QWidget* parent = nullptr);

    // The profile's job ("Artiste", "Ouvrier", "Technicien" or another label): its text decides the
    // job of the rights analyses when the hours of the performing jobs tie.
    QComboBox* cbUtilisateurEmploi = nullptr;
    // The profile's postcode: five characters starting with "57", "67" or "68" mark an Alsace-Moselle
    // resident for the rights analyses.
    QLineEdit* editUtilisateurCP = nullptr;

protected:
    // Reloads the profile each time the window shows.
    void showEvent(QShowEvent* event) override;
};

extern TForm18* Form18;

// Refreshes the profile window's controls from the open work file (nothing without one): the job and
// the postcode that the rights analyses read.
void chargeFormulaireProfil();
