/*
 * Checks that each document item in the events sheet's print menu opens its PDF from the program
 * folder's `embedded/PDF` directory, through the scripted desktop-open interaction. It also loads
 * the source-tree copy of each file with PoDoFo to check it is a one-page PDF.
 */
#include "mainwindow/main_window.h"
#include "platform/program_folder.h"
#include "platform/sticky_menu.h"
#include "support/app_fixture.h"

#include <QAction>
#include <QDir>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <podofo/podofo.h>

namespace {

class EventDocumentsTest : public AppFixture {};

// The events sheet's print menu opens the documents shipped beside the program; each is a real PDF.
TEST_F(EventDocumentsTest, EachItemOpensItsShippedDocument) {
    Form1->pageControl->setCurrentWidget(Form1->pageManager);
    Form1->pageManagerTabs->setCurrentWidget(Form1->tabEvenements);
    // The menu is rebuilt with the four document items first, so `actions()[item]` for 0 to 3
    // lines up with `documents`. The separator and the export item after them are not triggered.
    StickyMenu& menu = *Form1->aspmImpressions;
    menu.clear();
    for (const char* caption : {"DPAE", "Contrat d'engagement", "Mandat", "Feuille de présence"})
        menu.addAction(QString::fromUtf8(caption));
    menu.addSeparator();
    menu.addAction("Exports multiples...");

    const QStringList documents = {"cerfa_14886-01.pdf", "Contrat_SNACOPVA_actualise_2014.pdf",
                                   "M_A_N_D_A_T_Type_Conventionnel_.pdf", "Fpres09.pdf"};
    for (int item = 0; item < 4; ++item) {
        SCOPED_TRACE(documents[item].toStdString());
        menu.actions()[item]->trigger();
        // Each trigger adds one desktop-open call, so after item n there are n + 1 calls and the
        // last one holds the path just opened.
        const QList<ScriptedInteraction::Call> opened = scripted.calls(InteractionKind::OpenOnDesktop);
        ASSERT_EQ(opened.size(), item + 1);
        EXPECT_EQ(opened.last().text, QDir(programFolder()).filePath("embedded/PDF/" + documents[item]));

        PoDoFo::PdfMemDocument pdf;
        pdf.Load(QStringLiteral(VELMORA_SOURCE_DIR "/embedded/PDF/%1")
                     .arg(documents[item])
                     .toLocal8Bit()
                     .constData());
        EXPECT_EQ(pdf.GetPageCount(), 1);
    }
    // The documents go to the desktop and not to the in-program preview.
    EXPECT_TRUE(scripted.previews().isEmpty());
}

} // namespace
