#pragma once
// Pictures for the platform tests: every pixel of its own colour, so that two seeds (below 256
// apart) give different pixels.
#include <QImage>

inline QImage sample(int w, int h, int seed) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb((x * 7 + seed) & 255, (y * 13 + seed) & 255, (x + y + seed) & 255));
    return image;
}
