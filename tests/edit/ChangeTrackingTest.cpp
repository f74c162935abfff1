// The plot is marked changed exactly when a save would write something else than the last
// save did: every action of the table starts from a freshly saved plot, and the streams of a
// second save are compared with the first.
#include "FlowFixture.h"
#include "document/PlotState.h"

#include "inputlist/InputListWindow.h"
#include "plot/Plot.h"

#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTextEdit>
#include <functional>

// Runs each action of a table against a small plot that has just been saved, then asks two
// independent witnesses whether anything changed: the flag of PlotState and the streams of a
// second save. checkpoint keeps the streams of the latest save in lastSaved, and that is what the
// second save is compared with. An action may call checkpoint itself once its preparations are
// done, so that only what follows counts. The fixture lives through the whole table, so each row
// ends by putting away the windows, list and curtain it may have left.
class ChangeTracking;

namespace {
// One row of the table. The action is handed the fixture as an argument, so the lambdas capture
// nothing and reach the items and helpers through it.
struct TrackedChange {
    const char *name;
    // Whether the streams saved after the action should differ from those of the last checkpoint,
    // which is not always the one made before the action.
    bool changes; // what the action does to the saved plot
    std::function<void(ChangeTracking &)> act;
};
} // namespace

// The members are public because the actions are lambdas that work on the fixture from outside,
// through a reference.
class ChangeTracking : public FlowTest {
  public:
    // Replaced by buildPlot for each row, so an action has to read them from the fixture when it
    // runs.
    InstrumentPtr a, b, c;
    // Three items, A under B under C; none selected.
    void buildPlot() {
        Plot::current().items.clear();
        // Without this an Undo in one row could reach back into the steps of the row before.
        EditHistory::current().clear();
        a = addItem(100, 100, 40, 40, "Amp");
        b = addItem(300, 150, 40, 40, "Bass");
        c = addItem(500, 200, 40, 40, "Conga");
    }
    // A point ten pixels inside the top left corner. The items are 40 x 40, so a press there hits
    // the item and stays well away from the grip at its lower right.
    QPoint on(const InstrumentPtr &item) const { return QPoint(item->left + 10, item->top + 10); }
    // The free-text list typed, written to the stage and saved; its text area stays open.
    QTextEdit *writtenList(const QStringList &lines) {
        // The menu item opens the list window, and only then is there an existing one to fetch.
        choose("windowInputList");
        InputListWindow *list = InputListWindow::existing();
        for (const QString &line : lines) {
            // Return is typed between lines and not after the last, so the two lines used below
            // give "1. Kick", a line break and "2. Snare".
            if (line != lines.front())
                QTest::keyClick(list->listText, Qt::Key_Return);
            QTest::keyClicks(list->listText, line);
        }
        list->PushButtonWrite->click();
        // Whatever the click has queued is let through before the save; arriving later, it could
        // mark the plot changed again behind the checkpoint.
        settle();
        checkpoint();
        return list->listText;
    }
    // Saves the plot: what the next save is compared with.
    StreamList lastSaved;
    // Numbers the file names, so that no checkpoint writes over the file of an earlier one.
    int saves = 0;
    void checkpoint() {
        lastSaved = saveAs(QStringLiteral("plot%1.bly").arg(++saves));
        // A save must clear the flag, or the row would prove nothing. A failed ASSERT leaves only
        // this function; the caller goes on.
        ASSERT_FALSE(PlotState::changed());
    }
};

// Rows marked false guard against a flag raised too eagerly, rows marked true against one that
// misses a change.
TEST_F(ChangeTracking, MarkedExactlyWhenTheSavedBytesChange) {
    const TrackedChange rows[] = {
        // Presses and selections save nothing.
        {"press on the floor", false,
         [](ChangeTracking &t) {
             // Clear of all three items, which end at x = 540 and begin at y = 100.
             t.click({650, 60});
         }},
        {"press on an item", false, [](ChangeTracking &t) { t.click(t.on(t.a)); }},
        {"double-click on an item", false, [](ChangeTracking &t) { t.doubleClick(t.on(t.b)); }},
        {"shift-click selects", false, [](ChangeTracking &t) { t.select(t.a); }},
        {"Select All, Deselect All", false,
         [](ChangeTracking &t) {
             t.choose("EditSelectAll");
             t.choose("EditDeSelectAll");
         }},
        {"arrow key with nothing selected", false, [](ChangeTracking &t) { t.key(Qt::Key_Left); }},
        {"drag dropped where it began", false, [](ChangeTracking &t) { t.dragItem(t.on(t.a), t.on(t.a)); }},
        {"Resize only shows the grip", false,
         [](ChangeTracking &t) {
             t.select(t.b);
             t.choose("EditResize");
         }},
        {"Copy", false,
         [](ChangeTracking &t) {
             t.select(t.b);
             t.choose("EditCopy");
         }},
        {"Align Top of items already level", false,
         [](ChangeTracking &t) {
             // C is moved from 200 to B's 150 directly, and the checkpoint saves that, so Align
             // Top finds nothing left to move.
             t.c->top = t.b->top;
             t.checkpoint();
             t.select(t.b);
             t.select(t.c);
             t.choose("AlignTop");
         }},
        {"Bring to Front of the top item", false,
         [](ChangeTracking &t) {
             // C was added last and so is on top already.
             t.select(t.c);
             t.choose("EditBringtoFront");
         }},
        {"Unlock Right of an unlocked item", false,
         [](ChangeTracking &t) {
             t.select(t.a);
             t.choose("UnlockRight");
         }},
        {"Scale to Stage Undo of a full-size item", false,
         [](ChangeTracking &t) {
             t.select(t.a);
             t.choose("ScaletoStageUndo");
         }},
        {"text Edit tool, then Cancel Text", false,
         [](ChangeTracking &t) {
             const InstrumentPtr note = t.placeText("Lead vocal", {400, 400});
             t.checkpoint(); // the placed block is part of the saved plot
             t.select(note);
             clickWidget(TextPalette::existing()->canedit);
             // The new text differs from the saved block, so if Cancel let it through, the streams
             // would differ.
             t.armText("Lead vocal, edited");
             TextPalette::existing()->buttoncancel->click();
             settle();
         }},
        {"text Edit tool, then Close", false,
         [](ChangeTracking &t) {
             const InstrumentPtr note = t.placeText("Keys", {400, 400});
             t.checkpoint();
             t.select(note);
             clickWidget(TextPalette::existing()->canedit);
             TextPalette::existing()->closeButton->click();
             settle();
         }},
        {"free-text list opened, nothing typed", false,
         [](ChangeTracking &t) {
             t.choose("windowInputList");
             // The second choice of the same menu item closes the window again.
             t.choose("windowInputList");
         }},
        {"written free-text list typed on, then the typing taken back", false,
         [](ChangeTracking &t) {
             QTextEdit *area = t.writtenList({QStringLiteral("1. Kick"), QStringLiteral("2. Snare")});
             QTest::keyClicks(area, QStringLiteral("x"));
             settle();
             EXPECT_TRUE(PlotState::changed()) << "a letter more is a change";
             // The text is once more what was saved, so the flag has to fall again. One that
             // merely latched on the first keystroke would fail here.
             QTest::keyClick(area, Qt::Key_Backspace);
             settle();
         }},

        // Changes of the plot.
        {"free-text list typed, not written to the stage", true,
         [](ChangeTracking &t) {
             t.choose("windowInputList");
             QTest::keyClicks(InputListWindow::existing()->listText, QStringLiteral("1. Kick"));
             settle();
         }},
        {"placing, then Undo: the whole placing is taken back, the label handed out with it", false,
         [](ChangeTracking &t) {
             t.placeText("Monitor world", {400, 420});
             t.choose("EditUndo");
         }},
        {"a letter of a written free-text list swapped for another", true,
         [](ChangeTracking &t) {
             QTextEdit *area = t.writtenList({QStringLiteral("1. Kick"), QStringLiteral("2. Snare")});
             // The first character is replaced, making "1. Kick" into "3. Kick". The length stays
             // the same, so comparing lengths would miss it.
             QTest::keyClick(area, Qt::Key_Home, Qt::ControlModifier);
             QTest::keyClick(area, Qt::Key_Delete);
             QTest::keyClicks(area, QStringLiteral("3")); // as long as it was
             settle();
         }},
        {"a written free-text list written again with a letter swapped", true,
         [](ChangeTracking &t) {
             QTextEdit *area = t.writtenList({QStringLiteral("1. Kick"), QStringLiteral("2. Snare")});
             // This time the last letter is swapped, "2. Snare" becoming "2. Snara", and the list
             // is written to the stage again.
             QTest::keyClick(area, Qt::Key_End, Qt::ControlModifier);
             QTest::keyClick(area, Qt::Key_Backspace);
             QTest::keyClicks(area, QStringLiteral("a"));
             InputListWindow::existing()->PushButtonWrite->click();
             t.choose("windowInputList"); // closed: the stage's list is what counts
             settle();
         }},
        {"curtain lowered", true, [](ChangeTracking &t) { t.choose("CurtainBackdrop"); }},
        {"curtain depth handle dragged", true,
         [](ChangeTracking &t) {
             t.choose("CurtainBackdrop");
             t.choose("CurtainWings");
             // Lowering the curtain and hanging the wings are changes too. They are saved here, so
             // that only the drag is left to count.
             t.checkpoint();
             t.choose("CurtainAdjust");
             QWidget *handle = t.w->curtainDepthHandle;
             t.mouse(handle, QEvent::MouseButtonPress, {12, 5});
             // Positions are within the handle: it is taken at y = 5 and pulled to 45, 40 pixels
             // down.
             t.mouse(handle, QEvent::MouseMove, {12, 45});
             t.mouse(handle, QEvent::MouseButtonRelease, {12, 45});
             settle();
         }},
        {"drag, Undo, Redo", true,
         [](ChangeTracking &t) {
             // The redo leaves A 30 pixels to the right of its saved place, so the plot counts as
             // changed even though the undo passed through the saved state.
             t.dragItem(t.on(t.a), t.on(t.a) + QPoint(30, 0));
             t.choose("EditUndo");
             t.choose("EditRedo");
         }},
        {"placing a text block", true,
         [](ChangeTracking &t) {
             t.placeText("Drum riser", {400, 420});
         }},
        {"drag moves an item", true,
         [](ChangeTracking &t) { t.dragItem(t.on(t.a), t.on(t.a) + QPoint(30, 0)); }},
        {"copy-drag", true,
         [](ChangeTracking &t) {
             // With Alt held the drag leaves a copy at the drop point, so the saved plot gains an
             // item.
             t.dragItem(t.on(t.a), {200, 400}, Qt::AltModifier);
         }},
        {"arrow key nudges", true,
         [](ChangeTracking &t) {
             t.select(t.a);
             t.key(Qt::Key_Right);
         }},
        {"Delete key", true,
         [](ChangeTracking &t) {
             t.select(t.a);
             t.key(Qt::Key_Delete);
         }},
        {"Align Top", true,
         [](ChangeTracking &t) {
             t.select(t.b);
             // B is at 150 and C at 200, so aligning moves C up by 50.
             t.select(t.c);
             t.choose("AlignTop");
         }},
        {"Bring to Front", true,
         [](ChangeTracking &t) {
             // A was added first and lies under the other two, so the order changes.
             t.select(t.a);
             t.choose("EditBringtoFront");
         }},
        {"Send to Back", true,
         [](ChangeTracking &t) {
             t.select(t.c);
             t.choose("EditSendtoBack");
         }},
        {"Reverse", true,
         [](ChangeTracking &t) {
             t.select(t.b);
             t.choose("EditReverse");
         }},
        {"Scale to Stage Do", true,
         [](ChangeTracking &t) {
             t.select(t.b);
             t.choose("ScaletoStageDo");
         }},
        {"Lock Right", true,
         [](ChangeTracking &t) {
             t.select(t.a);
             t.choose("LocktheRight");
         }},
        {"Unlock Right of a locked item", true,
         [](ChangeTracking &t) {
             t.select(t.a);
             t.choose("LocktheRight");
             // Saved while locked, so that the comparison sees the unlocking alone and not the
             // pair of commands.
             t.checkpoint();
             t.choose("UnlockRight");
         }},
        {"Rotate, OK", true,
         [](ChangeTracking &t) {
             t.select(t.b);
             t.choose("EditRotate");
             // The command has to have opened the dialog by now, as the pointer is dereferenced
             // unchecked.
             RotateDialog &r = *RotateDialog::existing();
             r.angleSlider->setValue(90);
             r.acceptButton->click();
             settle();
         }},
        {"grip resize", true,
         [](ChangeTracking &t) {
             t.dict.set(QStringLiteral("Bass"), t.b->p); // the view the grip scales
             t.select(t.b);
             t.choose("EditResize");
             // The lower right corner of Bass is at 340, 190, so this press lands five pixels
             // inside it, on the grip. The move then pulls it 30 pixels both ways.
             t.press({335, 185});
             t.mouse(t.w->stageCanvas, QEvent::MouseMove, {365, 215});
             t.release({365, 215});
             settle();
         }},
        {"Cut", true,
         [](ChangeTracking &t) {
             t.select(t.b);
             t.choose("EditCut");
         }},
        {"text Edit tool, OK and placed", true,
         [](ChangeTracking &t) {
             const InstrumentPtr note = t.placeText("Guitar", {400, 400});
             // The block is saved with its first wording, so the edit is the only difference left.
             t.checkpoint();
             t.select(note);
             clickWidget(TextPalette::existing()->canedit);
             t.armText("Guitar, edited");
             // The click on the stage puts the edited text down; arming it alone does not.
             t.click({200, 420});
         }},
    };
    for (const TrackedChange &row : rows) {
        SCOPED_TRACE(row.name);
        buildPlot();
        checkpoint();
        row.act(*this);
        // Read before the second save, because saving clears the flag.
        const bool marked = PlotState::changed();
        // Every row makes at least one checkpoint, so the number has grown since the last row and
        // the name is new.
        const StreamList after = saveAs(QStringLiteral("after%1.bly").arg(saves));
        EXPECT_EQ(after != lastSaved, row.changes) << row.name;
        // Compared with the real difference and not with the table, so a wrong flag and a wrong
        // expectation are reported apart.
        EXPECT_EQ(marked, after != lastSaved) << row.name;
        if (TextPalette *p = TextPalette::existing())
            p->close();
        // The next row starts with no list, and with the list window closed the way a user does.
        if (InputListWindow *list = InputListWindow::existing()) {
            // Emptied while the window still exists, so that its text is not carried over into the
            // next row. The plot holds a list of its own, which is cleared below.
            list->listText->clear();
            if (list->isVisible())
                choose("windowInputList");
        }
        Plot::current().listText.clear();
        // The curtain commands are toggles, so they are chosen only where something hangs;
        // otherwise they would put it up for the next row.
        if (w->plot.hasWings)
            choose("CurtainWings");
        if (w->plot.hasCurtain)
            choose("CurtainBackdrop");
        settle();
    }
}
