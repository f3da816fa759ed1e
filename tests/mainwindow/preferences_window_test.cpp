/*
 * Drives the preferences window Form19 against the SettingsFile that Form1 holds, in both
 * directions. chargeFormulairePreferences reads the stored keys into the controls, and each
 * control writes its own key as soon as it changes. The other tests follow paths that reach past
 * the window: file and folder choosers answered by the scripted recorder, the main window's
 * toolbar actions that mirror two boxes, the desktop association entries written at start, an
 * update check served by a loopback HTTP server, and the choosers for the storage folders.
 */
#include "dialogs/preferences_window.h"
#include "mainwindow/main_window.h"
#include "platform/settings_file.h"
#include "store/system_helpers.h"
#include "support/app_fixture.h"
#include "support/loopback_http_server.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

class PreferencesWindowTest : public AppFixture {
protected:
    // The window writes to this same file, so a read right after a click sees the new value.
    static SettingsFile& settings() { return *Form1->fichierPreferences; }
    // Gives the path of the desktop entry written for one extension under the fixture's home
    // folder.
    QString associationEntry(const char* ext) const {
        return homePath(QStringLiteral(".local/share/applications/velmora-%1-ouvrir-avec-velmora.desktop")
                            .arg(QString::fromLatin1(ext)));
    }
};

TEST_F(PreferencesWindowTest, TheFormShowsTheStoredSettings) {
    SettingsFile& s = settings();
    s.writeBool("CONFIGURATION", "ShowToolBarLabels", false);
    s.writeBool("CONFIGURATION", "ShowToolBarLittle", false);
    s.writeString("COULEURS", "MontantsNegatifs", "00FF00");
    // "pas une couleur" is no hex colour, which brings out the fallback checked below.
    s.writeString("COULEURS", "RegimeGeneral", "pas une couleur");
    s.writeString("CONFIGURATION", "Demarrage", "0");
    s.writeBool("CONFIGURATION", "AE_ShowMessage", false);
    s.writeString("CONFIGURATION", "PropositionImageDeFondPath", "/images/fond.jpg");
    // Prefixe is stored as an index into the prefix list; index 3 shows FACT.
    s.writeInteger("FACTURES", "Prefixe", 3);
    s.writeBool("CONFIGURATION", "DeleteAlerts", false);
    // The alert starts are stored as text and matched against the list items: "20" is an item,
    // "40" is not.
    s.writeString("CONFIGURATION", "AlerteActualisationDebut", "20");
    s.writeString("CONFIGURATION", "AlerteActualisationFin", "40");
    s.writeInteger("CONFIGURATION", "FichierSauvegardeJours", 12);
    // Format index 1 shows the fixture's date with no separators, giving 12122026.
    s.writeInteger("CONFIGURATION", "BackupDateFormat", 1);
    s.writeString("CONFIGURATION", "VerifAutoMajEnLigne", "0");
    s.writeBool("ASSISTANT", "Afficher", true);
    s.writeBool("CONFIGURATION", "OpenLastTab", true);
    s.writeBool("MENU", "AutoHide", true);

    Form19->chargeFormulairePreferences();
    EXPECT_FALSE(Form19->cbPrefsShowMabelTB->isChecked());
    EXPECT_FALSE(Form19->cbPrefsShowLittleTB->isChecked());
    EXPECT_EQ(Form19->pnlPrefsCouleurMontantsNegatifs->palette().color(QPalette::Window), QColor(0, 255, 0));
    // An unreadable colour shows the default one.
    EXPECT_EQ(Form19->pnlPrefsCouleurRegimeGeneral->palette().color(QPalette::Window),
              QColor(0x00, 0x80, 0xC0));
    EXPECT_FALSE(Form19->cbPrefsDemarrage->isChecked());
    EXPECT_FALSE(Form19->cbPrefsAEMessage->isChecked());
    EXPECT_EQ(Form19->editPrefsImageFond->text(), "/images/fond.jpg");
    EXPECT_EQ(Form19->cbPrefsFacturesPrefixe->currentText(), "FACT");
    EXPECT_FALSE(Form19->cbConfigActiverMessagesDel->isChecked());
    // ActiverAlertes is not written above, yet the box shows ticked.
    EXPECT_TRUE(Form19->cbConfigActiverAlertes->isChecked());
    EXPECT_EQ(Form19->cbPrefsAlerteActuMensuelleDebut->currentText(), "20");
    // A stored text that is no item selects none.
    EXPECT_EQ(Form19->cbPrefsAlerteActuMensuelleFin->currentIndex(), -1);
    EXPECT_EQ(Form19->sePrefsAlerteSauvegardeJours->value(), 12);
    EXPECT_EQ(Form19->cbPrefsBackupDateFormat->currentText(), "12122026");
    EXPECT_FALSE(Form19->cbPrefsVerifMaj->isChecked());
    EXPECT_TRUE(Form19->cbPrefsAssistant->isChecked());
    EXPECT_TRUE(Form19->cbPrefsDernierOnglet->isChecked());
    EXPECT_TRUE(Form19->cbPrefsAutoHideMenu->isChecked());
    // Loading wrote nothing back.
    EXPECT_EQ(s.readString("CONFIGURATION", "AlerteActualisationFin", ""), "40");

    // A day count the field cannot show is written back as the one it shows.
    s.writeInteger("CONFIGURATION", "FichierSauvegardeJours", 5000);
    Form19->chargeFormulairePreferences();
    EXPECT_EQ(s.readInteger("CONFIGURATION", "FichierSauvegardeJours", 0), 999);
}

TEST_F(PreferencesWindowTest, EachControlWritesItsKeyAtOnce) {
    // Each box maps to one section and key that hold "1" or "0". Pointers to members let one loop
    // click every box.
    const struct {
        QCheckBox* TForm19::*box;
        const char* section;
        const char* key;
        const char* whenTicked;
        const char* whenUnticked;
    } boxes[] = {
        {&TForm19::cbPrefsDemarrage, "CONFIGURATION", "Demarrage", "1", "0"},
        {&TForm19::cbPrefsVerifMaj, "CONFIGURATION", "VerifAutoMajEnLigne", "1", "0"},
        {&TForm19::cbPrefsAssistant, "ASSISTANT", "Afficher", "1", "0"},
        {&TForm19::cbPrefsDernierOnglet, "CONFIGURATION", "OpenLastTab", "1", "0"},
        {&TForm19::cbPrefsAutoHideMenu, "MENU", "AutoHide", "1", "0"},
        {&TForm19::cbPrefsAEMessage, "CONFIGURATION", "AE_ShowMessage", "1", "0"},
        {&TForm19::cbPrefsImageFond, "CONFIGURATION", "PropositionAfficherImageDeFond", "1", "0"},
        {&TForm19::cbConfigActiverAlertes, "CONFIGURATION", "ActiverAlertes", "1", "0"},
        {&TForm19::cbConfigActiverMessagesDel, "CONFIGURATION", "DeleteAlerts", "1", "0"},
        {&TForm19::cbPrefsFichierSauvegardeAuto, "CONFIGURATION", "FichierSauvegardeAuto", "1", "0"},
    };
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.key);
        QCheckBox* box = Form19->*b.box;
        // Clicking twice covers both states whatever the start. Each read is compared with the
        // box's own state after that click.
        box->click();
        EXPECT_EQ(settings().readString(b.section, b.key, ""),
                  box->isChecked() ? b.whenTicked : b.whenUnticked);
        box->click();
        EXPECT_EQ(settings().readString(b.section, b.key, ""),
                  box->isChecked() ? b.whenTicked : b.whenUnticked);
    }

    // Grid lines take effect at the next start, so the click raises an information message that
    // has to be expected first.
    scripted.expectInformation("pris en compte au prochain lancement");
    Form19->GridsShowVerticalLines->click();
    EXPECT_TRUE(settings().readBool("CONFIGURATION", "GridsShowVerticalLines", false));

    // setCurrentIndex emits no activated signal, so the test emits it as a user's choice would.
    // The handler then stores the index, here 4.
    Form19->cbPrefsFacturesPrefixe->setCurrentIndex(4);
    Q_EMIT Form19->cbPrefsFacturesPrefixe->activated(4);
    EXPECT_EQ(settings().readInteger("FACTURES", "Prefixe", -1), 4);
    Form19->cbPrefsAlerteActuMensuelleDebut->setCurrentIndex(0);
    Q_EMIT Form19->cbPrefsAlerteActuMensuelleDebut->activated(0);
    // Index 0 of the start list is the item "15", which is stored as text.
    EXPECT_EQ(settings().readString("CONFIGURATION", "AlerteActualisationDebut", ""), "15");
    // The spin box writes on each value change; no activated step is needed.
    Form19->sePrefsAlerteSauvegardeJours->setValue(45);
    EXPECT_EQ(settings().readInteger("CONFIGURATION", "FichierSauvegardeJours", 0), 45);

    // The colour dialog is scripted to answer 0x123456, which the key stores as six hex digits
    // with no '#'.
    scripted.expectColor(QColor(0x12, 0x34, 0x56));
    QTest::mouseClick(Form19->pnlPrefsCouleurAE, Qt::LeftButton);
    EXPECT_EQ(settings().readString("COULEURS", "AutoEntrepreneur", ""), "123456");
    // The two icon buttons write "M" and "C" to one key, each click replacing the other's value.
    Form19->bttnMonochromes->click();
    EXPECT_EQ(settings().readString("MENU", "Icons", ""), "M");
    Form19->bttnCouleurs->click();
    EXPECT_EQ(settings().readString("MENU", "Icons", ""), "C");
}

TEST_F(PreferencesWindowTest, TheProposalBackgroundIsChosenFromTheLastFolder) {
    settings().writeString("FICHIERS", "LastPath", homePath("Images"));
    // A cancelled chooser opens in LastPath and leaves LastPath, the field and the stored path
    // unchanged.
    scripted.expectCancel(InteractionKind::OpenFile);
    Form19->bttnPrefsImagePropos->click();
    EXPECT_EQ(scripted.lastCall()->fileDialog.initialFolder, homePath("Images"));
    EXPECT_EQ(settings().readString("FICHIERS", "LastPath", ""), homePath("Images"));
    EXPECT_TRUE(Form19->editPrefsImageFond->text().isEmpty());

    // The accented name covers non-ASCII paths. Picking a file stores its full path and moves
    // LastPath to its folder.
    scripted.expectOpenFile(homePath("Photos/scène.jpg"));
    Form19->bttnPrefsImagePropos->click();
    EXPECT_EQ(Form19->editPrefsImageFond->text(), homePath("Photos/scène.jpg"));
    EXPECT_EQ(settings().readString("CONFIGURATION", "PropositionImageDeFondPath", ""),
              homePath("Photos/scène.jpg"));
    EXPECT_EQ(settings().readString("FICHIERS", "LastPath", ""), homePath("Photos"));
}

TEST_F(PreferencesWindowTest, TheBarMenuTogglesThePreferencesBoxes) {
    // Form1 is shown so that the toolbar is laid out and its heights are real.
    Form1->show();
    ASSERT_TRUE(Form19->cbPrefsShowMabelTB->isChecked());
    // The menu action unticks the preferences box and writes the key, and every navigation button
    // loses its text.
    Form1->AfficherMasquerletexte1->trigger();
    EXPECT_FALSE(Form19->cbPrefsShowMabelTB->isChecked());
    EXPECT_FALSE(settings().readBool("CONFIGURATION", "ShowToolBarLabels", true));
    for (const QToolButton* button : Form1->navigationButtons())
        EXPECT_TRUE(button->text().isEmpty()) << button->objectName().toStdString();
    // A second trigger brings the labels back.
    Form1->AfficherMasquerletexte1->trigger();
    EXPECT_EQ(Form1->tbDroitsVoisins->text(), "Droits voisins");
    EXPECT_EQ(Form1->tbPropositions->text(), "Manager");

    ASSERT_TRUE(Form19->cbPrefsShowLittleTB->isChecked());
    // With the small-bar box unticked the buttons are 80 pixels in a 90-pixel bar. Ticking the box
    // again gives 60 and 70 with an 8-point font.
    Form1->GrandePetitetaille1->trigger();
    EXPECT_FALSE(Form19->cbPrefsShowLittleTB->isChecked());
    EXPECT_FALSE(settings().readBool("CONFIGURATION", "ShowToolBarLittle", true));
    EXPECT_EQ(Form1->tbPoleEmploi->height(), 80);
    EXPECT_EQ(Form1->pnlTB->height(), 90);

    // The box itself lays the bar out again.
    Form19->cbPrefsShowLittleTB->click();
    EXPECT_EQ(Form1->tbPoleEmploi->height(), 60);
    EXPECT_EQ(Form1->tbPoleEmploi->font().pointSize(), 8);
    EXPECT_EQ(Form1->pnlTB->height(), 70);
}

TEST_F(PreferencesWindowTest, TheStartRegistersTheAssociationWhileItIsChosen) {
    // "1": registered at each start.
    Form1->show();
    EXPECT_TRUE(Form19->cbPrefsAssociationFichiers->isChecked());
    for (const char* ext : {"vl4", "bbk", "bk3"}) {
        SCOPED_TRACE(ext);
        EXPECT_TRUE(QFileInfo::exists(associationEntry(ext)));
        // Each entry names an icon that exists, a picture the desktop reads.
        QFile entry(associationEntry(ext));
        ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
        // Takes the text after "Icon=" up to the end of its line. QImage loading that path shows
        // the icon is a picture file that exists.
        const QString icon = QString::fromUtf8(entry.readAll()).section("Icon=", 1).section('\n', 0, 0);
        EXPECT_FALSE(QImage(icon).isNull()) << icon.toStdString();
    }

    // "0": nothing registered nor removed at the next start.
    settings().writeString("CONFIGURATION", "Association_fichiers", "0");
    // The callback removes the bbk entry during the restart. Its absence afterwards shows the "0"
    // start wrote nothing, and vl4 still being there shows the start removed nothing.
    restartProgram([this] { QFile::remove(associationEntry("bbk")); });
    Form1->show();
    EXPECT_FALSE(Form19->cbPrefsAssociationFichiers->isChecked());
    EXPECT_FALSE(QFileInfo::exists(associationEntry("bbk")));
    EXPECT_TRUE(QFileInfo::exists(associationEntry("vl4")));
}

TEST_F(PreferencesWindowTest, AnUnwritableDataFolderIsReportedOnceAndTheStartGoesOn) {
    // A plain file is put where the data folder should be, and XDG_DATA_HOME is pointed at it, so
    // writing the association entries underneath fails.
    QFile blocker(homePath("bloque"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("XDG_DATA_HOME", homePath("bloque").toUtf8());
    // The failure must produce the one expected error. The main window still shows, on its files
    // page.
    scripted.expectError("erreur d'écriture dans la base de registre");
    Form1->show();
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_EQ(Form1->pageControl->currentWidget(), Form1->pageFichiers);
}

TEST_F(PreferencesWindowTest, TheUpdateButtonTellsWhatTheServiceAnswered) {
    LoopbackHttpServer server;
    // same.txt answers the running version, newer.txt a higher one, and garbage.txt a page with no
    // version line.
    server.respond("/same.txt", 200,
                   "version=" + versionLogiciel().toUtf8() + "\nurl=https://example.org/v\n");
    server.respond("/newer.txt", 200, "version=999.0\nurl=https://example.org/v\n");
    server.respond("/garbage.txt", 200, "<html>portail captif</html>");
    const struct {
        QString url;
        const char* message;
        bool warning;
    } cases[] = {
        {server.url("/same.txt").toString(), "aucune version plus récente", false},
        {server.url("/garbage.txt").toString(), "n'a pas pu aboutir", true},
        {server.url("/absent.txt").toString(), "n'a pas pu aboutir", true},
        {LoopbackHttpServer::closedPortUrl().toString(), "n'a pas pu aboutir", true},
        {QString(), "aucune adresse de mise à jour", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url.toStdString());
        // The address is read from the environment variable at each click, so setting it before
        // each case is enough.
        qputenv("VELMORA_UPDATE_URL", c.url.toUtf8());
        if (c.warning)
            scripted.expectWarning(c.message);
        else
            scripted.expectInformation(c.message);
        Form19->bttnVerifMajEnLigne->click();
    }

    qputenv("VELMORA_UPDATE_URL", server.url("/newer.txt").toString().toUtf8());
    Form19->bttnVerifMajEnLigne->click();
    // A newer version opens a dialog named WebUpdateWizard under Form1 instead of a message.
    auto* offer = Form1->findChild<QDialog*>("WebUpdateWizard");
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(offer->isVisible());
    offer->close();
    // Unset so that later tests do not inherit the loopback address.
    qunsetenv("VELMORA_UPDATE_URL");
}

TEST_F(PreferencesWindowTest, ANewWorkFileReloadsTheForm) {
    settings().writeBool("CONFIGURATION", "DeleteAlerts", false);
    settings().writeString("CONFIGURATION", "AlerteActualisationDebut", "17");
    // Creating the work file reloads the form from the settings, so the values written just before
    // show up without a call to the load.
    createWorkFile();
    EXPECT_FALSE(Form19->cbConfigActiverMessagesDel->isChecked());
    EXPECT_EQ(Form19->cbPrefsAlerteActuMensuelleDebut->currentText(), "17");
    // The backup label is built from the user's surname and the fixture's date.
    EXPECT_EQ(Form19->lblPrefsSauvegardeFichier->text(), "Velmora_Dupont_20261212");
}

TEST_F(PreferencesWindowTest, TheDropboxLocatorPreparesTheProductFolder) {
    settings().writeInteger("FICHIERS", "RootPath", 1);
    // Cancelling the folder chooser switches RootPath from 1 back to 0, which Form1's label shows
    // as the local disk.
    scripted.expectCancel(InteractionKind::Folder);
    Form19->bttnPrefsDropboxConfig->click();
    EXPECT_EQ(settings().readInteger("FICHIERS", "RootPath", -1), 0);
    EXPECT_EQ(Form1->lblFichiersRoot->text(), "Disque local");

    // A folder that already holds "Velmora" is taken without a question.
    QDir().mkpath(homePath("Boite/Velmora"));
    QDir().mkpath(homePath("Boite/Brenk"));
    scripted.expectFolder(homePath("Boite"));
    Form19->bttnPrefsDropboxConfig->click();
    EXPECT_EQ(settings().readString("FICHIERS", "StockageDropbox", ""), homePath("Boite"));
    EXPECT_TRUE(QFileInfo(homePath("Boite/Brenk")).isDir());

    // One holding only "Brenk": "Non" makes a new "Velmora" beside it.
    QDir().mkpath(homePath("Autre/Brenk"));
    scripted.expectFolder(homePath("Autre"));
    // The scripted No answers the question about the existing sibling. A new product folder is
    // then made beside it, and both are kept.
    scripted.expectQuestion(MessageAnswer::No, "un dossier nommé Brenk");
    Form19->bttnPrefsDropboxConfig->click();
    EXPECT_EQ(Form19->editPrefsDropboxFolder->text(), homePath("Autre"));
    EXPECT_TRUE(QFileInfo(homePath("Autre/Velmora")).isDir());
    EXPECT_TRUE(QFileInfo(homePath("Autre/Brenk")).isDir());
}

TEST_F(PreferencesWindowTest, TheWindowOpensOnItsFirstPageAndTheStoragePageShowsTheFolders) {
    settings().writeString("PROFIL", "Stockage", homePath("Travail"));
    settings().writeString("FICHIERS", "StockageGoogleDrive", homePath("Drive"));
    // The page is moved away from the first one before show(), to prove that show() resets it.
    Form19->pager->setCurrentWidget(Form19->pageDesign);
    Form19->show();
    EXPECT_EQ(Form19->pager->currentWidget(), Form19->pageComportement);
    Form19->pager->setCurrentWidget(Form19->pageCloud);
    EXPECT_EQ(Form19->editPrefsLocalFolder->text(), homePath("Travail"));
    EXPECT_EQ(Form19->editPrefsGoogleDriveFolder->text(), homePath("Drive"));

    scripted.expectFolder(homePath("Ailleurs"));
    Form19->bttnPrefsLocalConfig->click();
    EXPECT_EQ(settings().readString("PROFIL", "Stockage", ""), homePath("Ailleurs"));
    // pagerClose is found by object name. Closing hides the window and leaves all four pages in
    // the pager.
    Form19->findChild<QToolButton*>("pagerClose")->click();
    EXPECT_FALSE(Form19->isVisible());
    EXPECT_EQ(Form19->pager->count(), 4);
}

} // namespace
