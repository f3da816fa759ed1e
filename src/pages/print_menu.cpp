/*
 * Describes, for each page of the main tab control, which report options its print menu offers and
 * which settings section holds their ticks. It then builds the StickyMenu from that description
 * and writes a tick back when it changes. printMenuOptions is a plain table from page index (and,
 * on the unemployment-insurance page, the mode combo's index) to options. buildPrintMenu reads
 * each tick from the preferences file and stores the section and key in the action's data, and
 * storePrintMenuOption later reads that data to write the tick under the same place.
 */
#include "pages/print_menu.h"

#include "mainwindow/main_window.h"
#include "platform/settings_file.h"
#include "platform/sticky_menu.h"

#include <QAction>
#include <QComboBox>
#include <QTabWidget>

namespace {

// Builds a page's description from literal UTF-8 texts; the list keeps the options in the order
// the menu shows them.
PrintMenuOptions options(const char* section, std::initializer_list<PrintMenuOption> list) {
    return {QString::fromUtf8(section), QList<PrintMenuOption>(list)};
}

// Keys are plain settings names read as Latin-1, while captions carry accents and are read as
// UTF-8; an option is enabled unless told otherwise.
PrintMenuOption option(const char* caption, const char* key, bool enabled = true) {
    return {QString::fromUtf8(caption), QString::fromLatin1(key), enabled};
}

PrintMenuOptions poleEmploiOptions(int mode) {
    switch (mode) {
    case 0:
        return options("ACTUALISATION", {option("Compte rendu", "ImpressionsCompteRendu"),
                                         option("Liste des contrats", "ImpressionsListeContrats")});
    case 1:
        return options("ANALYSES", {option("Compte rendu", "ImpressionsCompteRendu"),
                                    option("Rapport", "ImpressionsExplications")});
    case 2:
        return options("SIMULATION", {option("Compte rendu", "ImpressionsCompteRendu"),
                                      option("Rapport", "ImpressionsExplications")});
    default:
        // An unknown mode still yields two blank options; buildPrintMenu adds them as untitled
        // check items with no data, which storePrintMenuOption then ignores.
        return {QString(), {PrintMenuOption(), PrintMenuOption()}};
    }
}

} // namespace

PrintMenuOptions printMenuOptions(int pageIndex, int poleEmploiMode) {
    switch (pageIndex) {
    case 1:
        return options("TDB", {option("Compte rendu", "ImpressionsCompteRendu"),
                               option("État à ce jour", "ImpressionsJourJ"),
                               option("Liste des contrats", "ImpressionsListeContrats")});
    case 2:
        // This option appears greyed out, but its tick is still read from the settings like the
        // others.
        return options("EMPLOYEURS", {option("Cumuls pour la sélection", "ImpressionsCumuls", false),
                                      option("Liste des employeurs", "ImpressionsListe")});
    case 3:
        return options("CONTRATS", {option("Filtres", "ImpressionsFiltres"),
                                    option("Compte rendu", "ImpressionsCompteRendu"),
                                    option("Liste des contrats", "ImpressionsListeContrats")});
    case 4:
        return options("FRAIS", {option("Filtres", "ImpressionsFiltres"),
                                 option("Liste des frais", "ImpressionsListe")});
    case 5:
        return options("SECURITE SOCIALE",
                       {option("Vérification des droits", "ImpressionsVerificationDroits"),
                        option("Liste des périodes", "ImpressionsListePeriodes")});
    case 6:
        return options("CONGES", {option("Compte rendu", "ImpressionsCompteRendu"),
                                  option("Liste des contrats", "ImpressionsListeContrats")});
    case 7:
        return options("FISCALITE", {option("Compte rendu", "ImpressionsCompteRendu"),
                                     option("Revenus par employeurs", "ImpressionsTotauxParEmployeurs"),
                                     option("Liste des contrats", "ImpressionsListeContrats")});
    case poleEmploiPageIndex:
        return poleEmploiOptions(poleEmploiMode);
    case 10:
        return options("DROITS VOISINS", {option("Compte rendu", "ImpressionsCompteRendu"),
                                          option("Liste des versements", "ImpressionsListeVersements")});
    default:
        return {};
    }
}

int poleEmploiMode() {
    return Form1->cbAssedic->currentIndex();
}

void buildPrintMenu(int pageIndex) {
    const PrintMenuOptions page =
        printMenuOptions(pageIndex, pageIndex == poleEmploiPageIndex ? poleEmploiMode() : -1);
    StickyMenu* menu = Form1->aspmImpressions;
    menu->clear();
    menu->addAction(QStringLiteral("Exporter"));
    menu->addSeparator();
    for (const PrintMenuOption& option : page.options) {
        QAction* item = menu->addAction(option.caption);
        item->setCheckable(true);
        item->setEnabled(option.enabled);
        // An option without a key gets neither a stored tick nor data, so it stays unticked and
        // storePrintMenuOption skips it.
        if (!option.key.isEmpty()) {
            item->setChecked(Form1->fichierPreferences->readBool(page.section, option.key, true));
            item->setData(QStringList{page.section, option.key});
        }
    }
    menu->addSeparator();
    menu->addAction(QStringLiteral("Exports multiples..."));
}

void construitMenuImpressions(QWidget* page) {
    const int index = Form1->pageControl->indexOf(page);
    // Both the -1 that indexOf gives for a foreign widget and the staff page return here before
    // the menu is cleared.
    if (index < 0 || index == staffPageIndex) return;
    buildPrintMenu(index);
}

void storePrintMenuOption(const QAction* item) {
    const QStringList place = item->data().toStringList();
    // Only items that buildPrintMenu gave a two-string section and key are option items;
    // "Exporter", "Exports multiples..." and keyless options stop here.
    if (!item->isCheckable() || place.size() != 2) return;
    Form1->fichierPreferences->writeBool(place[0], place[1], item->isChecked());
}
