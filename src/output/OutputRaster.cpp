#include "output/OutputRaster.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QImage>

QSizeF OutputRaster::scaleFor(int W0, int H0, double xs, double ys, double maxScale) {
    if (xs <= 0 || ys <= 0)
        return {xs, ys};
    double f = std::min(1.0, maxScale / std::max(xs, ys));
    const double pixels = double(std::max(W0, 1)) * xs * f * double(std::max(H0, 1)) * ys * f;
    if (pixels > kMaxPixels)
        f *= std::sqrt(kMaxPixels / pixels);
    return {xs * f, ys * f};
}

QSizeF OutputRaster::wholeScaleFor(int W0, int H0, double xs, double ys, double maxScale) {
    const QSizeF s = scaleFor(W0, H0, xs, ys, maxScale);
    const double wx = std::floor(s.width());
    const double wy = std::floor(s.height());
    if (wx < 1 || wy < 1)
        return s;
    return {wx, wy};
}

QImage OutputRaster::shrink(const QImage &image, QSize size) {
    if (image.isNull() || size.isEmpty() || image.size() == size)
        return image;
    const int kx = image.width() / size.width();
    const int ky = image.height() / size.height();
    if (kx < 1 || ky < 1 || kx * size.width() != image.width() || ky * size.height() != image.height())
        return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage in = image.convertToFormat(QImage::Format_RGB32);
    QImage out(size, QImage::Format_RGB32);
    if (out.isNull())
        return out;
    const int n = kx * ky;
    std::vector<int> sums(std::size_t(size.width()) * 3);
    for (int y = 0; y < size.height(); ++y) {
        std::fill(sums.begin(), sums.end(), 0);
        for (int r = y * ky; r < (y + 1) * ky; ++r) {
            const auto *line = reinterpret_cast<const QRgb *>(in.constScanLine(r));
            for (int x = 0; x < in.width(); ++x) {
                int *s = &sums[std::size_t(x / kx) * 3];
                s[0] += qRed(line[x]);
                s[1] += qGreen(line[x]);
                s[2] += qBlue(line[x]);
            }
        }
        auto *to = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const int *s = &sums[std::size_t(x) * 3];
            to[x] = qRgb((s[0] + n / 2) / n, (s[1] + n / 2) / n, (s[2] + n / 2) / n);
        }
    }
    return out;
}
