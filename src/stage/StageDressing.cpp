#include "stage/StageDressing.h"

#include "plot/Dressing.h"
#include "plot/LockRules.h"
#include "plot/Plot.h"
#include "plot/Relayout.h"
#include "plot/StageItem.h"

namespace StageDressing {

namespace {
// A step that composed a new backdrop has the window show it.
void showIfComposed(bool composed, const Plot &plot, PlotScreen &view) {
    if (composed)
        view.showBackdrop(plot.backdrop);
}
} // namespace

// ---- The curtain ----

void lowerCurtain(Plot &plot, PlotScreen &view, int band) {
    if (Dressing::curtainGoesOverFloor(plot)) {
        const int w = Dressing::beginCurtainOverFloor(plot);
        if (w >= view.canvasSize().width())
            view.setStageSize(w, view.canvasSize().height());
        Dressing::composeCurtainOverFloor(plot, w);
        if (view.canvasSize().height() - band < plot.floorWithCurtain.height())
            view.setStageSize(view.canvasSize().width(), plot.floorWithCurtain.height() + band);
        Dressing::placeCurtainOverFloor(plot, view.canvasSize(), band);
        view.showBackdrop(plot.backdrop);
        Dressing::curtainEndsOverFloor(plot, view.canvasSize().width());
        if (plot.gridShown) {
            Dressing::floorTopUnderGrid(plot, view.canvasSize(), band);
            view.do_grid(toInt32(plot.gridStep));
        }
    } else {
        Dressing::curtainAcrossStage(plot, view.canvasSize().width());
    }
    view.showDressing();
}

void raiseCurtain(Plot &plot, PlotScreen &view, int band) {
    showIfComposed(Dressing::raiseCurtain(plot, view.canvasSize(), band), plot, view);
    view.showDressing();
}

void undress(Plot &plot, PlotScreen &view) {
    Dressing::undress(plot, view.canvasSize().width());
    view.showDressing();
}

// ---- Wings and legs ----

void hangWings(Plot &plot, PlotScreen &view, int band) {
    showIfComposed(Dressing::hangWings(plot, view.canvasSize(), band), plot, view);
    view.showDressing();
}

void takeWingsOff(Plot &plot, PlotScreen &view, int band) {
    showIfComposed(Dressing::composeWithoutWings(plot, view.canvasSize(), band), plot, view);
    Dressing::dropWings(plot);
    view.showDressing();
}

void hangLegs(Plot &plot, PlotScreen &view, int band, int count, bool wingEdge) {
    showIfComposed(Dressing::hangLegs(plot, view.canvasSize(), band, count, wingEdge), plot, view);
    view.showDressing();
}

void takeLegsOff(Plot &plot, PlotScreen &view) {
    Dressing::takeLegsOff(plot);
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

// ---- A new canvas size ----

void forCanvas(Plot &plot, PlotScreen &view, int band, bool curtainSetByHand, bool stairsLocked) {
    const QSize canvas = view.canvasSize();

    // The floor, centred again, becomes the backdrop; locked stairs go with it.
    if (LockRules::floorHoldsItems(plot)) {
        view.showBackdrop(Picture());
        Relayout::centreFloor(plot, canvas, band);
        view.showBackdrop(plot.backdrop);
        // Shown whole, the floor may have grown the window (a higher list band under it), and the
        // plot was then laid out for the size the window took: the rest here was for the size
        // before, and would leave the stairs and the backdrop off the size the plot keeps.
        if (view.canvasSize() != canvas)
            return;
        if (plot.gridShown) {
            Relayout::floorTopUnderGrid(plot);
            view.repaintStage(); // the paint draws the grid at the floor's place
        }
        if (stairsLocked)
            Relayout::stairsToFloor(plot, canvas, band);
    }

    // The curtain: across the whole stage while its ends are the window's, else kept as the
    // user set it with the depth handle between its ends.
    if (plot.hasCurtain) {
        if (!curtainSetByHand && !plot.hasFloor) {
            Relayout::curtainAcrossCanvas(plot, canvas.width());
            if (plot.hasWings)
                hangWings(plot, view, band);
            if (!plot.rightLegs.isNull())
                hangLegs(plot, view, band, plot.legCount, plot.hasWings);
        } else {
            Relayout::curtainBetweenEnds(plot);
        }
        Relayout::wingsAtCurtain(plot);
    }

    LockRules::apply(plot, canvas);
}

void afterResize(Plot &plot, PlotScreen &view, int band) {
    if (plot.gridShown)
        view.do_grid(toInt32(plot.gridStep));
    if (!plot.floor.isNull()) {
        view.showBackdrop(plot.backdrop);
    } else if (plot.hasCurtain && !plot.hasFloor) {
        lowerCurtain(plot, view, band);
        if (plot.hasWings)
            hangWings(plot, view, band);
        if (!plot.rightLegs.isNull())
            hangLegs(plot, view, band, plot.legCount, plot.hasWings);
    }
    // Right, bottom, then horizontal and vertical: a horizontal rule overrides a right rule and
    // a vertical rule a bottom rule.
    LockRules::apply(plot, view.canvasSize());
}

void wingsForBand(Plot &plot, PlotScreen &view, int canvasHeight, int band) {
    if (!plot.hasWings)
        return;
    if (plot.rightLegs.isNull())
        // Both wings run the new height: the left one is the right one mirrored.
        Dressing::cutWings(plot, canvasHeight - band - Dressing::kWingFoot);
    else
        hangLegs(plot, view, band, plot.legCount, true);
}

void dragDepth(Plot &plot, PlotScreen &view, int band, int dy) {
    Relayout::dragDepth(plot, dy);
    if (!plot.rightLegs.isNull())
        hangLegs(plot, view, band, plot.legCount, plot.hasWings);
    if (plot.hasWings && plot.rightLegs.isNull())
        hangWings(plot, view, band);
}

} // namespace StageDressing
