/*
 * Checks the panel that locks a password-protected work file: what it shows, which typed entries
 * unlock the file, and what cancelling leaves behind. panelAsksForThePassword and editColour read
 * the panel's state, and reopenWithStoredPassword writes a stored password straight into the file
 * before reopening it. Each test creates its file through the fixture, which leaves the panel
 * asking.
 */
#include "mainwindow/main_window.h"
#include "mainwindow/work_file_window.h"
#include "platform/settings_file.h"
#include "platform/sqlite.h"
#include "store/base64.h"
#include "store/work_file_open.h"
#include "support/app_fixture.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

using PasswordPanelTest = AppFixture;

// True only when the password panel is not hidden and both top panels are. isHidden reads each
// widget's own hidden flag, so this holds whether or not the main window is on screen.
bool panelAsksForThePassword() {
    return !Form1->pnlPassword->isHidden() && Form1->pnlTop->isHidden() && Form1->pnlTB->isHidden();
}

// The Base colour of the entry's palette, which is the entry's background.
QColor editColour() {
    return Form1->editPassword->palette().color(QPalette::Base);
}

// Sets the stored password of the open file behind the program's back, then opens the file again.
void reopenWithStoredPassword(const QString& path, const QVariant& stored) {
    SqliteConnection db;
    ASSERT_TRUE(db.open(path));
    SqlStatement update(db, "UPDATE file SET f_locked = 1, f_password = ? WHERE f_id = 1;");
    if (stored.isValid())
        update.bind(1, stored.toString());
    else
        update.bindNull(1);
    ASSERT_TRUE(update.execute());
    db.close();
    ASSERT_TRUE(ouvreFichierTravail(path));
}

TEST_F(PasswordPanelTest, ALockedFileShowsItsNameAndItsOwnersName) {
    const struct {
        const char* lastName;
        const char* firstName;
        const char* shown;
    } cases[] = {
        {"Dupont", "Camille", "Camille Dupont"},
        {"Dupont", "", "Dupont"},
        {"", "Camille", "Camille"},
        {"", "", "Profil incomplet"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.shown);
        // The file name is built from the expected owner text, so each case opens a differently
        // named file.
        createWorkFile({.fileName = QStringLiteral("%1.vl4").arg(test.shown),
                        .lastName = test.lastName,
                        .firstName = test.firstName,
                        .password = "Secret"});
        EXPECT_TRUE(panelAsksForThePassword());
        // The owner label joins the first and last names, falls back to whichever one is set, and
        // shows "Profil incomplet" when both are empty.
        EXPECT_EQ(Form1->labelPasswordName->text(), test.shown);
        EXPECT_EQ(Form1->labelPasswordFile->text(), QStringLiteral("%1.vl4").arg(test.shown));
        EXPECT_TRUE(Form1->editPassword->text().isEmpty());
        EXPECT_EQ(editColour(), QColor(Qt::white));
        // The page shown is the one holding the password panel, and the preview connection stays
        // closed until the password is accepted.
        EXPECT_EQ(Form1->pageControl->currentWidget(), Form1->pnlPassword->parentWidget());
        EXPECT_FALSE(Form1->DB_Preview.isOpen());
    }
}

TEST_F(PasswordPanelTest, OnlyTheExactPasswordUnlocks) {
    createWorkFile({.password = "Clé€2026"});
    // Differences in case, a trailing space, an empty entry and a missing accent are all refused,
    // and each refusal tints the entry with the same red colour.
    for (const char* typed : {"clé€2026", "Clé€2026 ", "", "Cle2026"}) {
        SCOPED_TRACE(typed);
        Form1->editPassword->setText(QString::fromUtf8(typed));
        Form1->bttnPassword->click();
        EXPECT_TRUE(panelAsksForThePassword());
        EXPECT_EQ(editColour(), QColor(0xFF, 0x80, 0x80));
    }
    // A click into the refused entry starts it anew.
    QTest::mouseClick(Form1->editPassword, Qt::LeftButton);
    EXPECT_TRUE(Form1->editPassword->text().isEmpty());
    EXPECT_EQ(editColour(), QColor(Qt::white));

    Form1->editPassword->setText("Clé€2026");
    // Pressing Enter in the entry unlocks the file just as the button does.
    Q_EMIT Form1->editPassword->returnPressed();
    EXPECT_TRUE(Form1->pnlPassword->isHidden());
    EXPECT_FALSE(Form1->pnlTop->isHidden());
    EXPECT_FALSE(Form1->pnlTB->isHidden());
    EXPECT_TRUE(Form1->DB.isOpen());
}

TEST_F(PasswordPanelTest, AnEmptyOrMissingStoredPasswordUnlocksWithAnEmptyEntry) {
    const QString path = createWorkFile({.password = "Secret"});
    // Covers both a NULL stored value and an empty string. The file is reopened on each round, so
    // each case starts locked.
    for (const QVariant& stored : {QVariant(), QVariant(QString())}) {
        SCOPED_TRACE(stored.isValid() ? "empty" : "NULL");
        reopenWithStoredPassword(path, stored);
        ASSERT_TRUE(panelAsksForThePassword());
        Form1->editPassword->setText("Secret");
        Form1->bttnPassword->click();
        // With no stored password, a non-empty entry is still refused; only an empty entry opens
        // the file.
        EXPECT_TRUE(panelAsksForThePassword());
        Form1->editPassword->clear();
        Form1->bttnPassword->click();
        EXPECT_FALSE(panelAsksForThePassword());
    }
}

TEST_F(PasswordPanelTest, AFileLockedByAnEarlierReleaseUnlocksWithItsPassword) {
    // Windows-1252 bytes of "Séance" in Base64, as the earlier releases stored it.
    const QString path = createWorkFile();
    // The stored value is in the form that older releases wrote, so the check must also accept
    // this encoding of the typed text.
    reopenWithStoredPassword(path, "U+lhbmNl");
    Form1->editPassword->setText("Séance");
    Form1->bttnPassword->click();
    EXPECT_FALSE(panelAsksForThePassword());
}

TEST_F(PasswordPanelTest, CancellingClosesTheLockedFile) {
    const QString path = createWorkFile({.password = "Secret"});

    // The cancel button on the locked panel closes the file instead of opening it.
    Form1->AdvGlowButton1->click();

    EXPECT_FALSE(Form1->DB.isOpen());
    EXPECT_EQ(Form1->db_path, ".vl4");
    EXPECT_TRUE(Form1->OpenDialog.fileName.isEmpty());
    EXPECT_EQ(Form1->windowTitle(), "Velmora 4.3.1.0 - Aucun fichier ouvert...");
    EXPECT_TRUE(Form1->pnlPassword->isHidden());
    EXPECT_FALSE(Form1->pnlTop->isHidden());
    EXPECT_FALSE(Form1->pnlTB->isHidden());
    EXPECT_EQ(Form1->pageControl->currentWidget(), Form1->pageFichiers);
    // Activated as a page: the files page has nothing to print.
    EXPECT_TRUE(Form1->bttnImpressions->isHidden());
    // The preferences still point at the file that was just closed, and the remembered password is
    // cleared.
    EXPECT_EQ(Form1->fichierPreferences->readString("FICHIER", "Path", {}), path);
    EXPECT_EQ(motDePasseFichier(), "");
}

} // namespace
