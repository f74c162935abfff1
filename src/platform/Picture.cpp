#include "platform/Picture.h"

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
    : img_(qMax(width, 0), qMax(height, 0), QImage::Format_RGB32), encoded_(std::make_shared<EncodedCache>()) {
    img_.fill(Qt::white);
}

Picture::Picture(const QImage &image, int transparent)
    : img_(opaque(image)), transparent_(transparent), encoded_(std::make_shared<EncodedCache>()) {}

void Picture::setTransparent(int t) {
    if (t != transparent_)
        masked_.reset();
    transparent_ = t;
}

QImage &Picture::edit() {
    masked_.reset();
    // A fresh cache: the copies that keep the old pixels keep the old bytes.
    encoded_ = std::make_shared<EncodedCache>();
    return img_;
}

QByteArray Picture::encodedPng() const {
    if (!encoded_)
        return {};
    std::lock_guard lock(encoded_->mutex);
    return encoded_->png;
}

void Picture::rememberEncodedPng(const QByteArray &png) const {
    if (!encoded_)
        return;
    std::lock_guard lock(encoded_->mutex);
    encoded_->png = png;
}

bool Picture::isPureWhite(int x, int y) const {
    if (x < 0 || y < 0 || x >= img_.width() || y >= img_.height())
        return true;
    return (img_.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF;
}

const QImage &Picture::drawable() const {
    if (transparent_ != 1 || img_.isNull())
        return img_;
    if (!masked_) {
        // Premultiplied, the form the painter blends and scales without converting again; every
        // pixel is either opaque or fully see-through, so its values are the same either way.
        // Opaque pixels (the usual form) are cut and made opaque in one pass.
        const bool opaquePixels = img_.format() == QImage::Format_RGB32;
        auto m = std::make_shared<QImage>(opaquePixels ? QImage(img_.size(), QImage::Format_ARGB32_Premultiplied)
                                                       : img_.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        for (int y = 0; y < m->height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(m->scanLine(y));
            const auto *from = reinterpret_cast<const QRgb *>(opaquePixels ? img_.constScanLine(y) : m->scanLine(y));
            const QRgb opaque = opaquePixels ? 0xFF000000 : 0;
            for (int x = 0; x < m->width(); ++x)
                line[x] = (from[x] & 0xFFFFFF) == 0xFFFFFF ? 0 : from[x] | opaque;
        }
        masked_ = std::move(m);
    }
    return *masked_;
}

void Picture::drawOn(QPainter &p, int x, int y) const {
    if (!isNull())
        p.drawImage(x, y, drawable());
}

void Picture::drawOn(QPainter &p, int x, int y, int w, int h) const {
    if (!isNull() && w > 0 && h > 0)
        p.drawImage(QRect(x, y, w, h), drawable());
}
