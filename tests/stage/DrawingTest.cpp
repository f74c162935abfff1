// The drawing layer: tools with their Shift constraints, fills, replay and clearing.
#include "StageFixture.h"
#include "document/PlotState.h"
#include "menus/CommandDispatch.h"

#include "app/DrawingTools.h"
#include "output/FloodFill.h"

namespace {
// Sends press, move and release events to the drawing layer, then checks the shapes recorded in
// w.plot.drawing and the pixels they give. ToolScope picks the tool for one block and puts it back
// to None on leaving, also when an ASSERT returns early, so no tool stays armed for the next step.
// Pixels come from a replay into a white image with Draw4Me, from stage(), or from onScreen(), and
// several tests compare two of these. The flood fill is also run alone on plain images, without a
// window.
struct ToolScope {
    explicit ToolScope(DrawingTools::Tool tool) { DrawingTools::setTool(tool); }
    ~ToolScope() { DrawingTools::setTool(DrawingTools::Tool::None); }
};
} // namespace

class DrawingTest : public StageTest {
  protected:
    // Plays one whole stroke with a single move. The modifiers go on all three events, so Shift
    // counts as held at the press, during the move and at the release.
    void stroke(QPoint from, QPoint to, Qt::KeyboardModifiers mods = {}) {
        mouse(w.drawingLayer, QEvent::MouseButtonPress, from, mods);
        mouse(w.drawingLayer, QEvent::MouseMove, to, mods);
        mouse(w.drawingLayer, QEvent::MouseButtonRelease, to, mods);
    }
};

TEST_F(DrawingTest, ShiftKeepsLinesStraightAndRectanglesAndOvalsSquare) {
    // Returns a copy of the newest shape; there must be at least one, because back() on an empty
    // list is undefined.
    const auto last = [this] { return w.plot.drawing.shapes.back(); };
    {
        ToolScope t(DrawingTools::Tool::Line);
        stroke({100, 100}, {200, 120}, Qt::ShiftModifier);
        // The pointer goes 100 across and only 20 down, so the line keeps the y of the press. The
        // next stroke, 10 across and 80 down, keeps its x instead.
        EXPECT_EQ(last().to, QPoint(200, 100)) << "horizontal";
        stroke({100, 100}, {110, 180}, Qt::ShiftModifier);
        EXPECT_EQ(last().to, QPoint(100, 180)) << "vertical";
        // Once the stroke is over lineEnd lies left of the stage, not at the 100 where the line
        // ended.
        EXPECT_EQ(w.plot.drawing.lineEnd.x(), -10);
    }
    {
        ToolScope t(DrawingTools::Tool::Rectangle);
        stroke({200, 200}, {150, 230}, Qt::ShiftModifier);
        // The side of the square is the horizontal travel, sign included: 150 - 200 = -50 is used
        // for y as well, so a drag down and to the left ends at (150, 150), above the press.
        EXPECT_EQ(last().to, QPoint(150, 150)) << "square up-left";
    }
    {
        ToolScope t(DrawingTools::Tool::Oval);
        stroke({200, 200}, {170, 260}, Qt::ShiftModifier);
        // The oval follows the same rule. It moves -30 across and 60 down, and -30 is taken for
        // both; the size stays negative to say that the oval reaches up and left.
        EXPECT_EQ(last().size, QSize(-30, -30));
    }
    std::vector<DrawnShape::Kind> kinds;
    for (const DrawnShape &shape : w.plot.drawing.shapes)
        kinds.push_back(shape.kind);
    // Four strokes leave four shapes in drawing order, so the moves add no shapes of their own.
    EXPECT_EQ(kinds, (std::vector<DrawnShape::Kind>{DrawnShape::Kind::Line, DrawnShape::Kind::Line,
                                                    DrawnShape::Kind::Rectangle, DrawnShape::Kind::Oval}));
}

TEST_F(DrawingTest, AClickWithoutMovingAddsNoShape) {
    ToolScope t(DrawingTools::Tool::Line);
    // A real stroke comes first, so that the click has an earlier shape and end point it could
    // wrongly pick up.
    stroke({100, 100}, {200, 100});
    const std::size_t shapes = w.plot.drawing.shapes.size();
    mouse(w.drawingLayer, QEvent::MouseButtonPress, {50, 50});
    mouse(w.drawingLayer, QEvent::MouseButtonRelease, {50, 50});
    EXPECT_EQ(w.plot.drawing.shapes.size(), shapes);
}

TEST_F(DrawingTest, AClickWithoutMovingDrawsNothingWhereItClicked) {
    // A click with a shape tool that never moves makes no shape, and shows none either: not a
    // rectangle reaching back to the corner or to the last shape's end, not the last oval again.
    const auto inkAround = [this](QPoint at) {
        // Replays the whole history on white and counts the pixels that are not white in a 200 x
        // 200 square around the point. The point must lie at least 100 pixels inside the image, or
        // the loops would read outside it.
        QImage out(720, 576, QImage::Format_RGB32);
        out.fill(Qt::white);
        {
            QPainter g(&out);
            TA::Draw4Me(w, g);
        }
        int ink = 0;
        for (int y = at.y() - 100; y < at.y() + 100; ++y)
            for (int x = at.x() - 100; x < at.x() + 100; ++x)
                ink += (out.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF ? 1 : 0;
        return ink;
    };
    // The history is not cleared between tools, but the strokes stay within 100 to 150 while the
    // square around the click covers x 300 to 499 and y 250 to 449. Ink found there can only come
    // from the click.
    for (const DrawingTools::Tool tool :
         {DrawingTools::Tool::Line, DrawingTools::Tool::Rectangle, DrawingTools::Tool::Oval}) {
        SCOPED_TRACE(int(tool));
        ToolScope t(tool);
        stroke({100, 100}, {150, 140});
        EXPECT_GT(inkAround({125, 120}), 0) << "the stroke shows";
        mouse(w.drawingLayer, QEvent::MouseButtonPress, {400, 350});
        mouse(w.drawingLayer, QEvent::MouseButtonRelease, {400, 350});
        EXPECT_EQ(inkAround({400, 350}), 0) << "pixels drawn around the click";
    }
}

TEST_F(DrawingTest, FillIsBoundedByOutlinesDrawnLaterAndSkipsSeedsOutsideTheWindow) {
    {
        // The fill is recorded before the rectangle that has to hold it in, so the order in the
        // history alone must not decide how far the colour spreads.
        ToolScope t(DrawingTools::Tool::Fill);
        w.setPenColour(QColor(100, 100, 100));
        mouse(w.drawingLayer, QEvent::MouseButtonPress, {150, 150});
        mouse(w.drawingLayer, QEvent::MouseButtonRelease, {150, 150});
    }
    {
        ToolScope t(DrawingTools::Tool::Rectangle);
        stroke({100, 100}, {200, 200});
    }
    // a seed past the window's width
    w.plot.drawing.add({DrawnShape::Kind::Fill, {5000, 10}, {}, {}, QColor(0, 0, 0)});
    QImage out(720, 576, QImage::Format_RGB32);
    out.fill(Qt::white);
    {
        QPainter g(&out);
        TA::Draw4Me(w, g);
    }
    EXPECT_TRUE(w.plot.drawing.hasContent);
    EXPECT_EQ(rgb(out, 150, 150), 0x646464u) << "inside the rectangle";
    // The outline is black although the pen colour was set to grey for the fill.
    EXPECT_EQ(rgb(out, 100, 150), 0u) << "the outline";
    EXPECT_EQ(rgb(out, 250, 150), 0xFFFFFFu) << "outside stays white";
    // A seed at x 5000 that was moved to the window's edge instead of skipped would have turned
    // this outside area black.
    EXPECT_EQ(rgb(out, 10, 10), 0xFFFFFFu);

    TA::clearset(w);
    EXPECT_TRUE(w.plot.drawing.shapes.empty());
    EXPECT_FALSE(w.plot.drawing.hasContent);
}

// While a Shift-square or Shift-circle is dragged and after it is let go, the screen shows
// the shape once, as it is now: no outline of an earlier drag step stays beside it.
TEST_F(DrawingTest, TheScreenShowsOneOutlineOfTheShapeBeingDrawn) {
    // This call switches drawing mode on, and the same call at the end switches it off again, so
    // the two must stay paired.
    TA::do_setupwindow(w);
    ASSERT_TRUE(w.isDrawing());
    struct Case {
        DrawingTools::Tool tool;
        const char *what;
        // The last drag is 120 across, so the shape covers 100 to 219 and its right edge is x 219.
        // The circle touches that edge only at mid-height, 100 + 60 = 160.
        QPoint finalEdge; // on the final shape's outline
    } cases[] = {{DrawingTools::Tool::Rectangle, "square", {219, 150}},
                 {DrawingTools::Tool::Oval, "circle", {219, 160}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TA::clearset(w);
        ToolScope t(c.tool);
        mouse(w.drawingLayer, QEvent::MouseButtonPress, {100, 100}, Qt::ShiftModifier);
        // This first step is painted on its own, so that there is an outline on the screen that
        // the next step has to remove.
        mouse(w.drawingLayer, QEvent::MouseMove, {160, 140}, Qt::ShiftModifier);
        (void)onScreen();
        mouse(w.drawingLayer, QEvent::MouseMove, {220, 230}, Qt::ShiftModifier);
        const QImage dragging = onScreen();
        mouse(w.drawingLayer, QEvent::MouseButtonRelease, {220, 230}, Qt::ShiftModifier);
        const QImage released = onScreen();
        for (const QImage &img : {dragging, released}) {
            EXPECT_EQ(rgb(img, c.finalEdge.x(), c.finalEdge.y()), 0u) << "the shape as dragged last";
            // The earlier step's shape (60 x 60 from the press) lay inside the final one.
            EXPECT_EQ(rgb(img, 159, 130), 0xFFFFFFu) << "no earlier outline";
            EXPECT_EQ(rgb(img, 130, 159), 0xFFFFFFu) << "no earlier outline";
        }
        EXPECT_EQ(released, stage()) << "the screen is what a fresh paint shows";
    }
    TA::do_setupwindow(w);
    EXPECT_FALSE(w.isDrawing());
}

// A fill spreads over the empty stage but never over the curtain and wings beside it, and
// the screen after the fill is what a fresh replay of the history shows.
TEST_F(DrawingTest, AFillLeavesTheCurtainAndWingsAlone) {
    CommandDispatch::run(QStringLiteral("CurtainBackdrop"));
    CommandDispatch::run(QStringLiteral("CurtainWings"));
    const QImage dressed = stage();
    TA::do_setupwindow(w);
    {
        ToolScope t(DrawingTools::Tool::Fill);
        w.setPenColour(QColor(128, 128, 128));
        mouse(w.drawingLayer, QEvent::MouseButtonPress, {360, 250});
        mouse(w.drawingLayer, QEvent::MouseButtonRelease, {360, 250});
    }
    const QImage screen = onScreen();
    EXPECT_EQ(rgb(screen, 360, 250), 0x808080u) << "the empty stage is filled";
    // The point at y 476 is below the band's top at 576 - 153 = 423.
    EXPECT_EQ(rgb(screen, 300, 576 - 100), 0xFFFFFFu) << "the list band is no part of the drawing";
    int dressingPixels = 0;
    // Looks at every third pixel, starting at 1 to pass over the frame and ending above the list
    // band.
    for (int y = 1; y < 400; y += 3)
        for (int x = 1; x < 719; x += 3) {
            const QRgb was = rgb(dressed, x, y);
            if (was == 0xFFFFFFu)
                continue;
            ++dressingPixels;
            ASSERT_EQ(rgb(screen, x, y), was) << "dressing pixel " << x << "," << y;
        }
    EXPECT_GT(dressingPixels, 200) << "the curtain and wings were on the stage";
    EXPECT_EQ(screen, stage()) << "the screen matches the replay";

    // A seed on the dressing itself fills nothing.
    const int y = w.curtainDepthHandle->y() + w.plot.curtain.height() / 2;
    // Walks right along the curtain's middle row to a pixel that is not white, since a white one
    // would not count as dressing.
    int x = 200;
    while (x < 700 && rgb(dressed, x, y) == 0xFFFFFFu)
        ++x;
    w.plot.drawing.add({DrawnShape::Kind::Fill, {x, y}, {}, {}, QColor(0, 0, 200)});
    EXPECT_EQ(rgb(stage(), x, y), rgb(dressed, x, y));
    TA::do_setupwindow(w);
}

TEST(FloodFill, ScanlineFillIsExactFourConnectedAndBoundsChecked) {
    QImage img(20, 20, QImage::Format_RGB32);
    img.fill(Qt::white);
    for (int i = 0; i < 20; ++i)
        img.setPixel(i, 19 - i, qRgb(0, 0, 0)); // a diagonal: 8-connected, but a wall for 4
    img.setPixel(2, 2, qRgb(254, 254, 254));    // near white is not the same colour
    // Each side of the diagonal has 20 * 19 / 2 = 190 pixels, and the near-white one at (2, 2) is
    // left out, which makes 189.
    EXPECT_EQ(FloodFill::fill(img, 0, 0, qRgb(255, 0, 0)), 20 * 19 / 2 - 1);
    EXPECT_EQ(img.pixel(19, 19) & 0xFFFFFF, 0xFFFFFFu) << "the fill did not leak through the diagonal";
    EXPECT_EQ(img.pixel(2, 2) & 0xFFFFFF, 0xFEFEFEu);
    EXPECT_EQ(img.pixel(5, 5) & 0xFFFFFF, 0xFF0000u);
    for (QPoint p : {QPoint(-1, 0), QPoint(0, -1), QPoint(20, 0), QPoint(0, 20)})
        EXPECT_EQ(FloodFill::fill(img, p.x(), p.y(), qRgb(0, 255, 0)), 0);
    EXPECT_EQ(FloodFill::fill(img, 5, 5, qRgb(255, 0, 0)), 0) << "same colour: nothing to do";

    QImage big(2000, 2000, QImage::Format_RGB32); // deep regions need no recursion
    big.fill(Qt::white);
    EXPECT_EQ(FloodFill::fill(big, 1000, 1000, qRgb(1, 2, 3)), 2000LL * 2000);
}

TEST_F(DrawingTest, ScaledReplayDrawsThickOutlinesForPrint) {
    ToolScope t(DrawingTools::Tool::Rectangle);
    stroke({10, 10}, {30, 30});
    Picture big(400, 400);
    TA::do_bigbff(w, 10, 10, big);
    // At scale 10 the left side of the rectangle covers x 100 to 109, so 105 is black and 111 is
    // already white.
    EXPECT_EQ(big.pixel(105, 150) & 0xFFFFFF, 0u) << "10 pixels thick at scale 10";
    EXPECT_EQ(big.pixel(111, 150) & 0xFFFFFF, 0xFFFFFFu);
}
