// The curtain depth handle: dragging it up or down sets the depth at which the curtain,
// wings and legs hang (the handle's own top, kept within 0 to 300).
#include "app/Globals.h"
#include "catalogue/Catalogue.h"
#include "plot/Relayout.h"
#include "stage/StageWindow.h"

void StageWindow::adjxy_MouseEnter() { adjxy->setCursor(Qt::SizeVerCursor); }

bool StageWindow::adjxy_MouseDown(int, int y) {
    adjxy->setCursor(Qt::SizeVerCursor);
    adstarty = y;
    return true;
}

void StageWindow::adjxy_MouseDrag(int, int y) {
    adjxy->setCursor(Qt::SizeVerCursor);
    if (y != adstarty) {
        Relayout::dragDepth(plot, *this, G.band_height, y - adstarty);
        placeCurtainHandles();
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
