#include "dialogs/profile_window.h"

#include "store/profile_accessors.h"
#include "store/queries.h"
#include "store/reference_combo_fills.h"

#include <QComboBox>
#include <QLineEdit>

TForm18* Form18 = nullptr;

TForm18::TForm18(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form18"));
    setWindowTitle(QStringLiteral("Profil"));
    cbUtilisateurEmploi = new QComboBox(this);
    cbUtilisateurEmploi->setObjectName(QStringLiteral("cbUtilisateurEmploi"));
    editUtilisateurCP = new QLineEdit(this);
    editUtilisateurCP->setObjectName(QStringLiteral("editUtilisateurCP"));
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
