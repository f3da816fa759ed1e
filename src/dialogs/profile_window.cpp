#include "dialogs/profile_window.h"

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
