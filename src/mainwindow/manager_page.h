#pragma once

class Grid;
class QComboBox;
class QPushButton;
class QTabWidget;
class QWidget;

// The controls of the Manager page: staff and structures, proposals, events.
struct ManagerPage {
    QTabWidget* pageManagerTabs = nullptr;
    QWidget* tabStructures = nullptr;
    QWidget* tabPropositions = nullptr;
    QWidget* tabEvenements = nullptr;

    // Sheet "Employés et Structures". GrilleStructures is a tree: structure rows are nodes, their
    // members follow them.
    Grid* GrilleEmployes = nullptr;
    QPushButton* bttnEmployesNew = nullptr;
    QPushButton* bttnEmployesEdit = nullptr;
    QPushButton* bttnEmployesDel = nullptr;
    Grid* GrilleStructures = nullptr;
    QPushButton* AdvMetroButton16 = nullptr;
    QPushButton* AdvMetroButton19 = nullptr;
    QPushButton* AdvMetroButton17 = nullptr;

    // Sheet "Propositions".
    Grid* grilleProposExistantesNew = nullptr;
    QPushButton* bttnProposEdit = nullptr;
    QPushButton* bttnPropositionsDel = nullptr;
    QPushButton* bttnProposPrestations = nullptr;
    QPushButton* AdvMetroButton13 = nullptr;
    QPushButton* AdvSmoothButton1 = nullptr;
    QComboBox* cbProposStatuts = nullptr;

    // Sheet "Evénements et Spectacles".
    Grid* GrilleEvenements = nullptr;
    QPushButton* bttnEvenementsNew = nullptr;
    QPushButton* bttnEvenementsEdit = nullptr;
    QPushButton* bttnEvenementsDel = nullptr;
    QPushButton* bttnEvenementsPaiements = nullptr;

    // Builds the controls inside the page widget.
    void createManagerPage(QWidget* page);
    // Show handler of the page.
    void pageManagerShow();

    // Sheet "Propositions" (manager_proposals_handlers.cpp).
    // The list laid out and filled; "Nouveau" becomes "Nouvelle" until the sheet is left.
    void tabPropositionsShow();
    void tabPropositionsExit();
    // The selected proposal's status shown in the status list; edit and delete offered.
    void grilleProposExistantesNewClick();
    // Remembers the sort a header click asks for (PROPOSITIONS/Liste_Col and Liste_Sens).
    void grilleProposExistantesNewFixedCellClick(int col);
    // Opens the selected proposal in the editor, unless it is invoiced.
    void bttnProposEditClick();
    // Deletes the selected proposal (refused while an event names it).
    void bttnPropositionsDelClick();
    // The services and discounts windows.
    void bttnProposPrestationsClick();
    void AdvMetroButton13Click();
    // Stores the status chosen in the list for the selected proposal, unless it is invoiced.
    void cbProposStatutsChange();
    void connectProposalsSheet();
};
