/*
 * Implements two print-menu commands. The first dispatches on the main page control's current
 * index to the matching report function, always in preview mode. The second opens one of four PDF
 * documents that are shipped in the program's folder.
 */
#include "mainwindow/print_menu_commands.h"

#include "mainwindow/main_window.h"
#include "pages/main_list_reports.h"
#include "pages/neighbouring_rights_report.h"
#include "pages/rule_page_reports.h"
#include "platform/program_folder.h"
#include "platform/user_interaction.h"

#include <QComboBox>
#include <QDir>
#include <QTabWidget>

void printActivePageReport() {
    // The same value, -1, is passed as the preview mode to every report function called below.
    constexpr int preview = -1;
    // The cases are indices of the main page control. Index 0, index 9 and any index above 10 fall
    // to the default and print nothing.
    switch (Form1->pageControl->currentIndex()) {
    case 1:
        imprimeTableauDeBord(preview);
        break;
    case 2:
        imprimeEmployeurs(preview);
        break;
    case 3:
        imprimeContrats(preview);
        break;
    case 4:
        imprimeFrais(preview, QStringLiteral("frais.pdf"));
        break;
    case 5:
        imprimeSecuriteSociale(preview, QStringLiteral("securitesociale.pdf"));
        break;
    case 6:
        imprimeConges(preview);
        break;
    case 7:
        imprimeFiscalite(preview);
        break;
    case 8: {
        static const char* const names[] = {"Actualisation.pdf", "Analyses.pdf", "Simulation.pdf"};
        const int mode = Form1->cbAssedic->currentIndex();
        // A mode outside 0 to 2 prints nothing; for example, an empty or unselected cbAssedic
        // gives -1. Otherwise the mode also picks the output file name from the table above.
        if (mode < 0 || mode > 2) break;
        // The page's figures are calculated before its report reads them.
        Form1->calculeAvantImpression();
        imprimePoleEmploi(preview, QString::fromLatin1(names[mode]));
        break;
    }
    case 10:
        imprimeDroitsVoisins(preview);
        break;
    default:
        break;
    }
}

void openEventDocument(int item) {
    static const char* const documents[] = {"cerfa_14886-01.pdf", "Contrat_SNACOPVA_actualise_2014.pdf",
                                            "M_A_N_D_A_T_Type_Conventionnel_.pdf", "Fpres09.pdf"};
    // Items outside 0 to 3 would index past the end of the table, so they are ignored.
    if (item < 0 || item > 3) return;
    // The path is the program folder, followed by "embedded/PDF/", followed by the document's
    // name.
    interaction().openOnDesktop(
        QDir(programFolder()).filePath(QStringLiteral("embedded/PDF/") + QLatin1String(documents[item])));
}
