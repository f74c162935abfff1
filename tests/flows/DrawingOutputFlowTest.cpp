// What the user draws comes out in an export as the stage shows it: over the grid and the
// backdrop curtain, with fills reaching as far as the shapes around them.
#include "FloorFlowFixture.h"

#include "common/StageSession.h"
#include "palettes/DrawingPalette.h"

#include <QCheckBox>
#include <QImageReader>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

class DrawingOutputFlow : public FloorFlowFixture {
  protected:
    void mouse(QEvent::Type type, QPoint at) {
        QWidget *canvas = stage().drawingLayer;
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
    // The pixels of `exported` that differ from the screen's by more than JPEG blur, in `area`.
    static int differing(const QImage &screen, const QImage &exported, const QRect &area) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb a = screen.pixel(x, y), b = exported.pixel(x, y);
                n += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                         std::abs(qBlue(a) - qBlue(b)) >=
                     90;
            }
        return n;
    }
};

TEST_F(DrawingOutputFlow, TheExportShowsTheDrawingAsTheStageDoes) {
    placeUpright(QPoint(600, 300)); // output is offered for a plot with something on it
    ASSERT_TRUE(choose(QStringLiteral("CurtainBackdrop")));
    ASSERT_TRUE(stage().plot.hasCurtain);

    ASSERT_TRUE(choose(QStringLiteral("WindowDrawWindow")));
    DrawingPalette *palette = DrawingPalette::existing();
    ASSERT_NE(palette, nullptr);
    palette->showGridBox->click();  // Show Grid
    palette->printGridBox->click(); // Print Grid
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
    const QRect inside(125, 15, 190, 180);
    EXPECT_LT(differing(screen, exported, inside), inside.width() * inside.height() / 50);
}

// On a floor picture of the plot's own, with the curtain down over it: a fill inside a shape drawn
// on the coloured floor paints, on the stage and in the export, and the export's grid lies where
// the stage shows it, below the curtain.
TEST_F(DrawingOutputFlow, OnAnImportedFloorFillsAndTheGridComeOutAsTheStageShowsThem) {
    placeUpright(QPoint(600, 480)); // output is offered for a plot with something on it
    QImage floor(400, 300, QImage::Format_RGB32);
    floor.fill(QColor(170, 210, 240));
    {
        QPainter p(&floor);
        p.setBrush(QColor(200, 40, 40));
        p.drawEllipse(QPoint(200, 200), 40, 40);
    }
    const QString floorFile = path(QStringLiteral("club.png"));
    ASSERT_TRUE(floor.save(floorFile));
    ASSERT_NO_FATAL_FAILURE(
        importFloorFrom(floorFile, QStringLiteral("20"))); // the floor is the plot's alone
    ASSERT_TRUE(stage().plot.hasFloor);
    ASSERT_TRUE(choose(QStringLiteral("CurtainBackdrop")));

    ASSERT_TRUE(choose(QStringLiteral("WindowDrawWindow")));
    DrawingPalette *palette = DrawingPalette::existing();
    ASSERT_NE(palette, nullptr);
    palette->showGridBox->click();  // Show Grid
    palette->printGridBox->click(); // Print Grid
    // A rectangle on the floor, clear of the curtain and the red circle, and a fill inside it.
    const QRect floorRect(stage().shownGrid().at, QSize(300, 200));
    const QRect box(floorRect.left() + 20, floorRect.top() + 20, 60, 50);
    palette->RadioRectangle->click();
    stroke(box.topLeft(), box.bottomRight());
    palette->RadioFill->click();
    const QPoint seed = box.center();
    stroke(seed, seed);
    ASSERT_TRUE(choose(QStringLiteral("WindowDrawWindow"))); // back to the stage
    const QImage screen = StageSession::canvasOnScreen(stage());
    const QRgb floorBlue = qRgb(170, 210, 240);
    EXPECT_NE(screen.pixel(seed) & 0xFFFFFF, floorBlue & 0xFFFFFF) << "the fill shows on the stage";

    const QString jpg = path(QStringLiteral("club.jpg"));
    dialogs.saveFiles = {jpg};
    ASSERT_TRUE(choose(QStringLiteral("ExportAsJPG")));
    const QImage exported = QImageReader(jpg).read();
    ASSERT_EQ(exported.size(), screen.size());
    const QRect inside = box.adjusted(4, 4, -4, -4);
    EXPECT_LT(differing(screen, exported, inside), inside.width() * inside.height() / 50) << "the fill";
    // The grid's lines cross the floor below the curtain where the stage shows them: along a
    // column and along a row clear of the box and the circle. (A JPEG blurs a line's colour, not
    // its place; the pale floor keeps its red high, a line does not.)
    auto lines = [](const QImage &img, QPoint from, QPoint step, int count) {
        std::vector<int> at; // where each line starts: a line blurred over two pixels counts once
        bool inLine = false;
        for (int i = 0; i < count; ++i) {
            const bool dark = qRed(img.pixel(from + step * i)) < 120;
            if (dark && !inLine)
                at.push_back(i);
            inLine = dark;
        }
        return at;
    };
    auto samePlaces = [](const std::vector<int> &a, const std::vector<int> &b) {
        if (a.size() != b.size())
            return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (std::abs(a[i] - b[i]) > 1)
                return false;
        return true;
    };
    const QPoint down(floorRect.left() + 110, floorRect.top()),
        across(floorRect.left(), floorRect.top() + 100);
    const std::vector<int> rows = lines(screen, down, {0, 1}, 120), cols = lines(screen, across, {1, 0}, 200);
    ASSERT_GE(rows.size(), 5u);
    ASSERT_GE(cols.size(), 8u);
    EXPECT_TRUE(samePlaces(lines(exported, down, {0, 1}, 120), rows));
    EXPECT_TRUE(samePlaces(lines(exported, across, {1, 0}, 200), cols));
}

// An item placed over the input-list band shows there in the export, over the list, as on the
// stage.
TEST_F(DrawingOutputFlow, AnItemOverTheListBandComesOutOverIt) {
    placeUpright(QPoint(600, 500));
    const InstrumentPtr piano = Plot::current().items.back();
    ASSERT_GT(piano->top + piano->height, stage().stageCanvas->height() - Plot::current().bandHeight())
        << "the piano reaches the band";
    const QImage screen = StageSession::canvasOnScreen(stage());
    const QString jpg = path(QStringLiteral("band.jpg"));
    dialogs.saveFiles = {jpg};
    ASSERT_TRUE(choose(QStringLiteral("ExportAsJPG")));
    const QImage exported = QImageReader(jpg).read();
    ASSERT_EQ(exported.size(), screen.size());
    const QRect area = QRect(piano->left, piano->top, piano->width, piano->height).adjusted(2, 2, -2, -2);
    EXPECT_LT(differing(screen, exported, area), area.width() * area.height() / 20);
}
