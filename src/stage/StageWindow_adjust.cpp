// The curtain depth handle: dragging it up or down sets the depth at which the curtain,
// wings and legs hang (the handle's own top, kept within 0 to 300).
#include "app/Globals.h"
#include "catalogue/Catalogue.h"
#include "platform/Dispatch.h"
#include "plot/Curtain.h"
#include "plot/Dressing.h"
#include "stage/StageWindow.h"

#include <algorithm>

void StageWindow::adjxy_MouseEnter() { adjxy->setCursor(Qt::SizeVerCursor); }

bool StageWindow::adjxy_MouseDown(int, int y) {
    adjxy->setCursor(Qt::SizeVerCursor);
    adstarty = y;
    return true;
}

void StageWindow::adjxy_MouseDrag(int, int y) {
    adjxy->setCursor(Qt::SizeVerCursor);
    if (y != adstarty) {
        // The depth first: the end handles, the legs and the wings are laid out for the depth
        // the curtain now hangs at, the same depth a reopened plot lays them out for.
        plot.curtainTop = std::clamp(plot.curtainTop + (y - adstarty), 0, 300);
        placeCurtainHandles();
        // Handles dragged past each other still leave a curtain one pixel wide.
        if (Picture strip =
                Curtain::strip(plot.curtainRightHandleX + Plot::kCurtainHandle - plot.curtainLeftHandleX);
            !strip.isNull())
            plot.curtain = strip;
        if (!plot.rightLegs.isNull())
            Dressing::hangLegs(plot, *this, G.band_height, plot.legCount, plot.hasWings);
        if (plot.hasWings && plot.rightLegs.isNull())
            Dressing::hangWings(plot, *this, G.band_height);
    }
    Canvas1->update();
    fresh_arrows();
}

void StageWindow::adjxy_MouseUp(int, int) {
    if (plot.curtainTop > 0)
        curtainSetByHand = true;
    adjxy->setCursor(Qt::ArrowCursor);
}

void StageWindow::adjxy_Paint(QPainter &g) {
    const Picture pic = Catalogue::picture(QStringLiteral("adjy.png"));
    if (pic.isNull())
        return;
    pic.drawOn(g, toInt32(adjxy->width() / 2.0 - pic.width() / 2.0), 0);
}
