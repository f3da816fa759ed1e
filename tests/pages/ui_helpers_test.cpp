/*
 * Tests three helpers from pages/ui_helpers against the AppFixture's settings file and its
 * scripted interactions: compteFichiersRecents counting the entries written under a file section,
 * supprimeLigneGrille removing a grid row, and choisitCouleurPanneau colouring a panel and storing
 * its colour. The tests read and write through Form1->fichierPreferences, and the first one
 * expects that file to start with no recorded files. In the colour test, a dialog answer is queued
 * on scripted before each call to choisitCouleurPanneau.
 */
#include "mainwindow/main_window.h"
#include "pages/ui_helpers.h"
#include "platform/grid.h"
#include "platform/settings_file.h"
#include "support/app_fixture.h"

#include <QFile>
#include <QFrame>

namespace {

using UiHelpers = AppFixture;

TEST_F(UiHelpers, CountsTheKnownFilesOfTheSettings) {
    EXPECT_EQ(compteFichiersRecents(), 0);
    // The two keys go into sections spelled "Files" and "FILES". The expected count of 2 means
    // both spellings are counted.
    Form1->fichierPreferences->writeString("Files", "/home/a/Documents/Velmora/a.vl4", "1");
    Form1->fichierPreferences->writeString("FILES", "/home/a/Documents/Velmora/b.vl4", "1");
    EXPECT_EQ(compteFichiersRecents(), 2);
}

// Row 0 is left empty and rows 1 to 3 hold "1", "2" and "3", so any shift of the rows shows in the
// text.
TEST_F(UiHelpers, DeletingAGridRowMovesTheFollowingRowsUp) {
    Grid grid;
    grid.setColumnCount(2);
    grid.setRowCount(4);
    for (int row = 1; row < 4; ++row)
        grid.setCell(0, row, QString::number(row));

    // Removing row 2 drops "2" and moves "3" up into row 2, leaving 3 rows. The second call at
    // index 2 then removes that "3", leaving rows 0 and 1.
    supprimeLigneGrille(2, &grid);
    EXPECT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.cell(0, 1), "1");
    EXPECT_EQ(grid.cell(0, 2), "3");

    supprimeLigneGrille(2, &grid);
    EXPECT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.cell(0, 1), "1");
}

TEST_F(UiHelpers, ColourPanelsWriteTheirKeyOnlyWhenConfirmed) {
    struct Case {
        const char* panel;
        const char* section;
        const char* key;
    };
    // Each row pairs a panel's object name with the section and key expected to receive its
    // colour, so the helper has to find the key from the object name.
    const Case cases[] = {
        {"pnlPrefsCouleurSecuriteSocialeTDB", "COULEURS", "SecuriteSocialeTDB"},
        {"pnlPrefsCouleurMontantsNegatifs", "COULEURS", "MontantsNegatifs"},
        {"pnlPrefsCouleurContratsGroupes", "CONTRATS", "CouleurContratsGroupes"},
        {"pnlPrefsCouleurRegimeGeneral", "COULEURS", "RegimeGeneral"},
        {"pnlPrefsCouleurAE", "COULEURS", "AutoEntrepreneur"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        QFrame panel;
        panel.setObjectName(c.panel);

        const QString before = Form1->fichierPreferences->readString(c.section, c.key, "absent");
        // The stored value must differ from the one written later, or the cancel check below could
        // not tell a write from no write.
        ASSERT_NE(before, "123456");
        scripted.expectCancel(InteractionKind::Color);
        choisitCouleurPanneau(&panel);
        EXPECT_EQ(Form1->fichierPreferences->readString(c.section, c.key, "absent"), before);

        scripted.expectColor(QColor(0x12, 0x34, 0x56));
        choisitCouleurPanneau(&panel);
        // A confirmed QColor(0x12, 0x34, 0x56) is stored as the six hex digits "123456" with no
        // prefix, and it also becomes the panel's window colour.
        EXPECT_EQ(Form1->fichierPreferences->readString(c.section, c.key, ""), "123456");
        EXPECT_EQ(panel.palette().color(QPalette::Window), QColor(0x12, 0x34, 0x56));
    }

    // Another panel is only coloured.
    const auto settingsText = [] {
        // Reads the raw settings file so that a write to any key shows up, not just a write to the
        // keys checked above.
        QFile file(Form1->fichierPreferences->path());
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    };
    const QByteArray before = settingsText();
    QFrame employerColour;
    employerColour.setObjectName("pnlEmployeursCouleur");
    scripted.expectColor(QColor(255, 0, 0));
    choisitCouleurPanneau(&employerColour);
    EXPECT_EQ(employerColour.palette().color(QPalette::Window), QColor(255, 0, 0));
    // The unchanged bytes show that a panel outside the list is coloured but writes nothing to the
    // settings.
    EXPECT_EQ(settingsText(), before);
}

} // namespace
