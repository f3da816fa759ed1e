#pragma once

class CaptionPanel;
class Grid;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QWidget;

// The controls of the social-security page: the periods list with its filters, the entitlement check
// and the edit panel of one period.
struct SocialSecurityPage {
    QTabWidget* TabsSS = nullptr;
    QWidget* AdvTabSheet8 = nullptr;

    // Sheet "Périodes": filters, commands and the periods list.
    QComboBox* cbSecuriteSocialePeriode = nullptr;
    QDateEdit* dtpSecuriteSocialeDu = nullptr;
    QLabel* lblSecuriteSocialeAu = nullptr;
    QDateEdit* dtpSecuriteSocialeAu = nullptr;
    QCheckBox* cbSSTous = nullptr;
    QComboBox* cbSSTypes = nullptr;
    QPushButton* bttnSSMultiDel = nullptr;
    QPushButton* bttnSSEdit = nullptr;
    Grid* grilleSecuriteSociale = nullptr;

    // Sheet "Vérification des droits".
    QDateEdit* dtpSecuriteSocialeVerification = nullptr;
    QPushButton* AdvMetroButton8 = nullptr;
    Grid* grilleSecuriteSocialeDroits = nullptr;

    // Edit panel of one period (hidden until a period is opened or entered).
    CaptionPanel* pnlSecuriteSociale = nullptr;
    QDateEdit* dtpSecuriteSocialeDebut = nullptr;
    QDateEdit* dtpSecuriteSocialeFin = nullptr;
    QSpinBox* seSecuriteSocialeJourneesSuspendues = nullptr;
    QComboBox* cbSecuriteSocialeType = nullptr;
    QLineEdit* meSecuriteSocialeTotalIJ = nullptr;
    QCheckBox* cbSecuriteSocialeALD = nullptr;
    QCheckBox* cbSecuriteSocialeRembourse = nullptr;
    QCheckBox* cbSSRembourseMutuelle = nullptr;
    QPlainTextEdit* editSecuriteSocialeNote = nullptr;
    QPushButton* bttnSecuriteSocialeValider = nullptr;
    // Hidden: the id of the period being edited, "0" for a new one.
    QLabel* dbtSecuriteSocialeId = nullptr;

    // Builds the controls inside the page widget.
    void createSocialSecurityPage(QWidget* page);
    // Show handler of the page: the filters and dates the settings and the work file remember, then
    // the periods list. The entitlement check is not run.
    void pageSecuriteSocialeShow();
    // The period combo's handler: shows the chosen dates for "Période définie" only, remembers the
    // choice and refills the list.
    void cbSecuriteSocialePeriodeChange();
};
