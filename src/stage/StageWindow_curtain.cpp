// The backdrop curtain's adjust mode and removal, and the wings and legs beside it.
#include "app/Globals.h"
#include "catalogue/Catalogue.h"
#include "menus/CommandDispatch.h"
#include "platform/Dispatch.h"
#include "stage/Curtain.h"
#include "menus/MenuMarks.h"
#include "plot/Pen.h"
#include "stage/StageWindow.h"

#include <algorithm>
#include <cmath>

namespace {
Picture resourcePicture(const char *file) {
    Picture pic = Catalogue::picture(QString::fromLatin1(file));
    if (pic.isNull())
        throw NilObjectException(file);
    return pic;
}

using Pen::drawInto;
using Pen::stretchInto;

} // namespace

// ---- Curtain adjust mode ----

// Shows the three curtain handles. Without a curtain there is nothing to adjust.
void StageWindow::do_adjust() {
    if (plot.curtain.isNull())
        return;
    const int B = G.band_height;
    if (!plot.floorWithCurtain.isNull()) {
        const int K = Curtain::height();
        // The composed floor must leave room for the curtain above it: grow the window.
        const double top = double(Canvas1->height() - B) / 2.0 - plot.floorWithCurtain.height() / 2.0;
        if (top < K) {
            const int grow = int(std::ceil(2.0 * (K - top)));
            resize(width(), height() + grow);
        }
    }
    adjust = true;
    MenuMarks::setChecked("CurtainAdjust", true);
    if (!plot.floorWithCurtain.isNull()) {
        const int W = Canvas1->width();
        const int K = Curtain::height();
        Canvas1->setBackdrop(Picture());
        plot.backdrop = Picture(W, std::max(1, Canvas1->height() - B));
        drawInto(plot.backdrop, plot.floorWithCurtain, toInt32(W / 2.0 - plot.floorWithCurtain.width() / 2.0),
                 K + plot.curtainDepth);
        plot.backdrop.setTransparent(1);
        Canvas1->setBackdrop(plot.backdrop);
        plot.curtainTop = toInt32(double(Canvas1->height() - B) / 2.0 - plot.floorWithCurtain.height() / 2.0);
        Canvas1->update();
    }
    // A curtain the user has set keeps its wings and its depth handle where they are: showing
    // the handles is no edit of the plot.
    if (!curtainSetByHand) {
        plot.rightWingX = plot.curtainLeftHandleX;
        plot.leftWingX = plot.curtain.width() + plot.rightWingX - 32;
        plot.depthHandleX =
            toInt32(plot.curtainLeftHandleX + (plot.curtain.width() / 2.0 - Plot::kCurtainHandle / 2.0));
    }
    placeCurtainHandles();
    adjxy->show();
    adjR->show();
    adjL->show();
    adjxy->raise();
    adjR->raise();
    adjL->raise();
}

void StageWindow::lose_adjust() {
    adjust = false;
    MenuMarks::setChecked("CurtainAdjust", false);
    adjxy->hide();
    adjR->hide();
    adjL->hide();
}

void StageWindow::fresh_arrows() {
    adjR->update();
    adjL->update();
    adjxy->update();
}

// ---- Raising the curtain ----

// The curtain goes and its end handles return to the window's edges.
void StageWindow::takeDownCurtain() {
    const int W = Canvas1->width();
    plot.curtain = Picture();
    plot.curtainLeftHandleX = 0;
    plot.rightWingX = 0;
    plot.curtainRightHandleX = W - Plot::kCurtainHandle;
    plot.leftWingX = W - 30;
    plot.curtainDepth = 0;
    plot.hasCurtain = false;
    placeCurtainHandles();
    MenuMarks::setChecked("CurtainBackdrop", false);
}

void StageWindow::losecurtain() {
    const int W = Canvas1->width();
    takeDownCurtain();
    if (!plot.floor.isNull()) {
        const int B = G.band_height;
        plot.backdrop = Picture(W, std::max(1, Canvas1->height() - B));
        plot.floorTop =
            plot.floorAtTop ? 0 : toInt32(double(Canvas1->height() - B) / 2.0 - plot.floor.height() / 2.0);
        drawInto(plot.backdrop, plot.floor, toInt32(W / 2.0 - plot.floor.width() / 2.0), plot.floorTop);
        Canvas1->setBackdrop(plot.backdrop);
    }
    Canvas1->update();
}

void StageWindow::drop_drop() {
    takeDownCurtain();
    if (plot.hasWings) {
        plot.hasWings = false;
        plot.rightWing = Picture();
        plot.leftWing = Picture();
        MenuMarks::setChecked("CurtainWings", false);
    }
    if (!plot.rightLegs.isNull()) {
        plot.rightLegs = Picture();
        legpic_l = Picture();
        plot.legCount = 0;
        markLegs();
    }
    CommandDispatch::requestEnable();
}

// ---- Wings ----

void StageWindow::do_wings() {
    const Picture wing = resourcePicture("wingright.png");
    const int W = Canvas1->width();
    const int B = G.band_height;
    if (!plot.floorWithCurtain.isNull() && !plot.floor.isNull()) {
        const Picture curtain = Curtain::picture();
        plot.rightWing = Picture(wing.width(), std::max(1, plot.floorWithCurtain.height() - 26));
        stretchInto(plot.rightWing, wing, 0, 0, plot.rightWing.width(), plot.rightWing.height());
        plot.rightWing.setTransparent(1);
        plot.leftWing = Reverse_it(plot.rightWing);
        plot.leftWing.setTransparent(1);
        plot.curtain = Picture(plot.floorWithCurtain.width(), plot.rightWing.height());
        plot.curtain.setTransparent(1);
        stretchInto(plot.curtain, curtain, 0, 0, plot.curtain.width(), curtain.height());
        drawInto(plot.curtain, plot.rightWing, 0, 0);
        drawInto(plot.curtain, plot.leftWing, plot.curtain.width() - plot.leftWing.width(), 0);
        Canvas1->setBackdrop(Picture());
        Picture composed(plot.floor.width() + 60, plot.rightWing.height() + 26);
        composed.setTransparent(1);
        drawInto(composed, plot.floor, 30, curtain.height());
        drawInto(composed, plot.curtain, 0, 0);
        plot.floorWithCurtain = composed;
        plot.backdrop = Picture(W, std::max(1, Canvas1->height() - B));
        plot.floorTop =
            plot.floorAtTop
                ? 0
                : toInt32(double(Canvas1->height() - B) / 2.0 - plot.floorWithCurtain.height() / 2.0);
        drawInto(plot.backdrop, plot.floorWithCurtain, toInt32(W / 2.0 - plot.floorWithCurtain.width() / 2.0),
                 plot.floorTop);
        Canvas1->setBackdrop(plot.backdrop);
    } else {
        const int H = Canvas1->height() - B - 26 - plot.curtainTop;
        plot.rightWing = Picture(wing.width(), std::max(1, H));
        stretchInto(plot.rightWing, wing, 0, 0, plot.rightWing.width(), plot.rightWing.height());
        plot.rightWing.setTransparent(1);
        plot.leftWing = Reverse_it(plot.rightWing);
        plot.leftWing.setTransparent(1);
        plot.rightWingX = plot.curtainLeftHandleX;
        plot.leftWingX = plot.curtainLeftHandleX + plot.curtain.width() - plot.leftWing.width();
    }
    Canvas1->update();
}

void StageWindow::losewings() {
    if (!plot.floor.isNull() && !plot.floorWithCurtain.isNull()) {
        const Picture curtain = Curtain::picture();
        const int W = Canvas1->width();
        Canvas1->setBackdrop(Picture());
        Picture composed(plot.floorWithCurtain.width(), plot.floorWithCurtain.height());
        drawInto(composed, plot.floor, 30, curtain.height());
        stretchInto(composed, curtain, 0, 0, composed.width(), curtain.height());
        plot.floorWithCurtain = composed;
        plot.backdrop = Picture(W, std::max(1, Canvas1->height() - G.band_height));
        drawInto(plot.backdrop, plot.floorWithCurtain, toInt32(W / 2.0 - plot.floorWithCurtain.width() / 2.0),
                 plot.curtainTop);
        Canvas1->setBackdrop(plot.backdrop);
    }
    plot.leftWing = Picture();
    plot.rightWing = Picture();
    MenuMarks::setChecked("CurtainWings", false);
    CommandDispatch::requestEnable();
    Canvas1->update();
}

// ---- Legs ----

// The right legs strip: `legcount` - 1 legs spaced down the strip, the Grande piece at its
// foot and, with `wingedge`, the wing's edge on its outer side. Legs settings run from 4 to
// 7; a larger count from a document is held to 7.
void StageWindow::do_legs(std::int32_t legcount, bool wingedge) {
    legcount = std::clamp(legcount, 0, 7);
    const int W = Canvas1->width();
    const int B = G.band_height;
    const Picture leg = resourcePicture("Leg.png");
    const Picture grande = resourcePicture("Grande.png");
    const int H =
        std::max(1, plot.hasFloor && !plot.rightWing.isNull() ? plot.rightWing.height()
                                                              : Canvas1->height() - B - 26 - plot.curtainTop);
    Picture strip(95, H);
    strip.setTransparent(1);
    if (wingedge) {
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
        strip.setTransparent(1);
    }
    Picture legT = leg;
    legT.setTransparent(1);
    for (int i = 1; i < legcount; ++i)
        drawInto(strip, legT, 11, toInt32(double(H - 66) / legcount * i));
    Picture grandeT = grande;
    grandeT.setTransparent(1);
    drawInto(strip, grandeT, 0, H - 75);
    plot.rightLegs = strip;

    if (!plot.floorWithCurtain.isNull()) {
        const Picture curtain = Curtain::picture();
        const int sw = plot.floorWithCurtain.width();
        const int sh = plot.floorWithCurtain.height();
        plot.floorTop = plot.floorAtTop ? 0 : toInt32(double(Canvas1->height() - B) / 2.0 - sh / 2.0);
        plot.curtain = Picture(sw, sh);
        plot.curtain.setTransparent(1);
        stretchInto(plot.curtain, curtain, 0, 0, sw, curtain.height());
        drawInto(plot.curtain, plot.rightLegs, sw - 95, 0);
        legpic_l = Reverse_it(plot.rightLegs);
        legpic_l.setTransparent(1);
        drawInto(plot.curtain, legpic_l, 0, 0);
        Picture composed(sw, sh);
        composed.setTransparent(1);
        drawInto(composed, plot.floor, 30, curtain.height());
        drawInto(composed, plot.curtain, 0, 0);
        plot.floorWithCurtain = composed;
        plot.backdrop = Picture(W, std::max(1, Canvas1->height() - B));
        drawInto(plot.backdrop, plot.floorWithCurtain, toInt32(W / 2.0 - plot.floorWithCurtain.width() / 2.0),
                 plot.floorTop);
        plot.backdrop.setTransparent(1);
        Canvas1->setBackdrop(plot.backdrop);
    }
    Canvas1->update();
}

void StageWindow::lose_legs() {
    legpic_l = Picture();
    plot.rightLegs = Picture();
    plot.legCount = 0;
    markLegs();
    if (!in_paint)
        Canvas1->update();
}
