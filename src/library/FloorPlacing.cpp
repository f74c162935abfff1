#include "library/FloorPlacing.h"

#include "app/StageView.h"
#include "document/PlotPixels.h"
#include "library/StageFloors.h"
#include "plot/Curtain.h"
#include "plot/EditHistory.h"
#include "plot/Pen.h"
#include "plot/Plot.h"
#include "plot/StageItem.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>

namespace FloorPlacing {

std::int32_t place(Plot &plot, StageView &view, const Picture &floor, int band) {
    const QSize canvas = view.canvasSize();
    const std::int32_t top =
        plot.floorAtTop ? 0 : toInt32(double(canvas.height() - band) / 2.0 - floor.height() / 2.0);
    plot.backdrop = Pen::backdropOf(QSize(canvas.width(), canvas.height() - band), floor,
                                    toInt32(canvas.width() / 2.0 - floor.width() / 2.0), top);
    plot.backdrop.setTransparent(1);
    view.showBackdrop(plot.backdrop);
    view.repaintStage();
    return top;
}

bool takeOff(Plot &plot, StageView &view) {
    view.document.history.noteEdit();
    plot.floorWithCurtain = Picture();
    plot.floor = Picture();
    plot.hasFloor = false;
    if (plot.hasCurtain)
        view.undress();
    plot.backdrop = Picture();
    view.showBackdrop(Picture());
    const bool gridWent = plot.gridShown;
    if (gridWent) {
        plot.gridShown = false;
        plot.gridPrinted = false;
    }
    plot.floorTop = 0;
    return gridWent;
}

void build(Plot &plot, StageView &view, QSize size, int band, const std::function<void()> &step) {
    // The whole floor shows at once above the list band, as it does when the plot is opened.
    const QSize canvas = view.canvasSize();
    if (canvas.width() < size.width() || canvas.height() - band < size.height())
        view.setStageSize(std::max(canvas.width(), size.width()),
                          std::max(canvas.height(), size.height() + band));
    step();
    view.document.history.noteEdit();
    plot.builtFloor = StageFloors::build(size, step);
    // The floor in use starts as the floor itself; it is shared, not drawn again, until the
    // curtain is laid on it.
    plot.floor = plot.builtFloor;
    step();
    if (plot.hasCurtain)
        view.undress();
    // The floor is in use from now on, saved in the library or not: the plot keeps it, and the
    // stage lays out what covers it (the grid) for it as it places it.
    plot.hasFloor = true;
    plot.floorTop = place(plot, view, plot.floor, band);
}

QString import(Plot &plot, StageView &view, const Picture &image, std::int32_t stageWidth, int pixelsPerUnit,
               bool metric, int band, QRect screen) {
    if (stageWidth <= 0)
        return QStringLiteral("Please enter a stage width greater than 0.");
    const double r = double(image.height()) / image.width();
    const int Wp = stageWidth * pixelsPerUnit;
    const int Hp = toInt32(Wp * r);
    const int D = toInt32(stageWidth * r);
    if (!(Wp < screen.width() && Hp + band < screen.height()) || Hp < 1)
        return QStringLiteral("Stage is larger than screen. Please enter a smaller stage width.");
    // Beyond the plot's pixel budget the plot, once saved, could not be opened again.
    if (!Doc::floorFits(plot, QSize(Wp, Hp)))
        return Doc::overBudgetMessage(QStringLiteral("The stage floor"));
    view.document.history.noteEdit();
    plot.floorSizeWidth = QString::number(stageWidth);
    plot.floorSizeDepth = QString::number(D);
    plot.floorSizeMetric = metric;
    // The floor comes bare, as a built or a library floor does: a curtain left down would have
    // no floor composed under it, and the plot would save no floor at all.
    if (plot.hasCurtain)
        view.undress();
    plot.hasFloor = true;
    Picture floor(Wp, Hp);
    {
        QPainter g(&floor.edit());
        g.setRenderHint(QPainter::SmoothPixmapTransform);
        g.drawImage(QRect(0, 0, Wp, Hp), image.image());
    }
    const QSize canvas = view.canvasSize();
    const int needW = std::max(canvas.width(), Wp);
    const int needH = std::max(canvas.height(), Hp + band);
    if (needW != canvas.width() || needH != canvas.height())
        view.setStageSize(needW, needH);
    floor.setTransparent(1);
    plot.floor = floor;
    // Placed, the floor holds the window at a size that shows it (the view keeps it whole).
    plot.floorTop = place(plot, view, plot.floor, band);
    return QString();
}

void useGot(Plot &plot, StageView &view, int band) {
    view.document.history.noteEdit();
    plot.floor.setTransparent(1);
    plot.hasFloor = true;
    plot.floorTop = place(plot, view, plot.floor, band);
    view.repaintStage();
}

} // namespace FloorPlacing
