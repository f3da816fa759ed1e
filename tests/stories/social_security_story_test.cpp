/*
 * Adds and refuses social-security periods through the page's entry panel, then checks what
 * reached the securitesociale table. SetUp starts the program on the demonstration file and opens
 * the page. typePeriod opens the panel, picks a type and types both dates without Enter, so the
 * test's own click on the validate button decides when a save is tried. Expected refusals are
 * announced beforehand through scripted.expectInformation, and periods counts the table's rows to
 * show whether anything was written.
 */
#include "platform/caption_panel.h"
#include "platform/grid.h"
#include "support/user_story.h"
#include "support/work_file_reader.h"

#include <QDateEdit>
#include <QSpinBox>
#include <QTest>

// The demonstration file; today is 12/12/2026, the end of rights after 1 August 2016.
namespace {

class SocialSecurityStory : public UserStory {
protected:
    void SetUp() override {
        UserStory::SetUp();
        path = makeDemonstrationFile();
        startProgram();
        showPage("tbSecuriteSociale");
    }

    // Types a date without the Enter key, which saves the panel on this page.
    static void typeDateWithoutEnter(const QString& name, QDate date) {
        auto* edit = find<QDateEdit>(name);
        // A key typed into a hidden or disabled editor would be lost, and the test would go on
        // with the editor's old date.
        ASSERT_TRUE(edit->isVisible() && edit->isEnabled()) << name.toStdString();
        edit->setFocus(Qt::MouseFocusReason);
        edit->setSelectedSection(QDateTimeEdit::DaySection);
        // The day section is selected first so the digits fill the date from its day. For example,
        // 1 March 2030 is typed as 01032030.
        QTest::keyClicks(edit, date.toString(QStringLiteral("ddMMyyyy")));
        settle();
    }

    void typePeriod(QDate start, QDate end, const QString& type) {
        click("bttnAddEverything");
        // The panel must be open before its fields are filled, or the typing would land nowhere.
        ASSERT_TRUE(find<CaptionPanel>("pnlSecuriteSociale")->isVisible());
        chooseItem("cbSecuriteSocialeType", type);
        typeDateWithoutEnter("dtpSecuriteSocialeDebut", start);
        typeDateWithoutEnter("dtpSecuriteSocialeFin", end);
    }

    // Counts every period in the file, not only those typed by the test.
    qlonglong periods() const { return readValue(path, "SELECT COUNT(*) FROM securitesociale").toLongLong(); }

    QString path;
};

TEST_F(SocialSecurityStory, ASicknessIsSavedWithItsIncidenceAndListed) {
    typePeriod(QDate(2030, 3, 1), QDate(2030, 3, 10), "Maladie");
    click("bttnSecuriteSocialeValider");
    const QList<QVariantList> saved =
        readRows(path, "SELECT ss_nbre_jours, ss_incidence_heures, ss_incidence_periode FROM securitesociale "
                       "WHERE ss_debut = "
                       "'2030-03-01 00:00:00.000' AND ss_fin = '2030-03-10 00:00:00.000'");
    ASSERT_EQ(saved.size(), 1);
    // From 1 to 10 March inclusive is 10 days, and the row is expected to hold 10, 0 and 10 in the
    // three selected columns.
    EXPECT_EQ(saved[0], (QVariantList{10, 0, 10}));
    // A successful save closes the panel.
    EXPECT_FALSE(find<CaptionPanel>("pnlSecuriteSociale")->isVisible());

    const Grid& list = *find<Grid>("grilleSecuriteSociale");
    bool listed = false;
    for (int row = 1; row < list.rowCount(); ++row)
        listed = listed || list.cell(4, row) == "01/03/2030";
    EXPECT_TRUE(listed);

    // The same days again meet the period just saved.
    typePeriod(QDate(2030, 3, 10), QDate(2030, 3, 12), "Maladie");
    scripted.expectInformation("Cette période chevauche une période existante.");
    click("bttnSecuriteSocialeValider");
    // The overlapping period is refused, so only the first one is in the file.
    EXPECT_EQ(periods(), 1);
}

TEST_F(SocialSecurityStory, APeriodMeetingAContractOrEndingBeforeItStartsIsRefused) {
    // left(10) keeps the date part of the stored 'YYYY-MM-DD hh:mm:ss.zzz' text of the earliest
    // contract end.
    const QDate contractEnd = QDate::fromString(
        readValue(path, "SELECT MIN(c_fin_contrat) FROM contrats").toString().left(10), Qt::ISODate);
    ASSERT_TRUE(contractEnd.isValid());
    // Starting on the day a contract ends makes the period meet that contract.
    typePeriod(contractEnd, contractEnd.addDays(3), "Maladie");
    scripted.expectInformation("Cette période chevauche");
    click("bttnSecuriteSocialeValider");
    EXPECT_TRUE(find<CaptionPanel>("pnlSecuriteSociale")->isVisible()) << "the typed period stays";

    typeDateWithoutEnter("dtpSecuriteSocialeDebut", QDate(2030, 5, 10));
    // The end, 1 May, is typed before the start, 10 May, into the panel that stayed open.
    typeDateWithoutEnter("dtpSecuriteSocialeFin", QDate(2030, 5, 1));
    scripted.expectInformation("précède sa date de début");
    click("bttnSecuriteSocialeValider");
    // Neither typed period was written, so the table stays empty.
    EXPECT_EQ(periods(), 0);
}

TEST_F(SocialSecurityStory, MaternityCarriesNoSuspendedDays) {
    typePeriod(QDate(2030, 3, 1), QDate(2030, 3, 10), "Maladie");
    // The spin box is focused first so the typed digit goes into it.
    find<QSpinBox>("seSecuriteSocialeJourneesSuspendues")->setFocus();
    typeInto("seSecuriteSocialeJourneesSuspendues", "3");
    chooseItem("cbSecuriteSocialeType", "Maternité");
    // Switching to Maternité clears the three typed days and locks the field.
    EXPECT_EQ(find<QSpinBox>("seSecuriteSocialeJourneesSuspendues")->value(), 0);
    EXPECT_FALSE(find<QSpinBox>("seSecuriteSocialeJourneesSuspendues")->isEnabled());
}

} // namespace
