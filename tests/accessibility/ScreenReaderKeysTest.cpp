// The keys after a window goes: whatever closes or opens a plot, and every dialog or window that
// closes, leaves the stage window the active window with its stage holding the keys, for the
// program and on the accessibility bus, where a reader takes the focus only in the window it was
// told is active.
#include "accessibility/ScreenReaderFixture.h"

#include "dialogs/AboutBox.h"
#include "dialogs/PrefsWindow.h"
#include "document/PlotState.h"

#include <QPushButton>
#include <QtTest/QTest>
#include <functional>

TEST_F(ScreenReader, TheStageHasTheKeysAfterEveryWindowThatGoes) {
    const QString plotA = path(QStringLiteral("A.bnx"));
    {
        ScriptedDialogs dialogs;
        placeUpright(QPoint(300, 200));
        saveAs(dialogs, plotA);
    }
    // Each path starts with the stage in front and a change to the plot, which every plot closed
    // asks about (answered Don't Save) and a revert throws away.
    const struct Path {
        const char *what;
        std::function<void(ScriptedDialogs &)> run;
    } paths[] = {
        {"About box closed with Escape",
         [](ScriptedDialogs &) {
             ASSERT_TRUE(choose("AppleAbout"));
             ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow() == AboutBox::existing(); }, 5000));
             press(Qt::Key_Escape);
         }},
        {"File > New",
         [](ScriptedDialogs &d) {
             d.answers = {DontSave};
             ASSERT_TRUE(choose("FileNew"));
         }},
        {"File > Open, the file dialog answered from the keys",
         [plotA](ScriptedDialogs &d) {
             d.answers = {DontSave};
             // The real dialog, answered as a user does; the question before it from the script.
             DialogProvider *scripted = &Dialogs::provider();
             QtDialogs real;
             struct FileFromUser : ScriptedDialogs {
                 DialogProvider *answers;
                 QtDialogs *files;
                 int question(QWidget *p, const QString &t, const QString &i, const QStringList &b,
                              int c) override {
                     return answers->question(p, t, i, b, c);
                 }
                 QString getOpenFileName(QWidget *p, const QString &c, const QString &f,
                                         const QString &folder) override {
                     return files->getOpenFileName(p, c, f, folder);
                 }
             } user;
             user.answers = scripted;
             user.files = &real;
             bool opened = false;
             answerFileDialogWith(plotA, opened);
             ASSERT_TRUE(choose("FileOpen"));
             ASSERT_TRUE(opened);
         }},
        {"File > Revert to Saved",
         [](ScriptedDialogs &d) {
             d.answers = {Revert};
             ASSERT_TRUE(choose("FileReverttoSaved"));
         }},
        {"File > Open Recent",
         [this](ScriptedDialogs &d) {
             d.answers = {DontSave};
             ASSERT_TRUE(chooseRecent(0));
         }},
        {"Preferences cancelled",
         [](ScriptedDialogs &) {
             ASSERT_TRUE(choose("MorePreferences"));
             PrefsWindow *prefs = PrefsWindow::existing();
             ASSERT_NE(prefs, nullptr);
             ASSERT_TRUE(QTest::qWaitFor([prefs] { return QApplication::activeWindow() == prefs; }, 5000));
             prefs->rejectButton->click();
         }},
    };
    for (const Path &p : paths) {
        SCOPED_TRACE(p.what);
        ScriptedDialogs dialogs;
        placeUpright(QPoint(400, 200));
        stageInFront();
        const BusView before{&stage(), stage().stageCanvas};
        heard().clear();
        p.run(dialogs);
        expectStageHasTheKeys(before);
        EXPECT_EQ(dialogs.unanswered, 0);
    }
}
