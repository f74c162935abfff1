#pragma once
// The free-drawing layer over the stage: the shapes the user drew (lines, rectangles, ovals and
// flood fills) and the outline tools' working values. Coordinates are stage canvas pixels, as the
// mouse gave them. Undo and Redo of shapes are the plot's history's, as for every other edit.
#include <QColor>
#include <QPoint>
#include <QSize>
#include <cstdint>
#include <vector>

struct DrawnShape {
    enum class Kind { Line, Rectangle, Oval, Fill };
    Kind kind = Kind::Line;
    // Line: its start. Rectangle: the corner where the drag began. Oval: the corner of its
    // bounding box where the drag began. Fill: the seed point.
    QPoint from;
    // Line: its end. Rectangle: the corner where the drag ended.
    QPoint to;
    // Oval: its width and height, negative when the drag went left or up.
    QSize size;
    // Fill: its colour.
    QColor colour;

    bool operator==(const DrawnShape &) const = default;
};

struct Drawing {
    // The layer has content: what a document keeps of the layer goes with it. Storing a shape
    // sets it, Clear empties it; a document read keeps what it stored.
    bool hasContent = false;

    // The shapes, in the order they were drawn (a document keeps them grouped by kind). Outlines
    // are drawn before fills, and fills in this order.
    std::vector<DrawnShape> shapes;
    // Two columns a document carries beside the ovals that no tool fills; kept so that what was
    // read is written back as it was.
    std::vector<std::int32_t> unusedOvalHeights, unusedOvalWidths;

    // ---- The outline tools' working values: the shape being dragged, and once the drag ends
    // the last one drawn ----
    // Where the last drag began: a line's start, and the corner of the stage's selection
    // rectangle (the two share it). A document keeps its x only.
    QPoint dragStart;
    // The free end of the line being drawn; x is -10 once the line is stored, and a line is in
    // progress only while x is above 0.
    QPoint lineEnd;
    static constexpr std::int32_t kLineStored = -10;
    QPoint rectangleStart, rectangleEnd;
    QPoint ovalCorner;
    QSize ovalSize;

    // Stores a finished shape: the layer has content.
    void add(const DrawnShape &shape);
    // Clear: no shapes, no working values, no content.
    void clear();
    // The shapes and working values a document stored, after what the layer holds now; the
    // line's start keeps its y, which no document stores.
    void appendStored(const Drawing &stored);
    bool hasFills() const;
    // The whole layer moved on the stage (with a floor centred again): the shapes and the tools'
    // last shapes go along; a line not yet begun keeps its mark, and an empty layer's working
    // values stay as a new layer's.
    void moveBy(QPoint by);
};
