// The backdrop curtain's adjust mode and removal, and the wings and legs beside it.
#include "app/Globals.h"
#include "catalogue/Catalogue.h"
#include "menus/CommandDispatch.h"
#include "platform/Dispatch.h"
#include "stage/Curtain.h"
#include "stage/MenuMarks.h"
#include "stage/Pen.h"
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
    if (bkdrop_pic.isNull())
        return;
    const int B = G.band_height;
    if (!thestage_w.isNull()) {
        const int K = Curtain::height();
        // The composed floor must leave room for the curtain above it: grow the window.
        const double top = double(Canvas1->height() - B) / 2.0 - thestage_w.height() / 2.0;
        if (top < K) {
            const int grow = int(std::ceil(2.0 * (K - top)));
            resize(width(), height() + grow);
        }
    }
    adjust = true;
    MenuMarks::setChecked("CurtainAdjust", true);
    if (!thestage_w.isNull()) {
        const int W = Canvas1->width();
        const int K = Curtain::height();
        Canvas1->setBackdrop(Picture());
        stemp = Picture(W, std::max(1, Canvas1->height() - B));
        drawInto(stemp, thestage_w, toInt32(W / 2.0 - thestage_w.width() / 2.0), K + stagey);
        stemp.setTransparent(1);
        Canvas1->setBackdrop(stemp);
        adjxy->move(adjxy->x(), toInt32(double(Canvas1->height() - B) / 2.0 - thestage_w.height() / 2.0));
        Canvas1->update();
    }
    adjR->move(adjR->x(), adjxy->y());
    adjL->move(adjL->x(), adjxy->y());
    drawRwing = adjR->x();
    drawLwing = bkdrop_pic.width() + drawRwing - 32;
    adjxy->move(toInt32(adjR->x() + (bkdrop_pic.width() / 2.0 - adjxy->width() / 2.0)), adjxy->y());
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
    bkdrop_pic = Picture();
    adjR->move(0, 0);
    drawRwing = 0;
    adjL->move(W - 25, 0);
    drawLwing = W - 30;
    stagey = 0;
    drop = false;
    MenuMarks::setChecked("CurtainBackdrop", false);
}

void StageWindow::losecurtain() {
    const int W = Canvas1->width();
    takeDownCurtain();
    if (!thestage.isNull()) {
        const int B = G.band_height;
        stemp = Picture(W, std::max(1, Canvas1->height() - B));
        floorTop = Topside ? 0 : toInt32(double(Canvas1->height() - B) / 2.0 - thestage.height() / 2.0);
        drawInto(stemp, thestage, toInt32(W / 2.0 - thestage.width() / 2.0), floorTop);
        Canvas1->setBackdrop(stemp);
    }
    Canvas1->update();
}

void StageWindow::drop_drop() {
    takeDownCurtain();
    if (sides) {
        sides = false;
        rightwing = Picture();
        leftwing = Picture();
        MenuMarks::setChecked("CurtainWings", false);
    }
    if (!legpic_r.isNull()) {
        legpic_r = Picture();
        legpic_l = Picture();
        legno = 0;
        markLegs();
    }
    CommandDispatch::requestEnable();
}

// ---- Wings ----

void StageWindow::do_wings() {
    const Picture wing = resourcePicture("wingright.png");
    const int W = Canvas1->width();
    const int B = G.band_height;
    if (!thestage_w.isNull() && !thestage.isNull()) {
        const Picture curtain = Curtain::picture();
        rightwing = Picture(wing.width(), std::max(1, thestage_w.height() - 26));
        stretchInto(rightwing, wing, 0, 0, rightwing.width(), rightwing.height());
        rightwing.setTransparent(1);
        leftwing = Reverse_it(rightwing);
        leftwing.setTransparent(1);
        bkdrop_pic = Picture(thestage_w.width(), rightwing.height());
        bkdrop_pic.setTransparent(1);
        stretchInto(bkdrop_pic, curtain, 0, 0, bkdrop_pic.width(), curtain.height());
        drawInto(bkdrop_pic, rightwing, 0, 0);
        drawInto(bkdrop_pic, leftwing, bkdrop_pic.width() - leftwing.width(), 0);
        Canvas1->setBackdrop(Picture());
        Picture composed(thestage.width() + 60, rightwing.height() + 26);
        composed.setTransparent(1);
        drawInto(composed, thestage, 30, curtain.height());
        drawInto(composed, bkdrop_pic, 0, 0);
        thestage_w = composed;
        stemp = Picture(W, std::max(1, Canvas1->height() - B));
        floorTop = Topside ? 0 : toInt32(double(Canvas1->height() - B) / 2.0 - thestage_w.height() / 2.0);
        drawInto(stemp, thestage_w, toInt32(W / 2.0 - thestage_w.width() / 2.0), floorTop);
        Canvas1->setBackdrop(stemp);
    } else {
        const int H = Canvas1->height() - B - 26 - adjxy->y();
        rightwing = Picture(wing.width(), std::max(1, H));
        stretchInto(rightwing, wing, 0, 0, rightwing.width(), rightwing.height());
        rightwing.setTransparent(1);
        leftwing = Reverse_it(rightwing);
        leftwing.setTransparent(1);
        drawRwing = adjR->x();
        drawLwing = adjR->x() + bkdrop_pic.width() - leftwing.width();
    }
    Canvas1->update();
}

void StageWindow::losewings() {
    if (!thestage.isNull() && !thestage_w.isNull()) {
        const Picture curtain = Curtain::picture();
        const int W = Canvas1->width();
        Canvas1->setBackdrop(Picture());
        Picture composed(thestage_w.width(), thestage_w.height());
        drawInto(composed, thestage, 30, curtain.height());
        stretchInto(composed, curtain, 0, 0, composed.width(), curtain.height());
        thestage_w = composed;
        stemp = Picture(W, std::max(1, Canvas1->height() - G.band_height));
        drawInto(stemp, thestage_w, toInt32(W / 2.0 - thestage_w.width() / 2.0), adjxy->y());
        Canvas1->setBackdrop(stemp);
    }
    leftwing = Picture();
    rightwing = Picture();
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
    const int H = std::max(1, that_stage && !rightwing.isNull() ? rightwing.height()
                                                                : Canvas1->height() - B - 26 - adjxy->y());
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
    legpic_r = strip;

    if (!thestage_w.isNull()) {
        const Picture curtain = Curtain::picture();
        const int sw = thestage_w.width();
        const int sh = thestage_w.height();
        floorTop = Topside ? 0 : toInt32(double(Canvas1->height() - B) / 2.0 - sh / 2.0);
        bkdrop_pic = Picture(sw, sh);
        bkdrop_pic.setTransparent(1);
        stretchInto(bkdrop_pic, curtain, 0, 0, sw, curtain.height());
        drawInto(bkdrop_pic, legpic_r, sw - 95, 0);
        legpic_l = Reverse_it(legpic_r);
        legpic_l.setTransparent(1);
        drawInto(bkdrop_pic, legpic_l, 0, 0);
        Picture composed(sw, sh);
        composed.setTransparent(1);
        drawInto(composed, thestage, 30, curtain.height());
        drawInto(composed, bkdrop_pic, 0, 0);
        thestage_w = composed;
        stemp = Picture(W, std::max(1, Canvas1->height() - B));
        drawInto(stemp, thestage_w, toInt32(W / 2.0 - thestage_w.width() / 2.0), floorTop);
        stemp.setTransparent(1);
        Canvas1->setBackdrop(stemp);
    }
    Canvas1->update();
}

void StageWindow::lose_legs() {
    legpic_l = Picture();
    legpic_r = Picture();
    legno = 0;
    markLegs();
    if (!in_paint)
        Canvas1->update();
}
