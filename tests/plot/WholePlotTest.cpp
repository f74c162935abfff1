// The plot as a whole, headless: a change of its parts kept as a copy of the plot for Undo,
// the layout for a new stage size by the lock rules, the dressing hung again, and a save read
// back.
#include "PlotFixture.h"
#include "document/model/read_streams.h"
#include "plot/ItemEdits.h"
#include "plot/LockRules.h"
#include "plot/PlotSnapshot.h"
#include "stage/StageDressing.h"

#include <functional>
#include <vector>

using namespace PlotTest;

namespace {

SharedSnapshot copyOf(const Plot &plot) {
    return std::make_shared<const PlotSnapshot>(PlotSnapshot::of(plot));
}

// A change of the plot's parts and items that no item step recorded (the dressing, the list, a
// move with it) is one step of copies: Undo and Redo put back the very plot, items included.
TEST_F(PlotFixture, AStepOfCopiesPutsBackTheWholePlot) {
    const SharedSnapshot before = copyOf(plot());
    const StreamList savedBefore = saved(plot());
    StageDressing::toggleCurtain(plot(), view, kBand);
    StageDressing::toggleWings(plot(), view, kBand);
    plot().listText = QStringLiteral("1. Kick\r2. Snare");
    b->left += 30;
    plot().items.pop_back();
    const SharedSnapshot after = copyOf(plot());
    const StreamList savedAfter = saved(plot());
    history().pushChange(before, after, false);

    ASSERT_TRUE(history().undoLast());
    EXPECT_EQ(differing(saved(plot()), savedBefore), QStringList());
    EXPECT_EQ(plot().items, (std::vector<InstrumentPtr>{a, b, c})) << "the very items, in their order";
    EXPECT_FALSE(plot().hasCurtain);
    ASSERT_TRUE(history().redoLast());
    EXPECT_EQ(differing(saved(plot()), savedAfter), QStringList());
    EXPECT_TRUE(plot().hasCurtain && plot().hasWings);
    EXPECT_EQ(b->left, 330);
}

// A copy shares what did not change with the copy before it, and tells the same items apart
// from changed ones.
TEST_F(PlotFixture, CopiesTellTheSameItemsFromChangedOnes) {
    const PlotSnapshot first = PlotSnapshot::of(plot());
    const PlotSnapshot same = PlotSnapshot::of(plot(), &first);
    EXPECT_TRUE(same.sameItems(first));
    EXPECT_TRUE(same.parts().items.empty()) << "the items are kept with their states, not twice";
    c->top += 1;
    EXPECT_FALSE(PlotSnapshot::of(plot(), &first).sameItems(first));
}

// Whether the plot is as saved is told from copies, not from what Save writes: for every change of
// an item, a copy (taken afresh or sharing the copy before) says "the same" exactly when Save
// writes the same bytes.
TEST_F(PlotFixture, CopiesTellAChangeExactlyWhenSaveWritesOtherBytes) {
    struct Case {
        const char *what;
        std::function<void(StageItem &)> change;
    };
    const std::vector<Case> cases = {
        {"moved", [](StageItem &i) { i.left += 1; }},
        {"selected", [](StageItem &i) { i.selected = !i.selected; }},
        {"framed wider", [](StageItem &i) { i.width += 5; }},
        {"relabelled", [](StageItem &i) { i.label = QStringLiteral("Bass rig"); }},
        {"barred from resizing", [](StageItem &i) { i.ineligible = true; }},
        {"labelled as barred", [](StageItem &i) { i.label = QStringLiteral("Cue..."); }},
        {"no longer barred, but by its label", [](StageItem &i) { i.ineligible = false; }},
        {"a text set on an item", [](StageItem &i) { i.message = QStringLiteral("not a note"); }},
        {"made a note", [](StageItem &i) { i.note = true; }},
        {"a note's text", [](StageItem &i) { i.message = QStringLiteral("Drum riser here"); }},
        {"a note's colour's alpha", [](StageItem &i) { i.notecolor.setAlpha(10); }},
        {"a note's colour", [](StageItem &i) { i.notecolor = Qt::red; }},
        {"negative zero centred", [](StageItem &i) { i.centered = -0.0; }},
        {"a stair", [](StageItem &i) { i.stair = true; }},
        {"imported", [](StageItem &i) { i.imported = true; }},
        {"a riser", [](StageItem &i) { i.riser = true; }},
        {"its picture copied", [](StageItem &i) { i.p = Picture(i.p.image().copy(), i.p.Transparent()); }},
        {"its picture drawn on", [](StageItem &i) { i.p.edit().setPixel(0, 0, qRgb(1, 2, 3)); }},
        {"an undecoded picture kept",
         [](StageItem &i) {
             i.undecodedPicture = QByteArrayLiteral("stored bytes");
             i.undecodedStandIn = i.p.image().cacheKey();
         }},
        {"its undecoded bytes", [](StageItem &i) { i.undecodedPicture = QByteArrayLiteral("other bytes"); }},
    };
    for (const Case &one : cases) {
        SCOPED_TRACE(one.what);
        const PlotSnapshot before = PlotSnapshot::of(plot());
        const StreamList bytesBefore = saved(plot());
        one.change(*b);
        const bool sameBytes = differing(saved(plot()), bytesBefore).isEmpty();
        EXPECT_EQ(PlotSnapshot::of(plot()).itemsSaveAs(before), sameBytes);
        EXPECT_EQ(PlotSnapshot::of(plot(), &before).itemsSaveAs(before), sameBytes);
    }
}

// Each lock rule keeps the item where it stands against the stage's edges as the stage grows:
// the distance from the right or bottom edge, or the share of the width or height.
struct LockCase {
    ItemEdits::Lock rule;
    int left, top; // where item a stands on the stage 1000 x 700
};

class LockLayout : public PlotFixture, public ::testing::WithParamInterface<LockCase> {};

TEST_P(LockLayout, ALockedItemFollowsANewStageSize) {
    ItemEdits::lock(*a, GetParam().rule, kStage);
    LockRules::apply(plot(), QSize(1000, 700));
    EXPECT_EQ(a->left, GetParam().left);
    EXPECT_EQ(a->top, GetParam().top);
    EXPECT_EQ(QPoint(b->left, b->top), QPoint(300, 200)) << "an unlocked item stays";
}

INSTANTIATE_TEST_SUITE_P(EveryRule, LockLayout,
                         ::testing::Values(LockCase{ItemEdits::Lock::Right, 200, 100},
                                           LockCase{ItemEdits::Lock::Bottom, 100, 224},
                                           LockCase{ItemEdits::Lock::Horizontal, 111, 100},
                                           LockCase{ItemEdits::Lock::Vertical, 100, 121}));

// A move of a locked item after the lock is what the next layout keeps, once its lock values
// follow it.
TEST_F(PlotFixture, AMovedLockedItemKeepsItsNewPlaceThroughALayout) {
    ItemEdits::lock(*a, ItemEdits::Lock::Right, kStage);
    a->left -= 50;
    LockRules::followPlace(*a, kStage);
    LockRules::apply(plot(), QSize(1000, 576));
    EXPECT_EQ(a->left, 150);
}

// The dressing hung again over a floor (as a reopened plot's window does once it has its size)
// gives the very pixels it gave: nothing is drawn over what was drawn before, and the floor
// the user made stays as made.
TEST_F(PlotFixture, HangingTheDressingAgainGivesTheSamePixels) {
    view.setStageSize(900, 576 + kBand);
    plot().floor = picture(400, 300, QColor(200, 180, 140));
    plot().hasFloor = true;
    const QByteArray floorMade = plot().floor.pixelDigest();
    StageDressing::toggleCurtain(plot(), view, kBand);
    StageDressing::toggleWings(plot(), view, kBand);
    StageDressing::chooseLegs(plot(), view, kBand, 4);
    ASSERT_FALSE(plot().floorWithCurtain.isNull());
    const auto pixels = [] {
        return std::vector<QByteArray>{plot().floorWithCurtain.pixelDigest(), plot().backdrop.pixelDigest(),
                                       plot().curtain.pixelDigest(), plot().rightLegs.pixelDigest()};
    };
    const std::vector<QByteArray> once = pixels();
    const std::int32_t floorTop = plot().floorTop;
    for (int again = 0; again < 2; ++again) {
        StageDressing::hangWings(plot(), view, kBand);
        StageDressing::hangLegs(plot(), view, kBand, plot().legCount, true);
    }
    EXPECT_EQ(pixels(), once);
    EXPECT_EQ(plot().floorTop, floorTop);
    EXPECT_EQ(plot().floor.pixelDigest(), floorMade);
}

// What a save writes, read back, is the same plot: written again it gives the same bytes,
// stream by stream.
TEST_F(PlotFixture, ASaveReadBackIsTheSamePlot) {
    Plot &p = plot();
    ItemEdits::lock(*a, ItemEdits::Lock::Right, kStage);
    ItemEdits::lock(*b, ItemEdits::Lock::Horizontal, kStage);
    ItemEdits::reverse(*c);
    b->rotated = true;
    b->r_angle = 90;
    c->note = true;
    c->message = QStringLiteral("Stage left: monitors");
    c->fontname = QStringLiteral("Sans");
    c->notesize = 14;
    c->notecolor = QColor(10, 20, 200);
    p.nameOnStage = QStringLiteral("Friday gig");
    p.takenLabels = {a->label, b->label, c->label};
    p.listText = QStringLiteral("1. Kick\r2. Snare\r3. Bass DI");
    p.gridShown = true;
    p.gridStep = 36;
    p.gridPrinted = true;
    p.sizeLabelShown = true;
    p.showAs = true;
    p.shownWidth = 40;
    p.shownDepth = 30;
    p.drawing.add({DrawnShape::Kind::Line, QPoint(10, 20), QPoint(200, 220), {}, {}});
    p.drawing.add({DrawnShape::Kind::Rectangle, QPoint(30, 40), QPoint(90, 80), {}, {}});
    const StreamList written = saved(p);

    const DocTest::Streams file = DocTest::toMap(written);
    const Doc::ReadResult read = Doc::readStreams(DocTest::lookupIn(file));
    ASSERT_TRUE(read.damaged.isEmpty()) << read.damaged.join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(differing(saved(read.plot), written), QStringList());
    DocTest::expectSamePlot(read.plot, p);
}

} // namespace
