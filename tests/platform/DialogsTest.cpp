#include "platform/Dialogs.h"
#include "platform/Dispatch.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>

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
        EXPECT_EQ(Dialogs::getSaveFileName(nullptr, QStringLiteral("Save"), QStringLiteral("Untitled.bnx"),
                                           {}, QStringLiteral("bnx")),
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
        EXPECT_EQ(script.defaultSuffixes, QStringList{"bnx"});
    }
    EXPECT_EQ(&Dialogs::provider(), before);
}

// A name typed without an extension gets one; a file of that name is replaced only when the
// user says so, and a name the dialog itself asked about is not asked about again.
TEST(Dialogs, ChooseSaveFileAddsTheExtensionAndAsksBeforeReplacing) {
    enum Answer { Unasked = -1, Cancel = 0, Replace = 1 };
    struct Case {
        const char *typed;    // what the dialog returns; empty: cancelled
        const char *existing; // a file already in the folder
        Answer answer;
        const char *expected; // empty: nothing to write
    };
    const Case cases[] = {
        {"Gig", "Gig.bnx", Replace, "Gig.bnx"},
        {"Gig", "Gig.bnx", Cancel, ""},
        {"Gig", "", Unasked, "Gig.bnx"},
        {"Gig.bnx", "Gig.bnx", Unasked, "Gig.bnx"}, // the dialog asked about this very name
        {"Gig.STG", "Gig.STG.bnx", Unasked, "Gig.STG"},
        {"Gig.png", "", Unasked, "Gig.png.bnx"},
        {"", "Gig.bnx", Unasked, ""},
    };
    const QStringList extensions{QStringLiteral(".bnx"), QStringLiteral(".stg")};
    for (const Case &c : cases) {
        QTemporaryDir dir;
        if (*c.existing) {
            QFile f(dir.filePath(QString::fromUtf8(c.existing)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        ScriptedDialogs script;
        script.saveFiles = {*c.typed ? dir.filePath(QString::fromUtf8(c.typed)) : QString()};
        if (c.answer != Unasked)
            script.answers = {c.answer};
        const QString chosen =
            Dialogs::chooseSaveFile(nullptr, QStringLiteral("Save"), QString(), QString(), extensions);
        EXPECT_EQ(chosen, *c.expected ? dir.filePath(QString::fromUtf8(c.expected)) : QString()) << c.typed;
        EXPECT_EQ(script.defaultSuffixes, QStringList{"bnx"});
        EXPECT_EQ(script.shown.size(), c.answer == Unasked ? 0 : 1) << c.typed;
        if (c.answer != Unasked) {
            EXPECT_EQ(script.shown.value(0),
                      QStringLiteral("\u201CGig.bnx\u201D already exists. Do you want to replace it?"));
        }
        EXPECT_EQ(script.unanswered, 0) << c.typed;
    }
}

// The real dialog adds the default suffix to the name it returns, and so asks about that name.
TEST(Dialogs, SaveDialogGivesTheNameWithItsSuffix) {
    QTemporaryDir dir;
    QFileDialog dlg;
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setDirectory(dir.path());
    Dialogs::prepareSaveDialog(dlg, QStringLiteral("Gig"), QStringLiteral("bnx"));
    EXPECT_EQ(dlg.acceptMode(), QFileDialog::AcceptSave);
    EXPECT_FALSE(dlg.testOption(QFileDialog::DontConfirmOverwrite));
    ASSERT_EQ(dlg.selectedFiles().size(), 1);
    EXPECT_EQ(dlg.selectedFiles().first(), QDir(dir.path()).filePath(QStringLiteral("Gig.bnx")));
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

TEST(Dialogs, AnErrorThatEscapesACommandIsShownInAWarningBoxAsPlainText) {
    Dispatch::setReporter(Dialogs::unexpectedError);
    struct Shown {
        QString title, text, informative;
        Qt::TextFormat format = Qt::AutoText;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
    } shown;
    bool seen = false;
    // Once the box is up, what it says is read and it is answered with its one button.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || seen)
            return;
        seen = true;
        shown = {box->windowTitle(), box->text(), box->informativeText(), box->textFormat(), box->icon()};
        box->button(QMessageBox::Ok)->click();
    });
    poll.start(10);
    Dispatch::guardedVoid([] { throw std::runtime_error("<b>Plan</b> broke"); });
    poll.stop();
    Dispatch::setReporter([](const QString &) {}); // no box for later tests
    ASSERT_TRUE(seen);
    EXPECT_EQ(shown.title, QStringLiteral("Bandlayouter"));
    EXPECT_EQ(shown.text, QStringLiteral("An unexpected error occurred:"));
    EXPECT_EQ(shown.informative, QStringLiteral("<b>Plan</b> broke"));
    EXPECT_EQ(shown.format, Qt::PlainText);
    EXPECT_EQ(shown.icon, QMessageBox::Warning);
}

} // namespace
