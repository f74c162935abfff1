/*
 * Hangs and takes down a plot's curtain, wings and legs by composing pictures again from their
 * sources. The Plot passed in holds all the state: floor is the bare floor, floorWithCurtain the
 * floor with everything hung over it, and backdrop that composition laid out on the stage. Over a
 * floor, the curtain steps run in the order begin, compose, place, ends, since each measures what
 * an earlier one made. Steps that hang or raise something return true when they have also redrawn
 * the backdrop, and false when the pieces stay separate pictures.
 */
#include "plot/Dressing.h"

#include "catalogue/Catalogue.h"
#include "platform/Dispatch.h"
#include "plot/Curtain.h"
#include "plot/Pen.h"
#include "plot/Plot.h"

#include <algorithm>

namespace Dressing {

namespace {
using Pen::drawInto;
using Pen::stretchInto;

// Unlike the curtain, whose absence is tolerated, a missing wing or leg picture throws. Callers
// load before they change the plot, so a throw leaves it as it was.
Picture resourcePicture(const char *file) {
    Picture pic = Catalogue::picture(QString::fromLatin1(file));
    if (pic.isNull())
        throw NilObjectException(file);
    return pic;
}

// Negative when the picture is wider than the stage: 720 on a stage of 600 gives -60, and both
// sides are cut equally.
int centredLeft(int stageWidth, int width) {
    return toInt32(stageWidth / 2.0 - width / 2.0);
}

// The stage area above the list band, at least one pixel high, with `floor` centred across it at
// `top`.
Picture stageArea(QSize canvas, int band, const Picture &floor, std::int32_t top) {
    return Pen::backdropOf(QSize(canvas.width(), canvas.height() - band), floor,
                           centredLeft(canvas.width(), floor.width()), top);
}

// Where a picture `height` high lies in the stage area: at its top or in its middle.
std::int32_t floorTopFor(const Plot &plot, QSize canvas, int band, int height) {
    // A canvas 600 high with a band of 100 and a picture of 300 gives 250 - 150 = 100.
    return plot.floorAtTop ? 0 : toInt32(double(canvas.height() - band) / 2.0 - height / 2.0);
}

// The backdrop: the floor with its curtain composed, centred across the stage at `top`.
void composeBackdrop(Plot &plot, QSize canvas, int band, std::int32_t top) {
    plot.backdrop = stageArea(canvas, band, plot.floorWithCurtain, top);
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

// The left wing is mirrored from the right one just cut, so the two always match in height.
void cutWings(Plot &plot, int height) {
    plot.rightWing = rightWing(height);
    plot.leftWing = leftWingOf(plot.rightWing);
}

// ---- The curtain ----

bool curtainGoesOverFloor(const Plot &plot) {
    return !plot.floor.isNull() && plot.curtain.isNull() && !Curtain::picture().isNull();
}

int beginCurtainOverFloor(Plot &plot) {
    // A floor 500 wide gives a picture 560 wide, with a wing's width free on each side. The width
    // is returned because the curtain strip must span the same picture.
    const int w = plot.floor.width() + 2 * Curtain::kWingWidth;
    plot.floorWithCurtain = Picture(w, plot.floor.height() + Curtain::height());
    return w;
}

void composeCurtainOverFloor(Plot &plot, int width) {
    plot.curtain = Curtain::strip(width);
    // The floor starts below the curtain's height, leaving the top rows for the strip.
    drawInto(plot.floorWithCurtain, plot.floor, Curtain::kWingWidth, Curtain::height());
    drawInto(plot.floorWithCurtain, plot.curtain, 0, 0);
}

void placeCurtainOverFloor(Plot &plot, QSize canvas, int band) {
    plot.floorTop = floorTopFor(plot, canvas, band, plot.floorWithCurtain.height());
    composeBackdrop(plot, canvas, band, plot.floorTop);
    // The curtain is the top of the composition, so both share one top.
    plot.curtainTop = plot.floorTop;
}

// Needs the composed floor and the curtain strip, whose widths it reads. With both 560 wide on a
// canvas of 800, rightWingX is 120 and leftWingX 120 + 560 - 18 = 662.
void curtainEndsOverFloor(Plot &plot, int canvasWidth) {
    plot.rightWingX = centredLeft(canvasWidth, plot.floorWithCurtain.width());
    plot.curtainLeftHandleX = plot.rightWingX;
    plot.leftWingX = plot.rightWingX + plot.curtain.width() - 18;
    plot.curtainRightHandleX = plot.rightWingX + plot.curtain.width() - Plot::kCurtainHandle;
}

void floorTopUnderGrid(Plot &plot, QSize canvas, int band) {
    // When centred, this is the top of the bare floor inside the composition, not of the
    // composition itself. With 500 rows of stage, a composition of 360 and a curtain of 60 it is
    // 250 - 180 + 60 = 130.
    plot.floorTop = plot.floorAtTop ? 0
                                    : toInt32(double(canvas.height() - band) / 2.0 -
                                              plot.floorWithCurtain.height() / 2.0 + Curtain::height());
}

void curtainAcrossStage(Plot &plot, int stageWidth) {
    if (!plot.floor.isNull() || !plot.curtain.isNull())
        return;
    // A curtain let down again is whole, also after its ends were once moved by hand, and
    // its handles stand at the stage's edges as they are now: the stage may have changed
    // width since the curtain was lifted while a floor kept the right end where it was.
    plot.curtain = Curtain::strip(stageWidth);
    plot.curtainLeftHandleX = 0;
    plot.curtainRightHandleX = stageWidth - Plot::kCurtainHandle;
    plot.curtainRightFollowsEdge = true;
}

// Clears the curtain and puts handles and wing positions back at the stage's edges. The wing and
// leg pictures stay; undress removes those.
void takeDownCurtain(Plot &plot, int stageWidth) {
    plot.curtain = Picture();
    plot.curtainLeftHandleX = 0;
    plot.rightWingX = 0;
    plot.curtainRightHandleX = stageWidth - Plot::kCurtainHandle;
    plot.leftWingX = stageWidth - 30;
    plot.curtainDepth = 0;
    plot.hasCurtain = false;
}

bool raiseCurtain(Plot &plot, QSize canvas, int band) {
    takeDownCurtain(plot, canvas.width());
    if (plot.floor.isNull())
        return false;
    // Centred again by the bare floor's own height, as the curtain no longer adds to it.
    plot.floorTop = floorTopFor(plot, canvas, band, plot.floor.height());
    plot.backdrop = stageArea(canvas, band, plot.floor, plot.floorTop);
    return true;
}

void undress(Plot &plot, int stageWidth) {
    takeDownCurtain(plot, stageWidth);
    if (plot.hasWings) {
        plot.hasWings = false;
        plot.rightWing = Picture();
        plot.leftWing = Picture();
    }
    if (!plot.rightLegs.isNull()) {
        plot.rightLegs = Picture();
        plot.legCount = 0;
    }
}

// ---- Wings ----

bool hangWings(Plot &plot, QSize canvas, int band) {
    // Over a floor the wings are drawn into the curtain and the curtain into the floor's picture.
    // Without one they stay separate, and only their positions are set.
    if (!plot.floorWithCurtain.isNull() && !plot.floor.isNull()) {
        const Picture curtain = Curtain::picture();
        // Shorter by kWingFoot, which is added back when the composition is made below, so its
        // height does not grow each time wings are hung.
        cutWings(plot, plot.floorWithCurtain.height() - kWingFoot);
        plot.curtain = Picture(plot.floorWithCurtain.width(), plot.rightWing.height());
        plot.curtain.setTransparent(1);
        stretchInto(plot.curtain, curtain, 0, 0, plot.curtain.width(), curtain.height());
        // The picture called rightWing hangs at the left end, its mirror at the right end.
        drawInto(plot.curtain, plot.rightWing, 0, 0);
        drawInto(plot.curtain, plot.leftWing, plot.curtain.width() - plot.leftWing.width(), 0);
        // The dressed floor is opaque, as every other step that composes it and a plot read from
        // its file make it: cutting its white out would unblend the fringe's last row from the
        // floor's black edge under it and show it lighter on the stage than the file holds it.
        Picture composed(plot.floor.width() + 2 * Curtain::kWingWidth, plot.rightWing.height() + kWingFoot);
        drawInto(composed, plot.floor, Curtain::kWingWidth, curtain.height());
        drawInto(composed, plot.curtain, 0, 0);
        plot.floorWithCurtain = composed;
        plot.floorTop = floorTopFor(plot, canvas, band, plot.floorWithCurtain.height());
        composeBackdrop(plot, canvas, band, plot.floorTop);
        return true;
    }
    cutWings(plot, wingLength(plot, canvas.height(), band));
    plot.rightWingX = plot.curtainLeftHandleX;
    // A curtain 800 wide starting at 0 and a wing 30 wide put this at 770, flush with the
    // curtain's end.
    plot.leftWingX = plot.curtainLeftHandleX + plot.curtain.width() - plot.leftWing.width();
    return false;
}

// From the curtain's top down to kWingFoot above the list band. It can be zero or less on a low
// canvas; rightWing and hangLegs raise it to one pixel.
int wingLength(const Plot &plot, int canvasHeight, int band) {
    return canvasHeight - band - kWingFoot - plot.curtainTop;
}

bool composeWithoutWings(Plot &plot, QSize canvas, int band) {
    if (plot.floor.isNull() || plot.floorWithCurtain.isNull())
        return false;
    const Picture curtain = Curtain::picture();
    // Wings drawn into the old composition cannot be lifted out, so a picture of the same size is
    // built again from the bare floor and the curtain.
    Picture composed(plot.floorWithCurtain.width(), plot.floorWithCurtain.height());
    drawInto(composed, plot.floor, Curtain::kWingWidth, curtain.height());
    stretchInto(composed, curtain, 0, 0, composed.width(), curtain.height());
    plot.floorWithCurtain = composed;
    composeBackdrop(plot, canvas, band, plot.curtainTop);
    return true;
}

// Drops the pictures only; hasWings stays as it is.
void dropWings(Plot &plot) {
    plot.leftWing = Picture();
    plot.rightWing = Picture();
}

// ---- Legs ----

bool hangLegs(Plot &plot, QSize canvas, int band, int count, bool wingEdge) {
    // The count includes the bottom piece, so 0 and 1 both give that piece alone. At 0 the loop
    // below does not run, and nothing is divided by it.
    count = std::clamp(count, 0, 7);
    const Picture leg = resourcePicture("Leg.png");
    const Picture grande = resourcePicture("Grande.png");
    // Over a floor with wings the legs are as long as the wings; otherwise they reach as far as
    // wings would.
    const int H =
        std::max(1, plot.hasFloor && !plot.rightWing.isNull() ? plot.rightWing.height()
                                                              : wingLength(plot, canvas.height(), band));
    Picture strip(kLegsWidth, H);
    strip.setTransparent(1);
    if (wingEdge) {
        const Picture edgeSource = resourcePicture("wingrightL.png");
        Picture edge(32, std::max(1, H - 35));
        {
            // The inner block ends the painter before the edge picture is used again.
            QPainter g(&edge.edit());
            Pen::prepare(g);
            g.drawImage(QRect(0, 0, 32, edge.height()), edgeSource.image(),
                        QRect(0, 0, std::min(32, edgeSource.width()), edgeSource.height()));
        }
        edge.setTransparent(1);
        // Drawn before the legs, so that they lie over it where they meet.
        drawInto(strip, edge, 64, 0);
    }
    Picture legT = leg;
    legT.setTransparent(1);
    // With H 466 and count 4 the step is 100: legs at 100, 200 and 300, then the bottom piece at
    // 391.
    for (int i = 1; i < count; ++i)
        drawInto(strip, legT, 11, toInt32(double(H - 66) / count * i));
    Picture grandeT = grande;
    grandeT.setTransparent(1);
    drawInto(strip, grandeT, 0, H - 75);
    plot.rightLegs = strip;

    // With no composition to draw into, the strip is kept in rightLegs and the backdrop is left
    // alone.
    if (plot.floorWithCurtain.isNull())
        return false;
    const Picture curtain = Curtain::picture();
    const int sw = plot.floorWithCurtain.width();
    const int sh = plot.floorWithCurtain.height();
    plot.floorTop = floorTopFor(plot, canvas, band, sh);
    // As high as the whole composition, not just the curtain band, because the legs hang down
    // through it.
    plot.curtain = Picture(sw, sh);
    plot.curtain.setTransparent(1);
    stretchInto(plot.curtain, curtain, 0, 0, sw, curtain.height());
    drawInto(plot.curtain, plot.rightLegs, sw - kLegsWidth, 0);
    drawInto(plot.curtain, leftWingOf(plot.rightLegs), 0, 0);
    Picture composed(sw, sh); // opaque, as the wings' composition above
    drawInto(composed, plot.floor, Curtain::kWingWidth, curtain.height());
    drawInto(composed, plot.curtain, 0, 0);
    plot.floorWithCurtain = composed;
    composeBackdrop(plot, canvas, band, plot.floorTop);
    // Must follow composeBackdrop, which puts a new picture in backdrop.
    plot.backdrop.setTransparent(1);
    return true;
}

// Forgets the strip and the count only; legs already drawn into the curtain or backdrop remain
// until those are composed again.
void takeLegsOff(Plot &plot) {
    plot.rightLegs = Picture();
    plot.legCount = 0;
}

} // namespace Dressing
