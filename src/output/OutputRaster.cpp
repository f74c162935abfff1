#include "output/OutputRaster.h"

#include "platform/SharedWork.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <utility>
#include <cmath>
#include <cstdint>
#include <vector>

#include <QImage>
#include <QThread>

#include <sys/mman.h>

namespace {
constexpr std::size_t kLargePage = std::size_t(2) << 20;

struct Mapping {
    void *start;
    std::size_t length;
};

// The last raster's memory, kept for the next output: fresh memory costs the system the
// clearing of every page at its first touch, as much as composing the plot itself. The system
// may still take its pages back whenever it needs them (they are marked free).
std::mutex g_spareLock;
Mapping g_spare{nullptr, 0};

void unmap(void *info) {
    auto *m = static_cast<Mapping *>(info);
    {
        const std::lock_guard<std::mutex> lock(g_spareLock);
        if (!g_spare.start && ::madvise(m->start, m->length, MADV_FREE) == 0) {
            g_spare = *m;
            delete m;
            return;
        }
    }
    ::munmap(m->start, m->length);
    delete m;
}

// The spare memory when it is large enough for `length` bytes, else none (a smaller spare is
// given back).
void *takeSpare(std::size_t length) {
    Mapping spare{nullptr, 0};
    {
        const std::lock_guard<std::mutex> lock(g_spareLock);
        spare = std::exchange(g_spare, Mapping{nullptr, 0});
    }
    if (spare.start && spare.length == length)
        return spare.start;
    if (spare.start)
        ::munmap(spare.start, spare.length);
    return nullptr;
}
} // namespace

QImage OutputRaster::blank(QSize size) {
    if (size.isEmpty() || size.width() > (1 << 20) || size.height() > (1 << 20))
        return QImage(size, QImage::Format_RGB32);
    const qsizetype perLine = qsizetype(size.width()) * 4;
    const std::size_t bytes = std::size_t(perLine) * std::size_t(size.height());
    if (bytes < 2 * kLargePage)
        return QImage(size, QImage::Format_RGB32);
    const std::size_t length = (bytes + kLargePage - 1) / kLargePage * kLargePage;
    void *start = takeSpare(length);
    if (!start) {
        // Mapped a page larger than needed, so that its start can be moved to a large page's edge.
        void *raw = ::mmap(nullptr, length + kLargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (raw == MAP_FAILED)
            return QImage(size, QImage::Format_RGB32); // QImage says so by being null if this fails too
        const auto at = reinterpret_cast<std::uintptr_t>(raw);
        const std::uintptr_t aligned = (at + kLargePage - 1) & ~std::uintptr_t(kLargePage - 1);
        if (aligned > at)
            ::munmap(raw, aligned - at);
        if (const std::size_t tail = at + length + kLargePage - (aligned + length))
            ::munmap(reinterpret_cast<void *>(aligned + length), tail);
        start = reinterpret_cast<void *>(aligned);
        ::madvise(start, length, MADV_HUGEPAGE); // a hint: ordinary pages without it
    }
    auto *mapping = new Mapping{start, length};
    QImage image(static_cast<uchar *>(mapping->start), size.width(), size.height(), perLine, QImage::Format_RGB32,
                 unmap, mapping);
    if (image.isNull())
        unmap(mapping);
    return image;
}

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
// Rows [from, to) of `out` (`outBits`), each pixel the rounded mean of its kx x ky block of `in`.
// A block's sums stay in 16-bit lanes (red and blue, green and alpha) while n x 255 fits one.
void blockMeans(const QImage &in, uchar *outBits, qsizetype outPerLine, int width, int kx, int ky, int from, int to) {
    const unsigned n = unsigned(kx) * unsigned(ky);
    const bool lanes = n * 255u < 65536u;
    const auto columns = static_cast<std::size_t>(width);
    std::vector<std::uint32_t> redBlue(columns), green(columns);
    std::vector<unsigned> sums(lanes ? 0 : columns * 3);
    for (int y = from; y < to; ++y) {
        std::fill(redBlue.begin(), redBlue.end(), 0u);
        std::fill(green.begin(), green.end(), 0u);
        std::fill(sums.begin(), sums.end(), 0u);
        for (int r = y * ky; r < (y + 1) * ky; ++r) {
            const auto *line = reinterpret_cast<const QRgb *>(in.constScanLine(r));
            for (int x = 0; x < width; ++x) {
                const QRgb *block = line + std::size_t(x) * std::size_t(kx);
                if (lanes) {
                    std::uint32_t rb = 0, ga = 0;
                    for (int i = 0; i < kx; ++i) {
                        rb += block[i] & 0x00FF00FFu;
                        ga += (block[i] >> 8) & 0x00FF00FFu;
                    }
                    redBlue[std::size_t(x)] += rb;
                    green[std::size_t(x)] += ga;
                } else {
                    unsigned *s = &sums[std::size_t(x) * 3];
                    for (int i = 0; i < kx; ++i) {
                        s[0] += unsigned(qRed(block[i]));
                        s[1] += unsigned(qGreen(block[i]));
                        s[2] += unsigned(qBlue(block[i]));
                    }
                }
            }
        }
        auto *line = reinterpret_cast<QRgb *>(outBits + qsizetype(y) * outPerLine);
        for (int x = 0; x < width; ++x) {
            const std::size_t i = std::size_t(x);
            const unsigned red = lanes ? redBlue[i] >> 16 : sums[i * 3];
            const unsigned grn = lanes ? green[i] & 0xFFFFu : sums[i * 3 + 1];
            const unsigned blue = lanes ? redBlue[i] & 0xFFFFu : sums[i * 3 + 2];
            line[x] = qRgb(int((red + n / 2) / n), int((grn + n / 2) / n), int((blue + n / 2) / n));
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
