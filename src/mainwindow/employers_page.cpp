/*
 * Builds the employers page's widgets and layouts: three inner sheets (list, totals, charts)
 * placed beside an edit panel that starts hidden. createEmployersPage runs every sheet builder and
 * the panel builder before laying them out and before connectEmployersHandlers, so every widget
 * pointer the connections use is already set. Each widget gets its sheet or the panel body as its
 * Qt parent. Nothing is read from the work file here; the page's show handlers and sheet handlers
 * fill the grids, combos and pies.
 */
#include "mainwindow/employers_page.h"

#include "mainwindow/page_controls.h"
#include "pages/grid_layouts_records.h"
#include "platform/caption_panel.h"
#include "platform/grid.h"
#include "platform/map_view.h"
#include "platform/picture_container.h"
#include "platform/wheel_guard.h"

#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPieSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

void EmployersPage::createEmployersPage(QWidget* page) {
    // The sheets are added in the order 0 "Employeurs", 1 "Cumuls", 2 "Graphiques". The
    // currentChanged handler dispatches by these indexes, so reordering them means changing that
    // handler as well.
    TabsEmployeurs = newInnerTabs(page, "TabsEmployeurs");
    AdvTabSheet27 = addSheet(TabsEmployeurs, "AdvTabSheet27", QStringLiteral("Employeurs"));
    AdvTabSheet28 = addSheet(TabsEmployeurs, "AdvTabSheet28", QStringLiteral("Cumuls"));
    AdvTabSheet29 = addSheet(TabsEmployeurs, "AdvTabSheet29", QStringLiteral("Graphiques"));
    createEmployersListSheet(AdvTabSheet27);
    createEmployersTotalsSheet(AdvTabSheet28);
    createEmployersChartSheet(AdvTabSheet29);
    // The panel's parent is the page itself, not a sheet, so it stays beside the tabs whichever
    // sheet is shown.
    createEmployerEditPanel(page);

    auto* layout = new QHBoxLayout(page);
    // The tabs get the stretch, so spare width goes to them and the panel keeps its fixed 360
    // pixels.
    layout->addWidget(TabsEmployeurs, 1);
    layout->addWidget(pnlEmployeurs);
    installWheelGuard(page);
    // Connected last because the connections reach into every widget created above.
    connectEmployersHandlers();
}

void EmployersPage::createEmployersListSheet(QWidget* sheet) {
    bttnEmployeursImport =
        newButton(sheet, "bttnEmployeursImport", QStringLiteral("Importer"),
                  QStringLiteral("Importer des Employeurs depuis un autre fichier Velmora"));
    bttnEmployeursMap = newButton(sheet, "bttnEmployeursMap", QStringLiteral("Cartes et Trajets"));
    EmployeursEditBttn = newPictureButton(sheet, "EmployeursEditBttn", QStyle::SP_FileDialogDetailedView,
                                          QStringLiteral("Modifier"));
    bttnEmployeursSupprimer =
        newPictureButton(sheet, "bttnEmployeursSupprimer", QStyle::SP_TrashIcon, QStringLiteral("Supprimer"));
    grilleEmployeurs = newGrid(sheet, "grilleEmployeurs", 15, 2);
    // With several rows selected, grilleEmployeursClick hides the edit button, which loads only
    // one employer.
    grilleEmployeurs->setMultiRowSelection(true);
    // Lets the grid draw the picture cells that grilleEmployeursClickCell writes with pictureCell.
    grilleEmployeurs->addPictureContainer(&checkedPictures());
    // Columns 1 to 3 are centred.
    for (const int pictureColumn : {1, 2, 3})
        grilleEmployeurs->setColumnAlignment(pictureColumn, Qt::AlignCenter);
    // Column 6 is right-aligned.
    grilleEmployeurs->setColumnAlignment(6, Qt::AlignRight | Qt::AlignVCenter);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(bttnEmployeursImport);
    buttonRow->addWidget(bttnEmployeursMap);
    buttonRow->addStretch(1);
    buttonRow->addWidget(EmployeursEditBttn);
    buttonRow->addWidget(bttnEmployeursSupprimer);
    auto* layout = new QVBoxLayout(sheet);
    layout->addLayout(buttonRow);
    layout->addWidget(grilleEmployeurs, 1);
}

void EmployersPage::createEmployersTotalsSheet(QWidget* sheet) {
    cbEmployeursCumuls = newComboBox(sheet, "cbEmployeursCumuls");
    cbEmployeursCumuls->setMinimumWidth(300);
    // cbEmployeursCumulsChange writes 4 rows by 2 columns of cells into this grid.
    grilleEmployeursCumulsStats = newGrid(sheet, "grilleEmployeursCumulsStats", 2, 4, 0, 0);

    auto* layout = new QVBoxLayout(sheet);
    layout->addWidget(newLabel(sheet, nullptr, QStringLiteral("Cumuls par employeurs")));
    layout->addWidget(cbEmployeursCumuls, 0, Qt::AlignLeft);
    layout->addWidget(grilleEmployeursCumulsStats, 1);
}

void EmployersPage::createEmployersChartSheet(QWidget* sheet) {
    Chart1 = newChartView(sheet, "Chart1", QString(), Qt::AlignRight);
    Series7 = addPieSeries(Chart1, "Series7", QStringLiteral("Salaires bruts"));
    Series8 = addPieSeries(Chart1, "Series8", QStringLiteral("Salaires nets"));
    Series9 = addPieSeries(Chart1, "Series9", QStringLiteral("Salaires nets à payer"));
    // Only the gross pie is visible at first, matching the gross button ticked below;
    // showPieSeries later keeps exactly one of the three visible.
    Series8->setVisible(false);
    Series9->setVisible(false);
    // Creates a radio button with an object name, parented to the chart sheet.
    const auto newRadioButton = [sheet](const char* name, const QString& caption) {
        auto* button = new QRadioButton(caption, sheet);
        button->setObjectName(QLatin1String(name));
        return button;
    };
    // Each button's caption is its series' name, so the choice and the pie it shows always carry
    // the same words.
    rbEmployeursSalairesBruts = newRadioButton("rbEmployeursSalairesBruts", Series7->name());
    rbEmployeursSalairesNets = newRadioButton("rbEmployeursSalairesNets", Series8->name());
    rbEmployeursSalairesNetsAPayer = newRadioButton("rbEmployeursSalairesNetsAPayer", Series9->name());
    rbEmployeursSalairesBruts->setChecked(true);

    // The three buttons share a parent, so Qt's auto-exclusive radio behaviour leaves only one
    // ticked.
    auto* choice = new QHBoxLayout;
    for (QRadioButton* button :
         {rbEmployeursSalairesBruts, rbEmployeursSalairesNets, rbEmployeursSalairesNetsAPayer})
        choice->addWidget(button);
    choice->addStretch(1);
    auto* layout = new QVBoxLayout(sheet);
    layout->addLayout(choice);
    layout->addWidget(Chart1);
}

void EmployersPage::createEmployerEditPanel(QWidget* page) {
    // Created hidden with the caption "Nouveau"; the edit-panel helpers show it and set the
    // caption.
    pnlEmployeurs = newCaptionPanel(page, "pnlEmployeurs", QStringLiteral("Nouveau"));
    pnlEmployeurs->setFixedWidth(360);
    pnlEmployeurs->hide();
    QWidget* body = pnlEmployeurs->body();
    // Tab indexes are 0 "Coordonnées", 1 "Carte" and 2 "Détails"; EmployeursEditBttnClick returns
    // to index 0, and the currentChanged handler compares the current widget with tabCarte rather
    // than using an index.
    TabsPanelEmployeurs = new QTabWidget(body);
    TabsPanelEmployeurs->setObjectName(QStringLiteral("TabsPanelEmployeurs"));
    AdvTabSheet3 = addSheet(TabsPanelEmployeurs, "AdvTabSheet3", QStringLiteral("Coordonnées"));
    tabCarte = addSheet(TabsPanelEmployeurs, "tabCarte", QStringLiteral("Carte"));
    AdvTabSheet4 = addSheet(TabsPanelEmployeurs, "AdvTabSheet4", QStringLiteral("Détails"));

    editEmployeursNom = newLineEdit(AdvTabSheet3, "editEmployeursNom");
    editEmployeursAdresse = newLineEdit(AdvTabSheet3, "editEmployeursAdresse");
    editEmployeursCP = newLineEdit(AdvTabSheet3, "editEmployeursCP");
    editEmployeursCP->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    editEmployeursCommune = newLineEdit(AdvTabSheet3, "editEmployeursCommune");
    editEmployeursEmail = newLineEdit(AdvTabSheet3, "editEmployeursEmail");
    editEmployeursTelephone = newLineEdit(AdvTabSheet3, "editEmployeursTelephone");
    editEmployeursFax = newLineEdit(AdvTabSheet3, "editEmployeursFax");
    // The swatch's colour is its Window palette role; setAutoFillBackground makes the frame paint
    // that role, and without it the chosen colour would not show.
    pnlEmployeursCouleur = new QFrame(AdvTabSheet3);
    pnlEmployeursCouleur->setObjectName(QStringLiteral("pnlEmployeursCouleur"));
    pnlEmployeursCouleur->setToolTip(QStringLiteral("Code couleur"));
    pnlEmployeursCouleur->setFrameShape(QFrame::Box);
    pnlEmployeursCouleur->setFixedSize(60, 22);
    pnlEmployeursCouleur->setAutoFillBackground(true);
    // A new employer starts with a white swatch until a colour is chosen or loaded.
    QPalette swatch = pnlEmployeursCouleur->palette();
    swatch.setColor(QPalette::Window, Qt::white);
    pnlEmployeursCouleur->setPalette(swatch);

    auto* contactForm = new QFormLayout(AdvTabSheet3);
    contactForm->addRow(QStringLiteral("Enseigne:"), editEmployeursNom);
    contactForm->addRow(QStringLiteral("Adresse:"), editEmployeursAdresse);
    contactForm->addRow(QStringLiteral("Code postal:"), editEmployeursCP);
    contactForm->addRow(QStringLiteral("Commune:"), editEmployeursCommune);
    contactForm->addRow(QStringLiteral("Adresse électronique :"), editEmployeursEmail);
    contactForm->addRow(QStringLiteral("Téléphone:"), editEmployeursTelephone);
    contactForm->addRow(QStringLiteral("Fax:"), editEmployeursFax);
    contactForm->addRow(QStringLiteral("Couleur :"), pnlEmployeursCouleur);
    AdvGlowButton3 = newButton(AdvTabSheet3, "AdvGlowButton3", QStringLiteral("Afficher sur la carte"));
    contactForm->addRow(AdvGlowButton3);

    createEmployerDetailsSheet(AdvTabSheet4);
    createEmployerMapSheet(tabCarte);

    // Both start at "0", which the save parses as 0.0 when no position has been located.
    lblEmployeursLatitude = newLabel(body, "lblEmployeursLatitude", QStringLiteral("0"));
    lblEmployeursLongitude = newLabel(body, "lblEmployeursLongitude", QStringLiteral("0"));
    // They hold the located coordinates the save reads back: the user sees them on the map.
    lblEmployeursLatitude->hide();
    lblEmployeursLongitude->hide();
    bttnEmployeursValider = newPictureButton(body, "bttnEmployeursValider", QStyle::SP_DialogSaveButton,
                                             QStringLiteral("Enregistrer"));

    auto* bottomRow = new QHBoxLayout;
    bottomRow->addStretch(1);
    bottomRow->addWidget(bttnEmployeursValider);
    auto* layout = new QVBoxLayout(body);
    layout->addWidget(TabsPanelEmployeurs, 1);
    layout->addLayout(bottomRow);
}

void EmployersPage::createEmployerDetailsSheet(QWidget* sheet) {
    editEmployeursInterlocuteur = newLineEdit(sheet, "editEmployeursInterlocuteur");
    cbEmployeursQualite = newComboBox(sheet, "cbEmployeursQualite");
    editEmployeurSiret = newLineEdit(sheet, "editEmployeurSiret");
    editEmployeurAPE = newLineEdit(sheet, "editEmployeurAPE");
    editEmployeurLicenceSpectacle = newLineEdit(sheet, "editEmployeurLicenceSpectacle");
    // The checkbox has no caption of its own; the form row's "GUSO :" label names it, and the Guso
    // number field sits beside it.
    cbEmployeursGuso = newCheckBox(sheet, "cbEmployeursGuso", QString());
    editEmployeurGuso = newLineEdit(sheet, "editEmployeurGuso");
    cbEmployeursConventionne = newCheckBox(
        sheet, "cbEmployeursConventionne", QStringLiteral("Conventionné"),
        QStringLiteral(
            "Toute heure d'enseignement effectuée pour un employeur conventionné, pourra être prise en "
            "compte dans le total de vos heures."));
    cbEmployeursAssocierContrat =
        newCheckBox(sheet, "cbEmployeursAssocierContrat", QStringLiteral("Associer un modèle de contrat"));
    cbEmployeursContratModele = newComboBox(sheet, "cbEmployeursContratModele");
    // Stays disabled until "Associer un modèle de contrat" is ticked and at least one template
    // exists.
    cbEmployeursContratModele->setEnabled(false);
    bttnPrestationAdd = newPictureButton(sheet, "bttnPrestationAdd", QStyle::SP_FileDialogNewFolder,
                                         QStringLiteral("Ajouter un Modèle de Contrat"));

    auto* gusoRow = new QHBoxLayout;
    gusoRow->addWidget(cbEmployeursGuso);
    gusoRow->addWidget(editEmployeurGuso, 1);
    auto* templateRow = new QHBoxLayout;
    templateRow->addWidget(cbEmployeursContratModele, 1);
    templateRow->addWidget(bttnPrestationAdd);

    auto* form = new QFormLayout(sheet);
    form->addRow(QStringLiteral("Interlocuteur:"), editEmployeursInterlocuteur);
    form->addRow(QStringLiteral("Qualité :"), cbEmployeursQualite);
    form->addRow(QStringLiteral("Siret :"), editEmployeurSiret);
    form->addRow(QStringLiteral("Code APE :"), editEmployeurAPE);
    form->addRow(QStringLiteral("Licence spectacle :"), editEmployeurLicenceSpectacle);
    form->addRow(QStringLiteral("GUSO :"), gusoRow);
    form->addRow(cbEmployeursConventionne);
    form->addRow(cbEmployeursAssocierContrat);
    form->addRow(templateRow);
}

void EmployersPage::createEmployerMapSheet(QWidget* sheet) {
    GMMap = createMapView(sheet);
    GMMap->setObjectName(QStringLiteral("GMMap"));
    // The map's starting centre and zoom, shown until geocoding moves it.
    GMMap->setCentre({48.853, 2.35});
    GMMap->setZoom(12);
    bttnEmployeursLocaliser = newButton(sheet, "bttnEmployeursLocaliser", QStringLiteral("Localiser"),
                                        QStringLiteral("Géolocaliser l'adresse sur une carte"));
    // A single-shot timer with a 1 ms interval. tabCarteShow starts it, and its timeout runs
    // Timer1Timer after the "Carte" sheet has been shown.
    Timer1 = new QTimer(sheet);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setInterval(1);

    auto* layout = new QVBoxLayout(sheet);
    layout->addWidget(GMMap, 1);
    layout->addWidget(bttnEmployeursLocaliser, 0, Qt::AlignRight);
}
