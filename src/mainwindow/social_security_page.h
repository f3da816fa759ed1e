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

    // Filters: a picked date is remembered (12 or 13) and selects "Période définie"; the type filter
    // is remembered; each fills the list again.
    void dtpSecuriteSocialeDuChange();
    void dtpSecuriteSocialeAuChange();
    void cbSSTousClick();
    void cbSSTypesChange();
    void TabsSSChange();
    void AdvTabSheet8Show();

    // The list: a click closes the panel; a click in a mark column turns that mark over in the file.
    void grilleSecuriteSocialeClick();
    void grilleSecuriteSocialeClickCell(int col, int row);
    // Opens the current row's period in the panel (also the list's double click).
    void bttnSSEditClick();

    // The panel.
    void cbSecuriteSocialeTypeClick();
    void dtpSecuriteSocialeDebutChange();
    void seSecuriteSocialeJourneesSuspenduesChange();
    // Saves the panel's period after its checks: an end before its start, a period meeting a contract
    // or another period is refused with a French message and nothing is written.
    void bttnSecuriteSocialeValiderClick();
    void bttnSecuriteSocialeAnnulerClick();
    // A new verification date is remembered (11) and checked at once.
    void dtpSecuriteSocialeVerificationChange();

private:
    void connectSocialSecurityPage();
    // The id of the period a list row shows; 0 for the header or an empty row.
    int periodIdOfRow(int row) const;
    // Allowances, suspended days and "ALD" only for sickness and consultations.
    void showFieldsOfType(int type);
};
