// Stage floors: built from a width and depth, imported from a picture, saved in the
// library and got back from it. Every floor lies centred left to right, at the top of the
// stage area or in its middle (Topside).
#include "stage/StageWindow.h"

#include "app/App.h"
#include "plot/Dressing.h"
#include "app/Globals.h"
#include "dialogs/PrefsWindow.h"
#include "dialogs/StageAlignSheet.h"
#include "dialogs/StageImportSheet.h"
#include "dialogs/StageSaveSheet.h"
#include "dialogs/StageSizeSheet.h"
#include "document/PlotPixels.h"
#include "dialogs/GroupCommands.h"
#include "library/ImageFiles.h"
#include "library/StageFloors.h"
#include "menus/CommandDispatch.h"
#include "platform/BusyCursor.h"
#include "platform/Dialogs.h"
#include "stage/DrawingTools.h"
#include "stage/StageArea.h"

#include <QGuiApplication>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>

namespace {
QRect availableScreen() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1920, 1080);
}
} // namespace

std::int32_t StageWindow::placeFloor(const Picture &floor) {
    const int W = Canvas1->width();
    const int B = G.band_height;
    const std::int32_t top =
        plot.floorAtTop ? 0 : toInt32(double(Canvas1->height() - B) / 2.0 - floor.height() / 2.0);
    plot.backdrop = Picture(W, std::max(1, Canvas1->height() - B));
    {
        QPainter g(&plot.backdrop.edit());
        floor.drawOn(g, toInt32(W / 2.0 - floor.width() / 2.0), top);
    }
    plot.backdrop.setTransparent(1);
    Canvas1->setBackdrop(plot.backdrop);
    Canvas1->update();
    return top;
}

bool StageWindow::StageCreate_Action() {
    Linewindow &chooser = Linewindow::instance();
    chooser.created = true;
    chooser.ShowWithin();
    return true;
}

bool StageWindow::StageImport_Action() {
    stagespecs::instance().ShowWithin();
    return true;
}

bool StageWindow::StageRemove_Action() {
    if (plot.floor.isNull())
        return true;
    // The curtain is laid on the floor: it goes with it, and the question says so.
    const QString kept = QStringLiteral("The Stage menus keep the floors saved in them.");
    const int answer = Dialogs::question(
        this, QStringLiteral("Would you like to remove the stage floor from your stage plot?"),
        plot.hasCurtain ? QStringLiteral("The curtain, with its wings and legs, goes with it. ") + kept
                        : kept,
        {QStringLiteral("Remove"), QStringLiteral("Cancel")}, 1);
    if (answer == 0)
        takeFloorOff();
    return true;
}

void StageWindow::takeFloorOff() {
    plot.floorWithCurtain = Picture();
    plot.floor = Picture();
    plot.hasFloor = false;
    if (plot.hasCurtain)
        Dressing::undress(plot, *this);
    plot.backdrop = Picture();
    Canvas1->setBackdrop(Picture());
    if (plot.gridShown) {
        plot.gridShown = false;
        plot.gridPicture = Picture();
        plot.gridPrinted = false;
        // The palette's grid boxes follow the grid shown and printed; the palette itself goes.
        DrawingTools::hideToolbar();
    }
    plot.floorTop = 0;
    plot.gridLeft = 0;
    // A large floor held the window at its size; without it the window may be made as small as
    // its layout lets any plot's be.
    setMinimumSize(layout() ? layout()->totalMinimumSize() : QSize(kDesignWidth, kDesignHeight));
    showStageSize();
    Canvas1->update(0, 0, Canvas1->width(), std::max(0, Canvas1->height() - G.band_height));
}

void StageWindow::do_mystage() {
    // A floor larger than a picture can be stored would show now and be lost on saving; the
    // floor-size sheet refuses it, and stays open, before it gets here.
    if (!StageFloors::createRefusal(inserting.floorWidthText.toDouble(), inserting.floorDepthText.toDouble())
             .isEmpty() ||
        !Doc::floorFits(plot, StageFloors::createdSize(inserting.floorWidthText.toDouble(),
                                                       inserting.floorDepthText.toDouble())))
        return;
    if (editstage *sheet = editstage::existing())
        sheet->accept();
    // A large floor takes a moment to draw (and more on a slow machine): the pointer says so,
    // a dialog follows the drawing's steps when it looks set to take long, and the stage
    // repaints after.
    BusyCursor busy(this, QStringLiteral("Drawing the stage floor\u2026"), 5);
    const QSize size =
        StageFloors::createdSize(inserting.floorWidthText.toDouble(), inserting.floorDepthText.toDouble());
    // The whole floor shows at once above the list band, as it does when the plot is opened.
    if (Canvas1->width() < size.width() || Canvas1->height() - G.band_height < size.height())
        setStageSize(std::max(Canvas1->width(), size.width()),
                     std::max(Canvas1->height(), size.height() + G.band_height));
    busy.step();
    plot.builtFloor = StageFloors::build(size, [&busy] { busy.step(); });
    // The floor in use starts as the floor itself; it is shared, not drawn again, until the
    // curtain is laid on it.
    plot.floor = plot.builtFloor;
    busy.step();
    if (plot.hasCurtain)
        Dressing::undress(plot, *this);
    plot.floorTop = placeFloor(plot.floor);
    // The floor is in use from now on, saved in the library or not: the plot keeps it.
    plot.hasFloor = true;
    showStageSize();
}

// Nothing changes until the new floor is on the stage: a cancelled or refused import leaves
// the floor in use, its size texts and that_stage as they were.
void StageWindow::importstage(std::int32_t stageWidth) {
    const App &app0 = theApp();
    const QString path = Dialogs::getOpenFileName(this, QStringLiteral("Import Stage"), ImageFiles::filter(),
                                                  Dialogs::startFolder(app0.passfold.value_or(QString())));
    if (path.isEmpty())
        return;
    Dialogs::rememberFolder(path);
    QString error;
    const std::optional<Picture> image = ImageFiles::read(path, &error);
    if (!image) {
        Dialogs::message(this, ImageFiles::failureMessage(path, error));
        return;
    }
    if (stageWidth <= 0) {
        Dialogs::message(this, QStringLiteral("Please enter a stage width greater than 0."));
        return;
    }
    const double r = double(image->height()) / image->width();
    const int Wp = stageWidth * StageArea::pixelsPerUnit(G.metric);
    const int Hp = toInt32(Wp * r);
    const int D = toInt32(stageWidth * r);
    const QRect screen = availableScreen();
    if (!(Wp < screen.width() && Hp + G.band_height < screen.height()) || Hp < 1) {
        Dialogs::message(this, QStringLiteral("Stage is larger than screen. Please enter a smaller stage width."));
        return;
    }
    // Beyond the plot's pixel budget the plot, once saved, could not be opened again.
    if (!Doc::floorFits(plot, QSize(Wp, Hp))) {
        Dialogs::message(this, Doc::overBudgetMessage(QStringLiteral("The stage floor")));
        return;
    }
    plot.floorSizeWidth = QString::number(stageWidth);
    plot.floorSizeDepth = QString::number(D);
    plot.floorSizeMetric = G.metric;
    plot.hasFloor = true;
    inserting.importName = ImageFiles::importName(path);
    Picture floor(Wp, Hp);
    {
        QPainter g(&floor.edit());
        g.setRenderHint(QPainter::SmoothPixmapTransform);
        g.drawImage(QRect(0, 0, Wp, Hp), image->image());
    }
    const int B = G.band_height;
    const int needW = std::max(Canvas1->width(), Wp);
    const int needH = std::max(Canvas1->height(), Hp + B);
    if (needW != Canvas1->width() || needH != Canvas1->height())
        setStageSize(needW, needH);
    floor.setTransparent(1);
    plot.floor = floor;
    plot.floorTop = placeFloor(plot.floor);
    showStageSize();
    if (plot.floor.width() > kDesignWidth)
        setMinimumWidth(width() - Canvas1->width() + plot.floor.width());
    if (plot.floor.height() > kDesignHeight)
        setMinimumHeight(height() - Canvas1->height() + plot.floor.height() + B);
    savestage &sheet = savestage::instance();
    sheet.ShowWithin();
    sheet.TextField1->setText(inserting.importName);
    sheet.TextField1->selectAll();
}

void StageWindow::get_stage() {
    plot.gridPicture = Picture();
    plot.floor.setTransparent(1);
    plot.hasFloor = true;
    const int B = G.band_height;
    plot.gridLeft = toInt32(Canvas1->width() / 2.0 - plot.floor.width() / 2.0);
    if (!Plot::current().floorKeepsItemSizes && !G.scale_to_stage) {
        prefswindow &prefs = prefswindow::instance();
        prefs.setScaleToStage(true);
        prefs.hide();
    }
    plot.floorTop = placeFloor(plot.floor);
    showStageSize();
    if (plot.floor.height() + B < availableScreen().height())
        setMinimumHeight(height() - Canvas1->height() + plot.floor.height() + B);
    Canvas1->update();
}

// The library's commands on the stage window.
void StageWindow::bindLibraryCommands() {
    bindCommands({
        {"FileImport", &StageWindow::FileImport_Action},
        {"StageCreate", &StageWindow::StageCreate_Action},
        {"StageImport", &StageWindow::StageImport_Action},
        {"StageRemove", &StageWindow::StageRemove_Action},
    });
    CommandDispatch::bindWindow(QStringLiteral("CustomSaveGroup"), GroupCommands::saveGroup);
}
