// Reverse, Resize, Default Size and Scale to Stage.
#include "EditFixture.h"
#include "app/PrefsStore.h"
#include "document/PlotState.h"

#include "platform/ImageKit.h"

#include <QAction>

namespace {
// Checks what the item commands leave in the selected instruments, the source dictionary and the
// plot's changed flag. Tests place items with addItem, set flags on them by hand, run a command by
// name, then read size, position, flags and single pixels. Many call PlotState::markSaved() just
// before the command, so that changed() reports that command alone and not the setup. The Scale to
// Stage tests also depend on whether a stage reducer has been put in. Pixels are compared without
// their alpha byte.
QRgb at(const Picture &p, int x, int y) {
    return p.pixel(x, y) & 0xFFFFFF;
}
// Red (200, 0, 0). Pictures made by solid with a final true carry it at (0, 0), so a mirrored one
// shows it at x = width - 1 and has its fill colour at the left.
const QRgb kMark = 0xC80000u;

// The load-in palette's reduction: 0.8 of each side.
Picture reduce(const Picture &p) {
    ImageKit kit(p);
    kit.scale(int(p.width() * 0.8), int(p.height() * 0.8));
    return kit.CopyPicture();
}
} // namespace

// The rotated item comes first in the plot, so this also shows that refusing it does not end the
// command: the plain one behind it is still mirrored.
TEST_F(EditTest, ReverseRefusesARotatedItemAndMirrorsTheNextOne) {
    auto turned = addItem(0, 0, 10, 10, "Turned", true);
    turned->rotated = true;
    turned->p = solid(10, 10, QColor(40, 40, 40), true);
    auto plain = addItem(0, 0, 10, 10, "Plain", true);
    plain->p = solid(10, 10, QColor(40, 40, 40), true);
    runCommand("EditReverse");
    EXPECT_EQ(dialogs.shown,
              QStringList{"Cannot reverse a rotated instrument. Please reverse, then rotate."});
    EXPECT_EQ(at(turned->p, 0, 0), kMark);
    EXPECT_FALSE(turned->reversed);
    // In a picture 10 wide the mark moves from x = 0 to x = 9.
    EXPECT_EQ(at(plain->p, 9, 0), kMark);
    EXPECT_TRUE(plain->reversed);
    EXPECT_TRUE(PlotState::changed()) << "the mirrored picture is saved";

    // Mirrored back, the item is no longer marked mirrored.
    runCommand("EditReverse");
    EXPECT_EQ(at(plain->p, 0, 0), kMark);
    EXPECT_FALSE(plain->reversed);
}

// The two refusals differ: a riser ends the search with a message, while an ineligible item is
// deselected and passed over, so the next selected item gets the grip.
TEST_F(EditTest, ResizeGivesTheGripButRefusesRisersAndNumberedMonitors) {
    auto riser = addItem(0, 0, 10, 10, "Riser", true);
    riser->riser = true;
    auto amp = addItem(0, 0, 10, 10, "Amp", true);
    PlotState::markSaved();
    runCommand("EditResize");
    EXPECT_EQ(dialogs.shown, QStringList{"Please create a new riser to your specifications."});
    EXPECT_FALSE(riser->selected);
    EXPECT_FALSE(amp->toresize) << "the search stops at the riser";
    EXPECT_FALSE(PlotState::changed()) << "nothing saved has changed";

    auto monitor = addItem(0, 0, 10, 10, "Wedge");
    monitor->ineligible = true;
    monitor->selected = true;
    riser->selected = false;
    // The order decides the second half. Items are riser, amp, monitor; the erase leaves amp,
    // monitor, and the rotate makes it monitor, amp. With amp in front, the grip would not show
    // that the search passes an ineligible item.
    Plot::current().items.erase(Plot::current().items.begin()); // the riser
    std::rotate(Plot::current().items.begin(), Plot::current().items.begin() + 1,
                Plot::current().items.end()); // monitor first
    runCommand("EditResize");
    EXPECT_FALSE(monitor->selected || monitor->toresize);
    EXPECT_TRUE(amp->selected && amp->toresize);
    EXPECT_TRUE(TA::scaling(*w));

    // Nothing selected: nothing happens, and nothing is marked changed.
    TA::scaling(*w) = false;
    amp->selected = amp->toresize = false;
    PlotState::markSaved();
    runCommand("EditResize");
    EXPECT_FALSE(TA::scaling(*w));
    EXPECT_FALSE(PlotState::changed());
}

TEST_F(EditTest, DefaultSizeRebuildsFromTheSource) {
    // The two sources differ in size and colour, so the result tells which key was looked up: the
    // label up to its first dot.
    dict.set(QStringLiteral("TestUpright"), solid(120, 80, QColor(0, 0, 200), true));
    dict.set(QStringLiteral("TestUprightLA"), solid(30, 30, QColor(0, 200, 0)));
    struct Case {
        const char *name;
        QString label;
        bool selected, toresize, ineligible, reversed;
        QSize expectSize;
        QRgb expectLeftColumn; // pixel (0, 0) afterwards
    };
    const Case cases[] = {
        {"selected, stretched", "TestUpright", true, false, false, false, {120, 80}, kMark},
        {"grip shown counts", "TestUpright.3", false, true, false, false, {120, 80}, kMark},
        {"second dot keeps the key", "TestUpright.3.1", true, false, false, false, {120, 80}, kMark},
        {"view suffix stays in the key", "TestUprightLA.2", true, false, false, false, {30, 30}, 0x00C800u},
        {"mirrored", "TestUpright", true, false, false, true, {120, 80}, 0x0000C8u},
        {"not selected", "TestUpright", false, false, false, false, {200, 100}, 0x282828u},
        {"ineligible", "TestUpright", true, false, true, false, {200, 100}, 0x282828u},
        {"no source keeps its picture", "Unknown", true, false, false, false, {200, 100}, 0x282828u},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Plot::current().items.clear();
        auto it = addItem(33, 44, 200, 100, c.label, c.selected);
        it->toresize = c.toresize;
        it->ineligible = c.ineligible;
        it->reversed = c.reversed;
        // Set on each item so that the command has a flag to clear; it must survive where the item
        // is skipped.
        it->resized = true;
        PlotState::markSaved();
        runCommand("EditDefaultSize");
        EXPECT_EQ(QSize(it->width, it->height), c.expectSize);
        EXPECT_EQ(it->p.image().size(), c.expectSize);
        EXPECT_EQ(at(it->p, 0, 0), c.expectLeftColumn);
        EXPECT_EQ(QPoint(it->left, it->top), QPoint(33, 44));
        // "Unknown" counts as rebuilt too: its picture stays 200 x 100 for want of a source, yet
        // the resized flag is cleared and the plot is marked changed.
        const bool rebuilt = (c.selected || c.toresize) && !c.ineligible;
        EXPECT_EQ(PlotState::changed(), rebuilt);
        EXPECT_EQ(it->resized, !rebuilt);
        if (rebuilt) {
            // An item that only showed its grip comes out selected as well.
            EXPECT_TRUE(it->selected);
            EXPECT_EQ(it->toresize, c.toresize);
        }
    }
}

TEST_F(EditTest, DefaultSizeOfARotatedItemReducesFirstWhenScalingToStage) {
    // Odd sides make the rounding visible: 0.8 of 101 x 51 is 80.8 x 40.8, cut to 80 x 40. The
    // unrotated item gets the full source under either preference.
    dict.set(QStringLiteral("TestDesk"), solid(101, 51, QColor(0, 0, 200)));
    for (bool scale : {false, true}) {
        Plot::current().items.clear();
        PrefsStore::prefs().scaleToStage = scale;
        auto rotated = addItem(0, 0, 10, 10, "TestDesk", true);
        rotated->rotated = true; // at angle 0 the trim gives back the (reduced) source
        auto plain = addItem(0, 0, 10, 10, "TestDesk.2", true);
        runCommand("EditDefaultSize");
        EXPECT_EQ(QSize(rotated->width, rotated->height), scale ? QSize(80, 40) : QSize(101, 51));
        EXPECT_EQ(QSize(plain->width, plain->height), QSize(101, 51));
    }
}

TEST_F(EditTest, DefaultSizeOfImportsAndRisers) {
    // Names and pictures pair up by index, with a placeholder at 0. "Logo.2" is looked up as
    // "Logo", which matches entries 1 and 2.
    app->impname = {QString(), QStringLiteral("Logo"), QStringLiteral("Logo")};
    app->imports = {Picture(), solid(10, 10, Qt::red), solid(20, 12, QColor(0, 0, 255), true)};
    auto logo = addItem(0, 0, 50, 50, "Logo.2", true);
    logo->imported = true;
    logo->reversed = true;

    // Riser names are matched with their suffix: cutting "Riser.1" at the dot would find the green
    // 30 x 30 picture instead.
    w->plot.riserNames = {QStringLiteral("Riser"), QStringLiteral("Riser.1")};
    w->plot.riserPictures = {solid(30, 30, Qt::green), solid(40, 20, QColor(0, 0, 255), true)};
    auto riser = addItem(0, 0, 50, 50, "Riser.1", true);
    riser->riser = true;
    riser->reversed = true;

    runCommand("EditDefaultSize");
    EXPECT_EQ(QSize(logo->width, logo->height), QSize(20, 12)) << "the later import wins";
    EXPECT_EQ(at(logo->p, 19, 0), kMark) << "mirrored";
    EXPECT_EQ(QSize(riser->width, riser->height), QSize(40, 20)) << "the whole label's riser";
    EXPECT_EQ(at(riser->p, 39, 0), kMark);

    // With only the placeholder, the import keeps its picture.
    app->impname = {QString()};
    app->imports = {Picture()};
    // The item still measures 20 x 12 from the first run, so 7 x 9 afterwards shows that its size
    // is taken from the picture it keeps. It is also still selected from that run.
    logo->p = solid(7, 9);
    logo->resized = true;
    runCommand("EditDefaultSize");
    EXPECT_EQ(QSize(logo->width, logo->height), QSize(7, 9));
    EXPECT_FALSE(logo->resized);
}

TEST_F(EditTest, ScaleToStageDoAndUndo) {
    EditHooks::standInForStageReducer(reduce);
    auto amp = addItem(200, 300, 100, 60, "TestAmp", true);
    const Picture full = amp->p;
    auto note = addItem(0, 0, 40, 10, "Note...", true);
    note->note = true;
    auto riser = addItem(0, 0, 40, 40, "Riser", true);
    riser->riser = true;
    auto idle = addItem(0, 0, 40, 40, "Idle");

    runCommand("ScaletoStageDo");
    // The bottom right corner stays put: 200 + 100 - 80 = 220 and 300 + 60 - 48 = 312.
    EXPECT_EQ(QRect(amp->left, amp->top, amp->width, amp->height), QRect(220, 312, 80, 48));
    EXPECT_TRUE(amp->scaled);
    EXPECT_EQ(dict.lookup(QStringLiteral("TestAmp"))->image().size(), QSize(80, 48));
    EXPECT_FALSE(amp->selected || note->selected || riser->selected);
    EXPECT_EQ(QSize(note->width, riser->width), QSize(40, 40));
    EXPECT_FALSE(note->scaled || riser->scaled || idle->scaled);
    EXPECT_TRUE(PlotState::changed()) << "the reduced item is saved reduced";

    // A second Do only deselects.
    amp->selected = true;
    runCommand("ScaletoStageDo");
    // Reducing again would give 64 x 38.
    EXPECT_EQ(QSize(amp->width, amp->height), QSize(80, 48));

    amp->selected = true;
    runCommand("ScaletoStageUndo");
    EXPECT_EQ(QRect(amp->left, amp->top, amp->width, amp->height), QRect(200, 300, 100, 60));
    EXPECT_EQ(amp->p.image(), full.image());
    EXPECT_FALSE(amp->scaled);
    EXPECT_EQ(dict.lookup(QStringLiteral("TestAmp"))->image().size(), QSize(100, 60));

    // Undo on an item at full size only deselects it, which changes nothing saved.
    PlotState::markSaved();
    amp->selected = true;
    runCommand("ScaletoStageUndo");
    EXPECT_EQ(QRect(amp->left, amp->top, amp->width, amp->height), QRect(200, 300, 100, 60));
    EXPECT_FALSE(PlotState::changed());
}

TEST_F(EditTest, ScaleToStageUndoEnlargesAnItemPlacedReduced) {
    auto placed = addItem(50, 60, 80, 48, "Placed", true);
    // Marked reduced by hand with no Do before it, so Undo works from the reduced size: 80 / 0.8 =
    // 100 and 48 / 0.8 = 60. Here the top left corner stays, unlike after a Do.
    placed->scaled = true;
    runCommand("ScaletoStageUndo");
    EXPECT_EQ(QRect(placed->left, placed->top, placed->width, placed->height), QRect(50, 60, 100, 60));
    EXPECT_FALSE(placed->scaled);
    placed->selected = true;
    runCommand("ScaletoStageUndo");
    EXPECT_EQ(QSize(placed->width, placed->height), QSize(100, 60));
}

// Puts in no reducer, and holds only while none is left over from another test: with one, the item
// would shrink to 80 x 48.
TEST_F(EditTest, ScaleToStageWithoutThePaletteReducesNothing) {
    auto amp = addItem(200, 300, 100, 60, "TestAmp", true);
    runCommand("ScaletoStageDo");
    EXPECT_EQ(QRect(amp->left, amp->top, amp->width, amp->height), QRect(200, 300, 100, 60));
    EXPECT_FALSE(amp->scaled);
    EXPECT_FALSE(amp->selected);
}

// The menu enabling reads the plot and writes nothing into it: a note or a badged item selected
// is refused Resize and Rotate by its label, and the item stays as it was.
TEST_F(EditTest, EnablingRefusesResizeToNotesAndBadgedItemsWithoutMarkingThem) {
    // The note flag is not set here, so the trailing dots and the leading "#3" are all that mark
    // these items.
    for (const char *label : {"Lead vocal...", "#3 Wedge"}) {
        SCOPED_TRACE(label);
        Plot::current().items.clear();
        auto item = addItem(10, 10, 20, 20, QString::fromLatin1(label), true);
        CommandDispatch::enableMenuItems();
        for (const char *command : {"EditResize", "EditRotate"})
            EXPECT_FALSE(MenuBar::instance().byName(QString::fromLatin1(command))->action()->isEnabled())
                << command;
        // Checked before EditResize runs, so that a flag set by the command cannot be taken for
        // one set by the enabling pass.
        EXPECT_FALSE(item->ineligible) << "the enabling pass wrote into the item";
        runCommand("EditResize");
        EXPECT_FALSE(item->toresize) << "no grip for it";
    }
}
