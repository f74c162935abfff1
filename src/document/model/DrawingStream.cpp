/*
 * Turns a drawing into a run of Int32 values and back. Shapes are stored by column, not one after
 * another: the fill colours come first, then sixteen counted columns, then eleven working values.
 * One column table drives both directions, so the writer and the reader agree on the order as long
 * as both go through it. Writing gathers the shapes of a kind for each column; reading collects
 * the columns first and only then joins entries with the same index into shapes. Damaged input
 * still yields what could be read, with a false result.
 */
#include "document/model/DrawingStream.h"

#include "platform/BinaryStream.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

namespace Doc {

namespace {

using Kind = DrawnShape::Kind;

// The value of a shape one stored Int32 column holds.
enum class Value { FromX, FromY, ToX, ToY, Width, Height };

// Returns a reference, so the writer reads a value and the reader sets one through the same
// mapping. Height leaves the switch for the final return, which gives every path a result.
int &valueOf(DrawnShape &s, Value v) {
    switch (v) {
    case Value::FromX:
        return s.from.rx();
    case Value::FromY:
        return s.from.ry();
    case Value::ToX:
        return s.to.rx();
    case Value::ToY:
        return s.to.ry();
    case Value::Width:
        return s.size.rwidth();
    case Value::Height:
        break;
    }
    return s.size.rheight();
}

// One stored Int32 column: which kind of shape it belongs to and which of its values it holds.
// A column of no kind is one of the two unused oval columns.
struct Column {
    // An empty kind compares unequal to every Kind, so the reader's matching loops pass over the
    // unused columns.
    std::optional<Kind> kind;
    Value value = Value::FromX;
};

// The sixteen Int32 columns in stored order, after the fill colours.
constexpr std::array<Column, 16> kColumns{{
    {Kind::Fill, Value::FromX},
    {Kind::Fill, Value::FromY},
    {std::nullopt},
    {std::nullopt},
    {Kind::Oval, Value::FromX},
    {Kind::Oval, Value::FromY},
    {Kind::Oval, Value::Height},
    {Kind::Oval, Value::Width},
    {Kind::Rectangle, Value::ToX},
    {Kind::Rectangle, Value::ToY},
    {Kind::Line, Value::ToX},
    {Kind::Line, Value::ToY},
    {Kind::Rectangle, Value::FromX},
    {Kind::Rectangle, Value::FromY},
    {Kind::Line, Value::FromX},
    {Kind::Line, Value::FromY},
}};

// Positions in kColumns, and so also in the reader's stored columns. They must stay on the two
// entries without a kind if the table changes.
constexpr std::size_t kUnusedOvalHeights = 2;
constexpr std::size_t kUnusedOvalWidths = 3;

// The eleven working values in stored order.
std::array<std::int32_t, 11> storedWorkingValues(const Drawing &d) {
    return {d.rectangleStart.x(), d.rectangleStart.y(), d.ovalSize.height(), d.ovalSize.width(),
            d.ovalCorner.x(),     d.ovalCorner.y(),     d.rectangleEnd.x(),  d.rectangleEnd.y(),
            d.lineEnd.x(),        d.lineEnd.y(),        d.dragStart.x()};
}

// Must mirror storedWorkingValues() index by index. Height is stored before width, hence v[3]
// before v[2] in the QSize. Only the x of dragStart is stored; its y stays as it was.
void setWorkingValues(Drawing &d, const std::array<std::int32_t, 11> &v) {
    d.rectangleStart = QPoint(v[0], v[1]);
    d.ovalSize = QSize(v[3], v[2]);
    d.ovalCorner = QPoint(v[4], v[5]);
    d.rectangleEnd = QPoint(v[6], v[7]);
    d.lineEnd = QPoint(v[8], v[9]);
    d.dragStart.setX(v[10]);
}

// Keeps the shapes' order, so entry i of each column of a kind belongs to the same shape. The
// pointers hold only while d.shapes is unchanged.
std::vector<const DrawnShape *> ofKind(const Drawing &d, Kind kind) {
    std::vector<const DrawnShape *> out;
    for (const DrawnShape &s : d.shapes)
        if (s.kind == kind)
            out.push_back(&s);
    return out;
}

// A count as stored: negative is damage, and stands for no entries.
std::int32_t readCount(BinaryStream &s, bool &whole) {
    const std::int32_t n = s.ReadInt32();
    if (n < 0)
        whole = false;
    return std::max<std::int32_t>(n, 0);
}

} // namespace

// An empty drawing still takes 28 values: 17 zero counts and 11 working values. One line adds
// four, one in each of its columns. How shapes of different kinds were interleaved is not stored.
QByteArray writeDrawing(const Drawing &drawing) {
    BinaryStream out;
    const std::vector<const DrawnShape *> fills = ofKind(drawing, Kind::Fill);
    out.WriteInt32(std::int32_t(fills.size()));
    for (const DrawnShape *fill : fills) {
        out.WriteInt32(fill->colour.red());
        out.WriteInt32(fill->colour.green());
        out.WriteInt32(fill->colour.blue());
    }
    for (std::size_t c = 0; c < kColumns.size(); ++c) {
        const Column &column = kColumns[c];
        if (!column.kind) {
            const std::vector<std::int32_t> &unused =
                c == kUnusedOvalHeights ? drawing.unusedOvalHeights : drawing.unusedOvalWidths;
            out.WriteInt32(std::int32_t(unused.size()));
            for (std::int32_t v : unused)
                out.WriteInt32(v);
            continue;
        }
        const std::vector<const DrawnShape *> shapes = ofKind(drawing, *column.kind);
        out.WriteInt32(std::int32_t(shapes.size()));
        for (const DrawnShape *shape : shapes) {
            // valueOf() takes a shape it may change, so a const shape has to be copied first.
            DrawnShape copy = *shape;
            out.WriteInt32(valueOf(copy, column.value));
        }
    }
    for (std::int32_t v : storedWorkingValues(drawing))
        out.WriteInt32(v);
    return out.data();
}

// Appends shapes and unused columns to the drawing but overwrites the working values. Returns
// false when the stream ended early, a count was negative or the columns of a kind differ in
// length; the drawing is filled in even then.
bool readDrawing(BinaryStream &s, Drawing &drawing) {
    bool whole = true;
    std::vector<QColor> colours;
    std::array<std::vector<std::int32_t>, 16> stored;
    std::array<std::int32_t, 11> working{};
    // Every entry takes bytes, so a count beyond what the stream holds ends at its end.
    try {
        for (std::int32_t i = 0, n = readCount(s, whole); i < n; ++i) {
            const std::int32_t red = s.ReadInt32();
            const std::int32_t green = s.ReadInt32();
            const std::int32_t blue = s.ReadInt32();
            // The colour is added only once all three parts are read, so a cut-off one is dropped.
            // Out-of-range parts are clamped, 300 to 255 and -5 to 0, without making the result
            // false.
            colours.push_back(
                QColor(std::clamp(red, 0, 255), std::clamp(green, 0, 255), std::clamp(blue, 0, 255)));
        }
        for (std::vector<std::int32_t> &column : stored)
            for (std::int32_t i = 0, n = readCount(s, whole); i < n; ++i)
                column.push_back(s.ReadInt32());
        // Read into a separate array so that a stream ending among these values leaves all eleven
        // at zero, not a mix of read and missing ones.
        std::array<std::int32_t, 11> values{};
        for (std::int32_t &v : values)
            v = s.ReadInt32();
        working = values;
    } catch (const StreamError &) {
        // Columns read before the end are kept. A kind whose later columns were not reached gets
        // no shapes, while one whose columns were all read keeps its own.
        whole = false;
    }

    // Of each kind, as many shapes as every one of its columns holds.
    for (const Kind kind : {Kind::Line, Kind::Rectangle, Kind::Oval, Kind::Fill}) {
        // Starts at the maximum so that the first column taken sets it. Line columns of 3, 3, 2
        // and 3 entries give a count of 2 and a longest of 3: two lines are made, the surplus
        // entries are dropped and the result is false.
        std::size_t count = std::numeric_limits<std::size_t>::max();
        std::size_t longest = 0;
        const auto take = [&](std::size_t size) {
            count = std::min(count, size);
            longest = std::max(longest, size);
        };
        if (kind == Kind::Fill)
            take(colours.size());
        for (std::size_t c = 0; c < stored.size(); ++c)
            if (kColumns[c].kind == kind)
                take(stored[c].size());
        whole = whole && count == longest;
        for (std::size_t i = 0; i < count; ++i) {
            DrawnShape shape;
            shape.kind = kind;
            if (kind == Kind::Fill)
                shape.colour = colours[i];
            for (std::size_t c = 0; c < stored.size(); ++c)
                if (kColumns[c].kind == kind)
                    valueOf(shape, kColumns[c].value) = stored[c][i];
            // Shapes come back grouped as lines, rectangles, ovals, then fills, each group in its
            // stored order.
            drawing.shapes.push_back(shape);
        }
    }
    drawing.unusedOvalHeights.insert(drawing.unusedOvalHeights.end(), stored[kUnusedOvalHeights].begin(),
                                     stored[kUnusedOvalHeights].end());
    drawing.unusedOvalWidths.insert(drawing.unusedOvalWidths.end(), stored[kUnusedOvalWidths].begin(),
                                    stored[kUnusedOvalWidths].end());
    setWorkingValues(drawing, working);
    return whole;
}

} // namespace Doc
