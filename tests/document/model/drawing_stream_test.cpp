// The drawing layer's stream against hand-made bytes: what it stores reads and writes back byte
// for byte, and columns that disagree are damage that leaves a consistent drawing.
#include "PlotFixtures.h"
#include "document/model/DrawingStream.h"

#include <algorithm>
#include <climits>
#include <gtest/gtest.h>

namespace DrawingStreamTest {

QByteArray int32s(std::initializer_list<std::int32_t> values) {
    QByteArray out;
    for (std::int32_t v : values)
        out += DocTest::int32(v);
    return out;
}

// The seventeen columns as given (each its count and entries), then the eleven working values.
QByteArray stored(std::initializer_list<QByteArray> columns, const QByteArray &working) {
    QByteArray out;
    for (const QByteArray &column : columns)
        out += column;
    return out + working;
}

const QByteArray kNone = int32s({0});
const QByteArray kWorking = int32s({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});

struct Read {
    Drawing drawing;
    bool whole = false;
};

Read read(const QByteArray &bytes) {
    Read r;
    BinaryStream s(bytes);
    r.whole = Doc::readDrawing(s, r.drawing);
    return r;
}

std::size_t count(const Drawing &d, DrawnShape::Kind kind) {
    return std::size_t(std::count_if(d.shapes.begin(), d.shapes.end(),
                                     [kind](const DrawnShape &s) { return s.kind == kind; }));
}

} // namespace DrawingStreamTest

using namespace DrawingStreamTest;

TEST(DrawingStream, WhatADocumentStoresReadsAndWritesBackByteForByte) {
    const QByteArray cases[] = {
        // nothing drawn, the working values as they stand
        stored({kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone,
                kNone, kNone, kNone, kNone},
               kWorking),
        // one line from (10, 20) to (110, 20), finished
        stored({kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, int32s({1, 110}),
                int32s({1, 20}), kNone, kNone, int32s({1, 10}), int32s({1, 20})},
               int32s({0, 0, 0, 0, 0, 0, 0, 0, -10, 20, 10})),
        // two fills, two lines, a rectangle, an oval dragged up and left, entries in the two
        // columns no tool fills, and values at the ends of what an Int32 holds
        stored({int32s({2, 128, 128, 128, 0, 10, 255}), int32s({2, 300, -4}), int32s({2, 200, INT_MAX}),
                int32s({1, 7}), int32s({2, 8, 9}), int32s({1, 50}), int32s({1, 60}), int32s({1, -40}),
                int32s({1, -30}), int32s({1, 3}), int32s({1, 4}), int32s({2, 110, INT_MIN}),
                int32s({2, 20, -5}), int32s({1, 1}), int32s({1, 2}), int32s({2, 10, 40}),
                int32s({2, 20, 50})},
               int32s({INT_MIN, INT_MAX, -40, -30, 50, 60, 0, 0, -10, -5, 40})),
    };
    for (const QByteArray &bytes : cases) {
        SCOPED_TRACE(bytes.size());
        const Read r = read(bytes);
        EXPECT_TRUE(r.whole);
        EXPECT_EQ(Doc::writeDrawing(r.drawing), bytes);
    }
    // The columns make shapes: the oval's height comes before its width, the rectangle's end
    // before its start.
    const Drawing d = read(cases[2]).drawing;
    ASSERT_EQ(d.shapes.size(), 6u);
    EXPECT_EQ(count(d, DrawnShape::Kind::Line), 2u);
    EXPECT_EQ(count(d, DrawnShape::Kind::Fill), 2u);
    const auto find = [&d](DrawnShape::Kind kind) {
        return *std::find_if(d.shapes.begin(), d.shapes.end(),
                             [kind](const DrawnShape &s) { return s.kind == kind; });
    };
    EXPECT_EQ(find(DrawnShape::Kind::Oval),
              (DrawnShape{DrawnShape::Kind::Oval, {50, 60}, {}, {-30, -40}, {}}));
    EXPECT_EQ(find(DrawnShape::Kind::Rectangle),
              (DrawnShape{DrawnShape::Kind::Rectangle, {1, 2}, {3, 4}, {}, {}}));
    EXPECT_EQ(find(DrawnShape::Kind::Fill),
              (DrawnShape{DrawnShape::Kind::Fill, {300, 200}, {}, {}, QColor(128, 128, 128)}));
    EXPECT_EQ(d.ovalSize, QSize(-30, -40));
    EXPECT_EQ(d.lineEnd, QPoint(-10, -5));
    EXPECT_EQ(d.dragStart.x(), 40);
}

TEST(DrawingStream, ColumnsThatDisagreeAreDamageAndKeepWhatIsConsistent) {
    const QByteArray line[] = {int32s({1, 110}), int32s({1, 20}), int32s({1, 10}), int32s({1, 20})};
    struct Case {
        const char *name;
        QByteArray bytes;
        std::size_t lines, fills;
    };
    const auto withFills = [&](const QByteArray &colours, const QByteArray &xs, const QByteArray &ys) {
        return stored({colours, xs, ys, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, line[0],
                       line[1], kNone, kNone, line[2], line[3]},
                      kWorking);
    };
    const auto withLine = [&](const QByteArray &startX, const QByteArray &startY) {
        return stored({kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, line[0],
                       line[1], kNone, kNone, startX, startY},
                      kWorking);
    };
    const QByteArray whole = withLine(line[2], line[3]);
    const Case cases[] = {
        {"fill colours 0, fill x 1", withFills(kNone, int32s({1, 300}), int32s({1, 200})), 1, 0},
        {"fill y 2 of 1", withFills(int32s({1, 9, 9, 9}), int32s({1, 300}), int32s({2, 200, 201})), 1, 1},
        {"negative fill colour count", withFills(int32s({-1}), int32s({1, 300}), int32s({1, 200})), 1, 0},
        {"line x 3, line y 1", withLine(int32s({3, 10, 11, 12}), line[3]), 1, 0},
        {"negative line count", withLine(int32s({-1}), line[3]), 0, 0},
        {"ends inside the line columns", whole.left(whole.size() - 50), 0, 0},
        {"ends inside the working values", whole.left(whole.size() - 2), 1, 0},
        {"a count beyond the stream", withLine(int32s({0x7FFFFFFF, 10}), line[3]), 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Read r = read(c.bytes);
        EXPECT_FALSE(r.whole);
        EXPECT_EQ(count(r.drawing, DrawnShape::Kind::Line), c.lines);
        EXPECT_EQ(count(r.drawing, DrawnShape::Kind::Fill), c.fills);
        // What was kept is a drawing a document holds whole.
        const QByteArray again = Doc::writeDrawing(r.drawing);
        const Read back = read(again);
        EXPECT_TRUE(back.whole);
        EXPECT_EQ(back.drawing.shapes, r.drawing.shapes);
    }
}
