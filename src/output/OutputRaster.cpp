#include "output/OutputRaster.h"

#include "platform/SharedWork.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include <QImage>
#include <QThread>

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

namespace {
// A pixel's four channels, each in a 16-bit lane of its own (blue lowest, as in memory).
inline std::uint64_t spread(QRgb p) {
    const std::uint64_t v = p;
    return (v & 0xFFu) | ((v & 0xFF00u) << 8) | ((v & 0xFF0000u) << 16) | ((v & 0xFF000000u) << 24);
}

// Adds each pixel of `line` into its column's lanes.
void addLine(const QRgb *line, std::uint64_t *columns, int width) {
    for (int x = 0; x < width; ++x)
        columns[x] += spread(line[x]);
}

// Rows [from, to) of `out` (`outBits`), each pixel the rounded mean of its kx x ky block of `in`.
// While a block's sum fits 16 bits a channel (n x 255 < 65536), each column of a block row is
// summed in 16-bit lanes, then the block's columns, and the rounded quotient is a multiplication
// and a shift: exact, as (sum + n / 2) < 2^17 and n < 2^9.
void blockMeans(const QImage &in, uchar *outBits, qsizetype outPerLine, int width, int kx, int ky, int from,
                int to) {
    const unsigned n = unsigned(kx) * unsigned(ky);
    const int inWidth = width * kx;
    if (n * 255u < 65536u) {
        const std::uint64_t reciprocal = ((std::uint64_t(1) << 32) + n - 1) / n;
        const auto mean = [reciprocal, half = n / 2](std::uint64_t sum) {
            return int(((sum + half) * reciprocal) >> 32);
        };
        std::vector<std::uint64_t> columns(static_cast<std::size_t>(inWidth));
        for (int y = from; y < to; ++y) {
            std::fill(columns.begin(), columns.end(), 0u);
            for (int r = y * ky; r < (y + 1) * ky; ++r)
                addLine(reinterpret_cast<const QRgb *>(in.constScanLine(r)), columns.data(), inWidth);
            auto *line = reinterpret_cast<QRgb *>(outBits + qsizetype(y) * outPerLine);
            const std::uint64_t *block = columns.data();
            for (int x = 0; x < width; ++x, block += kx) {
                std::uint64_t sum = 0;
                for (int i = 0; i < kx; ++i)
                    sum += block[i];
                line[x] = qRgb(mean((sum >> 32) & 0xFFFFu), mean((sum >> 16) & 0xFFFFu), mean(sum & 0xFFFFu));
            }
        }
        return;
    }
    const auto columns = static_cast<std::size_t>(width);
    std::vector<unsigned> sums(columns * 3);
    for (int y = from; y < to; ++y) {
        std::fill(sums.begin(), sums.end(), 0u);
        for (int r = y * ky; r < (y + 1) * ky; ++r) {
            const auto *line = reinterpret_cast<const QRgb *>(in.constScanLine(r));
            for (int x = 0; x < width; ++x) {
                const QRgb *block = line + std::size_t(x) * std::size_t(kx);
                unsigned *s = &sums[std::size_t(x) * 3];
                for (int i = 0; i < kx; ++i) {
                    s[0] += unsigned(qRed(block[i]));
                    s[1] += unsigned(qGreen(block[i]));
                    s[2] += unsigned(qBlue(block[i]));
                }
            }
        }
        auto *line = reinterpret_cast<QRgb *>(outBits + qsizetype(y) * outPerLine);
        for (int x = 0; x < width; ++x) {
            const unsigned *s = &sums[std::size_t(x) * 3];
            line[x] = qRgb(int((s[0] + n / 2) / n), int((s[1] + n / 2) / n), int((s[2] + n / 2) / n));
        }
    }
}
} // namespace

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
    uchar *const bits = out.bits(); // detached here, on the calling thread
    const qsizetype perLine = out.bytesPerLine();
    // Bands of rows taken in turn by a few threads: a print's raster is tens of megabytes.
    constexpr int kBandRows = 16;
    const int bands = (size.height() + kBandRows - 1) / kBandRows;
    std::atomic<int> next{0};
    std::atomic<bool> failed{false};
    auto work = [&]() noexcept {
        try {
            for (int b = next++; b < bands; b = next++)
                blockMeans(in, bits, perLine, size.width(), kx, ky, b * kBandRows,
                           std::min(size.height(), (b + 1) * kBandRows));
        } catch (...) {
            failed = true; // out of memory for a band's sums: no page rather than half a page
        }
    };
    const int threads = std::min({std::clamp(QThread::idealThreadCount(), 1, 8), bands});
    QThreadPool &pool = SharedWork::outputThreads();
    pool.setMaxThreadCount(std::max(1, threads - 1));
    SharedWork::run(pool, threads - 1, work);
    if (failed)
        return QImage();
    return out;
}

namespace {
// The shrink asked for around the composition under way (touched on the composing thread only).
struct Along {
    QSize page;
    QImage out;
    const uchar *from = nullptr; // the raster it was made from
    QSize whole;
};
Along g_along;
} // namespace

OutputRaster::ShrinkAsFinished::ShrinkAsFinished(QSize page) {
    g_along = Along{page, {}, nullptr, {}};
}

OutputRaster::ShrinkAsFinished::~ShrinkAsFinished() {
    g_along = Along{};
}

QImage OutputRaster::ShrinkAsFinished::take(const QImage &whole) {
    const Along made = std::exchange(g_along, Along{});
    if (!made.out.isNull() && !whole.isNull() && whole.constBits() == made.from && whole.size() == made.whole)
        return made.out;
    return shrink(whole, made.page);
}

OutputRaster::AlongStrips OutputRaster::shrinkAlong(const QImage &raster) {
    const QSize page = g_along.page;
    if (page.isEmpty() || raster.isNull() || raster.format() != QImage::Format_RGB32 || raster.size() == page)
        return {};
    const int kx = raster.width() / page.width();
    const int ky = raster.height() / page.height();
    if (kx < 1 || ky < 1 || kx * page.width() != raster.width() || ky * page.height() != raster.height())
        return {};
    QImage out(page, QImage::Format_RGB32);
    if (out.isNull())
        return {};
    uchar *const bits = out.bits(); // detached here, on the calling thread
    const qsizetype perLine = out.bytesPerLine();
    g_along.out = out;
    g_along.from = raster.constBits();
    g_along.whole = raster.size();
    return {[bits, perLine, width = page.width(), kx, ky](const QImage &rows, int top) {
                blockMeans(rows, bits + qsizetype(top / ky) * perLine, perLine, width, kx, ky, 0,
                           rows.height() / ky);
            },
            ky};
}
