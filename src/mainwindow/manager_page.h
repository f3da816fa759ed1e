#pragma once

class Grid;
class QUrl;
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

    // Sheet "Événements et Spectacles".
    Grid* GrilleEvenements = nullptr;
    QPushButton* bttnEvenementsNew = nullptr;
    QPushButton* bttnEvenementsEdit = nullptr;
    QPushButton* bttnEvenementsDel = nullptr;
    QPushButton* bttnEvenementsPaiements = nullptr;

    // Builds the controls inside the page widget.
    void createManagerPage(QWidget* page);
    // Show handler of the page: no staff member or structure chosen, first sheet.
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

    // --- Staff, structures and events (manager_sheets.cpp, manager_staff_handlers.cpp,
    // manager_events_handlers.cpp) ---
    // The sheet change: "Nouveau" only on the proposals sheet; the print menu of the proposals and
    // events sheets.
    void pageManagerTabsChange();
    // Fill the sheet's grids (empty titled grids without a work file) and hide its edit buttons.
    void tabStructuresShow();
    void tabEvenementsShow();
    // Staff grid: the clicked staff member becomes the popup's; Delete deletes.
    void GrilleEmployesClick();
    void GrilleEmployesMouseUp();
    bool GrilleEmployesKeyDown(int key);
    // A staff row dragged onto the structures grid joins the structure of the row it is dropped on
    // (a member row: its structure); a drag dropped elsewhere or cancelled adds nothing.
    void GrilleEmployesOleDragStart(int row);
    void GrilleStructuresOleDragDrop(Grid* source, int dropRow);
    void GrilleEmployesOleDragStop(bool dropped);
    // Structures grid: the clicked structure or member becomes the popup's; Delete deletes.
    void GrilleStructuresClick();
    void GrilleStructuresMouseUp();
    bool GrilleStructuresKeyDown(int key);
    void bttnEmployesEditClick();
    // Deletes the selected staff member unless a structure lists them.
    void bttnEmployesDelClick();
    void AdvMetroButton19Click();
    // Removes the selected member from its structure, or deletes the selected structure.
    void AdvMetroButton17Click();
    // Events grid and buttons.
    void GrilleEvenementsClick();
    bool GrilleEvenementsKeyDown(int key);
    void bttnEvenementsNewClick();
    void bttnEvenementsEditClick();
    // Deletes the event evenementId with its payments.
    void bttnEvenementsDelClick();
    void bttnEvenementsPaiementsClick();
    // Opens the GUSO's contribution simulator in the browser; says so when no site is configured.
    void AdvSmoothButton1Click();
    // The simulator's address on the GUSO's configured site (VELMORA_GUSO_URL, GUSO/Site); empty while
    // none is configured, and then the button is hidden.
    static QUrl gusoSimulatorAddress();
    // Drag state of the staff grid: the grid a drag started from and its row.
    Grid* dragsource = nullptr;
    int dragRow = 0;

private:
    void connectStaffAndEvents();
    // Loads the staff member Form24->employeId into the employee popup and opens it under `button`.
    void openEmployeeEditor(QWidget* button);
    // The row of the structures grid a staff drag was dropped on; -1 when none.
    int structureDropRow = -1;
};
