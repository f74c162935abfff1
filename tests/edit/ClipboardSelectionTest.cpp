// Copy, Cut and Paste; selection, stacking order and deletion; unique labels.
#include "EditFixture.h"
#include "document/PlotState.h"
#include "plot/ItemLabels.h"

#include <QClipboard>

// Runs Edit menu commands by name against a plot built by hand and checks what they leave behind.
// Items go straight into the current plot's list, with selection and grip flags set on the items
// themselves instead of through mouse input. Results are then read from several places that must
// agree: the item list and its order, the record of the copied label, the system clipboard, the
// undo history and the plot's changed state. List order matters throughout, because it is also the
// stacking order, bottom item first.
TEST_F(EditTest, CopyAndPasteTwiceGivesTheNextNumbers) {
    w->plot.takenLabels = {QStringLiteral("Upright"), QStringLiteral("Upright.2")};
    auto src = addItem(5, 5, 100, 60, "Upright.2", true);
    src->rotated = true;
    src->r_angle = 45;
    src->reversed = true;
    runCommand("EditCopy");
    EXPECT_EQ(TA::onclip(*w), QStringLiteral("Upright"));
    runCommand("EditPaste");
    runCommand("EditPaste");
    ASSERT_EQ(labels(), (QStringList{"Upright.2", "Upright.3", "Upright.4"}));
    // Pastes go to the end of the list, so index 1 is the first paste, after the source at index
    // 0.
    const StageItem &pasted = *Plot::current().items[1];
    EXPECT_EQ(QRect(pasted.left, pasted.top, pasted.width, pasted.height), QRect(310, 168, 100, 60));
    EXPECT_TRUE(pasted.rotated);
    EXPECT_EQ(pasted.r_angle, 45);
    EXPECT_TRUE(pasted.reversed);
    EXPECT_FALSE(pasted.selected);
    EXPECT_EQ(EditHistory::current().culprit(), (QStringList{"Upright.3", "Upright.4"}));
    EXPECT_TRUE(PlotState::changed());

    // Undo takes the last paste away.
    runCommand("EditUndo");
    EXPECT_EQ(labels(), (QStringList{"Upright.2", "Upright.3"}));
}

TEST_F(EditTest, PasteNeedsACopyFirstAndCopyNeedsASelection) {
    // A picture on the system clipboard is not enough for Paste, which adds nothing while no plot
    // item has been copied.
    QGuiApplication::clipboard()->setImage(solid(10, 10).image());
    runCommand("EditPaste");
    EXPECT_TRUE(Plot::current().items.empty());

    addItem(0, 0, 10, 10, "Loose");
    runCommand("EditCopy");
    EXPECT_TRUE(TA::onclip(*w).isEmpty());
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(10, 10));
}

TEST_F(EditTest, CopyTakesAGrippedItemBelowTheSelectedOne) {
    auto gripped = addItem(0, 0, 30, 20, "Below");
    // The grip flag alone marks this item for Cut: it is not selected, yet it is taken ahead of
    // the selected item above it. The differing sizes, 30x20 and 10x10, show which picture reached
    // the clipboard.
    gripped->toresize = true;
    addItem(0, 0, 10, 10, "Above", true);
    runCommand("EditCut");
    EXPECT_EQ(labels(), QStringList{"Above"});
    EXPECT_EQ(TA::onclip(*w), QStringLiteral("Below"));
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(30, 20));
    EXPECT_TRUE(PlotState::changed());
    // Undo puts the cut item back in its place; it names no item on the list of changes.
    runCommand("EditUndo");
    EXPECT_EQ(labels(), (QStringList{"Below", "Above"}));
    EXPECT_TRUE(EditHistory::current().culprit().isEmpty());
}

TEST_F(EditTest, CopiedNoteKeepsItsTextAndDotsInItsLabel) {
    auto note = addItem(0, 0, 30, 10, "Hello world.2", true);
    note->note = true;
    note->message = QStringLiteral("Hello world");
    note->notesize = 14;
    note->notebold = true;
    note->notecolor = Qt::red;
    runCommand("EditCopy");
    // As with a numbered instrument, the ".2" is dropped from the copied label, but a note's label
    // ends in three dots.
    EXPECT_EQ(TA::onclip(*w), QStringLiteral("Hello world..."));
    runCommand("EditPaste");
    const StageItem &p = *Plot::current().items.back();
    EXPECT_TRUE(p.note);
    EXPECT_EQ(p.message, QStringLiteral("Hello world"));
    EXPECT_EQ(p.notesize, 14);
    EXPECT_TRUE(p.notebold);
    EXPECT_EQ(p.notecolor, QColor(Qt::red));
}

TEST_F(EditTest, BringToFrontAndSendToBackMoveTheFirstSelected) {
    struct Case {
        const char *command; // the menu item
        QStringList expect;
    };
    // With "two" and "three" both selected, only "two" moves: to the end of the list for the
    // front, to its start for the back.
    const Case cases[] = {{"EditBringtoFront", {"one", "three", "two"}},
                          {"EditSendtoBack", {"two", "one", "three"}}};
    for (const Case &c : cases) {
        // Both cases share one test, so without this the second would start with the first one's
        // three items still in the list.
        Plot::current().items.clear();
        PlotState::markSaved();
        addItem(0, 0, 5, 5, "one");
        addItem(0, 0, 5, 5, "two", true);
        addItem(0, 0, 5, 5, "three", true);
        runCommand(c.command);
        EXPECT_EQ(labels(), c.expect);
        EXPECT_TRUE(PlotState::changed()) << "the plot saves its items in this order";
    }
}

TEST_F(EditTest, SelectAllDeselectAllAndDelete) {
    // The plot is still empty here, and the window's select-all flag is set all the same.
    runCommand("EditSelectAll");
    EXPECT_TRUE(TA::sel_all(*w));

    w->plot.takenLabels = {QStringLiteral("Upright"), QStringLiteral("Upright.2")};
    auto a = addItem(0, 0, 5, 5, "Upright");
    auto b = addItem(0, 0, 5, 5, "Upright.2");
    // Gives Deselect All a grip to clear as well as the selections.
    b->toresize = true;
    runCommand("EditSelectAll");
    EXPECT_TRUE(a->selected && b->selected);
    runCommand("EditDeselectAll");
    EXPECT_FALSE(a->selected || b->selected || b->toresize);

    b->selected = true;
    runCommand("EditDelete");
    EXPECT_EQ(labels(), QStringList{"Upright"});
    EXPECT_TRUE(PlotState::changed());
    EXPECT_TRUE(TA::was(*w));
    // "Upright.2" was just deleted but stays among the taken labels, so the next number handed out
    // is 3, not 2.
    EXPECT_EQ(ItemLabels::take(w->plot, QStringLiteral("Upright")), QStringLiteral("Upright.3"))
        << "deleted labels still count";

    runCommand("EditSelectAll");
    runCommand("EditDelete");
    EXPECT_TRUE(Plot::current().items.empty());
}
