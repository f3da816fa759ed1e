/*
 * Tests ScriptedInteraction, a test double that, while it exists, is what interaction() returns,
 * and that hands back the earlier interaction when destroyed. Answers queued with the expect calls
 * are consumed in order by matching calls, and every call is recorded with its kind, title, text,
 * buttons, icon and file dialog state. A call with no queued answer, of another kind, or without
 * the expected text raises a nonfatal gtest failure. Such a call then gets a cancel-like answer.
 * verifyAllAnswered reports answers left unused and drops them.
 */
#include "support/scripted_interaction.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

TEST(ScriptedInteractionTest, AnswersInOrderAndRecordsEveryCall) {
    ScriptedInteraction scripted;
    EXPECT_EQ(&interaction(), &scripted);

    // The text given is searched for in the box's message: "supprimer" is found in the
    // confirmation below.
    scripted.expectQuestion(MessageAnswer::Yes, "supprimer");
    scripted.expectChoice(1, "tout supprimer");
    scripted.expectOpenFile("/tmp/travail/a.vl4");
    scripted.expectCancel(InteractionKind::Color);
    scripted.expectInformation();

    // confirm is answered as a question, Yes giving true, and is recorded with the buttons Oui and
    // Non.
    EXPECT_TRUE(interaction().confirm("Souhaitez-vous supprimer ce contrat ?"));
    EXPECT_EQ(interaction().choice("Souhaitez-vous tout supprimer, ou ne rien faire ?",
                                   {"Tout", "Rien", "Annuler"}, "Vérification des données..."),
              1);
    FileDialogState open{.title = "Ouvrir", .initialFolder = "/tmp", .filter = "Fichiers Velmora (*.vl4)"};
    EXPECT_TRUE(interaction().runOpenFileDialog(open));
    EXPECT_EQ(open.fileName, "/tmp/travail/a.vl4");
    // After a chosen file, the initial folder becomes that file's folder.
    EXPECT_EQ(open.initialFolder, "/tmp/travail");
    // A cancelled colour dialog gives no colour; the call is recorded with the colour as lowercase
    // #rrggbb text.
    EXPECT_EQ(interaction().chooseColor(QColor("#0080C0")), std::nullopt);
    interaction().information("Fichier créé.");
    interaction().setClipboardText("copié");
    // Opening on the desktop and using the clipboard need no scripted answer; openOnDesktop
    // returns true.
    EXPECT_TRUE(interaction().openOnDesktop("https://example.invalid/aide"));

    EXPECT_EQ(scripted.pendingAnswers(), 0);
    EXPECT_EQ(interaction().clipboardText(), "copié");
    ASSERT_EQ(scripted.calls().size(), 7);
    const auto& choice = scripted.calls()[1];
    EXPECT_EQ(choice.kind, InteractionKind::Choice);
    EXPECT_EQ(choice.title, "Vérification des données...");
    EXPECT_EQ(choice.buttons, (QStringList{"Tout", "Rien", "Annuler"}));
    EXPECT_EQ(scripted.calls()[0].buttons, (QStringList{"Oui", "Non"}));
    EXPECT_EQ(scripted.calls()[2].fileDialog.filter, "Fichiers Velmora (*.vl4)");
    EXPECT_EQ(scripted.calls()[3].text, "#0080c0");
    EXPECT_EQ(scripted.calls()[4].icon, MessageIcon::Information);
    EXPECT_EQ(scripted.calls(InteractionKind::OpenOnDesktop).size(), 1);
    EXPECT_EQ(scripted.lastCall()->text, "https://example.invalid/aide");
}

TEST(ScriptedInteractionTest, AnUnexpectedCallFailsTheTestAndIsCancelled) {
    ScriptedInteraction scripted;
    EXPECT_NONFATAL_FAILURE(interaction().error("Le fichier est introuvable."),
                            "Unexpected error message box: \"Le fichier est introuvable.\"");

    MessageAnswer answer = MessageAnswer::Yes;
    // Without a scripted answer, a question returns Cancel when the box offers it and No
    // otherwise, and a choice returns the index of its last button.
    EXPECT_NONFATAL_FAILURE(answer =
                                interaction().question("Enregistrer ?", {}, QuestionButtons::YesNoCancel),
                            "no scripted answer");
    EXPECT_EQ(answer, MessageAnswer::Cancel);
    EXPECT_NONFATAL_FAILURE(answer = interaction().question("Continuer ?"), "no scripted answer");
    EXPECT_EQ(answer, MessageAnswer::No);

    int index = 0;
    EXPECT_NONFATAL_FAILURE(index = interaction().choice("?", {"Tout", "Rien", "Annuler"}),
                            "Unexpected choice box");
    EXPECT_EQ(index, 2);

    FileDialogState save;
    bool saved = true;
    // An unexpected save dialog returns false and leaves the file name empty.
    EXPECT_NONFATAL_FAILURE(saved = interaction().runSaveFileDialog(save), "Unexpected save dialog");
    EXPECT_FALSE(saved);
    EXPECT_TRUE(save.fileName.isEmpty());
}

TEST(ScriptedInteractionTest, ACallOfAnotherKindOrTextThanScriptedFailsTheTest) {
    ScriptedInteraction scripted;
    scripted.expectQuestion(MessageAnswer::Yes);
    // A call of another kind fails without using the queued answer, which the next question then
    // receives.
    EXPECT_NONFATAL_FAILURE(interaction().warning("Attention"), "while a question box was scripted");
    EXPECT_EQ(interaction().question("Continuer ?"), MessageAnswer::Yes);

    scripted.expectError("introuvable");
    EXPECT_NONFATAL_FAILURE(interaction().information("introuvable"),
                            "while a error message box was scripted");
    // The pending error answer was not used by the information box, so this error is checked
    // against "introuvable" and fails for its text.
    EXPECT_NONFATAL_FAILURE(interaction().error("Accès refusé."), "does not show \"introuvable\"");

    scripted.expectChoice(5);
    // An answer index beyond the buttons fails once, and the call returns the last button's index,
    // 1, which the inner check requires.
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(interaction().choice("?", {"Oui", "Annuler"}), 1),
                            "is not among the 2 buttons");
}

TEST(ScriptedInteractionTest, AnAnswerLeftUnusedFailsTheTestAndTheFormerInteractionComesBack) {
    UserInteraction* before = &interaction();
    {
        ScriptedInteraction scripted;
        scripted.expectFolder("/tmp");
        // The report names the kind of the unused answer, and the answer is dropped.
        EXPECT_NONFATAL_FAILURE(scripted.verifyAllAnswered(), "never used: a folder dialog");
        EXPECT_EQ(scripted.pendingAnswers(), 0);
    }
    EXPECT_EQ(&interaction(), before);
}

} // namespace
