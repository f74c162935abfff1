// The backdrop curtain's adjust mode, and the view's side of a change of the dressing.
#include "app/Globals.h"
#include "menus/CommandDispatch.h"
#include "platform/Dispatch.h"
#include "plot/Curtain.h"
#include "menus/MenuMarks.h"
#include "plot/ItemPictures.h"
#include "plot/Pen.h"
#include "stage/StageWindow.h"

#include <algorithm>
#include <cmath>

namespace {
using Pen::drawInto;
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

// ---- Showing the dressing ----

void StageWindow::showDressing() {
    placeCurtainHandles();
    MenuMarks::markDressing(plot);
    CommandDispatch::requestEnable();
    if (!in_paint)
        Canvas1->update();
}
