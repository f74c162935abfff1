#include "plot/Relayout.h"

#include "platform/Picture.h"
#include "plot/Curtain.h"
#include "plot/LockRules.h"
#include "plot/Pen.h"
#include "plot/Plot.h"
#include "plot/StageItem.h"

#include <algorithm>

namespace Relayout {

namespace {

constexpr int kHandle = Plot::kCurtainHandle;
constexpr int kMinSpread = 250; // a plain drag keeps the handles' left edges this far apart

// A stair keeps its recorded distances from the floor's corner: the side it faces is the
// last letter of its label (R or S right and front views, k the back, others the left).
void placeStair(StageItem &it, QPoint corner) {
    const QChar last = it.label.isEmpty() ? QChar() : it.label.back().toLower();
    if (last == QLatin1Char('r') || last == QLatin1Char('s')) {
        it.top = corner.y() + it.stairtop;
        it.left = corner.x() + it.stairleft;
    } else if (last == QLatin1Char('k')) {
        it.top = corner.y() - it.stairtop;
        it.left = corner.x() + it.stairleft;
    } else {
        it.top = corner.y() + it.stairtop;
        it.left = corner.x() - it.stairleft;
    }
}

int floorHalf(int n) {
    return n >= 0 ? n / 2 : -((1 - n) / 2);
}
int ceilHalf(int n) {
    return -floorHalf(-n);
}

// The step of a symmetric (Shift) drag held to the plain drag's limits: dx within lo .. hi.
// When the two cannot both hold, the window's edges win, as they do in a plain drag.
int heldStep(int dx, int lo, int hi, bool edgesAreLow) {
    if (lo > hi)
        return edgesAreLow ? lo : hi;
    return std::clamp(dx, lo, hi);
}

// The curtain's width as the handles and its picture say (the picture, once it has one).
int curtainWidth(const Plot &plot) {
    return plot.curtain.isNull() ? plot.curtainRightHandleX - plot.curtainLeftHandleX + kHandle
                                 : plot.curtain.width();
}

// A curtain strip `width` wide, where the catalogue has its picture.
void cutCurtain(Plot &plot, int width) {
    if (Picture strip = Curtain::strip(width); !strip.isNull())
        plot.curtain = strip;
}

// The curtain cut to span its ends as they stand after a drag step, with the depth handle over
// its middle: however far one quick motion moves a handle, the curtain ends where the handles are.
void spanEnds(Plot &plot) {
    plot.depthHandleX = Curtain::depthHandleLeft(plot.curtainLeftHandleX, plot.curtainRightHandleX, kHandle);
    cutCurtain(plot, plot.curtainRightHandleX - plot.curtainLeftHandleX + kHandle);
}

// After an end handle's drag the wings hang from the curtain's ends.
void wingsAtEnds(Plot &plot) {
    plot.rightWingX = plot.curtainLeftHandleX;
    plot.leftWingX = plot.curtainRightHandleX - 7;
}

} // namespace

QPoint floorCorner(const Plot &plot, QSize canvas, int band) {
    // With the curtain down the backdrop shows the floor composed under it, 30 pixels in from
    // the curtain's left end and a curtain's height down; the corner is the floor's own either way.
    const bool composed = plot.hasCurtain && !plot.floorWithCurtain.isNull();
    const Picture &shown = composed ? plot.floorWithCurtain : plot.floor;
    // The backdrop is the stage area above the list band; before there is one, the canvas says.
    const int W = plot.backdrop.isNull() ? canvas.width() : plot.backdrop.width();
    const int H = plot.backdrop.isNull() ? canvas.height() - band : plot.backdrop.height();
    const QPoint corner(toInt32(W / 2.0 - shown.width() / 2.0),
                        plot.floorAtTop ? 0 : toInt32(double(H) / 2.0 - shown.height() / 2.0));
    return composed ? corner + QPoint(30, Curtain::height()) : corner;
}

void stairsToFloor(Plot &plot, QSize canvas, int band) {
    const QPoint corner = floorCorner(plot, canvas, band);
    for (const InstrumentPtr &item : plot.items)
        if (item->stair)
            placeStair(*item, corner);
}

QPoint followCanvas(Plot &plot, QSize canvas, int band, bool curtainSetByHand, bool stairsLocked) {
    // The curtain's right end follows the window's edge only while the curtain spans the whole
    // stage (no floor, never set by hand): a flag left from before a read, an Undo or a drag
    // never moves a curtain the user has set.
    if (plot.curtainRightFollowsEdge && !curtainSetByHand && !plot.hasFloor)
        plot.curtainRightHandleX += canvas.width() - plot.canvasSize.width();
    // On a floor the items keep their places on it as it is centred again: the positions a plot
    // keeps are the canvas's, for the size it keeps with them, so a resize and its way back
    // leave them as they were.
    const QPoint by = LockRules::floorHoldsItems(plot)
                          ? plot.floorShownAt(canvas, band) - plot.floorShownAt(plot.canvasSize, band)
                          : QPoint();
    LockRules::moveWithFloor(plot, by, !stairsLocked);
    plot.canvasSize = canvas;
    return by;
}

void centreFloor(Plot &plot, QSize canvas, int band) {
    const QPoint place = plot.floorShownAt(canvas, band);
    plot.floorTop = place.y();
    plot.backdrop = Pen::backdropOf(QSize(canvas.width(), canvas.height() - band), plot.floorShown(),
                                    place.x(), place.y());
    plot.backdrop.setTransparent(1);
}

void floorTopUnderGrid(Plot &plot) {
    if (plot.hasCurtain && plot.floorAtTop)
        plot.floorTop = Curtain::height();
}

void curtainAcrossCanvas(Plot &plot, int canvasWidth) {
    plot.depthHandleX = toInt32(canvasWidth / 2.0 - kHandle / 2.0);
    plot.curtainRightFollowsEdge = true;
    cutCurtain(plot, canvasWidth);
}

void curtainBetweenEnds(Plot &plot) {
    plot.depthHandleX = Curtain::depthHandleLeft(plot.curtainLeftHandleX, plot.curtainRightHandleX, kHandle);
    plot.curtainRightFollowsEdge = false;
}

void wingsAtCurtain(Plot &plot) {
    plot.rightWingX = plot.curtainLeftHandleX;
    plot.leftWingX = curtainWidth(plot) + plot.rightWingX - 32;
}

void dragDepth(Plot &plot, int dy) {
    plot.curtainTop = std::clamp(plot.curtainTop + dy, 0, 300);
    // Handles dragged past each other still leave a curtain one pixel wide.
    cutCurtain(plot, plot.curtainRightHandleX + kHandle - plot.curtainLeftHandleX);
}

void dragLeftEnd(Plot &plot, int dx, bool mirrored, int canvasWidth) {
    const int R = plot.curtainLeftHandleX;
    const int L = plot.curtainRightHandleX;
    if (mirrored) {
        // Both ends move, mirrored about the curtain's middle, within the plain drag's limits.
        const int current = curtainWidth(plot);
        dx = heldStep(dx, std::max(-R, R + current - canvasWidth), floorHalf(current - kHandle - kMinSpread),
                      true);
        if (dx != 0) {
            const int width = std::max(1, current - 2 * dx);
            cutCurtain(plot, width);
            plot.curtainLeftHandleX = R + dx;
            plot.curtainRightHandleX = plot.curtainLeftHandleX + width - kHandle;
        }
        if (!plot.curtain.isNull())
            plot.curtain.setTransparent(1);
    } else if (dx != 0) {
        int left = R + dx;
        if (left < 0)
            left = 0;
        else if (left > L - kMinSpread)
            left = L - kMinSpread;
        plot.curtainLeftHandleX = left;
        spanEnds(plot);
    }
    wingsAtEnds(plot);
}

void dragRightEnd(Plot &plot, int dx, bool mirrored, int canvasWidth) {
    const int R = plot.curtainLeftHandleX;
    const int L = plot.curtainRightHandleX;
    if (mirrored) {
        // Both ends move, mirrored about the curtain's middle, within the plain drag's limits.
        const int current = curtainWidth(plot);
        dx = heldStep(dx, ceilHalf(kHandle + kMinSpread - current),
                      std::min(L + kHandle - current, canvasWidth - kHandle - L), false);
        if (dx != 0) {
            const int width = std::max(1, current + 2 * dx);
            cutCurtain(plot, width);
            plot.curtainRightHandleX = L + dx;
            plot.curtainLeftHandleX = plot.curtainRightHandleX + kHandle - width;
        }
        if (!plot.curtain.isNull())
            plot.curtain.setTransparent(1);
    } else if (dx != 0) {
        int left = L + dx;
        if (left + kHandle > canvasWidth)
            left = canvasWidth - kHandle;
        else if (left < R + kMinSpread)
            left = R + kMinSpread;
        plot.curtainRightHandleX = left;
        spanEnds(plot);
    }
    wingsAtEnds(plot);
}

} // namespace Relayout
