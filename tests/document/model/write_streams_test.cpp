// The writers against hand-made bytes: every stream's fields, order and conditions.
#include "PlotFixtures.h"
#include "document/model/write_streams.h"

#include <gtest/gtest.h>

using namespace DocTest;

namespace {

// Keeps the list's order, so comparing the joined names checks both which streams are present and
// the order they come in.
QStringList names(const StreamList &list) {
    QStringList out;
    for (const auto &entry : list)
        out << entry.first;
    return out;
}

// Three unscaled, unrotated items that are not notes, each with its own pair of numbers and name.
// Each call builds new items, so a test may change them through the pointers.
Plot threeItems() {
    Plot p;
    p.items = {item(1, 2, QStringLiteral("A")), item(3, 4, QStringLiteral("B")),
               item(5, 6, QStringLiteral("C"))};
    return p;
}

} // namespace

TEST(WriteStreams, EmptyPlotMakesTheTenAlwaysStreamsWithTheirBytes) {
    const Plot empty;
    const StreamList streams = streamsOf(empty);
    EXPECT_EQ(names(streams).join(' '),
              QStringLiteral(
                  "theversion belated thedata rotator thelock gridfile show th_list thestage listheight"));
    // The map serves for lookup by name. The order was already checked on the list itself.
    const Streams s = toMap(streams);
    EXPECT_EQ(s.at("theversion"), bytes({0x07, 0x32, 0x2E, 0x39, 0x2E, 0x38, 0x2E, 0x32, 0x00}));
    EXPECT_TRUE(s.at("belated").isEmpty());
    EXPECT_TRUE(s.at("rotator").isEmpty());
    EXPECT_TRUE(s.at("thelock").isEmpty());
    EXPECT_TRUE(s.at("th_list").isEmpty());
    // 720, 576, two false flags, upper bound -1, list length 0, empty name, bf_is false.
    EXPECT_EQ(s.at("thedata"),
              int32(720) + int32(576) + bytes({0, 0}) + int32(-1) + int32(0) + bytes({0, 0}));
    EXPECT_EQ(s.at("thestage"), bytes({0}));
    // Three flag bytes and nothing more: the page count and pages follow only when listSubcolumns
    // is set, as the listheight test below shows.
    EXPECT_EQ(s.at("listheight"), bytes({0, 0, 0}));
    EXPECT_EQ(s.at("show"), bytes({0, 0}));
}

TEST(WriteStreams, ConditionalStreamsFollowTheirConditions) {
    Plot p = threeItems();
    // Having items is enough for is_note to appear, even though none of them is a note.
    EXPECT_TRUE(names(streamsOf(p)).contains(QStringLiteral("is_note")));
    // Drawing content brings in thedata1 and the curtain brings in thedata2. Both take their place
    // between thelock and gridfile rather than going at the end.
    p.drawing.hasContent = true;
    p.hasCurtain = true;
    const QStringList all = names(streamsOf(p));
    EXPECT_EQ(all.join(' '),
              QStringLiteral("theversion belated thedata is_note rotator thelock thedata1 thedata2 "
                             "gridfile show th_list thestage listheight"));
    // The curtain shown without a curtain picture: an empty thedata2.
    EXPECT_TRUE(toMap(streamsOf(p)).at("thedata2").isEmpty());
}

TEST(WriteStreams, ThreeItemsGivePerItemRecordsOfFixedSize) {
    Plot p = threeItems();
    p.items[0]->scaled = true;
    p.items[2]->scaled = true;
    p.items[1]->r_angle = 450;
    const Streams s = toMap(streamsOf(p));
    EXPECT_EQ(s.at("belated"), bytes({1, 0, 1}));
    // Ten bytes an item: one flag, a four-byte angle and five more flags. The second item's record
    // therefore starts at offset 10.
    EXPECT_EQ(s.at("rotator").size(), 30);
    EXPECT_EQ(s.at("rotator").mid(10, 10), bytes({0}) + int32(450) + bytes({0, 0, 0, 0, 0}));
    // 28 bytes an item, so 84 for three. The next test takes one such record apart.
    EXPECT_EQ(s.at("thelock").size(), 84);
}

// Field sizes in order are 1, 4, 1, 4, 1, 8, 1 and 8, which makes 28 bytes. Each of the first
// three flags stands before its own number, as LockV does before middle.
TEST(WriteStreams, LockRecordLaysOutItsEightFields) {
    Plot p;
    p.items = {item(0, 0, QStringLiteral("A"))};
    StageItem &it = *p.items[0];
    it.LockRight = true;
    it.LockR = 120;
    it.LockB = 7; // kept while the anchor is off
    it.centered = 0.5;
    it.LockV = true;
    it.middle = -1.0;
    const QByteArray lock = Doc::write_thelock(p);
    // Stops the test here on a wrong size, because the offsets below only mean something in a
    // record of 28 bytes.
    ASSERT_EQ(lock.size(), 28);
    EXPECT_EQ(lock.left(11), bytes({1}) + int32(120) + bytes({0}) + int32(7) + bytes({0}));
    // 0.5 as an IEEE double with the most significant byte first. The -1.0 below is stored the
    // same way, after the LockV flag.
    EXPECT_EQ(lock.mid(11, 8), bytes({0x3F, 0xE0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(lock.mid(19, 9), bytes({1, 0xBF, 0xF0, 0, 0, 0, 0, 0, 0}));
}

// The stream is three blocks one after another, not one record per item: a note record for each
// item, then a stair byte for each item, then a single byte for floorKeepsItemSizes.
TEST(WriteStreams, IsNoteHoldsNoteRecordsThenStairsThenDontScale) {
    Plot p = threeItems();
    StageItem &note = *p.items[1];
    note.note = true;
    note.notesize = 12;
    note.notecolor = QColor(0, 0, 255);
    note.message = QStringLiteral("Hello");
    note.fontname = QStringLiteral("Helvet");
    note.lined = 3;
    p.items[2]->stair = true;
    p.items[0]->notesize = 99; // not a note: one byte, whatever its note fields hold
    p.floorKeepsItemSizes = true;
    // Items A and C give one zero byte each. B gives its flag, size, a flag, red, green and blue
    // as three integers, two length-prefixed texts and lined: 1 + 4 + 1 + 12 + 6 + 7 + 4 = 35.
    // With three stair bytes and the last one that makes 41.
    const QByteArray expected = bytes({0, 1}) + int32(12) + bytes({0}) + int32(0) + int32(0) + int32(255) +
                                pstring("Hello") + pstring("Helvet") + int32(3) + bytes({0}) +
                                bytes({0, 0, 1}) + bytes({1});
    EXPECT_EQ(Doc::write_is_note(p), expected);
    EXPECT_EQ(expected.size(), 41);
}

TEST(WriteStreams, ThedataItemsListAndLegs) {
    Plot p;
    p.listText = QStringLiteral("ü"); // two bytes in UTF-8: the length counts bytes
    p.items = {item(7, 8, QStringLiteral("Kick"))};
    p.rightLegs = picture(10, 10, Qt::black);
    p.legCount = 5;
    // The expected pictures come from the same encoder the format uses, so this test checks where
    // they are placed and their size prefix, not the PNG bytes.
    const QByteArray pic = PictureBlob::encode(p.items[0]->p);
    const QByteArray legs = PictureBlob::encode(p.rightLegs);
    // One item gives an upper bound of 0, the count less one. The list text has a four-byte
    // length, while the names have a one-byte length. The legs and legCount come last and are
    // absent when there are no legs, as in the empty plot.
    const QByteArray expected = int32(720) + int32(576) + bytes({0, 0}) + int32(0) + int32(2) +
                                QByteArray("\xC3\xBC") + pstring("N") + int32(7) + int32(8) +
                                pstring("Kick") + int32(pic.size()) + pic + bytes({0}) + int32(legs.size()) +
                                legs + int32(5);
    EXPECT_EQ(Doc::write_thedata(p, QStringLiteral("N")), expected);
}

TEST(WriteStreams, DrawingLayerArraysInAlphabeticalOrderThenElevenValues) {
    Plot p;
    // With nothing drawn, 17 array counts of zero and 11 values, four bytes each: 68 + 44 = 112.
    EXPECT_EQ(Doc::write_thedata1(p).size(), 112);
    p.drawing.shapes = {{DrawnShape::Kind::Line, {10, 20}, {110, 20}, {}, {}}};
    p.drawing.lineEnd = {-10, 0};
    const QByteArray line = Doc::write_thedata1(p);
    // The line adds one entry to each of four arrays, its two start and two end coordinates: 112 +
    // 16 = 128.
    ASSERT_EQ(line.size(), 128);
    // fillc, fillx, filly, oldcirch ... oldendrecty are empty: eleven counts of 0 first.
    EXPECT_EQ(line.left(44), QByteArray(44, '\0'));
    EXPECT_EQ(line.mid(44, 8), int32(1) + int32(110)); // oldendx
    EXPECT_EQ(line.mid(76, 8), int32(1) + int32(20));  // oldy, the last array
    // The arrays end at 84, where the eleven values begin. The ninth has eight values before it,
    // hence 4 * 8.
    EXPECT_EQ(line.mid(84 + 4 * 8, 4), int32(-10));    // movex, ninth of the eleven
    Plot fill;
    fill.drawing.shapes = {{DrawnShape::Kind::Fill, {300, 200}, {}, {}, QColor(128, 128, 128)}};
    const QByteArray f = Doc::write_thedata1(fill);
    // A fill adds five integers: three colour channels, x and y, so 112 + 20 = 132. The count
    // before the channels is 1 because it counts colours, not integers.
    EXPECT_EQ(f.size(), 132);
    EXPECT_EQ(f.left(32), int32(1) + int32(128) + int32(128) + int32(128) + int32(1) + int32(300) + int32(1) +
                              int32(200));
}

TEST(WriteStreams, CurtainGeometryHasFourFiveOrSevenFields) {
    Plot p;
    p.hasCurtain = true;
    p.curtain = curtainOfWidth(720);
    p.curtainLeftHandleX = 650;
    p.curtainRightHandleX = 82;
    p.curtainTop = 40;
    // The curtain picture's width comes first, then the left handle, the right handle and the top.
    EXPECT_EQ(Doc::write_thedata2(p, 100), int32(720) + int32(650) + int32(82) + int32(40));
    // The wings with legs: their height, from the canvas's foot above the list band to the depth.
    p.hasWings = true;
    p.rightLegs = picture(10, 10, Qt::black);
    p.canvasSize = QSize(720, 444 + 100 + 26 + 40);
    EXPECT_EQ(Doc::write_thedata2(p, 100).size(), 20);
    // The canvas is 610 high. Taking off the 100 passed as second argument, 26 and 40 leaves 444.
    EXPECT_EQ(Doc::write_thedata2(p, 100).right(4), int32(444));
    // Without legs, where the wings are drawn follows.
    p.rightLegs = Picture();
    p.rightWingX = 650;
    p.leftWingX = 100;
    // The right wing's position comes before the left one's.
    EXPECT_EQ(Doc::write_thedata2(p, 100).right(8), int32(650) + int32(100));
}

TEST(WriteStreams, GridShowLabelsAndFloor) {
    Plot p;
    p.gridStep = 18;
    p.gridShown = true;
    EXPECT_EQ(Doc::write_gridfile(p), int32(18) + bytes({1, 0}));
    p.shownWidth = 40; // not written while showas is off
    // Only the two flags are written, so the stream is two bytes long. Switching showAs on adds
    // two integers, the first being shownWidth.
    EXPECT_EQ(Doc::write_show(p), bytes({0, 0}));
    p.sizeLabelShown = true;
    p.showAs = true;
    EXPECT_EQ(Doc::write_show(p), bytes({1, 1}) + int32(40) + int32(0));
    p.takenLabels = {QStringLiteral("Kick5"), QStringLiteral("Upright"), QStringLiteral("Keys")};
    // The leading number is the last index, not the count: three labels give 2. With no labels the
    // whole stream is empty rather than holding -1.
    EXPECT_EQ(Doc::write_th_list(p), int32(2) + pstring("Kick5") + pstring("Upright") + pstring("Keys"));
    EXPECT_EQ(Doc::write_th_list(p).size(), 23);
    p.hasFloor = true;
    p.floor = picture(4, 4, Qt::red);
    const QByteArray floor = PictureBlob::encode(p.floor);
    // Without a floor the stream is a single zero byte. With one, a second byte, the picture's
    // size and the picture follow.
    EXPECT_EQ(Doc::write_thestage(p), bytes({1, 0}) + int32(floor.size()) + floor);
}

TEST(WriteStreams, ListheightPagesAlwaysHaveThreeParts) {
    Plot p;
    p.listSubcolumns = true;
    EXPECT_EQ(Doc::write_listheight(p), bytes({0, 1, 0}) + int32(0));
    // Page 1 has a picture but no layout, page 2 a layout but no picture and no cells.
    p.listPageCount = 2;
    p.listPages[0] = picture(175, 130, Qt::white);
    p.listPageLayouts[1] = QStringLiteral("3123.60,60!60"); // 13 bytes
    const QByteArray png = PictureBlob::encode(p.listPages[0]);
    // Each page has 24 cells as length-prefixed texts, and an empty text is just its zero length
    // byte.
    const QByteArray emptyCells(24, '\0');
    // Each page is its layout, its picture with a four-byte size, then its cells. A missing part
    // still writes an empty length, so a reader can walk the pages without any presence flags.
    const QByteArray expected = bytes({0, 1, 0}) + int32(2) + pstring("") + int32(png.size()) + png +
                                emptyCells + pstring("3123.60,60!60") + int32(0) + emptyCells;
    EXPECT_EQ(Doc::write_listheight(p), expected);
    EXPECT_EQ(expected.size(), 3 + 4 + 1 + 4 + png.size() + 24 + 14 + 4 + 24);
    // Cells beyond the 24th are not written; a page count above ten writes ten pages.
    p.listPageCells[0] = QStringList(25, QStringLiteral("x"));
    p.listPageLayouts = QStringList(11);
    p.listPageCount = 12;
    BinaryStream s(Doc::write_listheight(p));
    // Steps over the three flag bytes to the page count.
    s.setPosition(3);
    EXPECT_EQ(s.ReadInt32(), 10);
}

TEST(WriteStreams, PageRecountLooksAtPagesOneToTen) {
    QStringList settings(11);
    EXPECT_EQ(Doc::recountPages(settings, 0), 0);
    EXPECT_EQ(Doc::recountPages(settings, 3), 3); // nothing stored: the count stays
    settings[7] = QStringLiteral("1111.0,0!0");
    // Entries are counted from 0 and pages from 1, so a layout at index 7 means eight pages.
    EXPECT_EQ(Doc::recountPages(settings, 0), 8);
    settings[10] = QStringLiteral("beyond the grid");
    // Index 10 would be an eleventh page, so it does not raise the result.
    EXPECT_EQ(Doc::recountPages(settings, 0), 8);
    // With nothing stored the given count is kept, but still capped at ten.
    EXPECT_EQ(Doc::recountPages(QStringList(11), 99), 10);
}

TEST(WriteStreams, LongTextsAreCutAtACharacterBoundary) {
    const Plot p;
    // A name of 400 bytes, of two-byte characters.
    const QByteArray data = Doc::write_thedata(p, QString(200, QChar(0x00E9)));
    // The name's length byte follows two integers, two flags and two more integers: 8 + 2 + 8 =
    // 18. The cast is needed where char is signed, or 254 would read as -2.
    const std::uint8_t n = std::uint8_t(data.at(18));
    // One length byte allows at most 255, which would split the 128th two-byte character, so the
    // cut falls after 127 characters.
    EXPECT_EQ(n, 254);
    EXPECT_EQ(QString::fromUtf8(data.mid(19, n)), QString(127, QChar(0x00E9)));
}

TEST(WriteStreams, RotatorRecordLaysOutItsSevenFields) {
    // Each field set alone in the middle one of three records: it lands at its own place, and
    // the records around it stay plain.
    const auto record = [](int rotated, std::int32_t angle, std::initializer_list<int> flags) {
        return bytes({rotated}) + int32(angle) + bytes(flags);
    };
    const QByteArray plain = record(0, 0, {0, 0, 0, 0, 0});
    const struct {
        const char *field;
        // A plain function pointer is enough, as the lambdas in the table capture nothing.
        void (*set)(StageItem &);
        QByteArray record;
    } cases[] = {
        {"rotated", [](StageItem &i) { i.rotated = true; }, record(1, 0, {0, 0, 0, 0, 0})},
        {"r_angle", [](StageItem &i) { i.r_angle = -2700; }, record(0, -2700, {0, 0, 0, 0, 0})},
        {"imported", [](StageItem &i) { i.imported = true; }, record(0, 0, {1, 0, 0, 0, 0})},
        {"ineligible", [](StageItem &i) { i.ineligible = true; }, record(0, 0, {0, 1, 0, 0, 0})},
        {"resized", [](StageItem &i) { i.resized = true; }, record(0, 0, {0, 0, 1, 0, 0})},
        {"riser", [](StageItem &i) { i.riser = true; }, record(0, 0, {0, 0, 0, 1, 0})},
        {"reversed", [](StageItem &i) { i.reversed = true; }, record(0, 0, {0, 0, 0, 0, 1})},
    };
    for (const auto &c : cases) {
        // A new plot for each case, so that a field set by an earlier case cannot show up in a
        // later one.
        Plot p = threeItems();
        c.set(*p.items[1]);
        // Comparing all three records also catches a field written to a neighbour. The field's
        // name in the message tells which case failed.
        EXPECT_EQ(Doc::write_rotator(p), plain + c.record + plain) << c.field;
    }
}

TEST(WriteStreams, NoteTextsAreCutAtACharacterBoundary) {
    Plot p = threeItems();
    StageItem &note = *p.items[0];
    note.note = true;
    note.message = QString(200, QChar(0x00E9)); // 400 bytes: cut to 127 characters, 254 bytes
    note.fontname = QStringLiteral("Fönt");     // five bytes, under the limit
    // The cut message must not shift what follows: the font name, lined, the two other items' zero
    // bytes, three stair bytes and the last flag all keep their places.
    const QByteArray expected = bytes({1}) + int32(0) + bytes({0}) + int32(0) + int32(0) + int32(0) +
                                pstring(QString(127, QChar(0x00E9)).toUtf8()) + pstring("F\xC3\xB6nt") +
                                int32(0) + bytes({0, 0}) + bytes({0, 0, 0}) + bytes({0});
    EXPECT_EQ(Doc::write_is_note(p), expected);
}
