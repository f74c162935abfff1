// Items locked to the stage's edges or to a share of its size stay where the user last put
// them: a drag and drop or an arrow nudge moves the place the lock keeps, so a later resize
// starts from there, and Undo and Redo of the move hold at whatever size the window has then.
// A click that changes nothing writes nothing, locks included.
#include "FlowFixture.h"
#include "document/PlotState.h"
#include "document/model/write_streams.h"
#include "stage/ItemDrag.h"

#include <QDrag>
#include <functional>

class LockedItemsFlow : public FlowFixture {
  protected:
    // The window resized, as the user drags its edge, until its stage is `width` wide.
    static void stageWidth(int width) {
        StageWindow &w = stage();
        w.resize(w.width() + width - w.stageCanvas->width(), w.height());
        settle();
        ASSERT_EQ(w.stageCanvas->width(), width);
    }
    static void send(QEvent::Type type, QPoint at, Qt::KeyboardModifiers mods = {}) {
        CanvasControl *canvas = stage().stageCanvas;
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, QPointF(at), canvas->mapToGlobal(QPointF(at)), button, held, mods);
        QApplication::sendEvent(canvas, &e);
    }
    // A point of the stage on which the item shows (white is see-through).
    static QPoint ink(const InstrumentPtr &item) {
        for (int y = item->p.height() / 2; y < item->p.height(); ++y)
            for (int x = item->p.width() / 2; x < item->p.width(); ++x)
                if (!item->p.isPureWhite(x, y))
                    return QPoint(item->left + x, item->top + y);
        return QPoint(item->left, item->top);
    }
    // An upright piano placed at `at`, selected with a Shift click and locked by the Edit >
    // Lock item `lock`.
    InstrumentPtr lockedUpright(QPoint at, const char *lock) {
        placeUpright(at);
        EXPECT_EQ(Plot::current().items.size(), 1u);
        if (Plot::current().items.empty())
            return nullptr;
        const InstrumentPtr item = Plot::current().items.back();
        send(QEvent::MouseButtonPress, ink(item), Qt::ShiftModifier);
        send(QEvent::MouseButtonRelease, ink(item), Qt::ShiftModifier);
        settle();
        EXPECT_TRUE(item->selected);
        EXPECT_TRUE(choose(lock));
        return item;
    }
    // The item dragged with the mouse and dropped `by` further on. The drag takes the button's
    // release, as a drag does: the stage sees the press, the move and the drop.
    static void dragBy(const InstrumentPtr &item, QPoint by) {
        CanvasControl *canvas = stage().stageCanvas;
        const QPoint from = ink(item), to = from + by;
        ItemDrag::setRunner(
            [canvas, to](QDrag &d) { canvas->DropObject(d.mimeData(), canvas, {}, to.x(), to.y()); });
        send(QEvent::MouseButtonPress, from);
        send(QEvent::MouseMove, from + QPoint(20, 20));
        ItemDrag::setRunner(nullptr);
        settle();
    }
    // Ten presses of Shift and the left arrow on the stage: 50 pixels left.
    static void nudgeLeft50() {
        stage().activateWindow();
        stage().stageCanvas->setFocus(Qt::OtherFocusReason);
        for (int i = 0; i < 10; ++i)
            press(Qt::Key_Left, {}, Qt::ShiftModifier);
        settle();
    }
    static void undoOrRedo(const char *item) {
        stage().stageCanvas->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(choose(item));
    }

    ScriptedDialogs dialogs;
};

// In a window 900 wide, the locked item moved 50 pixels left; the window widened to 1000: the
// item ends where its lock keeps the place it was moved to, and Undo and Redo of the move show
// it, at the new size and back at the old one.
TEST_F(LockedItemsFlow, AMovedLockedItemFollowsAResizeFromWhereItWasPut) {
    struct Case {
        const char *what;
        const char *lock;
        bool drag;                                              // else ten Shift+Left presses
        std::function<int(int left, int from, int to)> follows; // where the lock puts `left` on a resize
    } const cases[] = {
        {"locked right, dragged", "LocktheRight", true,
         [](int left, int from, int to) { return left + to - from; }},
        {"locked right, nudged", "LocktheRight", false,
         [](int left, int from, int to) { return left + to - from; }},
        {"locked horizontally, dragged", "LockHorizontal", true,
         [](int left, int from, int to) { return toInt32(double(left) / from * to); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.answers = {DontSave};
        ASSERT_TRUE(choose("FileNew"));
        stageWidth(900);
        const InstrumentPtr item = lockedUpright(QPoint(790, 200), c.lock);
        ASSERT_NE(item, nullptr);
        const int locked = item->left;
        const int steps = EditHistory::current().stack().count();
        if (c.drag)
            dragBy(item, QPoint(-50, 0));
        else
            nudgeLeft50();
        ASSERT_EQ(item->left, locked - 50);
        const int top = item->top;

        stageWidth(1000);
        EXPECT_EQ(item->left, c.follows(locked - 50, 900, 1000)) << "where the lock keeps the moved item";
        EXPECT_EQ(item->top, top);
        undoOrRedo("EditUndo");
        if (c.drag) {
            EXPECT_EQ(item->left, c.follows(locked, 900, 1000)) << "Undo shows the move taken back";
            EXPECT_EQ(EditHistory::current().stack().index(), steps) << "a drop is one step";
        } else {
            EXPECT_EQ(item->left, c.follows(locked - 45, 900, 1000)) << "one nudge taken back";
        }
        undoOrRedo("EditRedo");
        EXPECT_EQ(item->left, c.follows(locked - 50, 900, 1000)) << "Redo shows the move again";
        stageWidth(900);
        EXPECT_EQ(item->left, c.follows(locked - 50, 900, 900))
            << "and the lock keeps it there at the old size";
    }
}

// The values Save writes for the locks are changed by what moves items, not by a click: a
// plain click on the empty stage after a resize leaves the plot as saved, byte for byte.
TEST_F(LockedItemsFlow, AClickOnTheStageWritesNoLockValues) {
    stageWidth(900);
    const InstrumentPtr item = lockedUpright(QPoint(601, 200), "LockHorizontal");
    ASSERT_NE(item, nullptr);
    stageWidth(1000);
    ASSERT_NE(double(item->left) / 1000, item->centered) << "a share the new size does not give back exactly";
    saveAs(dialogs, path(QStringLiteral("Locked.bnx")));
    const QByteArray locks = Doc::write_thelock(stage().plot);
    clickStage(QPoint(200, 300));
    EXPECT_FALSE(item->selected) << "the click took the selection";
    EXPECT_EQ(Doc::write_thelock(stage().plot), locks);
    EXPECT_FALSE(PlotState::changed());
}
