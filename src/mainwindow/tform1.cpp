#include "mainwindow/tform1.h"

#include "platform/settings_file.h"

#include <QDir>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* parent) : QMainWindow(parent), db_path(QStringLiteral(".vl4")) {
    setObjectName(QStringLiteral("Form1"));
    createPages();
    createNavigationBars();
    createPasswordPanel(pageTableauDeBord);
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::createPages() {
    pageControl = new QTabWidget(this);
    pageControl->setObjectName(QStringLiteral("pageControl"));
    pageControl->tabBar()->hide();
    setCentralWidget(pageControl);

    const struct {
        QWidget* TForm1::*page;
        const char* name;
        const char* caption;
    } pages[] = {
        {&TForm1::pageFichiers, "pageFichiers", "Fichiers"},
        {&TForm1::pageTableauDeBord, "pageTableauDeBord", "Tableau de bord"},
        {&TForm1::pageEmployeurs, "pageEmployeurs", "Employeurs"},
        {&TForm1::pageContrats, "pageContrats", "Contrats"},
        {&TForm1::pageFrais, "pageFrais", "Frais"},
        {&TForm1::pageSecuriteSociale, "pageSecuriteSociale", "Sécurité Sociale"},
        {&TForm1::pageConges, "pageConges", "Congés Spectacles"},
        {&TForm1::pageFiscalite, "pageFiscalite", "Fiscalité"},
        {&TForm1::pagePoleEmploi, "pagePoleEmploi", "Pôle Emploi"},
        {&TForm1::pageManager, "pageManager", "Manager"},
        {&TForm1::pageDroitsVoisins, "pageDroitsVoisins", "Droits Voisins"},
    };
    for (const auto& page : pages) {
        QWidget* widget = new QWidget(pageControl);
        widget->setObjectName(QString::fromLatin1(page.name));
        pageControl->addTab(widget, QString::fromUtf8(page.caption));
        this->*page.page = widget;
    }
}

void TForm1::FormCreate() {
    db_path = QStringLiteral(".vl4");
    allongementPeriodeDeReference = 0;
    contratModeleActifNbreJours = 0;
    contratModeleActifNbreHeures = 0;

    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QDir().mkpath(documents + QStringLiteral("/Velmora"));

    const QString settingsFolder =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Velmora");
    QDir().mkpath(settingsFolder);
    m_preferences = std::make_unique<SettingsFile>(settingsFolder + QStringLiteral("/preferences.ini"));
    fichierPreferences = m_preferences.get();
}
