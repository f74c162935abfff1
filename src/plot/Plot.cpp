#include "plot/Plot.h"

#include <utility>

Plot &Plot::current() {
    static Plot plot;
    return plot;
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
