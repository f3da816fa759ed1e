#pragma once

#include "dialogs/protection_popup.h"

#include <QDialog>

class QCheckBox;
class QDateEdit;
class QLineEdit;

// The popup contents: the small record editors and the file's protection popup, never shown itself.
// Each popup's fields sit in a panel of their own.
class TForm24 : public QDialog, public ProtectionPopupControls {
    Q_OBJECT
public:
    explicit TForm24(QWidget* parent = nullptr);

    // A reference period (periods window).
    QDateEdit* dtpPeriodesGestionDebut = nullptr;
    QDateEdit* dtpPeriodesGestionFin = nullptr;
    QLineEdit* editPeriodesGestionNotes = nullptr;
    // A payment of the job centre.
    QDateEdit* dtpAssedicHistoriqueDate = nullptr;
    QLineEdit* meAssedicHistoriqueMontant = nullptr;
    // A payment of the paid-leave fund, and whether it was cashed.
    QDateEdit* dtpCongesHistoriqueDate = nullptr;
    QLineEdit* meCongesHistoriqueMontant = nullptr;
    QCheckBox* cbCongesHhistoriqueEncaisse = nullptr;
    // A tax payment.
    QDateEdit* dtpFiscaliteHistoriqueDate = nullptr;
    QLineEdit* meFiscaliteHistoriqueMontant = nullptr;
    // The name of a new expense category and of a new neighbouring-rights category.
    QLineEdit* editFraisCategoriesGestionCategorie = nullptr;
    QLineEdit* editDVAjoutRapideCategorie = nullptr;
};

extern TForm24* Form24;
