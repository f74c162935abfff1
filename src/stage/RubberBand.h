#pragma once
// Which items a selection rectangle catches: the anchor (sx, sy), the release point (x, y)
// and the item's edges l, t, r = l + width, b = t + height. Every comparison is strict, so
// an edge lying on the rectangle's border is not inside it. Each row is one test; an item
// passing any of them is caught.
namespace RubberBand {

constexpr bool catches(int sx, int sy, int x, int y, int l, int t, int r, int b) {
    const bool lInsideRight = sx < l && l < x; // dragged to the right, left edge inside
    const bool rInsideLeft = x < r && r < sx;  // dragged to the left, right edge inside
    const bool rInsideRight = sx < r && r < x; // dragged to the right, right edge inside
    const bool spans = l < sx && x < r;        // the item reaches past both sides
    const bool tDown = sy < t && t < y;
    const bool bDown = sy < b && b < y;
    const bool tUp = y < t && t < sy;
    const bool bUp = y < b && b < sy;
    return (lInsideRight && tDown)    // 1
           || (lInsideRight && bDown) // 2
           || (rInsideLeft && tDown)  // 3
           || (rInsideLeft && bDown)  // 4
           || (rInsideRight && tUp)   // 5
           || (lInsideRight && bUp)   // 6
           || (lInsideRight && tUp)   // 7
           || (spans && tUp)          // 8
           || (spans && bUp);         // 9
}

} // namespace RubberBand
