#pragma once

#include <QDialog>

class MoneyEdit;
class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class QPushButton;

// The services window: groups of services and their services, shown, added (through the record
// popups) and deleted; a service is never changed here.
class TForm12 : public QDialog {
    Q_OBJECT
public:
    explicit TForm12(QWidget* parent = nullptr);

    QComboBox* cbProposPrestationsPourTypes = nullptr;
    QPushButton* bttnPrestationAdd = nullptr;
    QPushButton* bttnPrestationDel = nullptr;
    QComboBox* cbProposPrestationsTypes = nullptr;
    QPushButton* bttnTypeNew = nullptr;
    QPushButton* bttnTypeDel = nullptr;
    MoneyEdit* meProposTypeMontant = nullptr;
    QPlainTextEdit* memoProposTypeNote = nullptr;
    QCheckBox* cbProposTypeParPersonne = nullptr;

    // Lists the groups, the first one chosen with its services.
    void FormShow();
    // The services of the chosen group, the first one chosen.
    void cbProposPrestationsPourTypesChange();
    // The chosen service's amount, details and per-person flag.
    void cbProposPrestationsTypesChange();
    // Deletes the chosen group; refused while it holds services.
    void bttnPrestationDelClick();
    // Deletes the chosen service; refused while proposal lines use it.
    void bttnTypeDelClick();

protected:
    void showEvent(QShowEvent* event) override;
};

extern TForm12* Form12;
