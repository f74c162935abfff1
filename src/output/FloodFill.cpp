#include "output/FloodFill.h"

#include <vector>

namespace {
struct Span {
    int x1; // first column to scan from
    int x2; // last column
    int y;
    int dy; // the row it came from lies at y - dy
};

inline QRgb rgbAt(const QImage &img, int x, int y) {
    return reinterpret_cast<const QRgb *>(img.constScanLine(y))[x] & 0xFFFFFF;
}
inline void setAt(QImage &img, int x, int y, QRgb c) {
    reinterpret_cast<QRgb *>(img.scanLine(y))[x] = c;
}
} // namespace

long long FloodFill::fill(QImage &image, int x, int y, QRgb colour) {
    if (image.isNull() || x < 0 || y < 0 || x >= image.width() || y >= image.height())
        return 0;
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_RGB32);
    const QRgb target = rgbAt(image, x, y);
    const QRgb paint = 0xFF000000u | (colour & 0xFFFFFF);
    if (target == (paint & 0xFFFFFF))
        return 0;
    const int w = image.width();
    const int h = image.height();
    long long filled = 0;
    auto inside = [&](int px, int py) { return rgbAt(image, px, py) == target; };

    // Scanline fill: each span is a run of a row to look at, seeded from the row it came from.
    std::vector<Span> stack;
    stack.push_back({x, x, y, 1});
    stack.push_back({x, x, y - 1, -1});
    while (!stack.empty()) {
        Span s = stack.back();
        stack.pop_back();
        if (s.y < 0 || s.y >= h)
            continue;
        int px = s.x1;
        if (inside(px, s.y)) {
            // Extend the run to the left of the span's start.
            while (px - 1 >= 0 && inside(px - 1, s.y)) {
                --px;
                setAt(image, px, s.y, paint);
                ++filled;
            }
            if (px < s.x1)
                stack.push_back({px, s.x1 - 1, s.y - s.dy, -s.dy});
        }
        int cx = s.x1;
        while (cx <= s.x2) {
            while (cx < w && inside(cx, s.y)) {
                setAt(image, cx, s.y, paint);
                ++filled;
                ++cx;
            }
            if (cx > px)
                stack.push_back({px, cx - 1, s.y + s.dy, s.dy});
            if (cx - 1 > s.x2)
                stack.push_back({s.x2 + 1, cx - 1, s.y - s.dy, -s.dy});
            ++cx;
            while (cx < s.x2 && cx < w && !inside(cx, s.y))
                ++cx;
            px = cx;
        }
    }
    return filled;
}
