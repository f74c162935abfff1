// The writers against hand-made bytes: every stream's fields, order and conditions.
#include "PlotFixtures.h"
#include "document/model/write_streams.h"

#include <gtest/gtest.h>

using namespace DocTest;
using Doc::PlotModel;

namespace {

QStringList names(const StreamList &list) {
    QStringList out;
    for (const auto &entry : list)
        out << entry.first;
    return out;
}

PlotModel threeItems() {
    PlotModel p;
    p.items = {item(1, 2, QStringLiteral("A")), item(3, 4, QStringLiteral("B")), item(5, 6, QStringLiteral("C"))};
    return p;
}

} // namespace

TEST(WriteStreams, EmptyPlotMakesTheTenAlwaysStreamsWithTheirBytes) {
    const PlotModel empty;
    const StreamList streams = Doc::writeStreams(empty);
    EXPECT_EQ(names(streams).join(' '),
              QStringLiteral("theversion belated thedata rotator thelock gridfile show th_list thestage listheight"));
    const Streams s = toMap(streams);
    EXPECT_EQ(s.at("theversion"), bytes({0x07, 0x32, 0x2E, 0x39, 0x2E, 0x38, 0x2E, 0x32, 0x00}));
    EXPECT_TRUE(s.at("belated").isEmpty());
    EXPECT_TRUE(s.at("rotator").isEmpty());
    EXPECT_TRUE(s.at("thelock").isEmpty());
    EXPECT_TRUE(s.at("th_list").isEmpty());
    // 720, 576, two false flags, upper bound -1, list length 0, empty name, bf_is false.
    EXPECT_EQ(s.at("thedata"), int32(720) + int32(576) + bytes({0, 0}) + int32(-1) + int32(0) + bytes({0, 0}));
    EXPECT_EQ(s.at("thestage"), bytes({0}));
    EXPECT_EQ(s.at("listheight"), bytes({0, 0, 0}));
    EXPECT_EQ(s.at("show"), bytes({0, 0}));
}

TEST(WriteStreams, ConditionalStreamsFollowTheirConditions) {
    PlotModel p = threeItems();
    EXPECT_TRUE(names(Doc::writeStreams(p)).contains(QStringLiteral("is_note")));
    p.bf_is = true;
    p.drop = true;
    const QStringList all = names(Doc::writeStreams(p));
    EXPECT_EQ(all.join(' '), QStringLiteral("theversion belated thedata is_note rotator thelock thedata1 thedata2 "
                                            "gridfile show th_list thestage listheight"));
    // The curtain shown without a curtain picture: an empty thedata2.
    EXPECT_TRUE(toMap(Doc::writeStreams(p)).at("thedata2").isEmpty());
}

TEST(WriteStreams, ThreeItemsGivePerItemRecordsOfFixedSize) {
    PlotModel p = threeItems();
    p.items[0]->scaled = true;
    p.items[2]->scaled = true;
    p.items[1]->r_angle = 450;
    const Streams s = toMap(Doc::writeStreams(p));
    EXPECT_EQ(s.at("belated"), bytes({1, 0, 1}));
    EXPECT_EQ(s.at("rotator").size(), 30);
    EXPECT_EQ(s.at("rotator").mid(10, 10), bytes({0}) + int32(450) + bytes({0, 0, 0, 0, 0}));
    EXPECT_EQ(s.at("thelock").size(), 84);
}

TEST(WriteStreams, LockRecordLaysOutItsEightFields) {
    PlotModel p;
    p.items = {item(0, 0, QStringLiteral("A"))};
    instrument &it = *p.items[0];
    it.LockRight = true;
    it.LockR = 120;
    it.LockB = 7; // kept while the anchor is off
    it.centered = 0.5;
    it.LockV = true;
    it.middle = -1.0;
    const QByteArray lock = Doc::write_thelock(p);
    ASSERT_EQ(lock.size(), 28);
    EXPECT_EQ(lock.left(11), bytes({1}) + int32(120) + bytes({0}) + int32(7) + bytes({0}));
    EXPECT_EQ(lock.mid(11, 8), bytes({0x3F, 0xE0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(lock.mid(19, 9), bytes({1, 0xBF, 0xF0, 0, 0, 0, 0, 0, 0}));
}

TEST(WriteStreams, IsNoteHoldsNoteRecordsThenStairsThenDontScale) {
    PlotModel p = threeItems();
    instrument &note = *p.items[1];
    note.note = true;
    note.notesize = 12;
    note.notecolor = QColor(0, 0, 255);
    note.message = QStringLiteral("Hello");
    note.fontname = QStringLiteral("Helvet");
    note.lined = 3;
    p.items[2]->stair = true;
    p.items[0]->notesize = 99; // not a note: one byte, whatever its note fields hold
    p.dont_scale = true;
    const QByteArray expected = bytes({0, 1}) + int32(12) + bytes({0}) + int32(0) + int32(0) + int32(255) +
                                pstring("Hello") + pstring("Helvet") + int32(3) + bytes({0}) + bytes({0, 0, 1}) +
                                bytes({1});
    EXPECT_EQ(Doc::write_is_note(p), expected);
    EXPECT_EQ(expected.size(), 41);
}

TEST(WriteStreams, ThedataItemsListAndLegs) {
    PlotModel p;
    p.listText = QStringLiteral("ü"); // two bytes in UTF-8: the length counts bytes
    p.name = QStringLiteral("N");
    p.items = {item(7, 8, QStringLiteral("Kick"))};
    p.legpic_r = picture(10, 10, Qt::black);
    p.legno = 5;
    const QByteArray pic = PictureBlob::encode(p.items[0]->p);
    const QByteArray legs = PictureBlob::encode(p.legpic_r);
    const QByteArray expected = int32(720) + int32(576) + bytes({0, 0}) + int32(0) + int32(2) + QByteArray("\xC3\xBC") +
                                pstring("N") + int32(7) + int32(8) + pstring("Kick") + int32(pic.size()) + pic +
                                bytes({0}) + int32(legs.size()) + legs + int32(5);
    EXPECT_EQ(Doc::write_thedata(p), expected);
}

TEST(WriteStreams, DrawingLayerArraysInAlphabeticalOrderThenElevenValues) {
    PlotModel p;
    EXPECT_EQ(Doc::write_thedata1(p).size(), 112);
    p.drawing.shapes = {{DrawnShape::Kind::Line, {10, 20}, {110, 20}, {}, {}}};
    p.drawing.lineEnd = {-10, 0};
    const QByteArray line = Doc::write_thedata1(p);
    ASSERT_EQ(line.size(), 128);
    // fillc, fillx, filly, oldcirch ... oldendrecty are empty: eleven counts of 0 first.
    EXPECT_EQ(line.left(44), QByteArray(44, '\0'));
    EXPECT_EQ(line.mid(44, 8), int32(1) + int32(110)); // oldendx
    EXPECT_EQ(line.mid(76, 8), int32(1) + int32(20));  // oldy, the last array
    EXPECT_EQ(line.mid(84 + 4 * 8, 4), int32(-10));    // movex, ninth of the eleven
    PlotModel fill;
    fill.drawing.shapes = {{DrawnShape::Kind::Fill, {300, 200}, {}, {}, QColor(128, 128, 128)}};
    const QByteArray f = Doc::write_thedata1(fill);
    EXPECT_EQ(f.size(), 132);
    EXPECT_EQ(f.left(32), int32(1) + int32(128) + int32(128) + int32(128) + int32(1) + int32(300) + int32(1) + int32(200));
}

TEST(WriteStreams, CurtainGeometryHasFourFiveOrSevenFields) {
    PlotModel p;
    p.curtain.hasCurtain = true;
    p.curtain.curtainWidth = 720;
    p.curtain.adjRLeft = 650;
    p.curtain.adjLLeft = 82;
    p.curtain.stagey = 40;
    EXPECT_EQ(Doc::write_thedata2(p), int32(720) + int32(650) + int32(82) + int32(40));
    p.curtain.hasWingHeight = true;
    p.curtain.wingHeight = 444;
    EXPECT_EQ(Doc::write_thedata2(p).size(), 20);
    p.curtain.hasWingEdges = true;
    p.curtain.drawRwing = 650;
    p.curtain.drawLwing = 100;
    EXPECT_EQ(Doc::write_thedata2(p).right(8), int32(650) + int32(100));
}

TEST(WriteStreams, GridShowLabelsAndFloor) {
    PlotModel p;
    p.gridStep = 18;
    p.grd = true;
    EXPECT_EQ(Doc::write_gridfile(p), int32(18) + bytes({1, 0}));
    p.showno1 = 40; // not written while showas is off
    EXPECT_EQ(Doc::write_show(p), bytes({0, 0}));
    p.show_size = true;
    p.showas = true;
    EXPECT_EQ(Doc::write_show(p), bytes({1, 1}) + int32(40) + int32(0));
    p.thelist = {QStringLiteral("Kick5"), QStringLiteral("Upright"), QStringLiteral("Keys")};
    EXPECT_EQ(Doc::write_th_list(p), int32(2) + pstring("Kick5") + pstring("Upright") + pstring("Keys"));
    EXPECT_EQ(Doc::write_th_list(p).size(), 23);
    p.that_stage = true;
    p.floor = picture(4, 4, Qt::red);
    const QByteArray floor = PictureBlob::encode(p.floor);
    EXPECT_EQ(Doc::write_thestage(p), bytes({1, 0}) + int32(floor.size()) + floor);
}

TEST(WriteStreams, ListheightPagesAlwaysHaveThreeParts) {
    PlotModel p;
    p.use_subcolumns = true;
    EXPECT_EQ(Doc::write_listheight(p), bytes({0, 1, 0}) + int32(0));
    p.blocks = 2;
    Doc::GridPage first;
    first.layout = QStringLiteral("3123.60,60!60"); // 13 bytes
    first.picture = picture(175, 130, Qt::white);
    p.pages = {first}; // page 2 was never stored
    const QByteArray png = PictureBlob::encode(first.picture);
    const QByteArray emptyCells(24, '\0');
    const QByteArray expected = bytes({0, 1, 0}) + int32(2) + pstring("3123.60,60!60") + int32(png.size()) + png +
                                emptyCells + pstring("") + int32(0) + emptyCells;
    EXPECT_EQ(Doc::write_listheight(p), expected);
    EXPECT_EQ(3 + 4 + 14 + 4 + png.size() + 24, 49 + png.size());
    // Cells beyond the 24th are not written; a page count above ten writes ten pages.
    p.pages[0].cells << QStringLiteral("25th");
    p.blocks = 12;
    BinaryStream s(Doc::write_listheight(p));
    s.setPosition(3);
    EXPECT_EQ(s.ReadInt32(), 10);
}

TEST(WriteStreams, PageRecountLooksAtPagesOneToTen) {
    QStringList settings(11);
    EXPECT_EQ(Doc::recountPages(settings, 0), 0);
    EXPECT_EQ(Doc::recountPages(settings, 3), 3); // nothing stored: the count stays
    settings[7] = QStringLiteral("1111.0,0!0");
    EXPECT_EQ(Doc::recountPages(settings, 0), 8);
    settings[10] = QStringLiteral("beyond the grid");
    EXPECT_EQ(Doc::recountPages(settings, 0), 8);
    EXPECT_EQ(Doc::recountPages(QStringList(11), 99), 10);
}

TEST(WriteStreams, LongTextsAreCutAtACharacterBoundary) {
    PlotModel p;
    p.name = QString(200, QChar(0x00E9)); // 400 bytes of two-byte characters
    const QByteArray data = Doc::write_thedata(p);
    const std::uint8_t n = std::uint8_t(data.at(18));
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
        void (*set)(instrument &);
        QByteArray record;
    } cases[] = {
        {"rotated", [](instrument &i) { i.rotated = true; }, record(1, 0, {0, 0, 0, 0, 0})},
        {"r_angle", [](instrument &i) { i.r_angle = -2700; }, record(0, -2700, {0, 0, 0, 0, 0})},
        {"imported", [](instrument &i) { i.imported = true; }, record(0, 0, {1, 0, 0, 0, 0})},
        {"ineligible", [](instrument &i) { i.ineligible = true; }, record(0, 0, {0, 1, 0, 0, 0})},
        {"resized", [](instrument &i) { i.resized = true; }, record(0, 0, {0, 0, 1, 0, 0})},
        {"riser", [](instrument &i) { i.riser = true; }, record(0, 0, {0, 0, 0, 1, 0})},
        {"reversed", [](instrument &i) { i.reversed = true; }, record(0, 0, {0, 0, 0, 0, 1})},
    };
    for (const auto &c : cases) {
        PlotModel p = threeItems();
        c.set(*p.items[1]);
        EXPECT_EQ(Doc::write_rotator(p), plain + c.record + plain) << c.field;
    }
}

TEST(WriteStreams, NoteTextsAreCutAtACharacterBoundary) {
    PlotModel p = threeItems();
    instrument &note = *p.items[0];
    note.note = true;
    note.message = QString(200, QChar(0x00E9)); // 400 bytes: cut to 127 characters, 254 bytes
    note.fontname = QStringLiteral("Fönt");     // five bytes, under the limit
    const QByteArray expected = bytes({1}) + int32(0) + bytes({0}) + int32(0) + int32(0) + int32(0) +
                                pstring(QString(127, QChar(0x00E9)).toUtf8()) + pstring("F\xC3\xB6nt") +
                                int32(0) + bytes({0, 0}) + bytes({0, 0, 0}) + bytes({0});
    EXPECT_EQ(Doc::write_is_note(p), expected);
}
