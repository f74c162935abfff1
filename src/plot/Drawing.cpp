#include "plot/Drawing.h"

#include <algorithm>

void Drawing::add(const DrawnShape &shape) {
    shapes.push_back(shape);
    hasContent = true;
}

void Drawing::clear() {
    *this = Drawing();
}

void Drawing::appendStored(const Drawing &stored) {
    shapes.insert(shapes.end(), stored.shapes.begin(), stored.shapes.end());
    unusedOvalHeights.insert(unusedOvalHeights.end(), stored.unusedOvalHeights.begin(),
                             stored.unusedOvalHeights.end());
    unusedOvalWidths.insert(unusedOvalWidths.end(), stored.unusedOvalWidths.begin(),
                            stored.unusedOvalWidths.end());
    dragStart.setX(stored.dragStart.x());
    lineEnd = stored.lineEnd;
    rectangleStart = stored.rectangleStart;
    rectangleEnd = stored.rectangleEnd;
    ovalCorner = stored.ovalCorner;
    ovalSize = stored.ovalSize;
}

bool Drawing::hasFills() const {
    return std::any_of(shapes.begin(), shapes.end(),
                       [](const DrawnShape &s) { return s.kind == DrawnShape::Kind::Fill; });
}

void Drawing::moveBy(QPoint by) {
    for (DrawnShape &shape : shapes) {
        shape.from += by;
        // An oval's second field is its size, not a place.
        if (shape.kind == DrawnShape::Kind::Line || shape.kind == DrawnShape::Kind::Rectangle)
            shape.to += by;
    }
    // An empty layer keeps no working values (a document keeps them only with its shapes, and
    // one read without them starts afresh): they stay as a new layer has them.
    if (!hasContent)
        return;
    dragStart += by;
    if (lineEnd.x() > 0)
        lineEnd += by;
    rectangleStart += by;
    rectangleEnd += by;
    ovalCorner += by;
}
