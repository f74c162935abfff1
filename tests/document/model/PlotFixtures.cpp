/*
 * Builds one richly filled plot and compares two plots field by field, so a test can save the
 * first, read it back and see what was lost. The two halves depend on each other: a value proves
 * something only if the builder sets it away from its default and the comparison checks it. A new
 * saved field therefore belongs in both. A small helper also turns an ordered stream list into a
 * map for lookups by name.
 */
#include "PlotFixtures.h"

namespace DocTest {

// Builds new items on each call, so a test may change one result without touching another. Values
// differ from field to field where possible, so that two swapped fields show up as a mismatch.
Plot fullPlot() {
    Plot p;
    p.converted = true;
    p.canvasSize = QSize(900, 700);
    p.hasCurtain = true;
    p.hasWings = true;
    // Line breaks, quotes, a slash and characters outside ASCII check that text survives escaping,
    // and that its length is counted in encoded bytes where that matters.
    p.listText = QStringLiteral("1 Kick\n2 Snare \"top\"\n3 Vox / lead – Ünïcode");
    p.nameOnStage = QStringLiteral("Gig \"Live\" 1/2");

    InstrumentPtr kit = item(100, 120, QStringLiteral("Kit"), Qt::red);
    kit->scaled = true;
    kit->rotated = true;
    // More than a full turn: a save that reduced it to 90 would fail the comparison.
    kit->r_angle = 450;
    kit->LockRight = true;
    kit->LockR = 120;
    // 0.25 and 0.5 are exact in binary, which suits the exact equality that the comparison uses.
    kit->centered = 0.25;
    kit->middle = 0.5;
    kit->LockV = true;
    InstrumentPtr note = item(12, 500, QStringLiteral("Note / \"quoted\"..."), Qt::blue);
    note->note = true;
    note->notesize = 18;
    note->notebold = true;
    note->notecolor = QColor(255, 128, 0);
    note->message = QStringLiteral("Stage left / \"monitors\"");
    note->fontname = QStringLiteral("DejaVu Sans");
    note->lined = 2;
    note->ineligible = true; // a note is never resized: a save marks it so
    InstrumentPtr stair = item(300, 40, QStringLiteral("Stairs.2"), Qt::green);
    stair->stair = true;
    stair->riser = true;
    stair->reversed = true;
    stair->imported = true;
    stair->ineligible = true;
    stair->resized = true;
    stair->LockBottom = true;
    stair->LockB = 77;
    stair->lockH = true;
    // Order matters, as items are compared by index. Tests also shorten this list from the end:
    // resize(1) keeps only the kit, and pop_back drops the stairs.
    p.items = {kit, note, stair};

    p.rightLegs = picture(30, 80, Qt::darkRed);
    p.legCount = 6;
    p.floorKeepsItemSizes = true;

    // In the order a document gives them back: lines, rectangles, ovals, fills.
    Drawing &d = p.drawing;
    d.hasContent = true;
    d.shapes = {
        {DrawnShape::Kind::Line, {10, 20}, {110, 20}, {}, {}},
        {DrawnShape::Kind::Line, {40, 50}, {140, -5}, {}, {}},
        {DrawnShape::Kind::Rectangle, {1, 2}, {3, 4}, {}, {}},
        {DrawnShape::Kind::Oval, {5, 6}, {}, {-30, 40}, {}},
        {DrawnShape::Kind::Fill, {300, 200}, {}, {}, QColor(128, 128, 128)},
    };
    d.lineEnd = {-10, 0};
    d.dragStart = {40, 0};
    // Repeats the size of the oval in the shapes above, negative width included; keep the two in
    // step.
    d.ovalSize = {-30, 40};

    p.curtain = curtainOfWidth(900);
    p.curtainLeftHandleX = 650;
    p.curtainRightHandleX = 82;
    p.curtainTop = 40;
    // Legs are in use, so the wing edges are not stored; the wings reach down to the canvas's foot.

    p.gridStep = 36;
    p.gridShown = true;
    p.gridPrinted = true;
    p.sizeLabelShown = true;
    p.showAs = true;
    p.shownWidth = 40;
    p.shownDepth = 30;
    // "Stairs" is carried by no item here, so this list can't be rebuilt from the items' labels
    // and must be stored itself.
    p.takenLabels = {QStringLiteral("Kit"), QStringLiteral("Stairs"), QStringLiteral("Stairs.2")};
    p.hasFloor = true;
    p.floorAtTop = true;
    p.floorWithCurtain = picture(780, 200, Qt::yellow); // the floor as shown, the curtain being down
    p.listSubcolumns = true;
    p.listPageCount = 2;
    p.listPageLayouts[0] = QStringLiteral("3123.60,60!60");
    p.listPages[0] = picture(175, 130, Qt::cyan);
    // Sized up front because the loop assigns by index. Cells 0 to 23 get text and any after them
    // stay empty.
    p.listPageCells[0] = QStringList(Doc::kCellsPerPage);
    for (int j = 0; j < 24; ++j)
        p.listPageCells[0][j] = QStringLiteral("cell %1").arg(j);
    p.listPageLayouts[1] = QStringLiteral("1111.50,0!0");
    p.listPageCells[1] = QStringList(Doc::kCellsPerPage);
    p.listPageCells[1][0] = QStringLiteral("DI / \"bass\"");
    return p;
}

// Stream order is lost, and if a name occurs twice the later data wins.
Streams toMap(const StreamList &list) {
    Streams out;
    for (const auto &[name, data] : list)
        out[name] = data;
    return out;
}

} // namespace DocTest

#include <gtest/gtest.h>

namespace DocTest {

// Two null pictures match, but a null one never matches a real one. Otherwise both are brought to
// one pixel format first, so a picture that comes back from a file in another format still matches
// if its size and colours do.
bool samePicture(const Picture &a, const Picture &b) {
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    return a.image().convertToFormat(QImage::Format_RGB32) == b.image().convertToFormat(QImage::Format_RGB32);
}

void expectSamePlot(const Plot &a, const Plot &b) {
// Relies on the parameters being called a and b. The printed field name tells which check failed,
// and a failed check lets the rest run, so one run can report several differences.
#define SAME(field) EXPECT_EQ(a.field, b.field) << #field
    SAME(converted);
    SAME(canvasSize);
    SAME(hasCurtain);
    SAME(hasWings);
    SAME(listText);
    SAME(nameOnStage);
    // Stops this function when the counts differ, since the loop below would index past the end of
    // the shorter list. The calling test still goes on.
    ASSERT_EQ(a.items.size(), b.items.size());
    for (size_t i = 0; i < a.items.size(); ++i) {
        SAME(items[i]->left);
        SAME(items[i]->top);
        SAME(items[i]->label);
        EXPECT_TRUE(samePicture(a.items[i]->p, b.items[i]->p)) << "item " << i;
        SAME(items[i]->scaled);
        SAME(items[i]->note);
        SAME(items[i]->notesize);
        SAME(items[i]->notebold);
        SAME(items[i]->notecolor);
        SAME(items[i]->message);
        SAME(items[i]->fontname);
        SAME(items[i]->lined);
        SAME(items[i]->stair);
        SAME(items[i]->rotated);
        SAME(items[i]->r_angle);
        SAME(items[i]->imported);
        SAME(items[i]->ineligible);
        SAME(items[i]->resized);
        SAME(items[i]->riser);
        SAME(items[i]->reversed);
        SAME(items[i]->LockRight);
        SAME(items[i]->LockR);
        SAME(items[i]->LockBottom);
        SAME(items[i]->LockB);
        SAME(items[i]->lockH);
        SAME(items[i]->centered);
        SAME(items[i]->LockV);
        SAME(items[i]->middle);
    }
    SAME(drawing.hasContent);
    EXPECT_TRUE(samePicture(a.rightLegs, b.rightLegs));
    SAME(legCount);
    SAME(floorKeepsItemSizes);
    SAME(drawing.shapes);
    SAME(drawing.unusedOvalHeights);
    SAME(drawing.unusedOvalWidths);
    // Only x is compared, so a difference in y passes unnoticed.
    SAME(drawing.dragStart.x());
    SAME(drawing.lineEnd);
    SAME(drawing.rectangleStart);
    SAME(drawing.rectangleEnd);
    SAME(drawing.ovalCorner);
    SAME(drawing.ovalSize);
    SAME(curtainLeftHandleX);
    SAME(curtainRightHandleX);
    SAME(curtainTop);
    SAME(rightWingX);
    SAME(leftWingX);
    SAME(gridStep);
    SAME(gridShown);
    SAME(gridPrinted);
    SAME(sizeLabelShown);
    SAME(showAs);
    SAME(shownWidth);
    SAME(shownDepth);
    SAME(takenLabels);
    SAME(hasFloor);
    SAME(floorAtTop);
    // Compares the floor each plot would show, not the stored pictures behind it.
    EXPECT_TRUE(samePicture(a.floorShown(), b.floorShown()));
    SAME(listEightLines);
    SAME(listSubcolumns);
    SAME(listOff);
    SAME(listPageCount);
    // Pages count from 1 in page(n) but from 0 in the arrays: with two pages, n = 2 reads index 1.
    for (int n = 1; n <= a.listPageCount; ++n) {
        const auto i = std::size_t(n - 1);
        SAME(listPageLayouts[int(i)]);
        // Joining gives one readable string per page, and a differing number of cells shows as
        // extra separators even when those cells are empty.
        EXPECT_EQ(a.page(n)->join('|'), b.page(n)->join('|')) << "page " << n;
        EXPECT_TRUE(samePicture(a.listPages[i], b.listPages[i])) << "page " << n;
    }
#undef SAME
}

} // namespace DocTest
