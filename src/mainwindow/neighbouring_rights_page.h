#pragma once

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
    QLineEdit* meDVMontant = nullptr;
    QComboBox* cbDVOrganisme = nullptr;
    QPlainTextEdit* editDVNote = nullptr;
    QPushButton* bttnDVValider = nullptr;

    // Builds the controls inside the page widget.
    void createNeighbouringRightsPage(QWidget* page);
    // Show handler of the page.
    void pageDroitsVoisinsShow();
};
