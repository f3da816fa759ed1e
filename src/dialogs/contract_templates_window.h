#pragma once

#include <QDialog>
#include <optional>

class CaptionPanel;
class Grid;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
struct ModeleContrat;

// The editor of the contract templates: the list and, beside it, the edit panel of one template.
// Shown modally; its close refills the contracts page's template menu.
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

    // The edit panel (its caption shows the mode), its save and close buttons.
    CaptionPanel* pnlContratsModeles = nullptr;
    QPushButton* bttnContratsModelesValider = nullptr;
    QPushButton* bttnContratsModelesAnnuler = nullptr;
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
    QComboBox* cbContratsModelesFraisTypes = nullptr;
    QLineEdit* meFraisMontant = nullptr;
    QLineEdit* editContratsModelesFraisNote = nullptr;

    // The show: the combos and the list filled, the panel closed.
    void FormShow();
    // "Ajouter": the empty panel in the add state.
    void bttnContratsModelesNouveauClick();
    // "Modifier" or a double click: the panel in the modify state, showing the loaded template.
    void bttnEditClick();
    // The release of a click on the list: loads the clicked template (one row selected only).
    void grilleContratsModelesMouseUp();
    // "Enregistrer": adds the template or writes over the loaded one. Days 0, no name or an amount
    // that is not a number: a message, nothing written, the panel stays open.
    void bttnContratsModelesValiderClick();
    // "Supprimer": deletes the current template; employers that name it are asked about first ("Oui"
    // deletes it and clears it from them in one transaction).
    void bttnDelClick();
    // The job chosen: the types of that job offered (micro-enterprise types for job 5).
    void cbContratsModelesEmploiClick();
    // The type chosen: the type of id 4 goes with the job of id 4.
    void cbContratsModelesTypeClick();
    // The expense box clicked: amount 0 and note emptied.
    void cbContratsModelesAssocierFraisClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createEditPanel();
    void connectHandlers();
    void closePanel();
    // Offers the types of the job (its id), the given item selected.
    void fillTypes(int jobId);
    // The type id the panel names for its job; 0 when none.
    int typeIdOfPanel() const;
    // The template the panel holds; nothing, after a message, when an amount is not a number.
    std::optional<ModeleContrat> templateOfPanel() const;
    // Writes the saved template into the list's row of that id, as typed.
    void rewriteRow(int id, const ModeleContrat& modele);

    // The template the last list click loaded: the one a save in the modify state writes over.
    int m_loadedId = 0;
};

extern TformContratsModeles* formContratsModeles;
