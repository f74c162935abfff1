// The drawing layer: tools with their Shift constraints, fills, replay and clearing.
#include "StageFixture.h"

#include "stage/DrawingTools.h"
#include "stage/FloodFill.h"

namespace {
struct ToolScope {
    explicit ToolScope(DrawingTools::Tool tool) { DrawingTools::setTool(tool); }
    ~ToolScope() { DrawingTools::setTool(DrawingTools::Tool::None); }
};
} // namespace

class DrawingTest : public StageTest {
protected:
    void stroke(QPoint from, QPoint to, Qt::KeyboardModifiers mods = {}) {
        mouse(w.drawcanvas, QEvent::MouseButtonPress, from, mods);
        mouse(w.drawcanvas, QEvent::MouseMove, to, mods);
        mouse(w.drawcanvas, QEvent::MouseButtonRelease, to, mods);
    }
};

TEST_F(DrawingTest, ShiftKeepsLinesStraightAndRectanglesAndOvalsSquare) {
    {
        ToolScope t(DrawingTools::Tool::Line);
        stroke({100, 100}, {200, 120}, Qt::ShiftModifier);
        EXPECT_EQ(QPoint(w.oldendx.back(), w.oldendy.back()), QPoint(200, 100)) << "horizontal";
        stroke({100, 100}, {110, 180}, Qt::ShiftModifier);
        EXPECT_EQ(QPoint(w.oldendx.back(), w.oldendy.back()), QPoint(100, 180)) << "vertical";
        EXPECT_EQ(w.movex, -10);
    }
    {
        ToolScope t(DrawingTools::Tool::Rectangle);
        stroke({200, 200}, {150, 230}, Qt::ShiftModifier);
        EXPECT_EQ(QPoint(w.oldendrectx.back(), w.oldendrecty.back()), QPoint(150, 150)) << "square up-left";
    }
    {
        ToolScope t(DrawingTools::Tool::Oval);
        stroke({200, 200}, {170, 260}, Qt::ShiftModifier);
        EXPECT_EQ(w.oldendcircw.back(), -30);
        EXPECT_EQ(w.oldendcirch.back(), -30);
    }
    EXPECT_EQ(TA::whichdraw(w).mid(1), QStringList({"line", "line", "square", "circle"}));
}

TEST_F(DrawingTest, AClickWithoutMovingAddsNoShape) {
    ToolScope t(DrawingTools::Tool::Line);
    stroke({100, 100}, {200, 100});
    const std::size_t lines = w.oldx.size();
    mouse(w.drawcanvas, QEvent::MouseButtonPress, {50, 50});
    mouse(w.drawcanvas, QEvent::MouseButtonRelease, {50, 50});
    EXPECT_EQ(w.oldx.size(), lines);
    EXPECT_TRUE(G.doc_changed);
}

TEST_F(DrawingTest, FillIsBoundedByOutlinesDrawnLaterAndSkipsSeedsOutsideTheWindow) {
    {
        ToolScope t(DrawingTools::Tool::Fill);
        w.clr = QColor(100, 100, 100);
        mouse(w.drawcanvas, QEvent::MouseButtonPress, {150, 150});
        mouse(w.drawcanvas, QEvent::MouseButtonRelease, {150, 150});
    }
    {
        ToolScope t(DrawingTools::Tool::Rectangle);
        stroke({100, 100}, {200, 200});
    }
    w.fillx.push_back(5000); // a seed past the window's width
    w.filly.push_back(10);
    w.fillc.push_back(QColor(0, 0, 0));
    QImage out(720, 576, QImage::Format_RGB32);
    out.fill(Qt::white);
    {
        QPainter g(&out);
        TA::Draw4Me(w, g);
    }
    EXPECT_TRUE(w.bf_is);
    EXPECT_EQ(rgb(out, 150, 150), 0x646464u) << "inside the rectangle";
    EXPECT_EQ(rgb(out, 100, 150), 0u) << "the outline";
    EXPECT_EQ(rgb(out, 250, 150), 0xFFFFFFu) << "outside stays white";
    EXPECT_EQ(rgb(out, 10, 10), 0xFFFFFFu);

    TA::clearset(w);
    EXPECT_EQ(w.oldstartrectx.size(), 1u);
    EXPECT_EQ(w.fillx.size(), 1u);
    EXPECT_FALSE(w.bf_is);
    EXPECT_GT(TA::whichdraw(w).size(), 1) << "the kind list is kept";
}

TEST(FloodFill, ScanlineFillIsExactFourConnectedAndBoundsChecked) {
    QImage img(20, 20, QImage::Format_RGB32);
    img.fill(Qt::white);
    for (int i = 0; i < 20; ++i)
        img.setPixel(i, 19 - i, qRgb(0, 0, 0)); // a diagonal: 8-connected, but a wall for 4
    img.setPixel(2, 2, qRgb(254, 254, 254));     // near white is not the same colour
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
    EXPECT_EQ(big.pixel(105, 150) & 0xFFFFFF, 0u) << "10 pixels thick at scale 10";
    EXPECT_EQ(big.pixel(111, 150) & 0xFFFFFF, 0xFFFFFFu);
}
