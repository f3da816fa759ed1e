#pragma once

#include <QDialog>

class CaptionPanel;
class Grid;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

// The editor of the contract templates: the list and, beside it, the edit panel of one template.
class TformContratsModeles : public QDialog {
    Q_OBJECT
public:
    explicit TformContratsModeles(QWidget* parent = nullptr);

    // The list of the templates (column 0 holds each template id) and its commands "Ajouter",
    // "Modifier" and "Supprimer".
    Grid* grilleContratsModeles = nullptr;
    QPushButton* bttnContratsModelesNouveau = nullptr;
    QPushButton* bttnEdit = nullptr;
    QPushButton* bttnDel = nullptr;

    // The edit panel (its caption shows the mode) and its save button.
    CaptionPanel* pnlContratsModeles = nullptr;
    QPushButton* bttnContratsModelesValider = nullptr;
    QLineEdit* editContratsModelesLibelle = nullptr;
    // "Général".
    QComboBox* cbContratsModelesEmployeur = nullptr;
    QComboBox* cbContratsModelesEmploi = nullptr;
    QComboBox* cbContratsModelesType = nullptr;
    QSpinBox* editContratsModelesJours = nullptr;
    QSpinBox* editContratsModelesHeures = nullptr;
    QLineEdit* editContratsModelesBrut = nullptr;
    QLineEdit* editContratsModelesNet = nullptr;
    QLineEdit* editContratsModelesNetAPayer = nullptr;
    // "Note de frais": the expense created with each contract of the template.
    QCheckBox* cbContratsModelesAssocierFrais = nullptr;
    QLineEdit* meFraisMontant = nullptr;
    QLineEdit* editContratsModelesFraisNote = nullptr;

private:
    void createEditPanel();
};

extern TformContratsModeles* formContratsModeles;
