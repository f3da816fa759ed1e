/*
 * Small helpers for the main window's pages: counting the known work files, removing a grid row,
 * and choosing a panel's colour. choisitCouleurPanneau opens the colour dialog on the panel's
 * current background and paints the panel with the choice. For the five preference panels in
 * colourPanelKeys, it also stores the colour under that panel's section and key in the preferences
 * file.
 */
#include "pages/ui_helpers.h"

#include "mainwindow/main_window.h"
#include "platform/grid.h"
#include "platform/settings_file.h"
#include "platform/user_interaction.h"
#include "store/settings_paths.h"
#include "store/text_helpers.h"
#include "store/variables.h"
#include "store/work_file_context.h"

#include <QPalette>
#include <QWidget>

namespace {

struct ColourPanelKey {
    const char* panel;
    const char* section;
    const char* key;
};

// Panels are matched by objectName; a panel not listed here only changes colour on screen.
constexpr ColourPanelKey colourPanelKeys[] = {
    {"pnlPrefsCouleurSecuriteSocialeTDB", "COULEURS", "SecuriteSocialeTDB"},
    {"pnlPrefsCouleurMontantsNegatifs", "COULEURS", "MontantsNegatifs"},
    {"pnlPrefsCouleurContratsGroupes", "CONTRATS", "CouleurContratsGroupes"},
    {"pnlPrefsCouleurRegimeGeneral", "COULEURS", "RegimeGeneral"},
    {"pnlPrefsCouleurAE", "COULEURS", "AutoEntrepreneur"},
};

} // namespace

int compteFichiersRecents() {
    // With no main window or no preferences file, the count is zero.
    if (!Form1 || !workFileContext().fichierPreferences) return 0;
    return int(knownFilePaths(*workFileContext().fichierPreferences).size());
}

void supprimeLigneGrille(int ligne, Grid* grille) {
    // A null grid or an out-of-range row is ignored.
    if (!grille || ligne < 0 || ligne >= grille->rowCount()) return;
    grille->setCurrentRow(ligne);
    grille->removeRow(ligne);
}

void choisitCouleurPanneau(QWidget* panneau) {
    if (!panneau || !Form1) return;
    // The dialog's colour is seeded from the panel and keeps the choice afterwards, so the next
    // dialog opens on the last colour picked.
    Form1->ColorDialog.color = panneau->palette().color(QPalette::Window);
    const std::optional<QColor> chosen = interaction().chooseColor(Form1->ColorDialog.color);
    // A cancelled dialog leaves the panel unchanged.
    if (!chosen) return;
    Form1->ColorDialog.color = *chosen;

    QPalette palette = panneau->palette();
    palette.setColor(QPalette::Window, *chosen);
    panneau->setPalette(palette);
    // Without autoFillBackground, the palette's Window colour is not painted behind the panel.
    panneau->setAutoFillBackground(true);

    for (const ColourPanelKey& entry : colourPanelKeys) {
        // The first matching entry ends the loop. A failed write warns the user but keeps the new
        // colour on screen.
        if (panneau->objectName() == QLatin1String(entry.panel) && workFileContext().fichierPreferences) {
            if (!workFileContext().fichierPreferences->writeString(
                    QLatin1String(entry.section), QLatin1String(entry.key),
                    couleurVersTexte(platformFromQColor(*chosen))))
                interaction().warning(QStringLiteral("La couleur choisie n'a pas pu être enregistrée dans le "
                                                     "fichier des préférences."));
            return;
        }
    }
}
