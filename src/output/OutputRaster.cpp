#include "output/OutputRaster.h"

#include <algorithm>
#include <cmath>

QSizeF OutputRaster::scaleFor(int W0, int H0, double xs, double ys, double maxScale) {
    if (xs <= 0 || ys <= 0)
        return {xs, ys};
    double f = std::min(1.0, maxScale / std::max(xs, ys));
    const double pixels = double(std::max(W0, 1)) * xs * f * double(std::max(H0, 1)) * ys * f;
    if (pixels > kMaxPixels)
        f *= std::sqrt(kMaxPixels / pixels);
    return {xs * f, ys * f};
}
