/*
 * Checks the path from a menu item to its command: handlers are bound by item name, an enabling
 * pass decides which items are on, and choosing an item runs its handler only if the pass leaves
 * it on. The bindings, the enablers and the menu bar are shared by the whole process, so the
 * fixture clears the window's share around each test, and tests that insert menu entries take them
 * out again. Handlers bound for the application outlast unbindWindow and so stay bound from one
 * test to the next. What a command throws ends up as text in the fixture's reports.
 */
#include "platform/Dispatch.h"
#include "InsertHandlerStandIn.h"
#include "menus/CommandDispatch.h"
#include "menus/EnableRules.h"
#include "menus/InsertTable.h"
#include "menus/MenuBar.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {
MenuBar &menuBar() {
    return MenuBar::instance();
}

class DispatchTest : public ::testing::Test {
  protected:
    // The tests replace the insert handler; the program's own is back once each test is done.
    const InsertHandlerStandIn insertHandler;
    // Puts the shared dispatcher into a known state: no window bindings, no enablers and no insert
    // handler, so a test sees only what it sets up itself.
    void SetUp() override {
        menuBar();
        CommandDispatch::unbindWindow();
        CommandDispatch::setWindowEnabler({});
        CommandDispatch::setAppEnabler({});
        CommandDispatch::setInsertHandler({});
        Dispatch::setReporter([this](const QString &what) { reports << what; });
        // Lets any enabling pass still queued run now; otherwise it could fire inside a test that
        // counts passes.
        QCoreApplication::processEvents();
    }
    // Several tests set handlers and enablers that refer to their own local variables. They are
    // dropped here so that no later pass or command calls into a test that has ended.
    void TearDown() override {
        CommandDispatch::unbindWindow();
        CommandDispatch::setWindowEnabler({});
        CommandDispatch::setInsertHandler({});
    }
    // The stage window's real rules for a plot with one selected item and no drawing mode.
    static void enableLikeAStageWindow() {
        EnableState s;
        s.items = {PlacedItemFacts{"Upright", true}};
        // The state is captured by value because the enabler runs after this function has
        // returned.
        CommandDispatch::setWindowEnabler([s] { applyEnableOps(stageWindowEnabling(s).ops); });
    }
    QStringList reports;
};
} // namespace

// Bound names that differ from their item only in case still run their own handler.
TEST_F(DispatchTest, CaseDifferingBindingsRunTheirHandler) {
    struct Case {
        const char *bound;
        const char *item;
    };
    const Case cases[] = {{"windowText", "WindowText"},
                          {"EditDeselectAll", "EditDeSelectAll"},
                          {"percussionKalimba", "PercussionKalimba"},
                          {"windsOcarina", "WindsOcarina"},
                          {"Peoplekeytarplayer", "PeopleKeytarPlayer"},
                          {"DrumShield1", "drumshield1"},
                          {"DrumShield2", "drumshield2"}};
    QStringList ran;
    for (const Case &c : cases)
        CommandDispatch::bindWindow(c.bound, [&ran, c] {
            // Records the spelling that was bound, not the item's, so the check tells which
            // binding ran.
            ran << c.bound;
            return true;
        });
    // choose() runs nothing for an item that is off, so the rules that switch these items on must
    // be in place first.
    enableLikeAStageWindow();
    for (const Case &c : cases) {
        ran.clear();
        MenuItem *item = menuBar().byName(c.item);
        ASSERT_NE(item, nullptr) << c.item;
        EXPECT_TRUE(CommandDispatch::choose(item)) << c.item;
        EXPECT_EQ(ran, QStringList{c.bound}) << c.item;
    }
    // Through Qt as a menu click or shortcut would.
    ran.clear();
    menuBar().byName("WindowText")->action()->trigger();
    EXPECT_EQ(ran, QStringList{"windowText"});
}

TEST_F(DispatchTest, BindingUnknownNamesFailsFast) {
    // A name that cannot be bound throws at the binding itself, so a misspelt command shows at
    // once and not as a menu item that does nothing.
    EXPECT_THROW(CommandDispatch::bindWindow("EditClear", [] { return true; }), std::logic_error);
    EXPECT_THROW(CommandDispatch::bindWindow("UntitledMenu3", [] { return true; }), std::logic_error);
    CommandDispatch::bindApp("HelpDocumentation", [] { return true; });
    // bindApp has just taken this name, but bindWindow refuses it, and the different case does not
    // get round that.
    EXPECT_THROW(CommandDispatch::bindWindow("helpdocumentation", [] { return true; }), std::logic_error);
}

TEST_F(DispatchTest, WindowBindingsGoWithTheWindowAppBindingsStay) {
    int app = 0, window = 0;
    // The comma operator counts the call and then returns true, the handler's answer that the
    // command ran.
    CommandDispatch::bindApp("AppleAbout", [&] { return ++app, true; });
    CommandDispatch::bindWindow("EditSelectAll", [&] { return ++window, true; });
    // run() goes by name, in any case, straight to the binding. The window's handler runs once,
    // before unbindWindow, and the application's runs before and after it, hence 1 and 2 below.
    EXPECT_TRUE(CommandDispatch::run("editselectall"));
    EXPECT_TRUE(CommandDispatch::run("appleabout"));
    CommandDispatch::unbindWindow();
    EXPECT_FALSE(CommandDispatch::run("EditSelectAll"));
    EXPECT_TRUE(CommandDispatch::run("AppleAbout"));
    EXPECT_EQ(window, 1);
    EXPECT_EQ(app, 2);
    EXPECT_TRUE(CommandDispatch::unboundWindowNames().contains("EditSelectAll"));
}

TEST_F(DispatchTest, CommandExceptionsAreReportedNotFatal) {
    // The return type is spelt out because a lambda that only throws would be deduced to return
    // void, which does not fit a handler that returns bool.
    CommandDispatch::bindWindow("EditRotate", []() -> bool { throw NilObjectException("no item"); });
    EXPECT_FALSE(CommandDispatch::run("EditRotate"));
    // ASSERT stops the test here if nothing was reported, before reports[0] is read.
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0], "no item");
}

// A shortcut that fires after the state changed, before any pass ran, must not act.
TEST_F(DispatchTest, ChoosingADisabledItemRunsNothing) {
    int deletes = 0;
    CommandDispatch::bindWindow("EditDelete", [&] { return ++deletes, true; });
    EnableState selected;
    selected.items = {PlacedItemFacts{"Upright", true}};
    // selected stays as the untouched copy to restore from; state is the one the enabler reads, by
    // reference, so that changes made below show in the next pass.
    EnableState state = selected;
    CommandDispatch::setWindowEnabler([&state] { applyEnableOps(stageWindowEnabling(state).ops); });
    CommandDispatch::enableMenuItems();
    MenuItem *del = menuBar().byName("EditDelete");
    EXPECT_TRUE(del->Enabled());
    state.items[0].selected = false; // selection gone; no pass has run yet
    // The item still counts as enabled from the last pass, so choose() has to run a pass of its
    // own before it decides. That pass switches Delete off, and the handler is not reached.
    EXPECT_FALSE(CommandDispatch::choose(del));
    EXPECT_EQ(deletes, 0);
    EXPECT_FALSE(del->Enabled());
    state = selected;
    // The same holds the other way: the item is off, and the pass inside choose() switches it on
    // again before the command runs.
    EXPECT_TRUE(CommandDispatch::choose(del));
    EXPECT_EQ(deletes, 1);
}

TEST_F(DispatchTest, RuntimeEntriesRunTheirOwnActionOnly) {
    int saves = 0, opened = 0;
    // Bound to the same name that the run-time entry takes below; saves must stay 0, which shows
    // that such an entry is not looked up by name.
    CommandDispatch::bindWindow("CurtainWings", [&] { return ++saves, true; });
    MenuItem *imports = menuBar().importsMenu();
    imports->Insert(0, std::make_unique<MenuItem>("CurtainWings", "Stolen name"));
    // The menu owns the entry, so this pointer is good only until Remove(0).
    MenuItem *entry = imports->Item(0);
    EXPECT_FALSE(CommandDispatch::choose(entry)); // no action: does nothing, not the fixed item's command
    entry->Action = [&] { return ++opened, true; };
    EXPECT_TRUE(CommandDispatch::choose(entry));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(saves, 0);
    imports->Remove(0);
}

TEST_F(DispatchTest, CheckMarksFollowTheModel) {
    int runs = 0;
    CommandDispatch::bindWindow("WindowDrawWindow", [&runs] { return ++runs, true; });
    // Qt ignores trigger() on a disabled action, so a pass has to switch the item on first.
    CommandDispatch::enableMenuItems();
    MenuItem *draw = menuBar().byName("WindowDrawWindow");
    draw->setChecked(false);
    // Qt flips a checkable action's mark by itself when it is triggered. The dispatcher has to put
    // it back to what the MenuItem holds, or the menu would show a mark that no handler set.
    draw->action()->trigger(); // a handler that leaves the mark alone
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(draw->Checked());
    EXPECT_FALSE(draw->action()->isChecked());
    // Binding the name again replaces the first handler; this one sets the mark itself, and then
    // both the item and its action must show it.
    CommandDispatch::bindWindow("WindowDrawWindow", [draw] { return draw->setChecked(true), true; });
    draw->action()->trigger();
    EXPECT_TRUE(draw->Checked());
    EXPECT_TRUE(draw->action()->isChecked());
    draw->setChecked(false);
}

TEST_F(DispatchTest, InsertRowsShareOneHandler) {
    EXPECT_EQ(CommandDispatch::bindInsertCommands(), 0); // no handler yet: nothing bound, items stay off
    EXPECT_FALSE(CommandDispatch::isBound("KeysUprightPiano"));
    std::vector<InsertRow> got;
    CommandDispatch::setInsertHandler([&](const InsertRow &r) { return got.push_back(r), true; });
    // The number is exact, so any change in how many insert commands get bound shows here.
    EXPECT_EQ(CommandDispatch::bindInsertCommands(), 328);
    enableLikeAStageWindow();
    // Each item hands its own row to the shared handler, which is how one function can tell the
    // instruments apart.
    EXPECT_TRUE(CommandDispatch::choose(menuBar().byName("KeysUprightPiano")));
    EXPECT_TRUE(CommandDispatch::choose(menuBar().byName("PercussionKalimba")));
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].label, "Upright");
    EXPECT_EQ(got[0].views_word, "frontandback");
    EXPECT_EQ(got[0].picture_file, "upright.png");
    EXPECT_EQ(got[1].label, "Kalimba");
    const auto &rows = insertRows();
    const auto direct = std::find_if(rows.begin(), rows.end(), [](const InsertRow &r) {
        return r.menu_item.compare(QLatin1String("recordingu87suspended"), Qt::CaseInsensitive) == 0;
    });
    ASSERT_NE(direct, rows.end());
    // A row of this kind has no views word, unlike the upright piano above with its frontandback.
    EXPECT_EQ(direct->kind, InsertKind::PlaceDirect);
    EXPECT_TRUE(direct->views_word.isEmpty());
}

TEST_F(DispatchTest, EnablingPassResetsThenSettlesHeads) {
    CommandDispatch::bindApp("FileOpen", [] { return true; });
    CommandDispatch::enableMenuItems();                   // no stage window: nothing of the window's is on
    EXPECT_TRUE(menuBar().byName("FileOpen")->Enabled()); // auto-enable with a command
    EXPECT_FALSE(menuBar().byName("EditAddText")->Enabled()); // auto-enable, no command bound
    EXPECT_FALSE(menuBar().byName("VocalDynamic")->Enabled());
    EXPECT_FALSE(menuBar().byName("MicsBoom")->Enabled());         // nothing below it is on
    EXPECT_FALSE(menuBar().byName("EditScaletoStage")->Enabled()); // auto-enable, but nothing below it is on
    EXPECT_FALSE(menuBar().groupsDeleteMenu()->Enabled());         // empty lists offer nothing
    EXPECT_FALSE(menuBar().importsDeleteMenu()->Enabled());
    EXPECT_TRUE(menuBar().byName("MicsMenu")->Enabled()); // top menus always open

    // One leaf with a command is enough to open the heads above it. StraightVocal has none, so
    // MicsStraight stays shut although the same rules ran.
    CommandDispatch::bindWindow("VocalDynamic", [] { return true; });
    enableLikeAStageWindow();
    CommandDispatch::enableMenuItems();
    for (const char *head : {"CenterVocal", "BoomCenter", "MicsBoom"})
        EXPECT_TRUE(menuBar().byName(head)->Enabled()) << head;
    // The rules switch on every catalogue leaf, but one without a command stays off.
    EXPECT_FALSE(menuBar().byName("StraightVocal")->Enabled());
    EXPECT_FALSE(menuBar().byName("MicsStraight")->Enabled());
}

// The Delete lists of Groups and Imports are filled at run time: empty, they offer nothing.
TEST_F(DispatchTest, RuntimeListHeadsOpenOnlyWhileTheyHoldEntries) {
    for (MenuItem *head : {menuBar().groupsDeleteMenu(), menuBar().importsDeleteMenu()}) {
        SCOPED_TRACE(head->Name().toStdString());
        CommandDispatch::enableMenuItems();
        EXPECT_FALSE(head->Enabled());
        head->Insert(0, std::make_unique<MenuItem>(QStringLiteral("entry"), QStringLiteral("Horns")));
        head->Item(0)->Action = [] { return true; };
        // Inserting or removing an entry does not change the head by itself here; the test runs a
        // pass after each step, and the head is settled from what it then holds.
        CommandDispatch::enableMenuItems();
        EXPECT_TRUE(head->Enabled());
        EXPECT_TRUE(head->Item(0)->Enabled());
        head->Remove(0);
        CommandDispatch::enableMenuItems();
        EXPECT_FALSE(head->Enabled());
    }
}

TEST_F(DispatchTest, RequestsAreCoalesced) {
    int passes = 0;
    CommandDispatch::setWindowEnabler([&] { ++passes; });
    CommandDispatch::requestEnable();
    CommandDispatch::requestEnable();
    CommandDispatch::requestEnable();
    // A request only queues a pass. The three become one, which runs when the event loop gets its
    // turn.
    EXPECT_EQ(passes, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(passes, 1);
}

TEST_F(DispatchTest, EveryMenuShowRunsAPass) {
    int passes = 0;
    CommandDispatch::setWindowEnabler([&] { ++passes; });
    // Sending the signal directly stands for opening the menu. The pass must run within it, with
    // no event loop turn, so that the items are right before they are shown.
    emit menuBar().byName("EditMenu")->menu()->aboutToShow();
    EXPECT_EQ(passes, 1);
}

TEST_F(DispatchTest, QuitItemQuitsAfterItsCommandReturns) {
    QStringList steps;
    // The command returns false on purpose: the quit must follow all the same, and choose() still
    // passes that false on.
    CommandDispatch::bindApp("FileQuit", [&] { return steps << "command", false; });
    CommandDispatch::setQuitAction([&] { steps << "quit"; });
    EXPECT_FALSE(CommandDispatch::choose(menuBar().byName("FileQuit")));
    EXPECT_EQ(steps, (QStringList{"command", "quit"}));
    // The quit action refers to the local steps and the fixture does not clear it, so it is taken
    // away here.
    CommandDispatch::setQuitAction({});
}

// Open Recent entries set their own state in every pass, before the rows of the owners.
TEST_F(DispatchTest, ItemsRunTheirOwnEnablingStep) {
    MenuItem *recent = menuBar().openRecentMenu();
    recent->Insert(0, std::make_unique<MenuItem>("RecentItemsMenuItem", "Gig.bnx"));
    MenuItem *entry = recent->Item(0);
    entry->Action = [] { return true; };
    bool fileThere = false;
    // The entry has an action, but its own step decides: off while fileThere is false, on once it
    // is true. The head follows in the same pass.
    entry->EnableMenu = [&fileThere](MenuItem &self) { self.setEnabled(fileThere); };
    CommandDispatch::enableMenuItems();
    EXPECT_FALSE(entry->Enabled());
    EXPECT_FALSE(recent->Enabled()); // nothing below it is on
    fileThere = true;
    CommandDispatch::enableMenuItems();
    EXPECT_TRUE(entry->Enabled());
    EXPECT_TRUE(recent->Enabled());
    // Also drops the enabling step, which refers to the local fileThere, from the shared menu.
    recent->Remove(0);
}
