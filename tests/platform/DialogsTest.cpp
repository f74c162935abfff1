#include "platform/Dialogs.h"

#include <QDir>
#include <QTemporaryDir>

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

// The folder an export or import dialog starts in: the folder last chosen in one, else the
// plot's own folder, else the Desktop or the home folder; folders that are gone are passed by.
TEST(Dialogs, StartFolderIsTheLastChosenThenThePlotsThenTheDesktop) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("plots")));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("pictures")));
    const QString plot = dir.filePath(QStringLiteral("plots/Gig.bnx"));
    Dialogs::forgetFolder();
    const QString fallback = Dialogs::startFolder();
    EXPECT_TRUE(QDir(fallback).exists());
    EXPECT_EQ(Dialogs::startFolder(plot), dir.filePath(QStringLiteral("plots")));
    EXPECT_EQ(Dialogs::startFolder(dir.filePath(QStringLiteral("gone/Gig.bnx"))), fallback);

    Dialogs::rememberFolder(dir.filePath(QStringLiteral("pictures/logo.png")));
    EXPECT_EQ(Dialogs::startFolder(plot), dir.filePath(QStringLiteral("pictures")));
    Dialogs::rememberFolder(QString()); // a cancelled dialog changes nothing
    EXPECT_EQ(Dialogs::startFolder(plot), dir.filePath(QStringLiteral("pictures")));
    ASSERT_TRUE(QDir(dir.filePath(QStringLiteral("pictures"))).removeRecursively());
    EXPECT_EQ(Dialogs::startFolder(plot), dir.filePath(QStringLiteral("plots")));
    Dialogs::forgetFolder();

    ScriptedDialogs script;
    (void)Dialogs::getOpenFileName(nullptr, QStringLiteral("Import"), {}, dir.path());
    EXPECT_EQ(script.openFolders, QStringList{dir.path()});
}

} // namespace
