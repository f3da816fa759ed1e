#pragma once

#include <QDialog>

class MoneyEdit;
class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

// The new-period assistant: records the period of a newly opened right and may copy the job centre's
// daily figures into the profile.
class TForm5 : public QDialog {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);

    // The start of the new right and the end of its reference period.
    QDateEdit* dtpPeriodesNouvelleDebut = nullptr;
    QDateEdit* dtpPeriodesNouvelleFin = nullptr;
    QLineEdit* editPeriodesNouvelleNotes = nullptr;
    // The daily allowance and the three day counts (paid leave, salary franchise, waiting days).
    MoneyEdit* editArchivageTaux = nullptr;
    MoneyEdit* editArchivageConges = nullptr;
    MoneyEdit* editArchivageFranchiseSalaires = nullptr;
    MoneyEdit* editArchivageAttente = nullptr;
    // The reference daily wage, asked only for periods started before 1 April 2007.
    QLabel* lblArchivageSRJ = nullptr;
    MoneyEdit* editArchivageSRJ = nullptr;
    // Copies the start, the SRJ and the allowance into the profile on saving.
    QCheckBox* cbArchivesMAJ = nullptr;
    QPushButton* bttnPeriodesNouvelleValider = nullptr;

    // Proposes the end that follows the start the user chose.
    void dtpPeriodesNouvelleDebutChange();
    // Adds the period (and updates the profile when asked), then closes. A duplicate period or a
    // value that is not a number gets a message and nothing is written. Returns true when saved.
    bool bttnPeriodesNouvelleValiderClick();

protected:
    // Start today, end proposed, allowance and SRJ 0, 7 waiting days.
    void showEvent(QShowEvent* event) override;
    // Enter saves; Escape closes.
    void keyPressEvent(QKeyEvent* event) override;
};

extern TForm5* Form5;
