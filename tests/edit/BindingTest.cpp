// Each Edit command, chosen by its menu item's name, does its own work on the plot.
#include "EditFixture.h"

#include "menus/CommandDispatch.h"
#include "plot/EditHooks.h"
#include "stage/EditCommands.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <functional>

// Runs a table of Edit commands by name through CommandDispatch, after bindEditCommands has tied
// those names to this window and its gestures. For each row the plot is rebuilt with C unselected
// at the bottom and A and B selected above it, an optional preparation runs, and then the command
// and a check of its effect. The checks look at the items, at the order of their labels or at the
// clipboard, so a name bound to the wrong command shows up as a missing effect.
TEST_F(EditTest, EditCommandsRunByItemNameAndDoTheirWork) {
    bindEditCommands(*w, TA::editGestures(*w));
    // Declared ahead of the table because its lambdas capture them by reference. The loop assigns
    // new items for each row, and the lambdas then see those.
    InstrumentPtr a, b, c;
    const auto run = [](const char *name) { return CommandDispatch::run(QLatin1String(name)); };
    struct Case {
        const char *item;
        // Left empty where a row needs no preparation. The loop tests it first, since calling an
        // empty std::function throws.
        std::function<void()> before; // what the plot has been through first
        std::function<bool()> done;
    };
    const QStringList all{"C", "A", "B"};
    // Commands that take something back need something to take back: Undo and Redo start from a
    // deletion, each Unlock from its lock, and Scale to Stage Undo from a scaled item that is
    // selected again.
    const Case cases[] = {
        {"EditSelectAll", {}, [&] { return c->selected; }},
        {"EditDeselectAll", {}, [&] { return !a->selected && !b->selected; }},
        {"EditDelete", {}, [&] { return labels() == QStringList{"C"}; }},
        {"EditCut",
         {},
         [&] {
             // Cut takes A alone although B is selected too, whereas Delete above takes both.
             return labels() == QStringList{"C", "B"} && QGuiApplication::clipboard()->mimeData()->hasImage();
         }},
        {"EditCopy",
         {},
         [&] { return QGuiApplication::clipboard()->mimeData()->hasImage() && labels() == all; }},
        {"EditPaste", [&] { run("EditCopy"); }, [&] { return labels().size() == 4; }},
        {"EditUndo", [&] { run("EditDelete"); }, [&] { return labels() == all; }},
        {"EditRedo", [&] { run("EditDelete"), run("EditUndo"); },
         [&] { return labels() == QStringList{"C"}; }},
        {"EditResize", {}, [&] { return a->toresize; }},
        {"EditReverse", {}, [&] { return a->reversed; }},
        {"EditDefaultSize", [&] { dict.set(QStringLiteral("A"), solid(5, 6)); },
         [&] { return a->width == 5 && a->height == 6; }},
        {"EditBringtoFront",
         {},
         [&] {
             // Only A moves: C, A, B becomes C, B, A.
             return labels() == QStringList{"C", "B", "A"};
         }},
        {"EditSendtoBack",
         {},
         [&] {
             // Again A alone moves, this time below C, and B keeps its place on top.
             return labels() == QStringList{"A", "C", "B"};
         }},
        {"AlignBottom", {}, [&] { return a->top + a->height == b->top + b->height; }},
        {"AlignTop", {}, [&] { return a->top == b->top; }},
        {"AlignLeft", {}, [&] { return a->left == b->left; }},
        {"AlignRight", {}, [&] { return a->left + a->width == b->left + b->width; }},
        {"LocktheRight", {}, [&] { return a->LockRight && b->LockRight && !c->LockRight; }},
        {"LocktheBottom", {}, [&] { return a->LockBottom && !c->LockBottom; }},
        {"LockHorizontal", {}, [&] { return a->lockH && !c->lockH; }},
        {"LockVertical", {}, [&] { return a->LockV && !c->LockV; }},
        {"UnlockRight", [&] { run("LocktheRight"); }, [&] { return !a->LockRight; }},
        {"UnlockBottom", [&] { run("LocktheBottom"); }, [&] { return !a->LockBottom; }},
        {"UnlockHorizontal", [&] { run("LockHorizontal"); }, [&] { return !a->lockH; }},
        {"UnlockVertical", [&] { run("LockVertical"); }, [&] { return !a->LockV; }},
        {"ScaletoStageDo", {}, [&] { return a->scaled && a->width == 2; }},
        {"ScaletoStageUndo", [&] { run("ScaletoStageDo"), a->selected = true; },
         [&] { return !a->scaled && a->width == 20; }},
    };
    // The reducer is replaced by one that returns a 2 x 2 picture for whatever it is given, so the
    // scaled width to expect is 2. Undoing the scaling has to bring back the 20 that A is placed
    // with.
    EditHooks::standInForStageReducer([](const Picture &) { return solid(2, 2); });
    for (const Case &row : cases) {
        SCOPED_TRACE(row.item);
        Plot::current().items.clear();
        c = addItem(200, 200, 10, 10, "C");
        a = addItem(10, 10, 20, 20, "A", true);
        b = addItem(100, 50, 30, 40, "B", true);
        if (row.before)
            row.before();
        // The dispatcher has to report success as well; the effect is checked separately.
        EXPECT_TRUE(run(row.item));
        EXPECT_TRUE(row.done());
    }
    // Rotate and Add Text are bound by the rotate dialog and the text palette they open.
    EXPECT_TRUE(CommandDispatch::isBound(QStringLiteral("EditRotate")));
    EXPECT_TRUE(CommandDispatch::isBound(QStringLiteral("EditAddText")));
}
