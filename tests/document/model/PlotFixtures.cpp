#include "PlotFixtures.h"

namespace DocTest {

Doc::PlotModel fullPlot() {
    Doc::PlotModel p;
    p.converted = true;
    p.width = 900;
    p.height = 700;
    p.drop = true;
    p.sides = true;
    p.listText = QStringLiteral("1 Kick\n2 Snare \"top\"\n3 Vox / lead – Ünïcode");
    p.name = QStringLiteral("Gig \"Live\" 1/2");

    InstrumentPtr kit = item(100, 120, QStringLiteral("Kit"), Qt::red);
    kit->scaled = true;
    kit->rotated = true;
    kit->r_angle = 450;
    kit->LockRight = true;
    kit->LockR = 120;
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
    p.items = {kit, note, stair};

    p.bf_is = true;
    p.legpic_r = picture(30, 80, Qt::darkRed);
    p.legno = 6;
    p.dont_scale = true;

    // In the order a document gives them back: lines, rectangles, ovals, fills.
    Drawing &d = p.drawing;
    d.shapes = {
        {DrawnShape::Kind::Line, {10, 20}, {110, 20}, {}, {}},
        {DrawnShape::Kind::Line, {40, 50}, {140, -5}, {}, {}},
        {DrawnShape::Kind::Rectangle, {1, 2}, {3, 4}, {}, {}},
        {DrawnShape::Kind::Oval, {5, 6}, {}, {-30, 40}, {}},
        {DrawnShape::Kind::Fill, {300, 200}, {}, {}, QColor(128, 128, 128)},
    };
    d.lineEnd = {-10, 0};
    d.dragStart = {40, 0};
    d.ovalSize = {-30, 40};

    p.curtain.hasCurtain = true;
    p.curtain.curtainWidth = 900;
    p.curtain.adjRLeft = 650;
    p.curtain.adjLLeft = 82;
    p.curtain.stagey = 40;
    p.curtain.hasWingHeight = true;
    p.curtain.wingHeight = 444;
    // Legs are in use, so the wing edges are not stored.

    p.gridStep = 36;
    p.grd = true;
    p.printgrid = true;
    p.show_size = true;
    p.showas = true;
    p.showno1 = 40;
    p.showno2 = 30;
    p.thelist = {QStringLiteral("Kit"), QStringLiteral("Stairs"), QStringLiteral("Stairs.2")};
    p.that_stage = true;
    p.Topside = true;
    p.floor = picture(780, 200, Qt::yellow);
    p.use_subcolumns = true;
    p.blocks = 2;
    Doc::GridPage one;
    one.layout = QStringLiteral("3123.60,60!60");
    one.picture = picture(175, 130, Qt::cyan);
    for (int j = 0; j < 24; ++j)
        one.cells[j] = QStringLiteral("cell %1").arg(j);
    Doc::GridPage two;
    two.layout = QStringLiteral("1111.50,0!0");
    two.cells[0] = QStringLiteral("DI / \"bass\"");
    p.pages = {one, two};
    return p;
}

Streams toMap(const StreamList &list) {
    Streams out;
    for (const auto &[name, data] : list)
        out[name] = data;
    return out;
}

} // namespace DocTest

#include <gtest/gtest.h>

namespace DocTest {

bool samePicture(const Picture &a, const Picture &b) {
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    return a.image().convertToFormat(QImage::Format_RGB32) == b.image().convertToFormat(QImage::Format_RGB32);
}

void expectSamePlot(const Doc::PlotModel &a, const Doc::PlotModel &b) {
#define SAME(field) EXPECT_EQ(a.field, b.field) << #field
    SAME(version);
    SAME(converted);
    SAME(width);
    SAME(height);
    SAME(drop);
    SAME(sides);
    SAME(listText);
    SAME(name);
    ASSERT_EQ(a.items.size(), b.items.size());
    for (size_t i = 0; i < a.items.size(); ++i) {
        SAME(items[i]->left);
        SAME(items[i]->top);
        SAME(items[i]->nom);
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
    SAME(bf_is);
    EXPECT_TRUE(samePicture(a.legpic_r, b.legpic_r));
    SAME(legno);
    SAME(dont_scale);
    SAME(drawing.shapes);
    SAME(drawing.unusedOvalHeights);
    SAME(drawing.unusedOvalWidths);
    SAME(drawing.dragStart.x());
    SAME(drawing.lineEnd);
    SAME(drawing.rectangleStart);
    SAME(drawing.rectangleEnd);
    SAME(drawing.ovalCorner);
    SAME(drawing.ovalSize);
    SAME(curtain.hasCurtain);
    SAME(curtain.curtainWidth);
    SAME(curtain.adjRLeft);
    SAME(curtain.adjLLeft);
    SAME(curtain.stagey);
    SAME(curtain.hasWingHeight);
    SAME(curtain.wingHeight);
    SAME(curtain.hasWingEdges);
    SAME(curtain.drawRwing);
    SAME(curtain.drawLwing);
    SAME(gridStep);
    SAME(grd);
    SAME(printgrid);
    SAME(show_size);
    SAME(showas);
    SAME(showno1);
    SAME(showno2);
    SAME(thelist);
    SAME(that_stage);
    SAME(Topside);
    EXPECT_TRUE(samePicture(a.floor, b.floor));
    SAME(eight_lines);
    SAME(use_subcolumns);
    SAME(list_off);
    SAME(blocks);
    ASSERT_EQ(a.pages.size(), b.pages.size());
    for (size_t i = 0; i < a.pages.size(); ++i) {
        SAME(pages[i].layout);
        SAME(pages[i].cells);
        EXPECT_TRUE(samePicture(a.pages[i].picture, b.pages[i].picture)) << "page " << i;
    }
#undef SAME
}

} // namespace DocTest
