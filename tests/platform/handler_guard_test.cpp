/*
 * Checks that runGuarded turns an exception thrown by a handler into one error box and a false
 * result, and that guarded wraps a lambda as a Qt slot that does the same while still receiving
 * the signal's arguments. Each test installs a ScriptedInteraction, scripts the error boxes it
 * expects, runs the handlers, then reads the recorded calls.
 */
#include "platform/errors.h"
#include "platform/handler_guard.h"
#include "support/scripted_interaction.h"

#include <QPushButton>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

TEST(HandlerGuardTest, AUserErrorBecomesAnErrorBoxWithItsMessage) {
    ScriptedInteraction scripted;
    scripted.expectError();
    const QString message = QString::fromUtf8("« 12,5,3 » n'est pas un nombre valide.");

    // A ConversionError shows its own message, unchanged, as the whole text of the box.
    EXPECT_FALSE(runGuarded([&] { throw ConversionError(message); }));

    ASSERT_EQ(scripted.calls().size(), 1);
    EXPECT_EQ(scripted.lastCall()->icon, MessageIcon::Error);
    EXPECT_EQ(scripted.lastCall()->text, message);
}

TEST(HandlerGuardTest, OtherExceptionsShowAGeneralFrenchMessage) {
    ScriptedInteraction scripted;
    // Two boxes are scripted because two handlers below throw: one for the std::runtime_error and
    // one for the int.
    scripted.expectError("Une erreur inattendue est survenue");
    scripted.expectError("Une erreur inattendue est survenue.");

    EXPECT_FALSE(runGuarded([] { throw std::runtime_error("disk full"); }));
    // The general message is followed by the exception's own what() text.
    EXPECT_TRUE(scripted.lastCall()->text.endsWith("disk full"));
    EXPECT_FALSE(runGuarded([] { throw 42; }));
    // A handler that throws nothing returns true; no answer is left queued, so any further box
    // would fail the test as unexpected.
    EXPECT_TRUE(runGuarded([] {}));
}

TEST(HandlerGuardTest, AGuardedSlotKeepsTheExceptionInsideAndReceivesTheSignalArguments) {
    ScriptedInteraction scripted;
    scripted.expectError("Date invalide");
    QPushButton button;
    button.setCheckable(true);
    bool received = false;
    // Clicking a checkable button toggles it to checked and then emits clicked, so both slots run
    // on one click.
    QObject::connect(&button, &QPushButton::toggled, guarded([&](bool checked) { received = checked; }));
    QObject::connect(&button, &QPushButton::clicked, guarded([] { throw UserError("Date invalide"); }));

    button.click();

    EXPECT_TRUE(received);
    EXPECT_EQ(scripted.calls().size(), 1);
}

} // namespace
