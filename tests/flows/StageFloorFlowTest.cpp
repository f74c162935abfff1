// Stage floors as a user lays them: imported, created or got from the library through the Stage
// menu and its sheets, taken off again whatever their source, and the scaling preference that
// an import leaves alone.
#include "FloorFlowFixture.h"
#include "app/PrefsStore.h"
#include "document/PlotState.h"

#include "common/StageSession.h"
#include "dialogs/ImportDialog.h"
#include "dialogs/StageAlignSheet.h"
#include "dialogs/StageImportSheet.h"
#include "dialogs/StageRemoveSheet.h"
#include "dialogs/StageSaveSheet.h"
#include "dialogs/StageSizeSheet.h"
#include "library/LibraryMenus.h"
#include "menus/CommandDispatch.h"

#include <QCheckBox>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <functional>
#include <optional>
#include <utility>

class StageFloorFlow : public FloorFlowFixture {
  protected:
    // A floor plan on disk: a coloured room with a white margin.
    QString floorPlan() {
        const QString file = path(QStringLiteral("Room.png"));
        if (!QFile::exists(file)) {
            QImage img(400, 300, QImage::Format_RGB32);
            img.fill(Qt::white);
            for (int y = 10; y < 290; ++y)
                for (int x = 10; x < 390; ++x)
                    img.setPixel(x, y, qRgb(120, 150, 190));
            img.save(file, "PNG");
        }
        return file;
    }

    // Stage > Import, 20 wide, items scaled to it, the floor plan chosen, kept out of the library.
    void importFloor() { importFloorFrom(floorPlan(), QStringLiteral("20")); }

    void expectNoFloor() {
        EXPECT_TRUE(stage().plot.floor.isNull());
        EXPECT_FALSE(stage().plot.hasFloor);
        EXPECT_TRUE(stage().stageCanvas->Backdrop().isNull());
        EXPECT_TRUE(PlotState::changed()) << "taking the floor off is a change of the plot";
        EXPECT_FALSE(enabled("StageRemove"));
        EXPECT_TRUE(enabled("StageCreate")) << "another floor can take its place";
        EXPECT_TRUE(enabled("StageImport"));
    }
};

TEST_F(StageFloorFlow, AnyFloorInUseCanBeTakenOff) {
    enum Remove { Yes = 0, No = 1 };
    struct Case {
        const char *name;
        std::function<void()> lay;
    } const cases[] = {
        {"imported, not kept in the library", [this] { importFloor(); }},
        {"created, not kept in the library", [this] { createFloor("20", "12"); }},
        {"read with the plot",
         [this] {
             importFloor();
             const QString file = path(QStringLiteral("WithFloor.bnx"));
             saveAs(dialogs, file);
             newPlot();
             open(dialogs, file);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        newPlot();
        c.lay();
        const QString file = path(QStringLiteral("Floor-%1.bnx").arg(int(&c - cases)));
        if (PlotState::changed())
            saveAs(dialogs, file);
        ASSERT_FALSE(PlotState::changed());
        ASSERT_TRUE(enabled("StageRemove"));
        EXPECT_FALSE(enabled("StageCreate"));

        dialogs.shown.clear();
        dialogs.answers = {No};
        ASSERT_TRUE(choose("StageRemove"));
        EXPECT_EQ(dialogs.shown.size(), 1);
        EXPECT_FALSE(stage().plot.floor.isNull()) << "No keeps the floor";
        EXPECT_FALSE(PlotState::changed());

        dialogs.answers = {Yes};
        ASSERT_TRUE(choose("StageRemove"));
        expectNoFloor();

        // Another floor in its place.
        createFloor("10", "8");
        EXPECT_TRUE(stage().plot.hasFloor);
    }
}

// A floor kept in the library and read back with its plot is still that floor: Stage > Delete
// offers to take it off the plot, and taking it off leaves the library alone.
TEST_F(StageFloorFlow, ALibraryFloorReadWithThePlotIsOfferedForThePlot) {
    createFloor("20", "12", QStringLiteral("Hall"));
    const QString file = path(QStringLiteral("Hall.bnx"));
    saveAs(dialogs, file);
    newPlot();
    open(dialogs, file);
    ASSERT_FALSE(stage().plot.floor.isNull());
    ASSERT_FALSE(PlotState::changed());

    MenuItem *entries = LibraryMenus::menu(LibraryMenus::Entry::StageDelete);
    ASSERT_NE(entries, nullptr);
    ASSERT_EQ(entries->Count(), 1);
    CommandDispatch::choose(entries->Item(0));
    settle();
    StageRemoveSheet *remove = shown<StageRemoveSheet>();
    ASSERT_NE(remove, nullptr);
    EXPECT_TRUE(remove->buttonplot->isVisibleTo(remove));
    remove->buttonplot->click();
    settle();
    expectNoFloor();
    EXPECT_EQ(LibraryMenus::captions(LibraryMenus::Entry::StageGet), QStringList{QStringLiteral("Hall")});
}

// Stage > Import scales the items of the plot it is made for, and no other: the stored
// preference is what it was, and the next plot starts with it.
TEST_F(StageFloorFlow, ImportingAFloorLeavesTheScalingPreferenceAlone) {
    struct Case {
        const char *name;
        std::optional<bool> stored;
    } const cases[] = {{"nothing stored", std::nullopt}, {"stored off", false}, {"stored on", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        stop();
        freshStore();
        ASSERT_TRUE(PrefsWrites::writeConcur(true));
        if (c.stored) {
            ASSERT_TRUE(PrefsWrites::writeSts(*c.stored));
        }
        PrefsStore::resetForTesting();
        start({});
        const std::optional<QByteArray> before = PrefsStore::read(QStringLiteral("sts"));

        importFloor();
        EXPECT_TRUE(PrefsStore::prefs().scaleToStage) << "this plot's items are scaled to its floor";
        placeUpright(QPoint(300, 200));
        ASSERT_FALSE(Plot::current().items.empty());
        EXPECT_TRUE(Plot::current().items.back()->scaled);
        EXPECT_EQ(PrefsStore::read(QStringLiteral("sts")), before);

        // The next plots start with the stored preference, one after another.
        for (int n = 0; n < 2; ++n) {
            newPlot();
            EXPECT_EQ(PrefsStore::prefs().scaleToStage, c.stored.value_or(false)) << "plot " << n + 2;
        }
        EXPECT_EQ(PrefsStore::read(QStringLiteral("sts")), before);
    }
}

// A picture of the user's placed on an imported, coloured floor and made larger with its grip:
// around its edge the stage shows no pixel lighter than both the floor and the picture.
TEST_F(StageFloorFlow, AnItemResizedOnAColouredFloorShowsNoLightFringe) {
    importFloor();
    const QRgb floorColour = qRgb(120, 150, 190);
    const QRgb subject = qRgb(150, 20, 20);
    const QString disc = path(QStringLiteral("Disc.png"));
    {
        QImage img(40, 40, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter g(&img);
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(subject));
        g.drawEllipse(2, 2, 36, 36);
        g.end();
        ASSERT_TRUE(img.save(disc, "PNG"));
    }
    dialogs.openFiles = {disc};
    ASSERT_TRUE(choose("FileImport"));
    ImportDialog *ask = shown<ImportDialog>();
    ASSERT_NE(ask, nullptr);
    ask->rejectButton->click(); // Don't Save: armed for this plot
    settle();
    const QPoint centre(stage().stageCanvas->width() / 2,
                        stage().plot.floorTop + stage().plot.floor.height() / 2);
    clickStage(centre);
    ASSERT_FALSE(Plot::current().items.empty());
    const InstrumentPtr item = Plot::current().items.back();
    ASSERT_EQ(item->width, 40);
    ASSERT_EQ(Plot::current().items.size(), 1u);
    ASSERT_TRUE(choose("EditSelectAll"));
    ASSERT_TRUE(choose("EditResize"));

    auto mouse = [](QEvent::Type type, QPoint p) {
        CanvasControl *canvas = stage().stageCanvas;
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::MouseButtons() : Qt::LeftButton;
        QMouseEvent e(type, QPointF(p), canvas->mapToGlobal(QPointF(p)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, {});
        QApplication::sendEvent(canvas, &e);
    };
    const QPoint to(item->left + 75, item->top + 75);
    mouse(QEvent::MouseButtonPress, QPoint(item->left + 37, item->top + 37));
    mouse(QEvent::MouseMove, to);
    mouse(QEvent::MouseButtonRelease, to);
    settle();
    ASSERT_EQ(item->width, 75);

    const QImage shot = stage().stageCanvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int lightest = std::max(qGray(floorColour), qGray(subject));
    int fringe = 0;
    for (int y = item->top; y < item->top + item->height; ++y)
        for (int x = item->left; x < item->left + item->width; ++x)
            fringe += qGray(shot.pixel(x, y)) > lightest;
    EXPECT_EQ(fringe, 0) << "pixels lighter than both the floor and the picture";
    EXPECT_EQ(shot.pixel(item->left + 2, item->top + 2), floorColour | 0xFF000000u)
        << "the corner shows the floor";
    EXPECT_EQ(shot.pixel(item->left + 37, item->top + 37), subject | 0xFF000000u);
}

// A floor laid at the top of the stage shows its back edge: on the stage and in the JPEG, the
// column through the floor meets the frame's line and, a white line below it, the floor's back
// edge; beside the floor the frame stands alone. The floor stays where it was laid.
TEST_F(StageFloorFlow, AFloorAtTheTopShowsItsBackEdgeBelowTheFrame) {
    createFloor("20", "12");
    ASSERT_TRUE(stage().plot.floorAtTop);
    ASSERT_EQ(stage().plot.floorTop, 0);
    placeUpright(QPoint(360, 250)); // a plot with something on it, as an exported one has
    const QImage screen = StageSession::canvasOnScreen(stage());
    const QString jpg = path(QStringLiteral("floor.jpg"));
    dialogs.saveFiles = {jpg};
    ASSERT_TRUE(choose("ExportAsJPG"));
    const QImage exported = QImageReader(jpg).read().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(exported.size(), screen.size());

    // The dark lines met going down the first rows of column x.
    const auto linesFromTheTop = [](const QImage &image, int x) {
        int lines = 0;
        bool inLine = false;
        for (int y = 0; y < 8; ++y) {
            const bool dark = qGray(image.pixel(x, y)) < 128;
            lines += dark && !inLine;
            inLine = dark;
        }
        return lines;
    };
    const int floorLeft =
        stage().plot.floorShownAt(stage().stageCanvas->size(), Plot::current().bandHeight()).x();
    ASSERT_GT(floorLeft, 20) << "the floor leaves room beside it";
    for (const auto &[what, image] :
         {std::pair{"on the stage", screen}, std::pair{"in the JPEG", exported}}) {
        SCOPED_TRACE(what);
        EXPECT_EQ(linesFromTheTop(image, image.width() / 2), 2) << "the frame, then the floor's back edge";
        EXPECT_EQ(linesFromTheTop(image, floorLeft - 10), 1) << "the frame alone";
    }
    EXPECT_EQ(stage().plot.floorTop, 0);
}
