#include "platform/ImageKit.h"

#include <QPainter>
#include <QRegularExpression>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {
int rounded(double v) {
    return std::max(1, int(std::floor(v + 0.5)));
}

// Within `fuzz` of the background: the squared channel differences, added up, stay within
// three times the squared fuzz (so an equal difference in every channel of `fuzz` matches).
struct Matcher {
    int r, g, b;
    double limit;
    bool operator()(QRgb c) const {
        const int dr = qRed(c) - r, dg = qGreen(c) - g, db = qBlue(c) - b;
        if (limit <= 0)
            return dr == 0 && dg == 0 && db == 0;
        return double(dr * dr + dg * dg + db * db) <= limit;
    }
};
// Pure white is the see-through colour. Scaling and turning work on it as alpha, premultiplied,
// so that a subject's edge is never blended with the white around it: blended, it would come
// back as a light pixel that is not pure white, a fringe drawn around the subject on a
// coloured floor.
QImage whiteAsAlpha(const QImage &opaque) {
    QImage out = opaque.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < out.height(); ++y) {
        auto *p = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if ((p[x] & 0x00FFFFFFu) == 0x00FFFFFFu)
                p[x] = 0;
    }
    return out;
}

// Opaque pixels again: a pixel that the subject covers by less than a quarter is see-through
// (pure white); any other takes the subject's own colour, not lightened by the white beside it.
QImage alphaAsWhite(const QImage &premultiplied) {
    const QImage in = premultiplied.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage out(in.size(), QImage::Format_RGB32);
    constexpr int kCovered = 64;
    for (int y = 0; y < in.height(); ++y) {
        const auto *p = reinterpret_cast<const QRgb *>(in.constScanLine(y));
        auto *o = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < in.width(); ++x) {
            if (qAlpha(p[x]) < kCovered) {
                o[x] = 0xFFFFFFFFu;
                continue;
            }
            QRgb c = qUnpremultiply(p[x]) | 0xFF000000u;
            if (c == 0xFFFFFFFFu)
                c = qRgb(254, 254, 254); // a subject's pixel is never see-through
            o[x] = c;
        }
    }
    return out;
}
} // namespace

ImageKit::ImageKit(const Picture &picture) : ImageKit(picture.image()) {}

ImageKit::ImageKit(const QImage &image) : image_(Picture::opaque(image)) {}

void ImageKit::trim(const QColor &background, double fuzz) {
    if (isNull())
        return;
    const Matcher match{background.red(), background.green(), background.blue(), 3.0 * fuzz * fuzz};
    const int w = width(), h = height();
    auto row = [&](int y) { return reinterpret_cast<const QRgb *>(image_.constScanLine(y)); };
    auto rowEmpty = [&](int y) {
        const QRgb *p = row(y);
        return std::all_of(p, p + w, match);
    };
    int top = 0;
    while (top < h && rowEmpty(top))
        ++top;
    if (top == h) {
        image_ = image_.copy(0, 0, 1, 1); // all background: the top-left pixel stays
        return;
    }
    int bottom = h - 1;
    while (bottom > top && rowEmpty(bottom))
        --bottom;
    int left = w, right = -1;
    for (int y = top; y <= bottom; ++y) {
        const QRgb *p = row(y);
        int x = 0;
        while (x < left && match(p[x]))
            ++x;
        left = std::min(left, x);
        int r = w - 1;
        while (r > right && match(p[r]))
            --r;
        right = std::max(right, r);
    }
    if (left != 0 || top != 0 || right != w - 1 || bottom != h - 1)
        image_ = image_.copy(left, top, right - left + 1, bottom - top + 1);
}

void ImageKit::scale(const QString &geometry) {
    static const QRegularExpression form(
        QStringLiteral("^\\s*(\\d+(?:\\.\\d+)?)?(?:[xX](\\d+(?:\\.\\d+)?))?\\s*([%!<>]*)\\s*$"));
    const QRegularExpressionMatch m = form.match(geometry);
    if (!m.hasMatch() || (m.captured(1).isEmpty() && m.captured(2).isEmpty()))
        throw ImageKitError("Not a geometry: " + geometry.toStdString());
    if (isNull())
        return;
    const QString flags = m.captured(3);
    const bool hasW = !m.captured(1).isEmpty(), hasH = !m.captured(2).isEmpty();
    const double gw = m.captured(1).toDouble(), gh = m.captured(2).toDouble();
    const double w0 = width(), h0 = height();
    int w = width(), h = height();
    if (flags.contains(QLatin1Char('%'))) {
        const double sx = (hasW ? gw : gh) / 100.0, sy = (hasH ? gh : gw) / 100.0;
        w = rounded(w0 * sx);
        h = rounded(h0 * sy);
    } else if (flags.contains(QLatin1Char('!')) && hasW && hasH) {
        w = rounded(gw);
        h = rounded(gh);
    } else {
        double s = 0;
        if (hasW && hasH)
            s = std::min(gw / w0, gh / h0);
        else
            s = hasW ? gw / w0 : gh / h0;
        if ((flags.contains(QLatin1Char('>')) && s >= 1) || (flags.contains(QLatin1Char('<')) && s <= 1))
            return;
        w = rounded(w0 * s);
        h = rounded(h0 * s);
    }
    scale(w, h);
}

void ImageKit::scale(int w, int h) {
    if (isNull())
        return;
    w = std::max(w, 1);
    h = std::max(h, 1);
    if (w != width() || h != height())
        image_ =
            alphaAsWhite(whiteAsAlpha(image_).scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void ImageKit::rotate(double degrees) {
    if (isNull())
        return;
    const double turn = std::fmod(degrees, 360.0);
    if (std::fmod(turn, 90.0) == 0.0) {
        // Quarter turns move pixels exactly.
        if (turn != 0.0)
            image_ = image_.transformed(QTransform().rotate(turn));
        return;
    }
    const QTransform t = QTransform().rotate(turn);
    const QRectF box = t.mapRect(QRectF(0, 0, width(), height()));
    QImage out(int(std::ceil(box.width() - 1e-6)), int(std::ceil(box.height() - 1e-6)),
               QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    {
        QPainter g(&out);
        g.setRenderHint(QPainter::SmoothPixmapTransform, true);
        g.translate(out.width() / 2.0, out.height() / 2.0);
        g.rotate(turn);
        g.drawImage(QPointF(-width() / 2.0, -height() / 2.0), whiteAsAlpha(image_));
    }
    image_ = alphaAsWhite(out);
}

void ImageKit::flip() {
    if (!isNull())
        image_ = image_.mirrored(false, true);
}

void ImageKit::flop() {
    if (!isNull())
        image_ = image_.mirrored(true, false);
}

void ImageKit::sharpen(double radius, double sigma) {
    if (isNull() || sigma <= 0)
        return;
    // The kernel is as wide as the Gaussian still reaches a 16-bit level; a radius above a
    // half pixel fixes it instead.
    int width = 0;
    if (radius > 0.5) {
        width = 2 * int(std::ceil(radius)) + 1;
    } else {
        for (width = 5;; width += 2) {
            double normalize = 0;
            for (int v = -width / 2; v <= width / 2; ++v)
                for (int u = -width / 2; u <= width / 2; ++u)
                    normalize += std::exp(-(double(u) * u + double(v) * v) / (2 * sigma * sigma)) /
                                 (2 * M_PI * sigma * sigma);
            const int v = width / 2;
            const double value =
                std::exp(-(double(v) * v) / (2 * sigma * sigma)) / (std::sqrt(2 * M_PI) * sigma);
            if (long(65535.0 * (value / normalize)) <= 0)
                break;
        }
        width -= 2;
    }
    // Sharpening is cosmetic: a picture smaller than the kernel is left as it is.
    if (this->width() < width || height() < width)
        return;

    // A Gaussian whose centre is replaced by minus twice its sum, normalised by the new sum:
    // the pixel pushed away from its blurred neighbourhood.
    const int half = width / 2;
    std::vector<double> kernel(std::size_t(width) * std::size_t(width));
    double normalize = 0;
    for (int v = -half, i = 0; v <= half; ++v)
        for (int u = -half; u <= half; ++u, ++i) {
            kernel[std::size_t(i)] =
                std::exp(-(double(u) * u + double(v) * v) / (2 * sigma * sigma)) / (2 * M_PI * sigma * sigma);
            normalize += kernel[std::size_t(i)];
        }
    kernel[kernel.size() / 2] = -2.0 * normalize;
    double sum = 0;
    for (double k : kernel)
        sum += k;
    if (std::abs(sum) > 1e-12)
        for (double &k : kernel)
            k /= sum;

    const int w = this->width(), h = height();
    QImage out(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        QRgb *dst = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            double r = 0, g = 0, b = 0;
            const double *k = kernel.data();
            for (int v = -half; v <= half; ++v) {
                const QRgb *src =
                    reinterpret_cast<const QRgb *>(image_.constScanLine(std::clamp(y + v, 0, h - 1)));
                for (int u = -half; u <= half; ++u, ++k) {
                    const QRgb c = src[std::clamp(x + u, 0, w - 1)]; // edges repeat outward
                    r += *k * qRed(c);
                    g += *k * qGreen(c);
                    b += *k * qBlue(c);
                }
            }
            auto channel = [](double c) { return std::clamp(int(std::lround(c)), 0, 255); };
            dst[x] = qRgb(channel(r), channel(g), channel(b));
        }
    }
    image_ = out;
}

Picture ImageKit::CopyPicture() const {
    if (isNull())
        return {};
    return Picture(image_, 0);
}
