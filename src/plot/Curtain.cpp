#include "plot/Curtain.h"

#include "catalogue/Catalogue.h"
#include "plot/Pen.h"
#include "plot/StageItem.h"

#include <algorithm>

namespace Curtain {

Picture picture() {
    return Catalogue::picture(QStringLiteral("curtainold.png"));
}

int height() {
    const Picture c = picture();
    return c.isNull() ? 0 : c.height();
}

Picture strip(int width) {
    const Picture source = picture();
    if (source.isNull())
        return {};
    Picture band(std::max(1, width), source.height());
    Pen::stretchInto(band, source, 0, 0, band.width(), band.height());
    // The fringe's gaps show what lies under the curtain (the grid over the stage), as they do
    // in a plot read from its file: a curtain looks the same let down, adjusted and reopened.
    band.setTransparent(1);
    return band;
}

int depthHandleLeft(int leftEnd, int rightEnd, int handle) {
    return toInt32(leftEnd + (rightEnd + handle - leftEnd) / 2.0 - handle / 2.0);
}

} // namespace Curtain
