#pragma once

#include "platform/money_edit.h"

class CaptionPanel;
class Grid;
class QBarSeries;
class QChartView;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QWidget;

// The controls of the neighbouring-rights page: the payments list with its society filter, the totals
// per society, the chart and the edit panel of one payment.
struct NeighbouringRightsPage {
    QTabWidget* TabsDV = nullptr;
    QWidget* AdvTabSheet1 = nullptr;

    // Sheet "Revenus".
    QPushButton* bttnDVCategories = nullptr;
    QCheckBox* cbDVOrganismesTous = nullptr;
    QComboBox* cbDVOrganismesTri = nullptr;
    CaptionPanel* pnlDVTotal = nullptr;
    QPushButton* bttnDVMultiDel = nullptr;
    QPushButton* bttnDVDupliquer = nullptr;
    QPushButton* bttnDVEdit = nullptr;
    Grid* grilleDroitsVoisins = nullptr;

    // Sheet "Cumuls": one row per society, no title row.
    Grid* grilleDVCumuls = nullptr;

    // Sheet "Graphiques".
    QChartView* chartDV = nullptr;
    QBarSeries* Series3 = nullptr;

    // Edit panel of one payment (hidden until a payment is opened or entered).
    CaptionPanel* pnlDV = nullptr;
    QDateEdit* dtpDVDate = nullptr;
    QComboBox* cbDVType = nullptr;
    QPushButton* bttnDVNewCatAdd = nullptr;
    MoneyEdit* meDVMontant = nullptr;
    QComboBox* cbDVOrganisme = nullptr;
    QPlainTextEdit* editDVNote = nullptr;
    QPushButton* bttnDVValider = nullptr;

    // Builds the controls inside the page widget.
    void createNeighbouringRightsPage(QWidget* page);
    // Show handler of the page: panel closed, society lists and categories filled, the filter set from
    // the settings, then the list, chart and totals filled.
    void pageDroitsVoisinsShow();

    // The society filter: each stores its setting and fills the list, chart and totals again.
    void cbDVOrganismesTousClick();
    void cbDVOrganismesTriClick();
    // The inner tabs: "Nouveau" only on the list's sheet; leaving it closes the panel.
    void TabsDVChange();
    void AdvTabSheet1Show();

    // The list: a click closes the panel; releasing the mouse shows the row commands (edit and
    // duplicate only for one row); Delete deletes; a header click stores the reversed date order.
    void grilleDroitsVoisinsClick();
    void grilleDroitsVoisinsMouseUp();
    void grilleDroitsVoisinsDblClick();
    bool grilleDroitsVoisinsKeyDown(int key);
    void grilleDroitsVoisinsFixedCellClick();

    // Opens the payment of the current row in the panel ("modif").
    void bttnDVEditClick();
    // Saves the panel in its state: "ajout" adds, "modif" rewrites the opened payment and its row. An
    // amount that is not a number is refused with a message and nothing is written.
    void bttnDVValiderClick();
    // Adds a copy of the payment of the current row.
    void bttnDVDupliquerClick();
    // Deletes the selected payments, through the confirmation unless CONFIGURATION/DeleteAlerts is off.
    void bttnDVMultiDelClick();
    // Shows the categories window.
    void bttnDVCategoriesClick();

    void connectNeighbouringRightsPage();

private:
    // The payment the panel shows in "modif" (0 when none): a save rewrites it, whichever row is current.
    int openedPaymentId = 0;
};
