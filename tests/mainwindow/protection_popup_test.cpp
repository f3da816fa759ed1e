/*
 * Tests the file protection popup opened from the main window's password button: locking and
 * unlocking with the current password, refused password changes, and the case with no open file.
 * Each test clicks through Form24's buttons, then reads the lock flag and password from the file
 * row of the work file on disk. A refused field is recognised by its reddish base colour.
 */
#include "dialogs/record_popups.h"
#include "mainwindow/main_window.h"
#include "support/app_fixture.h"
#include "support/work_file_reader.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

class ProtectionPopupTest : public AppFixture {
protected:
    // Base colour of the field, which turns to 0xFF8080 when the popup refuses its content.
    static QColor background(const QLineEdit* edit) { return edit->palette().color(QPalette::Base); }

    // Opens the popup, clicks the button the change needs, fills the current, new and confirmation
    // fields and submits; the popup stays open when anything is refused.
    static void changePassword(const QString& current, const QString& password, const QString& confirmation) {
        Form1->bttnFichiersPassword->click();
        Form24->AdvMetroButton10->click();
        Form24->Edit1->setText(current);
        Form24->editPasswordNew->setText(password);
        Form24->editPasswordNewConfirm->setText(confirmation);
        Form24->AdvGlowButton1->click();
    }
};

TEST_F(ProtectionPopupTest, TheLockTogglesWithTheCurrentPassword) {
    const QString path = createWorkFile();
    const auto locked = [&] { return readValue(path, "SELECT f_locked FROM file WHERE f_id = 1"); };

    // With no password yet, locking needs no current password, and confirming closes the popup.
    Form1->bttnFichiersPassword->click();
    EXPECT_TRUE(Form24->ProtectionPopup->isVisible());
    EXPECT_EQ(Form24->Label24->text(), "Activer le verrouillage...");
    Form24->AdvMetroButton9->click();
    Form24->bttnProposPrestations->click();
    EXPECT_EQ(locked(), 1);
    EXPECT_FALSE(Form24->ProtectionPopup->isVisible());

    changePassword("", "abc", "abc");
    // The stored password is not the typed text itself, and changing it leaves the lock on.
    EXPECT_EQ(readValue(path, "SELECT f_password FROM file WHERE f_id = 1"), "YWJj");
    EXPECT_EQ(locked(), 1);

    Form1->bttnFichiersPassword->click();
    EXPECT_EQ(Form24->Label24->text(), "Désactiver le verrouillage...");
    Form24->AdvMetroButton9->click();
    // Upper-case letters do not match the lower-case password, so the field turns red and the file
    // stays locked.
    Form24->editPasswordActual->setText("ABC");
    Form24->bttnProposPrestations->click();
    EXPECT_EQ(background(Form24->editPasswordActual), QColor(0xFF, 0x80, 0x80));
    EXPECT_EQ(locked(), 1);
    Form24->editPasswordActual->setText("abc");
    Form24->bttnProposPrestations->click();
    EXPECT_EQ(locked(), 0);
}

TEST_F(ProtectionPopupTest, ARefusedPasswordChangeKeepsTheOldPassword) {
    const QString path = createWorkFile({.password = "abc"});
    // A protected file opens behind the password panel, and the test answers it with the right
    // password before changing anything.
    ASSERT_TRUE(Form1->pnlPassword->isVisible() || !Form1->pnlPassword->isHidden());
    Form1->editPassword->setText("abc");
    Form1->bttnPassword->click();
    const QString stored = readValue(path, "SELECT f_password FROM file WHERE f_id = 1").toString();

    const struct {
        const char* name;
        const char* current;
        const char* password;
        const char* confirmation;
        // Pointer to the member field that must turn red in each case.
        QLineEdit* TForm24::*refused;
    } cases[] = {
        {"wrong current", "xyz", "new", "new", &TForm24::Edit1},
        {"other confirmation", "abc", "new", "neu", &TForm24::editPasswordNewConfirm},
        {"outside the code page", "abc", "\xe2\x9c\x93", "\xe2\x9c\x93", &TForm24::editPasswordNew},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the code-page case is expected to show a warning message.
        if (c.refused == &TForm24::editPasswordNew)
            scripted.expectWarning("Le mot de passe n'a pas été changé.");
        changePassword(QString::fromUtf8(c.current), QString::fromUtf8(c.password),
                       QString::fromUtf8(c.confirmation));
        EXPECT_EQ(background(Form24->*c.refused), QColor(0xFF, 0x80, 0x80));
        EXPECT_TRUE(Form24->ProtectionPopup->isVisible());
        // The popup stays open and the stored password still equals the one read after opening.
        EXPECT_EQ(readValue(path, "SELECT f_password FROM file WHERE f_id = 1"), stored);
    }
}

TEST_F(ProtectionPopupTest, WithoutAFileThePopupDoesNotOpen) {
    scripted.expectInformation("Ouvrez un Fichier avant toute nouvelle opération.");
    Form1->bttnFichiersPassword->click();
    EXPECT_FALSE(Form24->ProtectionPopup->isVisible());
}

} // namespace
