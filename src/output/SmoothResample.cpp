#include "output/SmoothResample.h"

#include <QPaintEngine>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <optional>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {
// The painter's sub-pixel positions: 16.16 fixed point, sampled at pixel centres.
constexpr int kFixed = 1 << 16;
constexpr int kHalf = 1 << 15;
// The painter works a row out in runs of at most this many pixels, each from its own start.
constexpr int kRun = 2048;

// Where and how a picture goes onto the raster: the raster pixels [x0, x1) x [y0, y1), and the
// raster-to-picture mapping the painter samples with.
struct Plan {
    QImage *target = nullptr;
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    double m11 = 1, m12 = 0, m21 = 0, m22 = 1, dx = 0, dy = 0;
    int fdx = kFixed;
};

std::optional<Plan> planFor(QPainter &g, const QRect &to, const QImage &image) {
    if (!g.isActive() || to.width() <= 0 || to.height() <= 0 || image.isNull())
        return {};
    if (image.format() != QImage::Format_ARGB32_Premultiplied && image.format() != QImage::Format_RGB32)
        return {};
    if (image.width() == 1 && image.height() == 1)
        return {}; // the painter lays a one-pixel picture down as a plain fill
    if (to.size() == image.size())
        return {}; // and one at its own size pixel for pixel, nothing resampled
    QPaintDevice *device = g.device();
    if (!device || device->devType() != QInternal::Image || !g.paintEngine() ||
        g.paintEngine()->type() != QPaintEngine::Raster)
        return {};
    auto *target = static_cast<QImage *>(device);
    if (target->format() != QImage::Format_RGB32 || !target->isDetached() || target->devicePixelRatio() != 1.0 ||
        image.devicePixelRatio() != 1.0)
        return {};
    if (g.hasClipping() || g.compositionMode() != QPainter::CompositionMode_SourceOver || g.opacity() != 1.0 ||
        g.testRenderHint(QPainter::Antialiasing))
        return {};
    const QTransform m = g.combinedTransform();
    if (m.type() > QTransform::TxTranslate || m.dx() != std::floor(m.dx()) || m.dy() != std::floor(m.dy()) ||
        std::abs(m.dx()) > 1e6 || std::abs(m.dy()) > 1e6)
        return {};

    // The picture's mapping as the painter sets it up: placed, stretched, then turned around
    // (raster pixels to picture pixels), nudged by a 65536th so that its fixed point rounds
    // the way the painter's does.
    const QRectF r(to);
    const QRectF sr(image.rect());
    QTransform copy = m;
    copy.translate(r.x(), r.y());
    copy.scale(r.width() / sr.width(), r.height() / sr.height());
    copy.translate(-sr.x(), -sr.y());
    QTransform delta;
    delta.translate(1.0 / 65536, 1.0 / 65536);
    const QTransform inv = (delta * copy).inverted();
    Plan p;
    p.target = target;
    p.m11 = inv.m11();
    p.m12 = inv.m12();
    p.m21 = inv.m21();
    p.m22 = inv.m22();
    p.dx = inv.dx();
    p.dy = inv.dy();
    const double f1 = p.m11 * p.m11 + p.m21 * p.m21;
    const double f2 = p.m12 * p.m12 + p.m22 * p.m22;
    if (!inv.isAffine() || !(f1 < 1e4 && f2 < 1e4 && f1 > 1.0 / 65536 && f2 > 1.0 / 65536) ||
        !(std::abs(p.dx) < 1e4 && std::abs(p.dy) < 1e4))
        return {};
    p.fdx = int(p.m11 * kFixed);
    // Rows sampled straight across, the picture as wide or wider on the raster than it is.
    if (int(p.m12 * kFixed) != 0 || p.m21 != 0 || p.fdx <= 0 || p.fdx > kFixed)
        return {};

    const int left = to.x() + int(m.dx());
    const int top = to.y() + int(m.dy());
    p.x0 = std::max(0, left);
    p.x1 = int(std::min<qint64>(target->width(), qint64(left) + to.width()));
    p.y0 = std::max(0, top);
    p.y1 = int(std::min<qint64>(target->height(), qint64(top) + to.height()));
    // The fixed-point positions must stay within their range everywhere, as the painter
    // requires for this way of sampling.
    for (int y : {p.y0, p.y1}) {
        for (int x : {p.x0, p.x1}) {
            const double fx = (p.m21 * (y + 0.5) + p.m11 * (x + 0.5) + p.dx) * kFixed;
            const double fy = (p.m22 * (y + 0.5) + p.m12 * (x + 0.5) + p.dy) * kFixed;
            if (std::abs(fx) > 1e9 || std::abs(fy) > 1e9)
                return {};
        }
    }
    return p;
}

// Two pixels mixed channel by channel, (a * wa + b * wb) / 256 rounded down, as the painter
// mixes them (wa + wb = 256: the same pixel twice is that pixel).
inline quint32 mix(quint32 a, quint32 b, quint32 wa, quint32 wb) {
    const quint32 rb = (((a & 0xff00ff) * wa + (b & 0xff00ff) * wb) >> 8) & 0xff00ff;
    const quint32 ag = ((((a >> 8) & 0xff00ff) * wa + ((b >> 8) & 0xff00ff) * wb) >> 8) & 0xff00ff;
    return rb | (ag << 8);
}

// Each channel of `x` times a / 255, rounded as the painter rounds it.
inline quint32 byteMul(quint32 x, quint32 a) {
    quint32 t = (x & 0xff00ff) * a;
    t = ((t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    x = ((x >> 8) & 0xff00ff) * a;
    x = (x + ((x >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    return x | t;
}

// `n` raster pixels set to `pixel`.
inline void fill(quint32 *out, int n, quint32 pixel) {
    int j = 0;
#ifdef __SSE2__
    const __m128i four = _mm_set1_epi32(int(pixel));
    for (; j + 4 <= n; j += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + j), four);
#endif
    for (; j < n; ++j)
        out[j] = pixel;
}

#ifdef __SSE2__
// Four raster pixels in a row mixed from the same two columns `a` and `b` (the first at
// position `at`, each next one `fdx` further) and laid over `out`, with the arithmetic of mix()
// and byteMul(). Laid over as a see-through pixel (nothing changes) or an opaque one (it
// replaces) too: the sum gives exactly that at either end.
inline void mixFour(quint32 *out, quint32 a, quint32 b, int at, int fdx) {
    const __m128i low = _mm_set1_epi32(0x00ff00ff);
    const __m128i half = _mm_set1_epi16(0x80);
    const __m128i places = _mm_add_epi32(_mm_set1_epi32(at), _mm_setr_epi32(0, fdx, 2 * fdx, 3 * fdx));
    const __m128i da = _mm_srli_epi32(_mm_and_si128(places, _mm_set1_epi32(0xffff)), 8);
    const __m128i wb = _mm_or_si128(da, _mm_slli_epi32(da, 16));
    const __m128i wa = _mm_sub_epi16(_mm_set1_epi16(256), wb);
    const __m128i va = _mm_set1_epi32(int(a));
    const __m128i vb = _mm_set1_epi32(int(b));
    const __m128i rb = _mm_srli_epi16(
        _mm_add_epi16(_mm_mullo_epi16(_mm_and_si128(va, low), wa), _mm_mullo_epi16(_mm_and_si128(vb, low), wb)), 8);
    const __m128i ag = _mm_srli_epi16(
        _mm_add_epi16(_mm_mullo_epi16(_mm_srli_epi16(va, 8), wa), _mm_mullo_epi16(_mm_srli_epi16(vb, 8), wb)), 8);
    const __m128i s = _mm_or_si128(_mm_slli_epi16(ag, 8), rb);
    auto *at4 = reinterpret_cast<__m128i *>(out);
    if ((a & b) >= 0xff000000u) { // two opaque columns mix to opaque pixels: nothing shows through
        _mm_storeu_si128(at4, s);
        return;
    }
    // What shows through: each channel of the raster times (255 - alpha) / 255.
    __m128i through = _mm_xor_si128(_mm_srli_epi32(s, 24), _mm_set1_epi32(255));
    through = _mm_or_si128(through, _mm_slli_epi32(through, 16));
    const __m128i d = _mm_loadu_si128(at4);
    __m128i drb = _mm_mullo_epi16(_mm_and_si128(d, low), through);
    drb = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(drb, _mm_srli_epi16(drb, 8)), half), 8);
    __m128i dag = _mm_mullo_epi16(_mm_srli_epi16(d, 8), through);
    dag = _mm_andnot_si128(low, _mm_add_epi16(_mm_add_epi16(dag, _mm_srli_epi16(dag, 8)), half));
    _mm_storeu_si128(at4, _mm_add_epi32(s, _mm_or_si128(dag, drb)));
}
#endif

// One run of a raster row: the two picture rows around it mixed by `disty` (out of 256) once
// for every picture column the run reaches, then each raster pixel mixed from the two columns
// around it and laid over the raster. Wherever the pixels mixed are the same, so is the result.
void drawRun(quint32 *out, int length, const quint32 *s1, const quint32 *s2, int width, quint32 disty, int fx,
             int fdx) {
    quint32 mixed[kRun + 2];
    const int offset = fx >> 16;
    const int count = int((qint64(length) * fdx + kFixed - 1) / kFixed) + 2;
    const bool oneRow = s1 == s2 || disty == 0;
    int f = 0;
    // Columns left of the picture repeat its first, as the painter clamps them.
    for (; f < count && offset + f < 0; ++f)
        mixed[f] = oneRow ? s1[0] : mix(s1[0], s2[0], 256 - disty, disty);
    const int inside = std::clamp(width - offset, f, count); // columns before this one lie in the picture
#ifdef __SSE2__
    if (!oneRow) {
        const __m128i low = _mm_set1_epi32(0x00ff00ff);
        const __m128i wt = _mm_set1_epi16(short(256 - disty));
        const __m128i wb = _mm_set1_epi16(short(disty));
        for (; f + 4 <= inside; f += 4) {
            const __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i *>(s1 + offset + f));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(s2 + offset + f));
            __m128i v = t;
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(t, b)) != 0xffff) {
                const __m128i ag = _mm_srli_epi16(
                    _mm_add_epi16(_mm_mullo_epi16(_mm_srli_epi16(t, 8), wt), _mm_mullo_epi16(_mm_srli_epi16(b, 8), wb)), 8);
                const __m128i rb = _mm_srli_epi16(
                    _mm_add_epi16(_mm_mullo_epi16(_mm_and_si128(t, low), wt), _mm_mullo_epi16(_mm_and_si128(b, low), wb)),
                    8);
                v = _mm_or_si128(_mm_slli_epi16(ag, 8), rb);
            }
            _mm_storeu_si128(reinterpret_cast<__m128i *>(mixed + f), v);
        }
    }
#endif
    for (; f < count; ++f) {
        const int c = std::min(offset + f, width - 1);
        const quint32 t = s1[c];
        const quint32 b = s2[c];
        mixed[f] = oneRow || t == b ? t : mix(t, b, 256 - disty, disty);
    }
    // Raster pixels are taken in ranges: all those mixed from the same stretch of equal columns
    // come out as that one pixel (see-through: nothing to do; opaque: laid down as it is).
    int at = fx - offset * kFixed;
    int i = 0;
    while (i < length) {
        const int k = at >> 16;
        const quint32 a = mixed[k];
        int same = k + 1;
        while (same < count && mixed[same] == a)
            ++same;
        if (same > k + 1) {
            // Pixels whose left column lies before `same - 1` mix two equal columns.
            const int n = std::min(length - i, int((qint64(same - 1) * kFixed - at + fdx - 1) / fdx));
            if (a >= 0xff000000u) {
                fill(out + i, n, a);
            } else if (a != 0) {
                for (int j = i; j < i + n; ++j)
                    out[j] = a + byteMul(out[j], 255 - (a >> 24));
            }
            i += n;
            at += n * fdx;
            if (n > 0)
                continue;
        }
        // Pixels between two different columns: all those whose left column is k.
        const quint32 b = mixed[k + 1];
        const int n = std::min(length - i, int((qint64(k + 1) * kFixed - at + fdx - 1) / fdx));
        int j = 0;
#ifdef __SSE2__
        for (; j + 4 <= n; j += 4, at += 4 * fdx)
            mixFour(out + i + j, a, b, at, fdx);
#endif
        for (; j < n; ++j, at += fdx) {
            const quint32 distx = quint32(at & 0xffff) >> 8;
            const quint32 s = mix(a, b, 256 - distx, distx);
            if (s >= 0xff000000u)
                out[i + j] = s;
            else if (s != 0)
                out[i + j] = s + byteMul(out[i + j], 255 - (s >> 24));
        }
        i += n;
    }
}

void drawPlanned(const Plan &p, const QImage &image) {
    const int width = image.width();
    const int height = image.height();
    uchar *const bits = p.target->bits();
    const qsizetype stride = p.target->bytesPerLine();
    for (int y = p.y0; y < p.y1; ++y) {
        auto *row = reinterpret_cast<quint32 *>(bits + qsizetype(y) * stride);
        const double cy = y + 0.5;
        for (int start = p.x0; start < p.x1; start += kRun) {
            const int length = std::min(kRun, p.x1 - start);
            const double cx = start + 0.5;
            const int fx = int((p.m21 * cy + p.m11 * cx + p.dx) * kFixed) - kHalf;
            const int fy = int((p.m22 * cy + p.m12 * cx + p.dy) * kFixed) - kHalf;
            int y1 = fy >> 16;
            int y2 = y1 + 1;
            if (y1 < 0)
                y1 = y2 = 0;
            else if (y1 >= height - 1)
                y1 = y2 = height - 1;
            drawRun(row + start, length, reinterpret_cast<const quint32 *>(image.constScanLine(y1)),
                    reinterpret_cast<const quint32 *>(image.constScanLine(y2)), width, quint32(fy & 0xffff) >> 8, fx,
                    p.fdx);
        }
    }
}
} // namespace

bool SmoothResample::handles(QPainter &g, const QRect &to, const QImage &image) {
    return planFor(g, to, image).has_value();
}

void SmoothResample::draw(QPainter &g, const QRect &to, const QImage &image) {
    if (const std::optional<Plan> plan = planFor(g, to, image)) {
        drawPlanned(*plan, image);
        return;
    }
    g.save();
    g.setRenderHint(QPainter::SmoothPixmapTransform, true);
    g.drawImage(to, image);
    g.restore();
}
