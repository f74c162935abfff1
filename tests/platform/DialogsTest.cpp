#include "platform/Dialogs.h"

#include <gtest/gtest.h>

namespace {

TEST(Dialogs, ScriptedAnswersComeBackInOrderAndMessagesAreRecorded) {
    DialogProvider *before = &Dialogs::provider();
    {
        ScriptedDialogs script;
        script.answers = {2};
        script.saveFiles = {QStringLiteral("/tmp/x.bnx")};

        Dialogs::MsgBox(QStringLiteral("Failed to create file!"));
        EXPECT_EQ(Dialogs::question(
                      nullptr, QStringLiteral("Save changes?"), {},
                      {QStringLiteral("Save"), QStringLiteral("Don't Save"), QStringLiteral("Cancel")}, 2),
                  2);
        EXPECT_EQ(
            Dialogs::getSaveFileName(nullptr, QStringLiteral("Save"), QStringLiteral("Untitled.bnx"), {}),
            QStringLiteral("/tmp/x.bnx"));
        EXPECT_EQ(script.unanswered, 0);

        // Nothing left in the script: cancel, and count it.
        EXPECT_EQ(Dialogs::question(nullptr, QStringLiteral("Again?"), {},
                                    {QStringLiteral("OK"), QStringLiteral("Cancel")}, 1),
                  1);
        EXPECT_TRUE(Dialogs::getOpenFileName(nullptr, QStringLiteral("Open"), {}).isEmpty());
        EXPECT_EQ(script.unanswered, 2);

        EXPECT_EQ(script.shown, (QStringList{"Failed to create file!", "Save changes?", "Again?"}));
        EXPECT_EQ(script.suggestedNames, QStringList{"Untitled.bnx"});
    }
    EXPECT_EQ(&Dialogs::provider(), before);
}

} // namespace
