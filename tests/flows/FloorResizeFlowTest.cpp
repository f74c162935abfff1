// A stage floor is what the plot means: when the window of a plot with a floor is resized, the
// floor is centred again and every item on it goes along, whatever its lock rules; Undo and Redo
// after resizes put an item back on the same spot of the floor; and a resize there and back
// leaves what Save writes as it was.
#include "FloorFlowFixture.h"
#include "document/PlotState.h"
#include "document/model/write_streams.h"

#include "palettes/DrawingPalette.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QUndoStack>

class FloorResizeFlow : public FloorFlowFixture {
  protected:
    // The floor's top-left corner as the stage shows it: the first pixel the backdrop paints.
    static QPoint floorOnStage() {
        const QImage b = stage().stageCanvas->Backdrop().image();
        int left = b.width(), top = b.height();
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < std::min(left, b.width()); ++x)
                if ((b.pixel(x, y) & 0xffffffu) != 0xffffffu) {
                    left = x;
                    top = std::min(top, y);
                    break;
                }
        return {left, top};
    }
    static QPoint onFloor(const StageItem &item) { return QPoint(item.left, item.top) - floorOnStage(); }
    static std::vector<QPoint> itemsOnFloor() {
        std::vector<QPoint> out;
        for (const InstrumentPtr &item : Plot::current().items)
            out.push_back(onFloor(*item));
        return out;
    }

    // The drawn shapes measured from the floor's corner.
    static std::vector<DrawnShape> drawingOnFloor() {
        std::vector<DrawnShape> out = stage().plot.drawing.shapes;
        const QPoint corner = floorOnStage();
        for (DrawnShape &shape : out) {
            shape.from -= corner;
            if (shape.kind != DrawnShape::Kind::Oval && shape.kind != DrawnShape::Kind::Fill)
                shape.to -= corner;
        }
        return out;
    }

    // What the window can still grow by on the screen.
    static QSize room() {
        StageWindow &w = stage();
        const QSize frame = w.frameGeometry().size() - w.size();
        return w.screen()->availableGeometry().size() - frame - w.size();
    }
    // The window made `by` larger (smaller where negative), as the user drags its corner.
    static void resizeBy(QSize by) {
        StageWindow &w = stage();
        w.resize(w.size() + by);
        settle();
    }

    StreamList bytesNow() const {
        return Doc::writeStreams(stage().plot, stage().plot.nameOnStage, Plot::current().bandHeight());
    }

    // A floor 20 x 12 feet with an upright piano in its middle and a second one near its left
    // edge, both locked to the window's right edge.
    void furnishedFloor() {
        createFloor("20", "12");
        const QPoint corner = floorOnStage();
        placeUpright(corner + QPoint(180, 100));
        placeUpright(corner + QPoint(50, 60));
        ASSERT_EQ(Plot::current().items.size(), 2u);
        ASSERT_TRUE(choose("EditSelectAll"));
        ASSERT_TRUE(choose("LocktheRight"));
        ASSERT_TRUE(Plot::current().items.back()->LockRight);
        // A line drawn across the floor in Window > Draw.
        ASSERT_TRUE(choose("WindowDrawWindow"));
        DrawingPalette &palette = *DrawingPalette::existing();
        palette.RadioLine->click();
        const QPoint from = corner + QPoint(20, 150), to = corner + QPoint(220, 150);
        QWidget *target = stage().drawingLayer;
        for (const auto &[type, at] :
             {std::pair{QEvent::MouseButtonPress, from}, std::pair{QEvent::MouseMove, to},
              std::pair{QEvent::MouseButtonRelease, to}}) {
            const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
            const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
            QMouseEvent e(type, QPointF(at), target->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
            QApplication::sendEvent(target, &e);
        }
        settle();
        ASSERT_EQ(stage().plot.drawing.shapes.size(), 1u);
        palette.donebutton->click();
        settle();
    }
    void focusStage() {
        stage().activateWindow();
        stage().stageCanvas->setFocus(Qt::OtherFocusReason);
        settle();
    }
};

TEST_F(FloorResizeFlow, ItemsAndTheLabelStayOnTheFloorThroughResizes) {
    furnishedFloor();
    const QString file = path(QStringLiteral("floor.bnx"));
    saveAs(dialogs, file);
    const StreamList saved = bytesNow();
    const std::vector<QPoint> placed = itemsOnFloor();
    const int labelOnFloor = stage().sizeLabelControl->x() - floorOnStage().x();
    const std::vector<DrawnShape> drawn = drawingOnFloor();
    ASSERT_FALSE(drawn.empty());
    const int history = EditHistory::current().stack().count();
    const QSize startRoom = room();
    ASSERT_GT(startRoom.width(), 300);
    ASSERT_GT(startRoom.height(), 100);

    const struct {
        const char *what;
        QSize by;
    } steps[] = {
        {"widened", {startRoom.width(), 0}},
        {"made taller and narrower", {-startRoom.width() / 2, startRoom.height()}},
        {"narrowed by an odd width", {-101, 0}},
        {"back to the size it was saved at",
         {-(startRoom.width() - startRoom.width() / 2 - 101), -startRoom.height()}},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.what);
        const QPoint floorBefore = floorOnStage();
        resizeBy(step.by);
        ASSERT_NE(floorOnStage(), floorBefore) << "the floor is centred again";
        EXPECT_EQ(itemsOnFloor(), placed) << "every item stands where it stood on the floor";
        EXPECT_EQ(stage().sizeLabelControl->x() - floorOnStage().x(), labelOnFloor) << "the label goes along";
        EXPECT_EQ(drawingOnFloor(), drawn) << "what was drawn on the floor goes along";
        EXPECT_EQ(EditHistory::current().stack().count(), history) << "a resize is no step";
    }
    EXPECT_FALSE(PlotState::changed()) << "back at its size, the plot is the one saved";
    EXPECT_TRUE(bytesNow() == saved) << "Save writes what it wrote before the resizes";
}

// Undo and Redo after resizes: the nudge taken back puts the piano on the spot of the floor it
// was nudged from, not where the window had it before the resizes.
TEST_F(FloorResizeFlow, UndoAndRedoAfterResizesKeepItemsOnTheFloor) {
    createFloor("20", "12");
    placeUpright(floorOnStage() + QPoint(180, 100));
    ASSERT_EQ(Plot::current().items.size(), 1u);
    const StageItem &piano = *Plot::current().items.front();
    const QPoint placed = onFloor(piano);
    ASSERT_TRUE(choose("EditSelectAll"));
    focusStage();
    for (int i = 0; i < 5; ++i)
        press(Qt::Key_Right);
    const QPoint nudged = onFloor(piano);
    ASSERT_EQ(nudged, placed + QPoint(5, 0));

    const QSize startRoom = room();
    resizeBy({startRoom.width() / 2, startRoom.height() / 2});
    resizeBy({startRoom.width() / 3, 0});
    ASSERT_EQ(onFloor(piano), nudged);

    focusStage();
    ASSERT_TRUE(choose("EditUndo"));
    EXPECT_EQ(onFloor(piano), nudged - QPoint(1, 0)) << "one nudge taken back";
    while (onFloor(piano) != placed && enabled("EditUndo"))
        ASSERT_TRUE(choose("EditUndo"));
    EXPECT_EQ(onFloor(piano), placed) << "every nudge taken back";
    resizeBy({-startRoom.width() / 4, -startRoom.height() / 4});
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(choose("EditRedo"));
    EXPECT_EQ(onFloor(piano), nudged) << "Redo after another resize";
    EXPECT_EQ(Plot::current().items.size(), 1u);
}
