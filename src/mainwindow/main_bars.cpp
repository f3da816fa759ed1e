#include "mainwindow/main_bars.h"

#include "dialogs/form_contrats_modeles.h"
#include "pages/print_menu.h"
#include "platform/handler_guard.h"
#include "platform/sticky_menu.h"
#include "platform/tagged_tool_button.h"
#include "platform/toolbar_pictures.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QPixmap>
#include <QTabWidget>

namespace {

constexpr int topBarHeight = 33;
constexpr int navigationButtonWidth = 100;
constexpr int navigationButtonHeight = 60;
constexpr int navigationButtonGap = 2;
constexpr int navigationBarMargin = 5;

QIcon toolbarIcon(const char* name) {
    return QIcon(QPixmap::fromImage(toolbarPictures().picture(QString::fromLatin1(name))));
}

template <class Button = QToolButton>
Button* toolButton(QWidget* parent, const char* name, const char* picture, const QString& hint = {}) {
    auto* button = new Button(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(toolbarIcon(picture));
    button->setIconSize(QSize(24, 24));
    button->setAutoRaise(true);
    button->setToolTip(hint);
    return button;
}

} // namespace

void MainBars::createMainBars(QMainWindow* window, QTabWidget* pageControl) {
    auto* central = new QWidget(window);
    central->setObjectName(QStringLiteral("mainArea"));
    auto* grid = new QGridLayout(central);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);

    pnlTop = new QFrame(central);
    pnlTop->setObjectName(QStringLiteral("pnlTop"));
    pnlTop->setFixedHeight(topBarHeight);
    auto* top = new QHBoxLayout(pnlTop);
    top->setContentsMargins(5, 1, 10, 1);
    top->setSpacing(4);
    bttnFichiers = toolButton(pnlTop, "bttnFichiers", "TB_FICHIERS", QStringLiteral("Gérer les Carrières"));
    bttnShowHideMenu =
        toolButton(pnlTop, "bttnShowHideMenu", "V", QStringLiteral("Afficher ou masquer la barre d'outils"));
    bttnShowHideMenu->setCheckable(true);
    bttnShowHideMenu->setChecked(true);
    bttnAddEverything = toolButton<TaggedToolButton>(pnlTop, "bttnAddEverything", "TB_ADD");
    bttnAddEverything->setText(QStringLiteral("Nouveau"));
    bttnAddEverything->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bttnImpressions =
        toolButton(pnlTop, "bttnImpressions", "TB_PRINT", QStringLiteral("Exporter ou Imprimer"));
    // The page control starts on the files page, which has no print menu.
    bttnImpressions->hide();
    bttnCalc = toolButton(pnlTop, "bttnCalc", "TB_CALC", QStringLiteral("Afficher la Calculette"));
    bttnPrefs = toolButton(pnlTop, "bttnPrefs", "TB_PREFS", QStringLiteral("Afficher les Préférences"));
    bttnInfo = toolButton(pnlTop, "bttnInfo", "TB_INFO", QStringLiteral("Informations et Support"));
    for (QToolButton* button :
         {bttnFichiers, bttnShowHideMenu, static_cast<QToolButton*>(bttnAddEverything), bttnImpressions})
        top->addWidget(button);
    top->addStretch(1);
    for (QWidget* button : {bttnCalc, bttnPrefs, bttnInfo})
        top->addWidget(button);

    pnlTB = new QFrame(central);
    pnlTB->setObjectName(QStringLiteral("pnlTB"));
    pnlTB->setAutoFillBackground(true);
    QPalette barPalette = pnlTB->palette();
    barPalette.setColor(QPalette::Window, QColor(0x86, 0x97, 0xA8));
    pnlTB->setPalette(barPalette);
    const struct {
        QToolButton* MainBars::*button;
        const char* name;
        const char* caption;
        const char* picture;
    } navigation[] = {
        {&MainBars::tbProfil, "tbProfil", "Profil", "MALE"},
        {&MainBars::tbTableauDeBord, "tbTableauDeBord", "Tableau de bord", "TB_TDB_C"},
        {&MainBars::tbEmployeurs, "tbEmployeurs", "Employeurs", "TB_Employeurs_C"},
        {&MainBars::tbContrats, "tbContrats", "Contrats", "TB_Contrats_C"},
        {&MainBars::tbFrais, "tbFrais", "Frais", "TB_Frais_C"},
        {&MainBars::tbPoleEmploi, "tbPoleEmploi", "Pôle Emploi", "TB_PE_C"},
        {&MainBars::tbConges, "tbConges", "Congés Spectacles", "TB_CS_C"},
        {&MainBars::tbFiscalite, "tbFiscalite", "Fiscalité", "TB_FISC_C"},
        {&MainBars::tbSecuriteSociale, "tbSecuriteSociale", "Sécurité Sociale", "TB_SS_C"},
        {&MainBars::tbDroitsVoisins, "tbDroitsVoisins", "Droits Voisins", "TB_CD_C"},
        {&MainBars::tbPropositions, "tbPropositions", "Manager", "TB_MANAGER_C"},
    };
    // The buttons stand at fixed places, one under the other; the bar's own layout routine moves
    // them when the bar is docked elsewhere.
    int nextTop = navigationBarMargin;
    for (const auto& entry : navigation) {
        QToolButton* button = toolButton(pnlTB, entry.name, entry.picture);
        button->setText(QString::fromUtf8(entry.caption));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIconSize(QSize(32, 32));
        button->setGeometry(navigationBarMargin, nextTop, navigationButtonWidth, navigationButtonHeight);
        nextTop += navigationButtonHeight + navigationButtonGap;
        this->*entry.button = button;
    }
    pnlTB->setFixedWidth(navigationButtonWidth + 2 * navigationBarMargin);
    pnlTB->setMinimumHeight(nextTop + navigationBarMargin);

    window->takeCentralWidget();
    grid->addWidget(pnlTop, 0, 0, 1, 2);
    grid->addWidget(pnlTB, 1, 0);
    grid->addWidget(pageControl, 1, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(1, 1);
    window->setCentralWidget(central);

    aspmImpressions = new StickyMenu(window);
    aspmImpressions->setObjectName(QStringLiteral("aspmImpressions"));
    QObject::connect(aspmImpressions, &StickyMenu::itemClicked, aspmImpressions,
                     guarded([this](int index) { aspmImpressionsItemClick(index); }));
    popupContratsNouveauxModeles = new QMenu(window);
    popupContratsNouveauxModeles->setObjectName(QStringLiteral("popupContratsNouveauxModeles"));
    QObject::connect(popupContratsNouveauxModeles, &QMenu::triggered, popupContratsNouveauxModeles,
                     guarded([this](QAction* item) { appliqueModeleContrat(item); }));
}

std::array<QToolButton*, 11> MainBars::navigationButtons() const {
    return {tbProfil, tbTableauDeBord, tbEmployeurs,      tbContrats,      tbFrais,       tbPoleEmploi,
            tbConges, tbFiscalite,     tbSecuriteSociale, tbDroitsVoisins, tbPropositions};
}

void MainBars::aspmImpressionsItemClick(int index) {
    const QList<QAction*> items = aspmImpressions->actions();
    if (index < 0 || index >= items.size()) return;
    if (index == 0) {
        // "Exporter": the active page's report. The report routines do not exist yet; until they
        // do, the item does nothing.
        return;
    }
    if (index == items.size() - 1) {
        // "Exports multiples...": the batch export window. It does not exist yet; until it does,
        // the item does nothing.
        return;
    }
    storePrintMenuOption(items[index]);
}

void MainBars::appliqueModeleContrat(QAction* item) {
    const QList<QAction*> items = popupContratsNouveauxModeles->actions();
    if (!items.isEmpty() && item == items.first()) {
        formContratsModeles->exec();
        return;
    }
    // A template item carries its label as data. Applying a template fills the contract panel,
    // which does not exist yet; until it does, the item does nothing.
}
