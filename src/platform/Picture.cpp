#include "platform/Picture.h"

#include <QCryptographicHash>
#include <QHash>
#include <algorithm>

QImage Picture::opaque(const QImage &src) {
    if (src.isNull())
        return src;
    if (!src.hasAlphaChannel())
        return src.convertToFormat(QImage::Format_RGB32);
    // Composite any alpha over white: white is the empty ground of every picture.
    QImage out(src.size(), QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    p.drawImage(0, 0, src);
    return out;
}

Picture::Picture(int width, int height)
    : img_(qMax(width, 0), qMax(height, 0), QImage::Format_RGB32), derived_(std::make_shared<Derived>()) {
    img_.fill(Qt::white);
}

Picture::Picture(const QImage &image, int transparent)
    : img_(opaque(image)), transparent_(transparent), derived_(std::make_shared<Derived>()) {}

void Picture::setTransparent(int t) {
    transparent_ = t;
}

QImage &Picture::edit() {
    // A fresh cache: the copies that keep the old pixels keep the old bytes and cut-out.
    derived_ = std::make_shared<Derived>();
    return img_;
}

QByteArray Picture::encodedPng() const {
    if (!derived_)
        return {};
    std::lock_guard lock(derived_->mutex);
    return derived_->png;
}

void Picture::rememberEncodedPng(const QByteArray &png) const {
    if (!derived_)
        return;
    std::lock_guard lock(derived_->mutex);
    derived_->png = png;
}

namespace {

// Pixel digests by QImage::cacheKey, shared by every thread. The key says which pixels: an image
// that is changed detaches and takes a new key. The size and format are kept beside the digest
// and checked too, since a few in-place changes (reinterpreting the format) keep the key.
class PixelDigests {
  public:
    static PixelDigests &ofEveryThread() {
        static PixelDigests digests;
        return digests;
    }

    QByteArray kept(const QImage &image) {
        const qint64 key = image.cacheKey();
        std::lock_guard lock(mutex_);
        if (const auto it = recent_.constFind(key); it != recent_.constEnd())
            return it->describes(image) ? it->digest : QByteArray();
        if (const auto it = older_.constFind(key); it != older_.constEnd() && it->describes(image)) {
            const Entry entry = *it;
            keep(key, entry); // still in use: it stays
            return entry.digest;
        }
        return {};
    }

    QByteArray of(const QImage &image) {
        if (image.isNull())
            return {};
        if (QByteArray known = kept(image); !known.isEmpty())
            return known;
        // Worked out outside the lock: several threads digest their own pictures side by side.
        QCryptographicHash h(QCryptographicHash::Md5);
        h.addData(QByteArray::number(image.width()) + 'x' + QByteArray::number(image.height()) + ':' +
                  QByteArray::number(int(image.format())));
        const qsizetype rowBytes = qsizetype(image.width()) * image.depth() / 8;
        for (int y = 0; y < image.height(); ++y)
            h.addData(QByteArrayView(reinterpret_cast<const char *>(image.constScanLine(y)), rowBytes));
        Entry entry{h.result(), image.size(), image.format()};
        std::lock_guard lock(mutex_);
        keep(image.cacheKey(), entry);
        return entry.digest;
    }

  private:
    struct Entry {
        QByteArray digest;
        QSize size;
        QImage::Format format = QImage::Format_Invalid;
        bool describes(const QImage &image) const { return size == image.size() && format == image.format(); }
    };

    // Pictures come and go with edits, and the digests are only a shortcut: they are kept in two
    // generations, the older dropped as a new one fills, so that what is still in use (a large
    // plot's pictures included) stays and the rest goes without bound.
    static constexpr qsizetype kGeneration = 20000;
    void keep(qint64 key, const Entry &entry) {
        if (recent_.size() >= kGeneration) {
            older_ = std::move(recent_);
            recent_.clear();
        }
        recent_.insert(key, entry);
    }

    std::mutex mutex_;
    QHash<qint64, Entry> recent_, older_;
};

} // namespace

QByteArray Picture::pixelDigest() const {
    return PixelDigests::ofEveryThread().of(img_);
}

QByteArray Picture::keptPixelDigest() const {
    return img_.isNull() ? QByteArray() : PixelDigests::ofEveryThread().kept(img_);
}

bool Picture::isPureWhite(int x, int y) const {
    if (x < 0 || y < 0 || x >= img_.width() || y >= img_.height())
        return true;
    return (img_.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF;
}

namespace {
constexpr QRgb kWhite = 0xFFFFFF;
bool white(QRgb c) {
    return (c & kWhite) == kWhite;
}
int darkest(QRgb c) {
    return std::min({qRed(c), qGreen(c), qBlue(c)});
}

// An edge pixel of a subject was drawn blended with the white ground it stands on: its ink
// (the darkest colour beside it, the outline it softens) at some coverage over white. Taken
// apart again, it is that coverage of see-through colour: over white it looks exactly as
// before, over a coloured floor it no longer shows a light fringe. A pixel no lighter than its
// ink (the edge of a light fill) stays opaque.
QRgb unblendFromWhite(QRgb pixel, QRgb ink) {
    const int k = darkest(ink);
    const int channel = k == qRed(ink) ? qRed(pixel) : k == qGreen(ink) ? qGreen(pixel) : qBlue(pixel);
    const int coverage = (255 - channel) * 255 / (255 - k); // ink is not white, so k < 255
    if (coverage >= 255)
        return pixel | 0xFF000000u;
    const int a = std::max(coverage, 0);
    const auto premultiplied = [a](int c) { return std::clamp(c - (255 - a), 0, a); };
    return qRgba(premultiplied(qRed(pixel)), premultiplied(qGreen(pixel)), premultiplied(qBlue(pixel)), a);
}
} // namespace

const QImage &Picture::drawable() const {
    return transparent_ == 1 ? cutOut() : img_;
}

const QImage &Picture::cutOut() const {
    if (img_.isNull() || !derived_)
        return img_;
    std::lock_guard lock(derived_->mutex);
    if (!derived_->cutOut) {
        // Premultiplied, the form the painter blends and scales without converting again: pure
        // white is fully see-through, the pixels beside it (the subject's blended edge) are
        // unblended from the white, and every other pixel stays opaque as it is.
        auto m = std::make_shared<QImage>(img_.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        const int w = img_.width(), h = img_.height();
        const auto row = [this](int y) { return reinterpret_cast<const QRgb *>(img_.constScanLine(y)); };
        for (int y = 0; y < h; ++y) {
            const QRgb *rows[3] = {y > 0 ? row(y - 1) : nullptr, row(y), y + 1 < h ? row(y + 1) : nullptr};
            auto *out = reinterpret_cast<QRgb *>(m->scanLine(y));
            for (int x = 0; x < w; ++x) {
                const QRgb here = rows[1][x];
                if (white(here)) {
                    out[x] = 0;
                    continue;
                }
                const int x0 = std::max(0, x - 1), x1 = std::min(w - 1, x + 1);
                bool edge = false;
                for (const QRgb *line : rows)
                    for (int i = x0; line && i <= x1 && !edge; ++i)
                        edge = white(line[i]);
                if (!edge)
                    continue; // inside the subject: opaque as it is
                QRgb ink = here;
                for (const QRgb *line : rows)
                    for (int i = x0; line && i <= x1; ++i)
                        if (!white(line[i]) && darkest(line[i]) < darkest(ink))
                            ink = line[i];
                out[x] = unblendFromWhite(here, ink);
            }
        }
        derived_->cutOut = std::move(m);
    }
    return *derived_->cutOut;
}

void Picture::drawOn(QPainter &p, int x, int y) const {
    if (!isNull())
        p.drawImage(x, y, drawable());
}

void Picture::drawCutOutOn(QPainter &p, int x, int y) const {
    if (!isNull())
        p.drawImage(x, y, cutOut());
}

void Picture::drawOn(QPainter &p, int x, int y, int w, int h) const {
    if (!isNull() && w > 0 && h > 0)
        p.drawImage(QRect(x, y, w, h), drawable());
}
