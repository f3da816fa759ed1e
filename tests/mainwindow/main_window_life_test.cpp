/*
 * Tests for the main window's lifecycle: closing with the backup reminder, dropping files onto the
 * window, Enter and Escape on each page's edit panel, and the password panel. The helpers record a
 * backup date in the open work file, count clicks that reach a button, test where the focus lies,
 * and send key presses to the focused widget as typing would. Tests that edit data call
 * createWorkFile first and then showActive, so key events have a focused target.
 */
#include "mainwindow/main_window.h"
#include "platform/caption_panel.h"
#include "platform/grid.h"
#include "platform/html_list_box.h"
#include "platform/settings_file.h"
#include "platform/tagged_tool_button.h"
#include "store/queries.h"
#include "support/app_fixture.h"

#include <QApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

class MainWindowLifeTest : public AppFixture {
protected:
    static SettingsFile& settings() { return *Form1->fichierPreferences; }

    // Inserts the date as text into fichiersauvegardes of the work file currently open, so a work
    // file must be created first. A failed ASSERT returns only from this helper.
    static void recordBackup(const QString& storedDate) {
        ASSERT_TRUE(executeSql(
            QStringLiteral("INSERT INTO fichiersauvegardes (fs_date) VALUES ('%1');").arg(storedDate)));
    }

    // Counts the clicks that reach a button.
    static std::shared_ptr<int> clickCounter(QAbstractButton* button) {
        // The counter is shared with the lambda, which lives as long as the button's connection,
        // so the test can read it after the clicks.
        auto count = std::make_shared<int>(0);
        QObject::connect(button, &QAbstractButton::clicked, button, [count] { ++*count; });
        return count;
    }

    // Whether the focus is on the control or inside it.
    static bool focusIn(const QWidget* control) {
        const QWidget* focus = QApplication::focusWidget();
        return focus && (focus == control || control->isAncestorOf(focus));
    }

    // The main window shown and active, with no dialog in front.
    static void showActive() {
        Form1->show();
        Form1->activateWindow();
        QApplication::processEvents();
    }

    // A key typed where the focus is, as the user types it.
    static void type(int key, const QString& text = {}) {
        // Falls back to Form1 when nothing has focus. Only the press is sent, with no release
        // event.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : Form1;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(target, &press);
    }
};

TEST_F(MainWindowLifeTest, ClosingOffersTheBackupThatIsDue) {
    const struct {
        const char* name;
        const char* lastBackup; // nullptr: never backed up
        bool automatic;
        const char* question; // nullptr: no question
        MessageAnswer answer;
        bool backupRun;
    } cases[] = {
        {"30 days, yes", "2026-11-12 00:00:00.000", true,
         "Vous avez planifié une sauvegarde pour aujourd'hui.", MessageAnswer::Yes, true},
        {"30 days, no", "2026-11-12 00:00:00.000", true, "Vous avez planifié une sauvegarde",
         MessageAnswer::No, false},
        {"29 days", "2026-11-13 00:00:00.000", true, nullptr, MessageAnswer::No, false},
        {"never, yes", nullptr, true, "il est conseillé d'effectuer régulièrement une copie de sauvegarde",
         MessageAnswer::Yes, true},
        {"reminder off", "2026-01-01 00:00:00.000", false, nullptr, MessageAnswer::No, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own work file, so the backup rows of one case do not reach the next.
        const QString path = createWorkFile({.fileName = QStringLiteral("%1.vl4").arg(c.name)});
        if (c.lastBackup) recordBackup(QString::fromLatin1(c.lastBackup));
        settings().writeBool("CONFIGURATION", "FichierSauvegardeAuto", c.automatic);
        settings().writeString("CONFIGURATION", "Demarrage", "0");
        if (c.question) scripted.expectQuestion(c.answer, QString::fromUtf8(c.question));
        // The backup task asks where to save the copy; cancelled here.
        if (c.backupRun) scripted.expectCancel(InteractionKind::SaveFile);
        // Snapshot so only the save dialogs opened by this close are counted.
        const qsizetype backupsBefore = scripted.calls(InteractionKind::SaveFile).size();

        Form1->FormClose();
        // Fails if any queued question or cancel was not consumed by the close.
        scripted.verifyAllAnswered();
        EXPECT_EQ(scripted.calls(InteractionKind::SaveFile).size() - backupsBefore, c.backupRun ? 1 : 0);
        EXPECT_EQ(settings().readString("Form1", "State", ""), "Normal");
        // Declining the due backup ends the run with the file closed, forgotten unless reopened at start.
        const bool declined = c.question && c.lastBackup && c.answer == MessageAnswer::No;
        // Only "30 days, no" counts as declined, which leaves the file closed and clears the
        // remembered path.
        EXPECT_EQ(Form1->DB.isOpen(), !declined);
        EXPECT_EQ(settings().readString("FICHIER", "Path", ""), declined ? QString() : path);
    }
}

TEST_F(MainWindowLifeTest, ClosingWithoutAFileOnlySavesThePlacement) {
    // With no work file open, closing writes the window state and raises no dialog.
    Form1->FormClose();
    EXPECT_EQ(settings().readString("Form1", "State", ""), "Normal");
    EXPECT_TRUE(scripted.calls().isEmpty());
}

TEST_F(MainWindowLifeTest, DroppedWorkFilesJoinTheKnownFilesAndNothingOpens) {
    const QString work = homePath("Documents/Velmora/Travail.vl4");
    const QString earlier = homePath("Ancien.BK3");
    // Before the drop the root selector is 2; afterwards it is 0 and labelled "Disque local".
    settings().writeInteger("FICHIERS", "RootPath", 2);
    settings().writeString("Files", earlier, "01/01/2026 08:00:00");
    // The .txt file is expected to raise this error once.
    scripted.expectError("Velmora ne gère pas ce type de fichier.");

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(work), QUrl::fromLocalFile(homePath("notes.txt")),
                  QUrl::fromLocalFile(earlier), QUrl::fromLocalFile(homePath("Vieux.bbk"))});
    QDragEnterEvent enter(QPoint(200, 200), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Form1, &enter);
    // The drag must be accepted on entering, or the drop would not be delivered.
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(200, 200), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Form1, &drop);
    EXPECT_TRUE(drop.isAccepted());
    // No interaction has happened when the drop returns. The queued error is consumed only during
    // the processEvents that follows.
    EXPECT_TRUE(scripted.calls().isEmpty());
    QApplication::processEvents();

    EXPECT_EQ(Form1->pageControl->currentWidget(), Form1->pageFichiers);
    EXPECT_EQ(settings().readInteger("FICHIERS", "RootPath", -1), 0);
    EXPECT_EQ(Form1->lblFichiersRoot->text(), "Disque local");
    // The earlier key stays first, then the dropped work files follow in drop order; notes.txt is
    // not added.
    EXPECT_EQ(settings().sectionKeys("Files"), (QStringList{earlier, work, homePath("Vieux.bbk")}));
    // The new entry gets the test clock's time, while the existing one keeps its own.
    EXPECT_EQ(settings().readString("Files", work, ""), "12/12/2026 10:00:00");
    EXPECT_EQ(settings().readString("Files", earlier, ""), "01/01/2026 08:00:00");
    ASSERT_EQ(Form1->listeDesFichiers->count(), 2);
    EXPECT_TRUE(Form1->listeDesFichiers->item(0)->text().startsWith("<p><Z>" + work + "</Z>"));
    EXPECT_TRUE(Form1->listeDesFichiers->item(0)->text().contains("<b>Travail.vl4</b>"));
    // db_path is ".vl4" and the dropped file does not exist, so the drop opened and created
    // nothing.
    EXPECT_EQ(Form1->db_path, ".vl4");
    EXPECT_FALSE(QFile::exists(work));
}

TEST_F(MainWindowLifeTest, EnterAndEscapeDriveTheEditPanelOfTheActivePage) {
    createWorkFile();
    showActive();

    // Employers: Enter opens a new employer, Enter again saves, Escape cancels and goes to the list.
    Form1->tbEmployeursClick();
    type(Qt::Key_Return);
    EXPECT_FALSE(Form1->pnlEmployeurs->isHidden());
    // Enter on the employers page starts an add, shown by the state "ajout" and the add button
    // reading "Annuler".
    EXPECT_EQ(Form1->etatEditionDonnees, "ajout");
    EXPECT_EQ(Form1->bttnAddEverything->text(), "Annuler");
    const auto employerSaves = clickCounter(Form1->bttnEmployeursValider);
    Form1->editEmployeursNom->setFocus();
    type(Qt::Key_A, "a");
    // Without a town the save stops with its message and the panel stays open.
    scripted.expectInformation("Veuillez renseigner l'enseigne et la commune.");
    // The keypad Enter clicks save just as Return does. The save stops at its message and the
    // typed name stays.
    type(Qt::Key_Enter);
    EXPECT_EQ(*employerSaves, 1);
    EXPECT_EQ(Form1->editEmployeursNom->text(), "a");
    // The first Escape closes the panel and focuses the grid. A second Escape with the panel
    // closed changes nothing.
    type(Qt::Key_Escape);
    EXPECT_TRUE(Form1->pnlEmployeurs->isHidden());
    EXPECT_EQ(Form1->bttnAddEverything->text(), "Nouveau");
    EXPECT_TRUE(focusIn(Form1->grilleEmployeurs));
    type(Qt::Key_Escape);
    EXPECT_TRUE(Form1->pnlEmployeurs->isHidden());

    // Expenses: Enter with the panel open saves nothing; Escape cancels.
    Form1->tbFraisClick();
    type(Qt::Key_Return);
    ASSERT_FALSE(Form1->pnlFrais->isHidden());
    const auto expenseSaves = clickCounter(Form1->bttnFraisValider);
    // With the expenses panel open, a second Return does not click save.
    type(Qt::Key_Return);
    EXPECT_EQ(*expenseSaves, 0);
    EXPECT_FALSE(Form1->pnlFrais->isHidden());
    type(Qt::Key_Escape);
    EXPECT_TRUE(Form1->pnlFrais->isHidden());
    EXPECT_TRUE(focusIn(Form1->listeFrais));

    // Social security: Enter opens a new period; Enter in its note is a new line; Escape cancels.
    Form1->tbSecuriteSocialeClick();
    type(Qt::Key_Return);
    ASSERT_FALSE(Form1->pnlSecuriteSociale->isHidden());
    // An id of "0" marks the period as new.
    EXPECT_EQ(Form1->dbtSecuriteSocialeId->text(), "0");
    const auto periodSaves = clickCounter(Form1->bttnSecuriteSocialeValider);
    Form1->editSecuriteSocialeNote->setFocus();
    // Return carrying "\r" in the note adds a line break instead of saving.
    type(Qt::Key_Return, "\r");
    EXPECT_EQ(*periodSaves, 0);
    EXPECT_EQ(Form1->editSecuriteSocialeNote->toPlainText(), "\n");
    Form1->dtpSecuriteSocialeDebut->setFocus();
    // From the date edit, Return saves and closes the panel, and the next Return opens another new
    // period.
    type(Qt::Key_Return);
    EXPECT_EQ(*periodSaves, 1);
    EXPECT_TRUE(Form1->pnlSecuriteSociale->isHidden()) << "the period is saved";
    type(Qt::Key_Return);
    ASSERT_FALSE(Form1->pnlSecuriteSociale->isHidden());
    type(Qt::Key_Escape);
    EXPECT_TRUE(Form1->pnlSecuriteSociale->isHidden());
    EXPECT_TRUE(focusIn(Form1->grilleSecuriteSociale));

    // Contracts: Enter always saves, Escape goes to the list.
    Form1->tbContratsClick();
    const auto contractSaves = clickCounter(Form1->bttnContratsValider);
    // On the contracts page, Return clicks save without a panel having been opened first.
    type(Qt::Key_Return);
    EXPECT_EQ(*contractSaves, 1);
    type(Qt::Key_Escape);
    EXPECT_TRUE(focusIn(Form1->grilleContrats));

    // Other keys and other pages: nothing.
    Form1->tbTableauDeBordClick();
    type(Qt::Key_Return);
    type(Qt::Key_Escape);
    // On the dashboard both keys leave no edit state.
    EXPECT_TRUE(Form1->etatEditionDonnees.isEmpty());
}

TEST_F(MainWindowLifeTest, EnterOnThePasswordPanelUnlocksOnce) {
    createWorkFile({.password = "Secret"});
    showActive();
    ASSERT_FALSE(Form1->pnlPassword->isHidden());

    // From the panel's button, Enter tries the password typed.
    Form1->editPassword->setText("Faux");
    Form1->bttnPassword->setFocus();
    type(Qt::Key_Return);
    // A wrong password turns the edit's background to RGB (0xFF, 0x80, 0x80).
    EXPECT_EQ(Form1->editPassword->palette().color(QPalette::Base), QColor(0xFF, 0x80, 0x80));

    // In the edit, Enter unlocks too.
    Form1->editPassword->setText("Secret");
    Form1->editPassword->setFocus();
    type(Qt::Key_Return);
    EXPECT_TRUE(Form1->pnlPassword->isHidden());
    // Unlocking hides the password panel and shows the navigation bar.
    EXPECT_FALSE(Form1->pnlTB->isHidden());
}

} // namespace
