#pragma once
// A picture as the stage knows it: opaque pixels plus a Transparent flag.
// While Transparent is 1, drawing skips every pixel of exactly pure white; the
// pixels themselves never carry alpha, so trimming and hit tests look at white.
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <memory>
#include <mutex>

class Picture {
  public:
    Picture() = default;
    Picture(int width, int height); // filled with pure white
    explicit Picture(const QImage &image, int transparent = 0);

    // `image` as a picture holds it: 32-bit opaque pixels, any alpha laid over white.
    static QImage opaque(const QImage &image);

    bool isNull() const { return img_.isNull(); }
    int width() const { return img_.width(); }
    int height() const { return img_.height(); }

    int Transparent() const { return transparent_; }
    void setTransparent(int t);

    // Read access never detaches; write access drops the cached mask and PNG bytes.
    const QImage &image() const { return img_; }
    QImage &edit();

    // The PNG bytes these very pixels were decoded from or last encoded to (empty when
    // unknown), shared by every copy until one of them is edited, so a picture that has not
    // changed is stored again without encoding it again.
    QByteArray encodedPng() const;
    void rememberEncodedPng(const QByteArray &png) const;

    // A digest of the pixels (size, format and every pixel; Transparent is no part of it), for
    // telling two plots apart without comparing pixels. Kept by the image's cache key: an image
    // whose pixels change detaches and takes a new key, so a digest kept is always of the pixels
    // as they are. Safe from any thread: a picture decoded on a worker thread takes its digest
    // there, and the main thread then finds it kept. Empty for a null picture.
    QByteArray pixelDigest() const;
    // The digest kept for these very pixels, or empty when none is kept yet (nothing is worked out).
    QByteArray keptPixelDigest() const;

    // The pixels as they are drawn: pure white cut out when Transparent is 1. Worked out once
    // for the pixels and shared by every copy that keeps them (a plot's items that show the same
    // picture hold its cut-out once), whatever their Transparent.
    const QImage &drawable() const;
    // The pixels with pure white cut out whatever Transparent says (what drawable() gives while
    // it is 1): a placed item is always drawn so.
    const QImage &cutOut() const;

    QRgb pixel(int x, int y) const { return img_.pixel(x, y); }
    bool isPureWhite(int x, int y) const;

    // Draws the whole picture with its top-left at (x, y), or scaled into (x, y, w, h).
    void drawOn(QPainter &p, int x, int y) const;
    void drawOn(QPainter &p, int x, int y, int w, int h) const;
    // Draws the whole picture with its top-left at (x, y), pure white see-through whatever
    // Transparent says.
    void drawCutOutOn(QPainter &p, int x, int y) const;

  private:
    QImage img_;
    int transparent_ = 0;
    // What is worked out from the pixels, shared by the copies that keep them until one is edited.
    struct Derived {
        std::mutex mutex; // copies on other threads (the catalogue's, the outputs') share it
        QByteArray png;
        std::shared_ptr<const QImage> cutOut; // drawable() with Transparent 1
    };
    std::shared_ptr<Derived> derived_;
};
