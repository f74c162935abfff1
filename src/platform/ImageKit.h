#pragma once
// The operations the program needs of an image kit, on Qt's own images: trim a
// background-coloured border, scale to a geometry, rotate, flip, flop and sharpen, then copy
// the result back into a Picture. Nothing here loads a library of its own, so the kit costs
// start-up nothing.
#include "platform/Picture.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <stdexcept>

class ImageKitError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class ImageKit {
  public:
    explicit ImageKit(const Picture &picture);
    explicit ImageKit(const QImage &image);

    bool isNull() const { return image_.isNull(); }
    int width() const { return image_.width(); }
    int height() const { return image_.height(); }

    // Cuts away the outer rows and columns whose every pixel is within `fuzz` (a colour
    // distance on the 0..255 scale; 0 = exactly) of `background`. A picture that is all
    // background keeps a single pixel, so it never becomes empty.
    void trim(const QColor &background, double fuzz = 0.0);
    // A geometry: "80x48" (fit, keeping the aspect), "80x48!" (exactly), "50%", "80" or
    // "x48" (one side, the other in proportion), with ">" only shrinking and "<" only
    // enlarging. Throws ImageKitError when the geometry does not parse.
    void scale(const QString &geometry);
    // Exactly width × height pixels (each at least 1). Pure white is see-through here: an edge
    // keeps the subject's colours, never a blend with the white around it.
    void scale(int width, int height);
    // Clockwise by `degrees`, the corners filled with white; the image grows to hold it all.
    // Edges are treated as scaling treats them.
    void rotate(double degrees);
    void flip(); // upside down
    void flop(); // left to right
    // An unsharp convolution (a Gaussian of `sigma`, `radius` 0 choosing the width from it);
    // a no-op on a picture smaller than its kernel.
    void sharpen(double radius, double sigma);

    // The current pixels as a new picture (Transparent 0; the caller sets the flag).
    Picture CopyPicture() const;

  private:
    QImage image_; // always Format_RGB32: pictures are opaque, white is the see-through colour
};
