#include "dialogs/new_period_window.h"

#include "mainwindow/page_controls.h"
#include "platform/wheel_guard.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

TForm5* Form5 = nullptr;

TForm5::TForm5(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Assistant - Nouvelle période"));

    dtpPeriodesNouvelleDebut = newDatePicker(this, "dtpPeriodesNouvelleDebut");
    dtpPeriodesNouvelleFin = newDatePicker(this, "dtpPeriodesNouvelleFin");
    editPeriodesNouvelleNotes = newLineEdit(this, "editPeriodesNouvelleNotes");
    lblArchivageSRJ = newLabel(this, "lblArchivageSRJ", QStringLiteral("Salaire de référence (SRJ) :"));
    editArchivageSRJ = newMoneyEdit(this, "editArchivageSRJ");

    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Date d'ouverture de vos droits:"), dtpPeriodesNouvelleDebut);
    form->addRow(QStringLiteral("Date butoir de votre période de référence:"), dtpPeriodesNouvelleFin);
    form->addRow(QStringLiteral("Notes :"), editPeriodesNouvelleNotes);
    form->addRow(lblArchivageSRJ, editArchivageSRJ);
    installWheelGuard(this);
}
