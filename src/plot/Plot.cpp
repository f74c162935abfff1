#include "plot/Plot.h"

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

QSize Plot::leastCanvas(int bandHeight) const {
    QSize least(kDesignWidth, kDesignHeight);
    if (floor.isNull())
        return least;
    for (const Picture *shown : {&floor, &floorShown()})
        least = least.expandedTo(QSize(shown->width(), shown->height() + bandHeight));
    return least;
}

void Plot::startAfresh() {
    Plot fresh;
    fresh.items = std::move(items);
    fresh.listOff = listOff;
    fresh.listEightLines = listEightLines;
    fresh.listSubcolumns = listSubcolumns;
    fresh.sizeLabelShown = sizeLabelShown;
    fresh.floorKeepsItemSizes = floorKeepsItemSizes;
    *this = std::move(fresh);
}
