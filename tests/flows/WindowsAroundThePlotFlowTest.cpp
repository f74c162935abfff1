// The windows around the plot show it and never change it: Preferences' Save lays the list out
// again without bringing up its window, and a new plot starts out of curtain adjust mode.
#include "FlowFixture.h"

#include "dialogs/PrefsWindow.h"
#include "document/PlotState.h"
#include "inputlist/InputListWindow.h"
#include "insert/LoadInWindow.h"
#include "menus/MenuMarks.h"
#include "palettes/TextPalette.h"

#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <functional>
#include <vector>

class WindowsAroundThePlotFlow : public FlowFixture {
  protected:
    QString listNow() { return stage().plot.listText; }
    static void clickButton(QWidget *button) { QTest::mouseClick(button, Qt::LeftButton); }
    ScriptedDialogs dialogs;
};

TEST_F(WindowsAroundThePlotFlow, PreferencesSaveKeepsTheListWindowAsItWas) {
    ASSERT_TRUE(choose("windowInputList"));
    InputListWindow *list = InputListWindow::existing();
    ASSERT_TRUE(list && list->isVisible());
    QTest::keyClicks(list->listText, QStringLiteral("1. Vox"));
    settle();
    ASSERT_TRUE(choose("windowInputList")); // hidden again
    ASSERT_FALSE(list->isVisible());

    ASSERT_TRUE(choose("MorePreferences"));
    PrefsWindow *prefs = PrefsWindow::existing();
    ASSERT_TRUE(prefs && prefs->isVisible());
    clickButton(prefs->acceptButton); // Save
    settle();
    list = InputListWindow::existing();
    EXPECT_FALSE(list && list->isVisible()) << "Preferences' Save brought up the list window";
    EXPECT_EQ(MenuMarks::checked("windowInputList"), list && list->isVisible());
    EXPECT_EQ(listNow(), QStringLiteral("1. Vox"));
}

TEST_F(WindowsAroundThePlotFlow, ANewPlotStartsOutOfCurtainAdjustMode) {
    ASSERT_TRUE(choose("CurtainBackdrop"));
    ASSERT_TRUE(choose("CurtainWings"));
    ASSERT_TRUE(choose("CurtainAdjust"));
    ASSERT_TRUE(MenuMarks::checked("CurtainAdjust"));
    dialogs.answers = {DontSave};
    ASSERT_TRUE(choose("FileNew"));
    EXPECT_FALSE(MenuMarks::checked("CurtainAdjust"));
    EXPECT_FALSE(stage().curtainRightHandle->isVisible());
}

// The windows open over the plot stay open for the next one: the load-in palette, the input list
// and the text palette, opened one after the other, are all still shown over the new stage
// window after File > New.
TEST_F(WindowsAroundThePlotFlow, TheWindowsOpenOverThePlotStayOpenForANewPlot) {
    ASSERT_TRUE(choose("windowInputList"));
    ASSERT_TRUE(choose("WindowText"));
    settle();
    const std::vector<std::pair<const char *, QPointer<QWidget>>> open{
        {"load-in palette", LoadInWindow::existing()},
        {"input list", InputListWindow::existing()},
        {"text palette", TextPalette::existing()},
    };
    for (const auto &[name, window] : open)
        ASSERT_TRUE(window && window->isVisible()) << name;
    dialogs.answers = {DontSave};
    ASSERT_TRUE(choose("FileNew"));
    settle();
    for (const auto &[name, window] : open) {
        ASSERT_TRUE(window) << name << " went with the old plot's window";
        EXPECT_TRUE(window->isVisible()) << name;
        EXPECT_EQ(window->parentWidget(), &stage()) << name;
    }
}

// Saving or giving up the plot is no quit: afterwards the input list's close box still only hides
// the window, keeping it for the plot, and the keys go back to the stage.
TEST_F(WindowsAroundThePlotFlow, AfterASaveTheListWindowsCloseBoxStillHidesIt) {
    ASSERT_TRUE(dir.isValid());
    struct Case {
        const char *what;
        std::function<bool()> step;
    };
    const std::vector<Case> cases{
        {"File > Save of a plot without a file",
         [&] {
             dialogs.saveFiles.push_back(dir.filePath(QStringLiteral("first.bnx")));
             return choose("FileSave");
         }},
        {"File > Save over the plot's file", [&] { return choose("FileSave"); }},
        {"File > Save As",
         [&] { return saveAsThrough(dialogs, dir.filePath(QStringLiteral("second.bnx"))); }},
        {"File > New, the changes given up",
         [&] {
             dialogs.answers = {DontSave};
             return choose("FileNew");
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (!MenuMarks::checked("windowInputList")) {
            ASSERT_TRUE(choose("windowInputList"));
        }
        QPointer<InputListWindow> list = InputListWindow::existing();
        ASSERT_TRUE(list && list->isVisible());
        QTest::keyClicks(list->listText, QStringLiteral("1. Vox "));
        settle();
        ASSERT_TRUE(PlotState::changed());
        ASSERT_TRUE(c.step());
        settle();
        ASSERT_TRUE(list && list->isVisible());
        list->close(); // its close box
        settle();
        ASSERT_TRUE(list) << "the close box closed the list window for good";
        EXPECT_FALSE(list->isVisible());
        EXPECT_FALSE(MenuMarks::checked("windowInputList"));
        EXPECT_EQ(QApplication::focusWidget(), stage().stageCanvas);
    }
}
