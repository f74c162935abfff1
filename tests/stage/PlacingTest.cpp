// The placing click, the ghost of the pending picture, selection and moving by drag and drop.
#include "StageFixture.h"
#include "app/Document.h"
#include "document/PlotState.h"
#include "menus/CommandDispatch.h"

#include <functional>

#include "stage/ItemDrag.h"

#include <QDrag>
#include <QMimeData>

namespace {
// Plays clicks, hovers, double clicks and drags on the stage canvas and checks the items, the
// selection and the history afterwards. For placing, the picture and name wait in
// Document::open().pending until a click turns them into an item and clears them. For moving, a
// press and a drag start ItemDrag, whose runner is replaced by a function that drops the data at a
// chosen point or does nothing. That runner outlives the lambda's captured locals, so it has to be
// reset before the test ends.
Picture solid(int w, int h, QColor c = QColor(30, 60, 90)) {
    return solidPicture(w, h, c, 1);
}
} // namespace

TEST_F(StageTest, PlacingClickCentresANewUniquelyLabelledItemAndEndsPlacing) {
    w.plot.takenLabels = {"Upright"};
    Document::open().pending.pick_pic = solid(60, 40);
    Document::open().pending.pick_name = "Upright";
    Document::open().pending.placing = true;
    click({300, 200});
    ASSERT_EQ(Plot::current().items.size(), 1u);
    const StageItem &it = *Plot::current().items[0];
    // The click is the item's centre: 300 - 60 / 2 = 270 and 200 - 40 / 2 = 180.
    EXPECT_EQ(QRect(it.left, it.top, it.width, it.height), QRect(270, 180, 60, 40));
    EXPECT_EQ(it.label, "Upright.2");
    EXPECT_FALSE(it.selected);
    EXPECT_EQ(EditHistory::current().culprit(), QStringList{"Upright.2"});
    EXPECT_FALSE(Document::open().pending.placing);
    // The picture is gone as well as the mode, so a further click has nothing left to place.
    EXPECT_TRUE(Document::open().pending.pick_pic.isNull());
}

TEST_F(StageTest, PlacingWithoutAPendingPictureEndsPlacingAndPlacesNothing) {
    // Placing is switched on without a picture; the click must still end the mode, or it would
    // stay on with nothing to show.
    Document::open().pending.placing = true;
    click({300, 200});
    EXPECT_TRUE(Plot::current().items.empty());
    EXPECT_FALSE(Document::open().pending.placing);
}

TEST_F(StageTest, RisersGoUnderEverythingButChoralRisersOnTop) {
    // An ordinary item is there first, so that going under it and going over it give different
    // places in the list.
    addItem(0, 0, 10, 10, "Amp");
    for (const QString &name : {QStringLiteral("Riser8x8"), QStringLiteral("Riser+Choir_3")}) {
        Document::open().pending.arm(Armed::Riser, solid(20, 20), name);
        click({100, 100});
    }
    ASSERT_EQ(Plot::current().items.size(), 3u);
    // The front of the list lies lowest and the back on top. The plain riser goes in before "Amp",
    // while the name with "Riser+" is added at the end.
    EXPECT_EQ(Plot::current().items.front()->label, "Riser8x8");
    EXPECT_TRUE(Plot::current().items.front()->riser);
    EXPECT_EQ(Plot::current().items.back()->label, "Riser+Choir_3");
    // The names are kept in the order of placing, not in the stacking order of the items.
    EXPECT_EQ(w.plot.riserNames, QStringList({"Riser8x8", "Riser+Choir_3"}));
}

TEST_F(StageTest, GhostFollowsThePointerWhilePlacingAndHidesOnExit) {
    Document::open().pending.pick_pic = solid(20, 20, QColor(200, 0, 0));
    Document::open().pending.pick_name = "Amp";
    Document::open().pending.placing = true;
    hover({100, 100});
    EXPECT_EQ(rgb(stage(), 100, 100), 0xC80000u);
    // No real pointer leaves the canvas in a test, so the event is made and sent by hand.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(w.stageCanvas, &leave);
    EXPECT_EQ(TA::gpx(w), 0);
    EXPECT_EQ(rgb(stage(), 100, 100), 0xFFFFFFu);
}

TEST_F(StageTest, DoubleClickSelectsExactlyTheItemsUnderThePointerAndStartsNoDrag) {
    auto a = addItem(100, 100, 40, 40, "A");
    auto b = addItem(120, 120, 40, 40, "B");
    auto c = addItem(300, 300, 40, 40, "C");
    c->selected = true;
    int drags = 0;
    // Counts the drags instead of running them. The lambda holds a reference to drags, which is
    // why the runner is reset below.
    ItemDrag::setRunner([&](QDrag &) { ++drags; });
    // The point lies in both boxes, 100 to 139 for A and 120 to 159 for B. C was selected before
    // and must lose its selection.
    doubleClick({130, 130});
    EXPECT_TRUE(a->selected);
    EXPECT_TRUE(b->selected);
    EXPECT_FALSE(c->selected);
    EXPECT_EQ(drags, 0);
    doubleClick({130, 130}, Qt::ShiftModifier); // Shift toggles the items under the pointer only
    EXPECT_FALSE(a->selected);
    EXPECT_FALSE(b->selected);
    ItemDrag::setRunner(nullptr);
}

TEST_F(StageTest, ShiftClickTogglesAndAFloorClickClearsTheSelection) {
    auto a = addItem(100, 100, 40, 40, "A");
    click({110, 110}); // a plain click on an item selects nothing (the documentation says so)
    EXPECT_FALSE(a->selected);
    click({110, 110}, Qt::ShiftModifier);
    EXPECT_TRUE(a->selected);
    click({500, 300}, Qt::ShiftModifier); // a Shift press on the floor keeps the selection
    EXPECT_TRUE(a->selected);
    click({500, 300});
    EXPECT_FALSE(a->selected);
}

// A plain click where no item is clears the selection whatever the stage shows there: a line
// of the grid, a stage floor's picture, the curtain or a drawn shape, not only bare white.
TEST_F(StageTest, AClickOnTheEmptyStageClearsTheSelectionWhateverItShows) {
    const struct {
        const char *what;
        std::function<void(StageWindow &)> dress;
        QPoint at;
    } cases[] = {
        {"a grid line",
         [](StageWindow &s) {
             s.plot.gridShown = true;
             // Lines are 36 apart, so the click at x 360 = 10 * 36 lands on one.
             s.plot.gridStep = 36;
             s.do_grid(36);
         },
         {360, 300}},
        {"a stage floor",
         [](StageWindow &s) {
             // The floor's height is 576 - 153 = 423, the part of the stage above the list band.
             QImage floor(720, 423, QImage::Format_RGB32);
             floor.fill(QColor(196, 160, 112));
             s.stageCanvas->setBackdrop(Picture(floor));
         },
         {500, 300}},
        {"a drawn line",
         [](StageWindow &s) {
             s.plot.drawing.add({DrawnShape::Kind::Line, {400, 300}, {600, 300}, {}, {}});
         },
         {500, 300}},
    };
    // The dressings pile up, since nothing is taken away between cases: the grid is still on when
    // the floor and the line are tried. Only the items start afresh.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Plot::current().items.clear();
        auto a = addItem(100, 100, 40, 40, "A");
        c.dress(w);
        w.stageCanvas->update();
        // Proves that there is a selection before the click that should clear it.
        click({110, 110}, Qt::ShiftModifier);
        ASSERT_TRUE(a->selected);
        click(c.at);
        EXPECT_FALSE(a->selected);
        click({110, 110}, Qt::ShiftModifier);
        click({112, 112}); // a plain click on a selected item keeps the selection
        EXPECT_TRUE(a->selected);
    }
    // the window outlives the test: no grid, floor or drawing is left for the next one
    w.plot.gridShown = false;
    // An empty picture takes the floor away again.
    w.stageCanvas->setBackdrop(Picture());
    w.plot.drawing = Drawing();
}

// A drag of the pressed item and the selected items, dropped 30 px right and 10 down.
TEST_F(StageTest, DragMovesThePressedAndTheSelectedItemsWithUndo) {
    auto a = addItem(100, 100, 40, 40, "A");
    auto b = addItem(300, 200, 40, 40, "B");
    b->selected = true;
    ItemDrag::setRunner([&](QDrag &d) {
        EXPECT_FALSE(d.pixmap().isNull());
        // The shift is the drop point less the press point, 140 - 110 = 30 and 120 - 110 = 10. The
        // drag point (130, 115) has no part in it.
        w.stageCanvas->DropObject(d.mimeData(), w.stageCanvas, {}, 140, 120);
    });
    press({110, 110});
    drag({130, 115});
    ItemDrag::setRunner(nullptr);
    EXPECT_EQ(QPoint(a->left, a->top), QPoint(130, 110));
    // B was not pressed; it moves by the same amount because it is selected.
    EXPECT_EQ(QPoint(b->left, b->top), QPoint(330, 210));
    EXPECT_EQ(EditHistory::current().culprit(), QStringList({"A", "B"}));
    CommandDispatch::run(QStringLiteral("EditUndo"));
    EXPECT_EQ(QPoint(a->left, a->top), QPoint(100, 100));
    EXPECT_EQ(QPoint(b->left, b->top), QPoint(300, 200)) << "one drop, one step";
}

TEST_F(StageTest, CopyDragWithAltOrCtrlPlacesANumberedSelectedCopy) {
    // The copy's number follows the base label, so a copy of "GuitarOnStand.2" becomes
    // "GuitarOnStand.3" and not "GuitarOnStand.2.2". A note's base ends in three dots, which is
    // why its copy has four before the 2.
    struct Case {
        Qt::KeyboardModifiers mods;
        QString label;
        bool note;
        QStringList taken;
        QString copyName;
    } cases[] = {
        {Qt::AltModifier, "GuitarOnStand", false, {"GuitarOnStand"}, "GuitarOnStand.2"},
        {Qt::ControlModifier,
         "GuitarOnStand.2",
         false,
         {"GuitarOnStand", "GuitarOnStand.2"},
         "GuitarOnStand.3"},
        {Qt::AltModifier, "Lead vocal m...", true, {"Lead vocal m..."}, "Lead vocal m....2"},
    };
    for (const Case &c : cases) {
        Plot::current().items.clear();
        w.plot.takenLabels = c.taken;
        // Each case expects the list of changes to name its own copy alone, so the steps of the
        // case before must go.
        EditHistory::current().clear();
        auto src = addItem(100, 100, 40, 40, c.label);
        src->note = c.note;
        src->message = "Lead vocal mic";
        src->lined = 2;
        ItemDrag::setRunner(
            [&](QDrag &d) { w.stageCanvas->DropObject(d.mimeData(), w.stageCanvas, {}, 310, 210); });
        press({110, 110}, c.mods);
        drag({140, 140}, c.mods);
        ItemDrag::setRunner(nullptr);
        release({140, 140});
        ASSERT_EQ(Plot::current().items.size(), 2u);
        const StageItem &copy = *Plot::current().items[1];
        EXPECT_EQ(copy.label, c.copyName);
        // The drop is 200 right and 100 below the press, and the original at (100, 100) gives a
        // copy at (300, 200).
        EXPECT_EQ(QPoint(copy.left, copy.top), QPoint(300, 200));
        EXPECT_TRUE(copy.selected);
        EXPECT_EQ(copy.note, c.note);
        EXPECT_EQ(copy.lined, 0) << "the alignment is not copied";
        EXPECT_EQ(QPoint(src->left, src->top), QPoint(100, 100));
        // The mark that turns a drag into a copy must be gone after the drop, or a later plain
        // drag could copy again.
        EXPECT_FALSE(src->clone);
        EXPECT_EQ(EditHistory::current().culprit(), QStringList{c.copyName});
    }
}

TEST_F(StageTest, CloneMarkIsClearedWhenTheDragEndsElsewhere) {
    auto a = addItem(100, 100, 40, 40, "A");
    // The runner returns without a drop, so clearing the mark cannot be left to DropObject.
    ItemDrag::setRunner([](QDrag &) {}); // dropped outside the canvas
    press({110, 110}, Qt::AltModifier);
    drag({140, 140}, Qt::AltModifier);
    ItemDrag::setRunner(nullptr);
    EXPECT_FALSE(a->clone);
    EXPECT_EQ(Plot::current().items.size(), 1u);
}

TEST_F(StageTest, DropsAreTakenOnlyFromThisCanvasWithStrictIndices) {
    auto a = addItem(100, 100, 40, 40, "A");
    QMimeData pictureOnly;
    pictureOnly.setImageData(QImage(10, 10, QImage::Format_RGB32));
    EXPECT_FALSE(w.stageCanvas->AcceptDrop(&pictureOnly, nullptr));

    // The first line is the press point; the second is the item's index, left, top, width and
    // height.
    const QByteArray good = "110 110\n0 100 100 40 40\n";
    QMimeData axen;
    axen.setData(ItemDrag::kMimeType, good);
    EXPECT_FALSE(w.stageCanvas->AcceptDrop(&axen, nullptr)) << "from another program";
    // The same data is taken once the source is this canvas, so it was the null source that made
    // the difference above.
    EXPECT_TRUE(w.stageCanvas->AcceptDrop(&axen, w.stageCanvas));

    // Indices with a sign or a leading zero are refused, and so is 1, because the plot has one
    // item and its index is 0. Coordinates must be plain whole numbers too: "x" and "1e2" spoil
    // the entire drop.
    for (const QByteArray &bad :
         {QByteArray("110 110\n-0 100 100 40 40\n"), QByteArray("110 110\n01 100 100 40 40\n"),
          QByteArray("110 110\n1 100 100 40 40\n"), QByteArray("110 110\n+0 100 100 40 40\n"),
          QByteArray("x 110\n0 100 100 40 40\n"), QByteArray("110 110\n0 1e2 100 40 40\n")}) {
        QMimeData m;
        m.setData(ItemDrag::kMimeType, bad);
        PlotState::markSaved();
        w.stageCanvas->DropObject(&m, w.stageCanvas, {}, 200, 200);
        // Had the data been taken, the item would have moved by (90, 90), the drop point less the
        // press point.
        EXPECT_EQ(QPoint(a->left, a->top), QPoint(100, 100)) << bad.constData();
    }
    PlotState::markSaved();
    // Here the source is null and the item format is absent as well; the call still has to return
    // normally.
    w.stageCanvas->DropObject(&pictureOnly, nullptr, {}, 200, 200);
}
