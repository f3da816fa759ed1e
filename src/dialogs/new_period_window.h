#pragma once

#include <QDialog>

class QDateEdit;
class QLabel;
class QLineEdit;

// The new-period assistant: records the period of a newly opened right.
class TForm5 : public QDialog {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);

    // The start of the new right and the end of its reference period.
    QDateEdit* dtpPeriodesNouvelleDebut = nullptr;
    QDateEdit* dtpPeriodesNouvelleFin = nullptr;
    QLineEdit* editPeriodesNouvelleNotes = nullptr;
    // The reference daily wage, asked only for periods started before 1 April 2007.
    QLabel* lblArchivageSRJ = nullptr;
    QLineEdit* editArchivageSRJ = nullptr;
};

extern TForm5* Form5;
