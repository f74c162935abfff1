#pragma once
// A picture of one colour, the stand-in the tests give items, palettes and the view dictionary.
#include "platform/Picture.h"

#include <QColor>
#include <QImage>

// `width` x `height` pixels of `colour`, with the framework's Transparent flag `transparent`.
inline Picture solidPicture(int width, int height, QColor colour, int transparent = 0) {
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(colour);
    return Picture(img, transparent);
}
