// What the user draws comes out in an export as the stage shows it: over the grid and the
// backdrop curtain, with fills reaching as far as the shapes around them.
#include "FlowFixture.h"

#include "common/StageSession.h"
#include "palettes/toolbarwindow.h"

#include <QCheckBox>
#include <QImageReader>
#include <QRadioButton>

class DrawingOutputFlow : public FlowFixture {
  protected:
    void mouse(QEvent::Type type, QPoint at) {
        QWidget *canvas = stage().drawcanvas;
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, QPointF(at), canvas->mapToGlobal(QPointF(at)), Qt::LeftButton, held, {});
        QApplication::sendEvent(canvas, &e);
    }
    void stroke(QPoint from, QPoint to) {
        mouse(QEvent::MouseButtonPress, from);
        mouse(QEvent::MouseMove, to);
        mouse(QEvent::MouseButtonRelease, to);
        settle();
    }
    ScriptedDialogs dialogs;
};

TEST_F(DrawingOutputFlow, TheExportShowsTheDrawingAsTheStageDoes) {
    placeUpright(QPoint(600, 300)); // output is offered for a plot with something on it
    ASSERT_TRUE(choose(QStringLiteral("CurtainBackdrop")));
    ASSERT_TRUE(stage().drop);

    ASSERT_TRUE(choose(QStringLiteral("WindowDrawWindow")));
    toolbarwindow *palette = toolbarwindow::existing();
    ASSERT_NE(palette, nullptr);
    palette->CheckBox1->click(); // Show Grid
    palette->CheckBox2->click(); // Print Grid
    palette->RadioLine->click();
    stroke({100, 30}, {500, 30}); // across the curtain
    palette->RadioRectangle->click();
    stroke({120, 10}, {320, 200}); // half over the curtain, half over the gridded floor
    palette->RadioFill->click();
    stroke({220, 120}, {220, 120});
    ASSERT_TRUE(choose(QStringLiteral("WindowDrawWindow"))); // back to the stage
    const QImage screen = StageSession::canvasOnScreen(stage());

    const QString jpg = path(QStringLiteral("plot.jpg"));
    dialogs.saveFiles = {jpg};
    ASSERT_TRUE(choose(QStringLiteral("ExportAsJPG")));
    QImage exported = QImageReader(jpg).read();
    ASSERT_EQ(exported.size(), screen.size());

    // The line across the curtain shows in every column: darker than the curtain just above and
    // below it (whose folds run up and down, so the same column is the same cloth there).
    auto brightness = [&](int x, int y) {
        const QRgb c = exported.pixel(x, y);
        return qRed(c) + qGreen(c) + qBlue(c);
    };
    int lineShows = 0;
    for (int x = 140; x < 480; ++x) {
        int darkest = 255 * 3;
        for (int y = 28; y <= 32; ++y)
            darkest = std::min(darkest, brightness(x, y));
        lineShows += darkest * 4 < std::min(brightness(x, 23), brightness(x, 37)) * 3;
    }
    EXPECT_GT(lineShows, 340 * 95 / 100);
    // The filled rectangle, inside its outline, pixel for pixel: the fill reaches as far as the
    // stage shows it (down from the curtain's fringe) and covers the grid's lines there.
    auto close = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) < 90;
    };
    const QRect inside(125, 15, 190, 180);
    int differ = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            differ += !close(screen.pixel(x, y), exported.pixel(x, y));
    EXPECT_LT(differ, inside.width() * inside.height() / 50);
}
