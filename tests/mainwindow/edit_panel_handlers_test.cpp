/*
 * Tests the main window's expense and contract edit-panel combos. Each test fills a combo from the
 * work file with its `rempliCombo…` function and selects an entry by label. It then runs the click
 * handler directly, or emits `activated`, and checks the labels, the other combos and the
 * remembered preference that the handler changes.
 */
#include "mainwindow/main_window.h"
#include "platform/settings_file.h"
#include "store/queries.h"
#include "pages/reference_combo_fills.h"
#include "support/app_fixture.h"

#include <QComboBox>
#include <QLabel>

// Shows texts as texts in failure messages.
static void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

class EditPanelHandlersTest : public AppFixture {};

// The "absent" default makes a key that was never written distinguishable from one holding an
// empty string.
QString rememberedCategory() {
    return Form1->fichierPreferences->readString(QStringLiteral("FRAIS"), QStringLiteral("Catégorie_Nouveau"),
                                                 QStringLiteral("absent"));
}

// Each case selects a category and runs the handler. "Kilométrage" renames the amount label and
// any other category uses "Montant :". The value stored under FRAIS/Catégorie_Nouveau is the one
// the handler writes for that category. Because the cases run in order, the empty case checks that
// "13" from "Transport" survives.
TEST_F(EditPanelHandlersTest, ChoosingAnExpenseCategoryNamesTheAmountAndRemembersTheCategory) {
    createWorkFile();
    rempliComboFraisType(Form1->cbFraisType);
    const struct {
        const char* category;
        const char* amountLabel;
        const char* remembered;
    } cases[] = {
        {"Kilométrage", "Kilométrage :", "1"},
        {"Transport", "Montant :", "13"},
        // No category shown: the remembered one stays.
        {"", "Montant :", "13"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.category);
        selectComboLabel(Form1->cbFraisType, QString::fromUtf8(c.category));
        Form1->cbFraisTypeClick();
        EXPECT_EQ(Form1->lblFraisMontant->text(), QString::fromUtf8(c.amountLabel));
        EXPECT_EQ(rememberedCategory(), c.remembered);
    }
}

// Before every case the abatement is set to 25, so each change the handler makes is visible. Kind
// 0 takes the profile's 20, and kinds 1 to 3 set 0. Kind 3 also switches the job to "Régime
// Général". The "Auto Entrepreneur" job keeps 25 whatever the kind.
TEST_F(EditPanelHandlersTest, ChoosingAContractKindSetsTheAbatementAndTheJobThatGoWithIt) {
    createWorkFile(); // the profile's abatement is 20 %
    TForm1* f = Form1;
    rempliComboEmploi(f->cbContratsEmploi);
    rempliComboAbattement(f->cbContratsAbattement);
    rempliComboContratType(f->cbContratsType);
    const struct {
        const char* job;
        int kind;
        const char* abatement;
        const char* jobAfter;
    } cases[] = {
        // Only "Régime Général" implies a job: the other kinds keep the job shown.
        {"Technicien", 0, "20", "Technicien"},
        {"Artiste", 3, "0", "Régime Général"},
        {"Ouvrier", 1, "0", "Ouvrier"},
        {"Artiste", 2, "0", "Artiste"},
        // A micro-enterprise contract keeps its job and abatement.
        {"Auto Entrepreneur", 3, "25", "Auto Entrepreneur"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.job);
        selectComboLabel(f->cbContratsEmploi, QString::fromUtf8(c.job));
        selectComboLabel(f->cbContratsAbattement, QStringLiteral("25"));
        f->cbContratsType->setCurrentIndex(c.kind);
        f->cbContratsTypeClick();
        EXPECT_EQ(f->cbContratsAbattement->currentText(), c.abatement);
        EXPECT_EQ(f->cbContratsEmploi->currentText(), QString::fromUtf8(c.jobAfter));
    }
}

// Emitting `activated` as a user's choice would, rather than calling the handlers, checks that
// both combos are wired to `cbFraisTypeClick` and `cbContratsTypeClick`.
TEST_F(EditPanelHandlersTest, TheUsersChoiceInTheCombosRunsTheirHandlers) {
    createWorkFile();
    rempliComboFraisType(Form1->cbFraisType);
    selectComboLabel(Form1->cbFraisType, QStringLiteral("Kilométrage"));
    Form1->cbFraisType->activated(Form1->cbFraisType->currentIndex());
    EXPECT_EQ(Form1->lblFraisMontant->text(), "Kilométrage :");

    rempliComboEmploi(Form1->cbContratsEmploi);
    rempliComboContratType(Form1->cbContratsType);
    selectComboLabel(Form1->cbContratsEmploi, QStringLiteral("Technicien"));
    Form1->cbContratsType->setCurrentIndex(3);
    Form1->cbContratsType->activated(3);
    EXPECT_EQ(Form1->cbContratsEmploi->currentText(), "Régime Général");
}

} // namespace
