#include "dialogs/FloorCommands.h"

#include "app/App.h"
#include "app/DrawingTools.h"
#include "app/StageView.h"
#include "dialogs/PrefsWindow.h"
#include "dialogs/ProgramSession.h"
#include "dialogs/StageAlignSheet.h"
#include "dialogs/StageImportSheet.h"
#include "dialogs/StageSaveSheet.h"
#include "dialogs/StageSizeSheet.h"
#include "document/PlotPixels.h"
#include "library/FloorPlacing.h"
#include "library/ImageFiles.h"
#include "library/StageFloors.h"
#include "menus/CommandDispatch.h"
#include "platform/BusyCursor.h"
#include "platform/CanvasWindow.h"
#include "platform/Dialogs.h"
#include "plot/LockRules.h"
#include "plot/StageArea.h"

#include <QGuiApplication>
#include <QLayout>
#include <QLineEdit>
#include <QScreen>
#include <QWidget>

namespace FloorCommands {
namespace {
// A floor has come into use: stairs locked to the floor keep the place they stand at on it.
void stairsOnTheNewFloor(StageView &view) {
    const App *app = App::instance();
    LockRules::recordStairDistances(view.plot, view.canvasSize(), view.plot.bandHeight(), app && app->L2S);
}

QRect availableScreen() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1920, 1080);
}

bool createFloor() {
    StageAlignSheet &chooser = StageAlignSheet::instance();
    chooser.created = true;
    chooser.ShowWithin();
    return true;
}

bool importFloorSheet() {
    StageImportSheet::instance().ShowWithin();
    return true;
}

bool removeFloor() {
    StageView &view = StageView::instance();
    if (view.plot.floor.isNull())
        return true;
    // The curtain is laid on the floor: it goes with it, and the question says so.
    const QString kept = QStringLiteral("The Stage menus keep the floors saved in them.");
    const int answer = Dialogs::question(
        &CanvasWindow::of(view).widget(),
        QStringLiteral("Would you like to remove the stage floor from your stage plot?"),
        view.plot.hasCurtain ? QStringLiteral("The curtain, with its wings and legs, goes with it. ") + kept
                             : kept,
        {QStringLiteral("Remove"), QStringLiteral("Cancel")}, 1);
    if (answer == 0)
        takeFloorOff();
    return true;
}
} // namespace

void bind() {
    CommandDispatch::bindWindow(QStringLiteral("StageCreate"), createFloor);
    CommandDispatch::bindWindow(QStringLiteral("StageImport"), importFloorSheet);
    CommandDispatch::bindWindow(QStringLiteral("StageRemove"), removeFloor);
}

void takeFloorOff() {
    StageView &view = StageView::instance();
    // The palette's grid boxes follow the grid shown and printed; the palette itself goes.
    if (FloorPlacing::takeOff(view.plot, view))
        DrawingTools::hideToolbar();
    // A large floor held the window at its size; without it (the backdrop gone) the window may
    // be made as small as any plot's.
    view.showStageSize();
    const QSize canvas = view.canvasSize();
    view.repaintStage(QRect(0, 0, canvas.width(), std::max(0, canvas.height() - view.plot.bandHeight())));
}

void useGotFloor() {
    StageView &view = StageView::instance();
    if (!view.plot.floorKeepsItemSizes && !view.prefs.scaleToStage) {
        PrefsWindow &prefs = PrefsWindow::instance(view.document, view.prefs);
        prefs.setScaleToStage(true);
        prefs.hide();
    }
    FloorPlacing::useGot(view.plot, view, view.plot.bandHeight());
    stairsOnTheNewFloor(view);
    view.showStageSize();
}

void importFloor(std::int32_t stageWidth) {
    StageView &view = StageView::instance();
    const QString path =
        Dialogs::getOpenFileName(&CanvasWindow::of(view).widget(), QStringLiteral("Import Stage"),
                                 ImageFiles::filter(), Dialogs::startFolder(ProgramSession::documentFile()));
    if (path.isEmpty())
        return;
    Dialogs::rememberFolder(path);
    QString error;
    const std::optional<Picture> image = ImageFiles::read(path, &error);
    if (!image) {
        Dialogs::message(&CanvasWindow::of(view).widget(), ImageFiles::failureMessage(path, error));
        return;
    }
    const QString refused =
        FloorPlacing::import(view.plot, view, *image, stageWidth, StageArea::pixelsPerUnit(view.prefs.metric),
                             view.prefs.metric, view.plot.bandHeight(), availableScreen());
    if (!refused.isEmpty()) {
        Dialogs::message(&CanvasWindow::of(view).widget(), refused);
        return;
    }
    stairsOnTheNewFloor(view);
    view.inserting.importName = ImageFiles::importName(path);
    view.showStageSize();
    StageSaveSheet &sheet = StageSaveSheet::instance();
    sheet.ShowWithin();
    sheet.nameField->setText(view.inserting.importName);
    sheet.nameField->selectAll();
}

void buildFloor() {
    StageView &view = StageView::instance();
    const double width = view.inserting.floorWidthText.toDouble();
    const double depth = view.inserting.floorDepthText.toDouble();
    // A floor larger than a picture can be stored would show now and be lost on saving; the
    // floor-size sheet refuses it, and stays open, before it gets here.
    const QSize size = StageFloors::createdSize(width, depth, view.prefs.metric);
    if (!StageFloors::createRefusal(width, depth, view.prefs.metric).isEmpty() ||
        !Doc::floorFits(view.plot, size))
        return;
    if (StageSizeSheet *sheet = StageSizeSheet::existing())
        sheet->accept();
    // A large floor takes a moment to draw (and more on a slow machine): the pointer says so,
    // a dialog follows the drawing's steps when it looks set to take long, and the stage
    // repaints after.
    BusyCursor busy(&CanvasWindow::of(view).widget(), QStringLiteral("Drawing the stage floor\u2026"), 5);
    FloorPlacing::build(view.plot, view, size, view.plot.bandHeight(), [&busy] { busy.step(); });
    stairsOnTheNewFloor(view);
    view.showStageSize();
}

} // namespace FloorCommands
