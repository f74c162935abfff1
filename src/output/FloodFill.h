#pragma once
// The seed fill of the drawing layer: gives `colour` to the 4-connected region of pixels
// of exactly the seed's colour. Iterative (one span stack, no recursion) and bounds-checked:
// a seed outside the image changes nothing.
#include <QImage>

namespace FloodFill {
// Returns the number of pixels filled.
long long fill(QImage &image, int x, int y, QRgb colour);
} // namespace FloodFill
