#pragma once
// A picture handed to GraphicsMagick for the operations the program needs of an image
// kit: trim a background-coloured border, scale to a geometry, rotate, flip, flop and
// sharpen, then copy the result back into a Picture. Pixels travel as raw RGBA buffers.
#include "platform/Picture.h"

#include <QColor>
#include <QString>
#include <memory>
#include <stdexcept>

class ImageKitError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class ImageKit {
  public:
    explicit ImageKit(const Picture &picture);
    explicit ImageKit(const QImage &image);
    ~ImageKit();
    ImageKit(ImageKit &&) noexcept;
    ImageKit &operator=(ImageKit &&) noexcept;

    bool isNull() const;
    int width() const;
    int height() const;

    // Cuts away the outer rows and columns whose every pixel is within `fuzz` (a colour
    // distance on the 0..255 scale; 0 = exactly) of `background`. A picture that is all
    // background keeps a single pixel, so it never becomes empty.
    void trim(const QColor &background, double fuzz = 0.0);
    // A GraphicsMagick geometry: "80x48" (fit, keeping the aspect), "80x48!" (exactly),
    // "50%". Throws ImageKitError when the geometry does not parse.
    void scale(const QString &geometry);
    // Exactly width × height pixels (each at least 1).
    void scale(int width, int height);
    // Clockwise by `degrees`, the corners filled with white; the image grows to hold it all.
    void rotate(double degrees);
    void flip();                               // upside down
    void flop();                               // left to right
    void sharpen(double radius, double sigma); // a no-op on a picture smaller than its kernel

    // The current pixels as a new picture (Transparent 0; the caller sets the flag).
    Picture CopyPicture() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};
