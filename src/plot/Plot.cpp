/*
 * Works out where the floor and grid lie on a canvas and how small that canvas may be, and resets
 * the one shared plot. The geometry rests on the input-list band's height, kept clear below
 * whatever is centred vertically, and on floorShown, so lowering the curtain changes the picture
 * that is measured.
 */
#include "plot/Plot.h"
#include "plot/StageItem.h"

#include <utility>

std::int32_t bandHeightFor(bool listOff, bool eightLines, bool useSubcolumns) {
    if (listOff)
        return 0;
    if (eightLines)
        return 125;
    if (useSubcolumns)
        return 130;
    return 153;
}

Plot &Plot::current() {
    static Plot plot;
    return plot;
}

QPoint Plot::floorShownAt(QSize canvas, int bandHeight) const {
    const Picture &shown = floorShown();
    const int left = int(canvas.width() / 2.0 - shown.width() / 2.0);
    const int top = floorAtTop ? 0 : int((canvas.height() - bandHeight) / 2.0 - shown.height() / 2.0);
    return {left, top};
}

QRect Plot::gridArea(QSize canvas, int curtainHeight) const {
    if (!gridShown || toInt32(gridStep) < 1)
        return {};
    const int W = canvas.width();
    const int H = canvas.height();
    const int B = bandHeight();
    int left = 0, top = 0, w = W, h = H - B;
    if (hasFloor) {
        const Picture &shown = floorShown();
        if (shown.isNull())
            return {};
        const int K = curtainHeight;
        const double half = double(W) / 2.0 - double(shown.width()) / 2.0;
        const double centredTop = double(H - B) / 2.0 - double(shown.height()) / 2.0;
        // For a 720 x 576 canvas, a band of 153, a centred floor of 600 x 401 and K = 50, half is
        // 60 and centredTop 11, giving left 90, top 61, w 540 and h 351.
        if (hasCurtain) {
            w = shown.width() - 60;
            h = shown.height() - K;
            left = toInt32(half + 30);
            top = floorAtTop ? K : toInt32(centredTop + K);
        } else {
            w = shown.width();
            h = shown.height();
            left = toInt32(half);
            top = floorAtTop ? 0 : toInt32(centredTop);
        }
    }
    if (w < 1 || h < 1)
        return {};
    return {left, top, w, h};
}

QSize Plot::leastCanvas(int bandHeight) const {
    QSize least(kDesignWidth, kDesignHeight);
    if (floor.isNull())
        return least;
    // Both pictures count, so the stage has room for the floor with the curtain up or down.
    for (const Picture *shown : {&floor, &floorShown()})
        least = least.expandedTo(QSize(shown->width(), shown->height() + bandHeight));
    return least;
}

void Plot::startAfresh() {
    // Whatever is not carried over below falls back to its default initialiser, so a new member is
    // reset without being named here.
    Plot fresh;
    fresh.items = std::move(items);
    fresh.listOff = listOff;
    fresh.listEightLines = listEightLines;
    fresh.listSubcolumns = listSubcolumns;
    fresh.sizeLabelShown = sizeLabelShown;
    fresh.floorKeepsItemSizes = floorKeepsItemSizes;
    *this = std::move(fresh);
}
