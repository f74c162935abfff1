// Undo takes back exactly the last action, whatever is selected, and Redo brings it back;
// both are offered only when they have something to do. Driven through the menus and the
// stage canvas.
#include "FlowFixture.h"
#include "document/PlotState.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <functional>
#include <tuple>

// Every test here builds the same four-item plot, acts on it through the fixture's clicks, keys
// and menu commands, and then compares the plot's contents around Undo and Redo. The first test
// runs a table of actions through one fixed sequence, with an earlier step underneath to show that
// Undo stops at the right place. The others cover when the commands are offered, whether Redo
// restores the same objects, and what becomes of a text block taken for editing. The type is named
// ahead of its definition because the table's callbacks take it by reference.
class UndoSteps;

namespace {
// What the user sees of the plot: each item's label and place, in drawing order.
using Snapshot = std::vector<std::tuple<QString, int, int, bool>>;

// The action gets the fixture as an argument and captures nothing, so it reads the items of the
// plot just built for its row, not those of an earlier row.
struct StepCase {
    const char *name;
    std::function<void(UndoSteps &)> act;
};
} // namespace

class UndoSteps : public FlowTest {
  public:
    InstrumentPtr a, b, c, d;
    // The order of the calls matters: items are listed as they are added, so Amp is the bottom
    // one, which the Send to Back check relies on.
    void buildPlot() {
        emptyPlot();
        a = addItem(100, 100, 40, 40, "Amp");
        b = addItem(300, 150, 40, 40, "Bass");
        c = addItem(500, 220, 40, 40, "Conga");
        d = addItem(200, 330, 40, 40, "Drums");
    }
    // A point ten pixels inside the item's top left corner, well within its 40 by 40 box. An item
    // dragged from here ends ten pixels left of and above the point where it is dropped.
    QPoint on(const InstrumentPtr &item) const { return QPoint(item->left + 10, item->top + 10); }
    // Copies values rather than pointers, so later changes to the items leave an earlier snapshot
    // as it was. Order counts in the comparison, and so does an item that is listed but not seen.
    static Snapshot snapshot() {
        Snapshot s;
        for (const InstrumentPtr &i : Plot::current().items)
            s.emplace_back(i->label, i->left, i->top, i->seen);
        return s;
    }
};

TEST_F(UndoSteps, OneUndoTakesBackTheWholeLastActionAndRedoBringsItBack) {
    const StepCase rows[] = {
        {"three nudged together",
         [](UndoSteps &t) {
             t.select(t.b);
             t.select(t.c);
             t.select(t.d);
             t.key(Qt::Key_Down);
         }},
        {"three aligned",
         [](UndoSteps &t) {
             t.select(t.b);
             t.select(t.c);
             t.select(t.d);
             t.choose("AlignLeft");
         }},
        {"two dragged together",
         [](UndoSteps &t) {
             t.select(t.c);
             t.dragItem(t.on(t.b), t.on(t.b) + QPoint(40, 30));
         }},
        {"copy-drag while two others are selected",
         [](UndoSteps &t) {
             t.select(t.c);
             t.select(t.d);
             t.dragItem(t.on(t.b), {420, 420}, Qt::AltModifier);
         }},
        {"two deleted with the Delete key",
         [](UndoSteps &t) {
             t.select(t.b);
             t.select(t.d);
             t.key(Qt::Key_Delete);
         }},
        {"two deleted from the menu",
         [](UndoSteps &t) {
             t.select(t.a);
             t.select(t.c);
             t.choose("EditDelete");
         }},
        {"a text block placed",
         [](UndoSteps &t) {
             t.placeText("Monitor mix 3", {400, 420});
         }},
        {"copied and pasted",
         [](UndoSteps &t) {
             // Copying must add no step of its own: if it did, the second of the two Undos at the
             // end of the row would stop there and never reach Amp's nudge.
             t.select(t.c);
             t.choose("EditCopy");
             t.choose("EditPaste");
         }},
    };
    for (const StepCase &row : rows) {
        SCOPED_TRACE(row.name);
        buildPlot();
        // An earlier action that no Undo of the row may touch: Amp nudged on its own.
        select(a);
        key(Qt::Key_Left);
        select(a);
        // Taken after the nudge, so an Undo that went one step too far would show as a difference
        // from this state.
        const Snapshot before = snapshot();

        row.act(*this);
        const Snapshot after = snapshot();
        // An action that changed nothing would leave the nudge as the newest step, and the checks
        // below would then be about the wrong one.
        ASSERT_NE(after, before);

        // The action has to be a single step: three items nudged as three steps would still leave
        // two of them moved after this one Undo.
        ASSERT_TRUE(choose("EditUndo"));
        EXPECT_EQ(snapshot(), before) << "one Undo takes back the whole action and nothing else";
        ASSERT_TRUE(choose("EditRedo"));
        EXPECT_EQ(snapshot(), after) << "Redo brings it back";
        EXPECT_FALSE(enabled("EditRedo"));
        ASSERT_TRUE(choose("EditUndo"));
        EXPECT_EQ(snapshot(), before);
        // The second Undo in a row, so it reaches the nudge. The check reads the position through
        // the pointer kept since the plot was built, so even in the row that deletes Amp the same
        // object has to come back.
        ASSERT_TRUE(choose("EditUndo"));
        EXPECT_EQ(a->left, 100) << "the next Undo takes back the earlier action";
        // Only some rows bring up the palette, hence the null check. It is closed here so that it
        // does not stay open into the next row.
        if (TextPalette *p = TextPalette::existing())
            p->close();
        settle();
    }
}

TEST_F(UndoSteps, OfferedOnlyWhenThereIsSomethingToTakeBackOrBringBack) {
    buildPlot();
    // Building the plot leaves no history, although four items were added.
    EXPECT_FALSE(enabled("EditUndo"));
    EXPECT_FALSE(enabled("EditRedo"));

    select(a);
    ASSERT_TRUE(choose("EditSendtoBack")); // the bottom item already: nothing changes, no step
    EXPECT_FALSE(enabled("EditUndo"));
    select(a);

    select(b);
    key(Qt::Key_Right);
    EXPECT_TRUE(enabled("EditUndo"));
    EXPECT_FALSE(enabled("EditRedo"));
    // The nudge is the only step, so taking it back swaps which of the two commands is offered.
    ASSERT_TRUE(choose("EditUndo"));
    EXPECT_FALSE(enabled("EditUndo"));
    EXPECT_TRUE(enabled("EditRedo"));
    ASSERT_TRUE(choose("EditRedo"));
    EXPECT_TRUE(enabled("EditUndo"));
    EXPECT_FALSE(enabled("EditRedo"));

    // A step whose item has left the plot since has nothing left to take back.
    key(Qt::Key_Delete);
    ASSERT_TRUE(choose("EditUndo")); // the deletion
    EXPECT_EQ(Plot::current().items.size(), 4u);
    select(b);
    choose("EditCut"); // Bass leaves again: its earlier nudge cannot be taken back now
    // The cut is the newest step, so this takes the count from three back to four.
    ASSERT_TRUE(choose("EditUndo"));
    EXPECT_EQ(Plot::current().items.size(), 4u);
}

TEST_F(UndoSteps, RedoBringsBackAPlacedItemAndTheCopyOfACopyDrag) {
    buildPlot();
    const InstrumentPtr note = placeText("Choir", {400, 420});
    ASSERT_TRUE(note && note->note);
    dragItem(on(a), {600, 420}, Qt::AltModifier);
    // Four built, one note and one copy. The copy is the last item because new ones go to the end
    // of the list.
    ASSERT_EQ(Plot::current().items.size(), 6u);
    const InstrumentPtr copy = Plot::current().items.back();
    EXPECT_EQ(copy->label, "Amp.2");

    // Two separate steps, taken back newest first: the copy, then the note. Redo brings them back
    // in the opposite order.
    ASSERT_TRUE(choose("EditUndo"));
    ASSERT_TRUE(choose("EditUndo"));
    EXPECT_EQ(Plot::current().items.size(), 4u);
    ASSERT_TRUE(choose("EditRedo"));
    ASSERT_TRUE(choose("EditRedo"));
    ASSERT_EQ(Plot::current().items.size(), 6u);
    // These compare pointers, not looks: Redo has to put the very same objects back, each at its
    // former index.
    EXPECT_EQ(Plot::current().items[4], note);
    EXPECT_EQ(Plot::current().items[5], copy);
    // Amp was grasped ten pixels inside its corner, at (110, 110), and dropped at (600, 420), so
    // the copy's corner is at (590, 410).
    EXPECT_EQ(QPoint(copy->left, copy->top), QPoint(590, 410));
}

// The Edit tool takes a block into the text palette; the block is not lost unless the edited
// one is placed in its stead.
TEST_F(UndoSteps, EditedTextBlockComesBackUnlessTheEditedOneIsPlaced) {
    enum class End { CancelText, Close, CloseKeepingStyle, CloseKeepingText, OtherBlockEdited, Placed };
    struct Case {
        const char *name;
        End end;
        // Whether the old block has left the plot for the edited one by the end of the row.
        bool replaced;
    } cases[] = {
        {"Cancel Text after OK", End::CancelText, false},
        {"Close", End::Close, false},
        {"Close with SaveStyle", End::CloseKeepingStyle, false},
        {"Close with SaveText, then placed", End::CloseKeepingText, true},
        {"another block taken for editing before OK", End::OtherBlockEdited, false},
        {"edited block placed", End::Placed, true},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        buildPlot();
        const InstrumentPtr block = placeText("Lead vocal", {400, 420});
        const InstrumentPtr other = placeText("Backing vocal", {200, 450});
        const QPoint was(block->left, block->top);
        // Placing the two blocks counted as changes. Marking the plot saved here lets the later
        // checks tell what the edit alone did.
        PlotState::markSaved();
        select(block);
        TextPalette &palette = *TextPalette::existing();
        clickWidget(palette.canedit);
        EXPECT_EQ(palette.textplace1->toPlainText(), "Lead vocal");
        EXPECT_FALSE(block->seen) << "taken off the stage at once";
        EXPECT_FALSE(PlotState::changed()) << "the plot still holds it";
        // That row leaves the first block before OK, so no text may be armed for it.
        if (row.end != End::OtherBlockEdited)
            armText("Lead vocal, mic 1"); // OK: the next click on the stage places it

        switch (row.end) {
        case End::CancelText:
            palette.buttoncancel->click();
            break;
        case End::Close:
            palette.closeButton->click();
            break;
        case End::CloseKeepingStyle:
            palette.CheckStyle->setChecked(true);
            palette.closeButton->click();
            break;
        // With the text kept, closing the palette does not end the edit: the click on the stage
        // afterwards still places the block, so this row ends like the placed one.
        case End::CloseKeepingText:
            palette.CheckText->setChecked(true);
            palette.closeButton->click();
            settle();
            click({600, 460});
            break;
        case End::OtherBlockEdited:
            // Taking the second block for editing gives the first one back. The second is still in
            // the palette when the checks run, and the plot must count as unchanged even so.
            select(other);
            clickWidget(palette.canedit);
            break;
        case End::Placed:
            click({600, 460});
            break;
        }
        settle();
        const bool inPlot = std::find(Plot::current().items.begin(), Plot::current().items.end(), block) !=
                            Plot::current().items.end();
        if (!row.replaced) {
            EXPECT_TRUE(inPlot);
            EXPECT_TRUE(block->seen);
            EXPECT_EQ(QPoint(block->left, block->top), was);
            EXPECT_TRUE(block->within(ink(block).x(), ink(block).y(), w->canvasSize()))
                << "it can be picked again";
            // Taking a block out and getting it back leaves the plot as saved, with nothing for
            // the user to save.
            EXPECT_FALSE(PlotState::changed());
        } else {
            EXPECT_FALSE(inPlot);
            EXPECT_EQ(Plot::current().items.back()->message, "Lead vocal, mic 1");
            EXPECT_TRUE(PlotState::changed());
            // One Undo brings the old block back in place of the new one; Redo swaps them again.
            EXPECT_TRUE(choose("EditUndo"));
            EXPECT_NE(std::find(Plot::current().items.begin(), Plot::current().items.end(), block),
                      Plot::current().items.end());
            EXPECT_TRUE(block->seen);
            // The old block returns to its own place, below the one placed after it. Had it been
            // added at the end instead, the last item would read "Lead vocal".
            EXPECT_EQ(Plot::current().items.back()->message, "Backing vocal");
            EXPECT_TRUE(choose("EditRedo"));
            EXPECT_EQ(std::find(Plot::current().items.begin(), Plot::current().items.end(), block),
                      Plot::current().items.end());
            EXPECT_EQ(Plot::current().items.back()->message, "Lead vocal, mic 1");
        }
        // Some rows have closed the palette already, so there may be none left to close.
        if (TextPalette *p = TextPalette::existing())
            p->close();
        settle();
    }
}
