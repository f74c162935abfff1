#include "output/PlotPrint.h"

#include "output/OutputRaster.h"
#include "output/PageSize.h"
#include "output/PlotRender.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <utility>

bool PlotPrint::drawPage(const PlotComposition &view, const Plot &plot, QPagedPaintDevice &page,
                         int dotsPerInch, const std::function<void()> &step) {
    const int W0 = view.stage.width();
    const int H0 = view.stage.height();
    // Page dots, from the corner of the printable area, where the page's painter starts.
    const QRect printable = page.pageLayout().paintRectPixels(dotsPerInch);
    const QRectF place =
        PageSize::fitCentred(QSizeF(W0, H0), QRectF(QPointF(0, 0), QSizeF(printable.size())));
    if (place.isEmpty())
        return false;
    // Composed at most at the output raster's resolution on paper; the printer scales that one
    // raster to its own dots, so a fine printer costs no more memory than a coarse one.
    const double dots = place.width() / W0; // page dots to a stage pixel
    const double dotsPerPoint = dotsPerInch / 72.0;
    const QSizeF scale =
        OutputRaster::scaleFor(W0, H0, dots, dots, OutputRaster::kMaxScale * dots / dotsPerPoint);
    Picture composed = PlotRender::compose(view, plot, scale.width(), scale.height(), step);
    if (composed.isNull())
        return false;
    // White is the paper's own colour, so the plot goes down opaque, as it is.
    const QImage raster = std::exchange(composed, Picture()).image();
    QPainter g;
    if (!g.begin(&page))
        return false;
    g.setRenderHint(QPainter::SmoothPixmapTransform, true);
    g.drawImage(place, raster);
    return g.end();
}
