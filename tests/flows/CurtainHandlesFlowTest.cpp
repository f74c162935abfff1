// The curtain's ends and depth, set with its handles, and the window's size: a resize is no edit
// and never moves a curtain the user has set; what Save writes opens into the same curtain, in
// the same stage size; Undo gives the curtain back as it was before the last edit.
#include "FlowFixture.h"
#include "document/PlotState.h"
#include "document/model/write_streams.h"
#include "menus/CommandDispatch.h"
#include "platform/BinaryStream.h"

#include <QScreen>
#include <QTest>
#include <QUndoStack>

class CurtainHandlesFlow : public FlowFixture {
  protected:
    // The window made `dx` wider (narrower when negative), as the user drags its edge.
    static void widen(int dx) {
        StageWindow &w = stage();
        w.resize(w.width() + dx, w.height());
        settle();
    }
    // Room left to widen the window on the screen.
    static int room() {
        StageWindow &w = stage();
        const int frame = w.frameGeometry().width() - w.width();
        return w.screen()->availableGeometry().width() - frame - w.width();
    }

    // The curtain's width, ends and depth as Save writes them.
    struct Saved {
        std::int32_t curtainWidth = 0, adjRLeft = 0, adjLLeft = 0, stagey = 0;
    };
    // The curtain as Save writes it, and where its handles stand on the screen.
    struct Curtain {
        Saved saved;
        int left = 0, right = 0, top = 0; // the end handles' left x and the depth handle's top
        friend std::ostream &operator<<(std::ostream &os, const Curtain &c) {
            return os << "curtain " << c.saved.curtainWidth << " wide, saved ends " << c.saved.adjRLeft
                      << " and " << c.saved.adjLLeft << " at depth " << c.saved.stagey << "; handles "
                      << c.left << ", " << c.right << " at " << c.top;
        }
        bool operator==(const Curtain &o) const {
            return saved.curtainWidth == o.saved.curtainWidth && saved.adjRLeft == o.saved.adjRLeft &&
                   saved.adjLLeft == o.saved.adjLLeft && saved.stagey == o.saved.stagey && left == o.left &&
                   right == o.right && top == o.top;
        }
    };
    static Curtain curtainNow() {
        StageWindow &w = stage();
        Saved saved;
        BinaryStream s(Doc::write_thedata2(w.plot, Plot::current().bandHeight()));
        if (s.remaining() >= 16)
            saved = {s.ReadInt32(), s.ReadInt32(), s.ReadInt32(), s.ReadInt32()};
        return {saved, w.curtainLeftHandle->x(), w.curtainRightHandle->x(), w.curtainDepthHandle->y()};
    }
    static QSize savedSize() {
        BinaryStream s(Doc::write_thedata(stage().plot, QString()));
        const std::int32_t width = s.ReadInt32();
        return {width, s.ReadInt32()};
    }

    // Curtain > Backdrop and Wings, then its ends drawn in and the curtain lowered with its
    // handles.
    void setCurtainByHand() {
        ASSERT_TRUE(choose("CurtainBackdrop"));
        ASSERT_TRUE(choose("CurtainWings"));
        adjustCurtainByHand(30, 50, 60);
        const Curtain set = curtainNow();
        ASSERT_EQ(set.left, 60);
        ASSERT_EQ(set.top, 30);
        ASSERT_GT(set.right + 25, set.left + 250);
    }

    // Ctrl+Z pressed on the stage window, as the keyboard sends it.
    static void undoKey() {
        stage().activateWindow();
        settle();
        QTest::keyClick(stage().windowHandle(), Qt::Key_Z, Qt::ControlModifier);
        settle();
    }

    ScriptedDialogs dialogs;
};

// The handles are the plot's: the widgets stand where Save says they are, and a resize after
// each of Save and Open moves neither the curtain nor its handles and adds no step.
TEST_F(CurtainHandlesFlow, ACurtainSetByHandKeepsItsEndsThroughResizesSaveAndOpen) {
    setCurtainByHand();
    const Curtain set = curtainNow();
    EXPECT_EQ(set.saved.adjRLeft, set.left);
    EXPECT_EQ(set.saved.adjLLeft, set.right);
    EXPECT_EQ(set.saved.stagey, set.top);

    ASSERT_GT(room(), 40);
    const int steps = EditHistory::current().stack().count();
    widen(room() / 2);
    EXPECT_EQ(curtainNow(), set) << "a resize leaves a curtain set by hand";
    EXPECT_EQ(EditHistory::current().stack().count(), steps) << "a resize is no step";
    EXPECT_EQ(savedSize(), stage().stageCanvas->size()) << "Save keeps the size the plot is laid out for";

    const QString file = path(QStringLiteral("Curtain.bnx"));
    saveAs(dialogs, file);
    const QSize sizeSaved = stage().plot.canvasSize;
    const StreamList saved =
        Doc::writeStreams(stage().plot, stage().plot.nameOnStage, Plot::current().bandHeight());
    dialogs.answers = {DontSave};
    ASSERT_TRUE(choose("FileNew"));
    open(dialogs, file);
    EXPECT_FALSE(PlotState::changed());
    EXPECT_EQ(curtainNow(), set) << "the curtain opens as it was saved";
    EXPECT_EQ(savedSize(), stage().stageCanvas->size());

    widen(room());
    EXPECT_EQ(curtainNow(), set) << "a resize leaves a curtain read from a file";
    EXPECT_EQ(EditHistory::current().stack().count(), 0)
        << "a plot just opened has nothing to undo, resized or not";
    widen(-room() / 3 - 20);
    EXPECT_EQ(curtainNow(), set);

    // Nothing but the size changed: at the size it was saved at, the plot writes what it read.
    Plot reopened = stage().plot;
    reopened.canvasSize = sizeSaved;
    EXPECT_TRUE(Doc::writeStreams(reopened, reopened.nameOnStage, Plot::current().bandHeight()) == saved);
}

// A curtain across the whole stage follows the window's width; Undo after a resize takes back
// the last edit, not the resize, and leaves the curtain across the stage the window has now.
TEST_F(CurtainHandlesFlow, UndoAfterAResizeTakesBackTheEditAndTheCurtainSpansTheStage) {
    ASSERT_TRUE(choose("CurtainBackdrop"));
    StageWindow &w = stage();
    ASSERT_EQ(curtainNow().saved.curtainWidth, w.stageCanvas->width());
    placeUpright(QPoint(300, 250));
    ASSERT_EQ(Plot::current().items.size(), 1u);
    ASSERT_GT(room(), 40);
    widen(room());
    const int W = w.stageCanvas->width();
    EXPECT_EQ(curtainNow().saved.curtainWidth, W);
    EXPECT_EQ(w.curtainRightHandle->x(), W - 25) << "the right end's handle follows the edge";

    w.stageCanvas->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(choose("EditUndo"));
    EXPECT_TRUE(Plot::current().items.empty()) << "Undo takes back the piano";
    EXPECT_EQ(w.stageCanvas->width(), W) << "the window keeps its size";
    const Curtain after = curtainNow();
    EXPECT_EQ(after.saved.curtainWidth, W);
    EXPECT_EQ(after.right, W - 25);
    EXPECT_EQ(savedSize(), w.stageCanvas->size());
    ASSERT_TRUE(choose("EditRedo"));
    EXPECT_EQ(Plot::current().items.size(), 1u);
    EXPECT_EQ(curtainNow().right, W - 25);
}

// A drag across the empty stage (a rubber band, with Shift or without) selects; it leaves the
// curtain and its handles where they are and the plot as saved.
TEST_F(CurtainHandlesFlow, ADragAcrossTheStageLeavesTheCurtainAsItIs) {
    ASSERT_TRUE(choose("CurtainBackdrop"));
    ASSERT_TRUE(choose("CurtainWings"));
    saveAs(dialogs, path(QStringLiteral("Dragged.bnx")));
    const Curtain before = curtainNow();
    StageWindow &w = stage();
    for (const Qt::KeyboardModifiers mods :
         {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
        const QPoint from(200, 200), to(420, 330);
        for (const auto &[type, at] : {std::pair{QEvent::MouseButtonPress, from},
                                       {QEvent::MouseMove, (from + to) / 2},
                                       {QEvent::MouseMove, to},
                                       {QEvent::MouseButtonRelease, to}}) {
            const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
            const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
            QMouseEvent e(type, QPointF(at), w.stageCanvas->mapToGlobal(QPointF(at)), button, held, mods);
            QApplication::sendEvent(w.stageCanvas, &e);
        }
        settle();
        EXPECT_EQ(curtainNow(), before);
        EXPECT_FALSE(PlotState::changed());
        EXPECT_FALSE(w.isWindowModified());
    }
}

// Curtain > Adjust is offered whenever no floor is in use, wings or not; in adjust mode with
// nothing selected, the Edit menu offers what the selection allows: Select All while items are
// on the stage, and neither Cut nor Copy.
TEST_F(CurtainHandlesFlow, AdjustModeOffersTheEditCommandsOfTheSelection) {
    struct Case {
        const char *name;
        bool wings;
        bool item;
    } const cases[] = {
        {"backdrop only, an item", false, true},
        {"backdrop and wings, an item", true, true},
        {"backdrop and wings, no item", true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.answers = {DontSave};
        ASSERT_TRUE(choose("FileNew"));
        if (c.item)
            placeUpright(QPoint(300, 300));
        ASSERT_TRUE(choose("CurtainBackdrop"));
        if (c.wings) {
            ASSERT_TRUE(choose("CurtainWings"));
        }
        clickStage(QPoint(600, 480)); // nothing there: nothing selected
        ASSERT_TRUE(choose("CurtainAdjust")) << "offered without a floor";
        ASSERT_TRUE(stage().curtainDepthHandle->isVisible());
        CommandDispatch::enableMenuItems();
        EXPECT_FALSE(menuItem("EditCut")->Enabled());
        EXPECT_FALSE(menuItem("EditCopy")->Enabled());
        EXPECT_EQ(menuItem("EditSelectAll")->Enabled(), c.item);
        ASSERT_TRUE(choose("CurtainAdjust"));
        EXPECT_FALSE(stage().curtainDepthHandle->isVisible());
    }
}

// Looking is not editing: Curtain > Adjust on a plot just opened shows the handles where the file
// put them and changes nothing Save writes; Edit > Undo is not offered, and its key takes nothing
// back either.
TEST_F(CurtainHandlesFlow, AdjustAloneOnAnOpenedPlotChangesNothing) {
    setCurtainByHand();
    const QString file = path(QStringLiteral("Adjusted.bnx"));
    saveAs(dialogs, file);
    dialogs.answers = {DontSave};
    ASSERT_TRUE(choose("FileNew"));
    open(dialogs, file);
    StageWindow &w = stage();
    const auto bytes = [&w] {
        return Doc::writeStreams(w.plot, w.plot.nameOnStage, Plot::current().bandHeight());
    };
    const StreamList opened = bytes();
    const Curtain set = curtainNow();
    const int depthHandle = w.curtainDepthHandle->x();

    for (const char *step : {"Adjust on", "Adjust off", "Adjust on again"}) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(choose("CurtainAdjust"));
        EXPECT_EQ(w.curtainDepthHandle->x(), depthHandle) << "the depth handle stays where it stood";
        EXPECT_EQ(curtainNow(), set);
        EXPECT_FALSE(PlotState::changed());
        EXPECT_TRUE(bytes() == opened);
        EXPECT_FALSE(enabled("EditUndo")) << "nothing to take back";
        undoKey();
        EXPECT_EQ(EditHistory::current().stack().index(), 0) << "and Ctrl+Z takes nothing back";
        EXPECT_TRUE(bytes() == opened);
    }
    // With something to take back, the menu and the key agree again.
    ASSERT_TRUE(choose("CurtainAdjust"));
    placeUpright(QPoint(300, 250));
    ASSERT_EQ(Plot::current().items.size(), 1u);
    EXPECT_TRUE(enabled("EditUndo"));
    undoKey();
    EXPECT_TRUE(Plot::current().items.empty()) << "Ctrl+Z takes the piano back";
}

// However fast or slowly an end handle is dragged, the curtain spans its ends when the drag
// ends, the wings and legs hang at them with the depth handle over the middle, and Save writes
// that curtain.
TEST_F(CurtainHandlesFlow, TheCurtainSpansItsHandlesAfterEveryDrag) {
    ASSERT_TRUE(choose("CurtainBackdrop"));
    ASSERT_TRUE(choose("CurtainWings"));
    ASSERT_TRUE(choose("LegsThree"));
    ASSERT_TRUE(choose("CurtainAdjust"));
    StageWindow &w = stage();
    const auto spansItsEnds = [&w](const char *what) {
        SCOPED_TRACE(what);
        const Curtain c = curtainNow();
        EXPECT_EQ(c.saved.curtainWidth, c.right - c.left + 25) << c;
        EXPECT_EQ(c.saved.adjRLeft, c.left);
        EXPECT_EQ(c.saved.adjLLeft, c.right);
        EXPECT_EQ(w.plot.curtain.width(), c.right - c.left + 25);
        EXPECT_EQ(w.plot.rightWingX, c.left) << "the right wing and legs hang at the left end";
        EXPECT_EQ(w.plot.leftWingX, c.right - 7);
        EXPECT_EQ(w.curtainDepthHandle->x(), int(c.left + (c.right + 25 - c.left) / 2.0 - 12.5))
            << "over the middle";
    };
    const int right = w.curtainRightHandle->x();

    // The left end 80 pixels right in one quick motion.
    drag(w.curtainLeftHandle, 80, 0);
    ASSERT_EQ(w.curtainLeftHandle->x(), 80);
    ASSERT_EQ(w.curtainRightHandle->x(), right);
    spansItsEnds("one quick motion");

    // The right end 30 pixels left, one pixel at a time: the pointer stays a pixel left of
    // where it grasped the handle, which follows it.
    mouse(w.curtainRightHandle, QEvent::MouseButtonPress, {5, 5});
    for (int step = 0; step < 30; ++step)
        mouse(w.curtainRightHandle, QEvent::MouseMove, {4, 5});
    mouse(w.curtainRightHandle, QEvent::MouseButtonRelease, {4, 5});
    settle();
    ASSERT_EQ(w.curtainRightHandle->x(), right - 30);
    spansItsEnds("a slow drag");

    // What Save wrote opens into the same curtain.
    const Curtain set = curtainNow();
    const QString file = path(QStringLiteral("Spanned.bnx"));
    saveAs(dialogs, file);
    dialogs.answers = {DontSave};
    ASSERT_TRUE(choose("FileNew"));
    open(dialogs, file);
    EXPECT_EQ(curtainNow().saved.curtainWidth, set.saved.curtainWidth);
    EXPECT_EQ(stage().plot.curtain.width(), set.right - set.left + 25) << "in the window the plot opened in";
}
