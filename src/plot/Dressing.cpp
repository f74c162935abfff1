#include "plot/Dressing.h"

#include "catalogue/Catalogue.h"
#include "platform/Dispatch.h"
#include "plot/Curtain.h"
#include "plot/Pen.h"
#include "plot/Plot.h"
#include "plot/PlotScreen.h"

#include <algorithm>

namespace Dressing {

namespace {
using Pen::drawInto;
using Pen::stretchInto;

Picture resourcePicture(const char *file) {
    Picture pic = Catalogue::picture(QString::fromLatin1(file));
    if (pic.isNull())
        throw NilObjectException(file);
    return pic;
}

int centredLeft(int stageWidth, int width) {
    return toInt32(stageWidth / 2.0 - width / 2.0);
}

// The stage area above the list band, at least one pixel high.
Picture stageArea(QSize canvas, int band) {
    return Picture(canvas.width(), std::max(1, canvas.height() - band));
}

// Where a picture `height` high lies in the stage area: at its top or in its middle.
std::int32_t floorTopFor(const Plot &plot, QSize canvas, int band, int height) {
    return plot.floorAtTop ? 0 : toInt32(double(canvas.height() - band) / 2.0 - height / 2.0);
}

// The backdrop: the floor with its curtain composed, centred across the stage at `top`.
void composeBackdrop(Plot &plot, PlotScreen &view, int band, std::int32_t top) {
    const QSize canvas = view.canvasSize();
    plot.backdrop = stageArea(canvas, band);
    Pen::drawFloorInto(plot.backdrop, plot.floorWithCurtain,
                       centredLeft(canvas.width(), plot.floorWithCurtain.width()), top);
}
} // namespace

Picture rightWing(int height) {
    const Picture wing = resourcePicture("wingright.png");
    Picture right(wing.width(), std::max(1, height));
    stretchInto(right, wing, 0, 0, right.width(), right.height());
    right.setTransparent(1);
    return right;
}

Picture leftWingOf(const Picture &right) {
    return right.isNull() ? Picture() : Picture(right.image().mirrored(true, false), 1);
}

void cutWings(Plot &plot, int height) {
    plot.rightWing = rightWing(height);
    plot.leftWing = leftWingOf(plot.rightWing);
}

// ---- The curtain ----

void lowerCurtain(Plot &plot, PlotScreen &view, int band) {
    const auto W = [&view] { return view.canvasSize().width(); };
    const auto H = [&view] { return view.canvasSize().height(); };
    const int K = Curtain::height();
    if (!plot.floor.isNull()) {
        if (plot.curtain.isNull() && !Curtain::picture().isNull()) {
            const int w = plot.floor.width() + 2 * Curtain::kWingWidth;
            plot.floorWithCurtain = Picture(w, plot.floor.height() + K);
            if (w >= W())
                view.setStageSize(w, H());
            plot.curtain = Curtain::strip(w);
            drawInto(plot.floorWithCurtain, plot.floor, Curtain::kWingWidth, K);
            drawInto(plot.floorWithCurtain, plot.curtain, 0, 0);
            if (H() - band < plot.floorWithCurtain.height())
                view.setStageSize(W(), plot.floorWithCurtain.height() + band);
            plot.floorTop = floorTopFor(plot, view.canvasSize(), band, plot.floorWithCurtain.height());
            composeBackdrop(plot, view, band, plot.floorTop);
            plot.curtainTop = plot.floorTop;
            view.showBackdrop(plot.backdrop);
            plot.rightWingX = centredLeft(W(), plot.floorWithCurtain.width());
            plot.curtainLeftHandleX = plot.rightWingX;
            plot.leftWingX = plot.rightWingX + plot.curtain.width() - 18;
            plot.curtainRightHandleX = plot.rightWingX + plot.curtain.width() - Plot::kCurtainHandle;
            if (!plot.gridPicture.isNull()) {
                plot.floorTop =
                    plot.floorAtTop
                        ? 0
                        : toInt32(double(H() - band) / 2.0 - plot.floorWithCurtain.height() / 2.0 + K);
                view.do_grid(toInt32(plot.gridStep));
            }
        }
    } else if (plot.curtain.isNull()) {
        // A curtain let down again is whole, also after its ends were once moved by hand:
        // lifting it put the handles back at the stage's edges.
        plot.curtain = Curtain::strip(W());
    }
    view.showDressing();
}

void takeDownCurtain(Plot &plot, int stageWidth) {
    plot.curtain = Picture();
    plot.curtainLeftHandleX = 0;
    plot.rightWingX = 0;
    plot.curtainRightHandleX = stageWidth - Plot::kCurtainHandle;
    plot.leftWingX = stageWidth - 30;
    plot.curtainDepth = 0;
    plot.hasCurtain = false;
}

void raiseCurtain(Plot &plot, PlotScreen &view, int band) {
    const QSize canvas = view.canvasSize();
    takeDownCurtain(plot, canvas.width());
    if (!plot.floor.isNull()) {
        plot.backdrop = stageArea(canvas, band);
        plot.floorTop = floorTopFor(plot, canvas, band, plot.floor.height());
        Pen::drawFloorInto(plot.backdrop, plot.floor, centredLeft(canvas.width(), plot.floor.width()),
                           plot.floorTop);
        view.showBackdrop(plot.backdrop);
    }
    view.showDressing();
}

void undress(Plot &plot, PlotScreen &view) {
    takeDownCurtain(plot, view.canvasSize().width());
    if (plot.hasWings) {
        plot.hasWings = false;
        plot.rightWing = Picture();
        plot.leftWing = Picture();
    }
    if (!plot.rightLegs.isNull()) {
        plot.rightLegs = Picture();
        plot.legCount = 0;
    }
    view.showDressing();
}

// ---- Wings ----

void hangWings(Plot &plot, PlotScreen &view, int band) {
    const QSize canvas = view.canvasSize();
    if (!plot.floorWithCurtain.isNull() && !plot.floor.isNull()) {
        const Picture curtain = Curtain::picture();
        cutWings(plot, plot.floorWithCurtain.height() - kWingFoot);
        plot.curtain = Picture(plot.floorWithCurtain.width(), plot.rightWing.height());
        plot.curtain.setTransparent(1);
        stretchInto(plot.curtain, curtain, 0, 0, plot.curtain.width(), curtain.height());
        drawInto(plot.curtain, plot.rightWing, 0, 0);
        drawInto(plot.curtain, plot.leftWing, plot.curtain.width() - plot.leftWing.width(), 0);
        Picture composed(plot.floor.width() + 2 * Curtain::kWingWidth, plot.rightWing.height() + kWingFoot);
        composed.setTransparent(1);
        drawInto(composed, plot.floor, Curtain::kWingWidth, curtain.height());
        drawInto(composed, plot.curtain, 0, 0);
        plot.floorWithCurtain = composed;
        plot.floorTop = floorTopFor(plot, canvas, band, plot.floorWithCurtain.height());
        composeBackdrop(plot, view, band, plot.floorTop);
        view.showBackdrop(plot.backdrop);
    } else {
        cutWings(plot, wingLength(plot, canvas.height(), band));
        plot.rightWingX = plot.curtainLeftHandleX;
        plot.leftWingX = plot.curtainLeftHandleX + plot.curtain.width() - plot.leftWing.width();
    }
    view.showDressing();
}

int wingLength(const Plot &plot, int canvasHeight, int band) {
    return canvasHeight - band - kWingFoot - plot.curtainTop;
}

void takeWingsOff(Plot &plot, PlotScreen &view, int band) {
    if (!plot.floor.isNull() && !plot.floorWithCurtain.isNull()) {
        const Picture curtain = Curtain::picture();
        Picture composed(plot.floorWithCurtain.width(), plot.floorWithCurtain.height());
        drawInto(composed, plot.floor, Curtain::kWingWidth, curtain.height());
        stretchInto(composed, curtain, 0, 0, composed.width(), curtain.height());
        plot.floorWithCurtain = composed;
        composeBackdrop(plot, view, band, plot.curtainTop);
        view.showBackdrop(plot.backdrop);
    }
    plot.leftWing = Picture();
    plot.rightWing = Picture();
    view.showDressing();
}

// ---- Legs ----

void hangLegs(Plot &plot, PlotScreen &view, int band, int count, bool wingEdge) {
    count = std::clamp(count, 0, 7);
    const QSize canvas = view.canvasSize();
    const Picture leg = resourcePicture("Leg.png");
    const Picture grande = resourcePicture("Grande.png");
    const int H =
        std::max(1, plot.hasFloor && !plot.rightWing.isNull() ? plot.rightWing.height()
                                                              : wingLength(plot, canvas.height(), band));
    Picture strip(kLegsWidth, H);
    strip.setTransparent(1);
    if (wingEdge) {
        const Picture edgeSource = resourcePicture("wingrightL.png");
        Picture edge(32, std::max(1, H - 35));
        {
            QPainter g(&edge.edit());
            Pen::prepare(g);
            g.drawImage(QRect(0, 0, 32, edge.height()), edgeSource.image(),
                        QRect(0, 0, std::min(32, edgeSource.width()), edgeSource.height()));
        }
        edge.setTransparent(1);
        drawInto(strip, edge, 64, 0);
    }
    Picture legT = leg;
    legT.setTransparent(1);
    for (int i = 1; i < count; ++i)
        drawInto(strip, legT, 11, toInt32(double(H - 66) / count * i));
    Picture grandeT = grande;
    grandeT.setTransparent(1);
    drawInto(strip, grandeT, 0, H - 75);
    plot.rightLegs = strip;

    if (!plot.floorWithCurtain.isNull()) {
        const Picture curtain = Curtain::picture();
        const int sw = plot.floorWithCurtain.width();
        const int sh = plot.floorWithCurtain.height();
        plot.floorTop = floorTopFor(plot, canvas, band, sh);
        plot.curtain = Picture(sw, sh);
        plot.curtain.setTransparent(1);
        stretchInto(plot.curtain, curtain, 0, 0, sw, curtain.height());
        drawInto(plot.curtain, plot.rightLegs, sw - kLegsWidth, 0);
        drawInto(plot.curtain, leftWingOf(plot.rightLegs), 0, 0);
        Picture composed(sw, sh);
        composed.setTransparent(1);
        drawInto(composed, plot.floor, Curtain::kWingWidth, curtain.height());
        drawInto(composed, plot.curtain, 0, 0);
        plot.floorWithCurtain = composed;
        composeBackdrop(plot, view, band, plot.floorTop);
        plot.backdrop.setTransparent(1);
        view.showBackdrop(plot.backdrop);
    }
    view.showDressing();
}

void takeLegsOff(Plot &plot, PlotScreen &view) {
    plot.rightLegs = Picture();
    plot.legCount = 0;
    view.showDressing();
}

// ---- The Curtain and Legs commands ----

void toggleCurtain(Plot &plot, PlotScreen &view, int band) {
    if (plot.hasCurtain) {
        raiseCurtain(plot, view, band);
    } else {
        plot.hasCurtain = true;
        lowerCurtain(plot, view, band);
    }
}

void toggleWings(Plot &plot, PlotScreen &view, int band) {
    if (plot.hasWings) {
        plot.hasWings = false;
        takeWingsOff(plot, view, band);
        if (!plot.rightLegs.isNull())
            takeLegsOff(plot, view);
    } else {
        plot.hasWings = true;
        hangWings(plot, view, band);
    }
}

void chooseLegs(Plot &plot, PlotScreen &view, int band, int count) {
    if (!plot.rightLegs.isNull() && plot.legCount == count) {
        plot.rightLegs = Picture();
        hangWings(plot, view, band);
    } else {
        plot.legCount = count;
        hangLegs(plot, view, band, plot.legCount, plot.hasWings);
    }
}

} // namespace Dressing
