#include "platform/ImageKit.h"

#include <Magick++.h>
#include <mutex>

struct ImageKit::Impl {
    Magick::Image image;
    bool null = true;
};

namespace {
void initMagick() {
    static std::once_flag once;
    std::call_once(once, [] { Magick::InitializeMagick(nullptr); });
}

Magick::Color magickColor(const QColor &c) {
    return Magick::ColorRGB(c.red() / 255.0, c.green() / 255.0, c.blue() / 255.0);
}

// Runs a GraphicsMagick call, turning its errors into ImageKitError (warnings are ignored).
template <class F> void guarded(F &&f) {
    try {
        f();
    } catch (const Magick::Warning &) {
    } catch (const Magick::Exception &e) {
        throw ImageKitError(e.what());
    }
}
} // namespace

ImageKit::ImageKit(const Picture &picture) : ImageKit(picture.image()) {}

// GraphicsMagick must be initialised before the first Magick::Image exists.
ImageKit::ImageKit(const QImage &source) : d_((initMagick(), std::make_unique<Impl>())) {
    if (source.isNull())
        return;
    const QImage rgba = source.convertToFormat(QImage::Format_RGBA8888);
    QImage packed = rgba;
    if (rgba.bytesPerLine() != rgba.width() * 4)
        packed = rgba.copy(); // never happens for 32-bit formats; keeps the buffer contiguous
    guarded([&] {
        d_->image.quiet(true);
        d_->image.read(unsigned(packed.width()), unsigned(packed.height()), "RGBA", Magick::CharPixel,
                       packed.constBits());
        d_->image.matte(false); // pictures are opaque; white is the see-through colour
        d_->null = false;
    });
}

ImageKit::~ImageKit() = default;
ImageKit::ImageKit(ImageKit &&) noexcept = default;
ImageKit &ImageKit::operator=(ImageKit &&) noexcept = default;

bool ImageKit::isNull() const {
    return d_->null;
}
int ImageKit::width() const {
    return d_->null ? 0 : int(d_->image.columns());
}
int ImageKit::height() const {
    return d_->null ? 0 : int(d_->image.rows());
}

void ImageKit::trim(const QColor &background, double fuzz) {
    if (d_->null)
        return;
    guarded([&] {
        Magick::Image &img = d_->image;
        const unsigned w = unsigned(img.columns()), h = unsigned(img.rows());
        // GraphicsMagick trims the colour of the corners; a one-pixel frame of the
        // background colour makes that colour the one asked for.
        Magick::Image framed = img;
        framed.borderColor(magickColor(background));
        framed.border(Magick::Geometry(1, 1));
        framed.colorFuzz(fuzz * double(MaxRGB) / 255.0);
        const Magick::Geometry box = framed.boundingBox();
        if (box.width() == 0 || box.height() == 0 || box.width() > w || box.height() > h) {
            // All background: keep the top-left pixel.
            img.crop(Magick::Geometry(1, 1, 0, 0));
        } else {
            img.crop(Magick::Geometry(box.width(), box.height(), box.xOff() - 1, box.yOff() - 1));
        }
        img.page(Magick::Geometry(0, 0, 0, 0));
    });
}

void ImageKit::scale(const QString &geometry) {
    if (d_->null)
        return;
    Magick::Geometry g(geometry.toStdString());
    if (!g.isValid())
        throw ImageKitError("Not a geometry: " + geometry.toStdString());
    guarded([&] { d_->image.scale(g); });
}

void ImageKit::scale(int width, int height) {
    if (d_->null)
        return;
    Magick::Geometry g(unsigned(qMax(width, 1)), unsigned(qMax(height, 1)));
    g.aspect(true); // exactly this size, not fitted
    guarded([&] { d_->image.scale(g); });
}

void ImageKit::rotate(double degrees) {
    if (d_->null)
        return;
    guarded([&] {
        d_->image.backgroundColor(magickColor(Qt::white));
        d_->image.rotate(degrees);
        d_->image.page(Magick::Geometry(0, 0, 0, 0));
    });
}

void ImageKit::flip() {
    if (!d_->null)
        guarded([&] { d_->image.flip(); });
}

void ImageKit::flop() {
    if (!d_->null)
        guarded([&] { d_->image.flop(); });
}

void ImageKit::sharpen(double radius, double sigma) {
    if (d_->null)
        return;
    // Sharpening is cosmetic: a picture smaller than the kernel is left as it is
    // rather than failing the command that asked for it.
    try {
        Magick::Image sharpened = d_->image;
        sharpened.sharpen(radius, sigma);
        d_->image = sharpened;
    } catch (const Magick::Exception &) {
    }
}

Picture ImageKit::CopyPicture() const {
    if (d_->null)
        return {};
    QImage out(width(), height(), QImage::Format_RGBA8888);
    guarded([&] {
        Magick::Image copy = d_->image;
        copy.write(0, 0, unsigned(out.width()), unsigned(out.height()), "RGBA", Magick::CharPixel,
                   out.bits());
    });
    return Picture(out, 0);
}
