#include "plot/Drawing.h"

#include <algorithm>

void Drawing::add(const DrawnShape &shape) {
    shapes.push_back(shape);
    ++undoable;
    hasContent = true;
}

bool Drawing::undoLast() {
    if (undoable == 0 || shapes.empty())
        return false;
    const DrawnShape shape = shapes.back();
    shapes.pop_back();
    --undoable;
    undone.push_back(shape);
    // The rubber band of a shape taken back shows nothing.
    if (shape.kind == DrawnShape::Kind::Rectangle)
        rectangleStart = rectangleEnd = QPoint();
    else if (shape.kind == DrawnShape::Kind::Oval) {
        ovalCorner = QPoint();
        ovalSize = QSize(0, 0);
    }
    return true;
}

bool Drawing::redoLast() {
    if (undone.empty())
        return false;
    const DrawnShape shape = undone.back();
    undone.pop_back();
    shapes.push_back(shape);
    ++undoable;
    hasContent = true;
    if (shape.kind == DrawnShape::Kind::Rectangle) {
        rectangleStart = shape.from;
        rectangleEnd = shape.to;
    } else if (shape.kind == DrawnShape::Kind::Oval) {
        ovalCorner = shape.from;
        ovalSize = shape.size;
    }
    return true;
}

void Drawing::clear() {
    std::vector<DrawnShape> keptForRedo = std::move(undone);
    *this = Drawing();
    undone = std::move(keptForRedo);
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
    for (std::vector<DrawnShape> *list : {&shapes, &undone})
        for (DrawnShape &shape : *list) {
            shape.from += by;
            // An oval's second field is its size, not a place.
            if (shape.kind == DrawnShape::Kind::Line || shape.kind == DrawnShape::Kind::Rectangle)
                shape.to += by;
        }
    dragStart += by;
    if (lineEnd.x() > 0)
        lineEnd += by;
    rectangleStart += by;
    rectangleEnd += by;
    ovalCorner += by;
}
