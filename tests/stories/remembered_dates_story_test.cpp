#include "platform/sqlite.h"
#include "support/user_story.h"
#include "support/work_file_reader.h"

#include <QDateEdit>

namespace {

// The work file refuses every change of its remembered period dates (a trigger stands in for a full
// disk or a file made read-only meanwhile): a date the user sets is said unsaved, and the box goes
// back to the date the file holds.
class RememberedDatesStory : public UserStory {
protected:
    void SetUp() override {
        UserStory::SetUp();
        path = makeDemonstrationFile();
        SqliteConnection file;
        ASSERT_TRUE(file.open(path));
        ASSERT_EQ(file.exec("CREATE TRIGGER refus BEFORE UPDATE ON datesPeriodesPreferees "
                            "BEGIN SELECT RAISE(ABORT, 'disque plein'); END;"),
                  SQLITE_OK);
        file.close();
        startProgram();
    }

    // One day more or less in the box, by its arrow keys (a day section does not step past the month's
    // ends): the box shows again what it showed, the file's date.
    void expectTheDateRefused(const QString& pickerName) {
        SCOPED_TRACE(pickerName.toStdString());
        const auto* picker = find<QDateEdit>(pickerName);
        const QDate shown = picker->date();
        const QVariant stored = readValue(path, "SELECT group_concat(dpp_date) FROM datesPeriodesPreferees");
        scripted.expectError("La date n'a pas pu être enregistrée dans le fichier.");
        pressKey(pickerName, shown.day() > 1 ? Qt::Key_Down : Qt::Key_Up);
        scripted.verifyAllAnswered();
        EXPECT_EQ(picker->date(), shown);
        EXPECT_EQ(readValue(path, "SELECT group_concat(dpp_date) FROM datesPeriodesPreferees"), stored);
    }

    QString path;
};

TEST_F(RememberedDatesStory, AFailedWriteIsSaidAndTheBoxShowsTheFilesDate) {
    showPage("tbFrais");
    chooseItem("cbFraisPeriode", "Période définie");
    expectTheDateRefused("dtpFraisDu");
    expectTheDateRefused("dtpFraisAu");

    showPage("tbContrats");
    chooseItem("cbContratsPeriode", "Période définie");
    expectTheDateRefused("dtpContratsPeriodeDu");
    expectTheDateRefused("dtpContratsPeriodeAu");

    showPage("tbPoleEmploi");
    chooseItem("cbAssedic", "Actualisation mensuelle");
    bool shown = false;
    onNextModal([&](QWidget* window) {
        chooseItem("cbAssedicHistoriquePeriode", "Période définie");
        expectTheDateRefused("dtpAssedicHistoriqueDu");
        shown = true;
        window->close();
    });
    click("bttnAssedicHistorique");
    EXPECT_TRUE(shown);
}

} // namespace
