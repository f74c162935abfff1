// The reader: round trips of the writers' bytes, hand-made streams of the layouts the
// reader must accept, and the bounds it keeps on damaged streams.
#include "PlotFixtures.h"
#include "document/model/read_streams.h"
#include "document/model/write_streams.h"

#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

using namespace DocTest;

namespace {

Doc::ReadResult readMap(const Streams &streams, Doc::ReadOptions options = {}) {
    return Doc::readStreams(lookupIn(streams), options);
}

Streams emptyPlotStreams() {
    return toMap(streamsOf(Plot()));
}

} // namespace

TEST(ReadStreams, FullPlotComesBackTheSameAndRewritesToTheSameBytes) {
    const Plot plot = fullPlot();
    const Streams first = toMap(streamsOf(plot));
    const Doc::ReadResult read = readMap(first);
    EXPECT_TRUE(read.damaged.isEmpty()) << read.damaged.join(',').toStdString();
    EXPECT_EQ(read.versionNumber, 2090802);
    expectSamePlot(plot, read.plot);
    EXPECT_TRUE(read.has.legs && read.has.stairs && read.has.thedata1 && read.has.thedata2 &&
                read.has.pages && read.has.stagePicture && read.has.printgrid && read.has.showno &&
                read.has.curtainPlace && read.has.wingHeight);
    EXPECT_EQ(read.version, QStringLiteral("2.9.8.2"));
    EXPECT_EQ(read.curtainWidth, 900);
    EXPECT_EQ(read.wingHeight, 700 - 26 - 40); // the canvas's foot, no list band, less the depth
    // The stage makes the curtain's picture to the width read.
    Plot back = read.plot;
    back.curtain = curtainOfWidth(read.curtainWidth);
    EXPECT_EQ(toMap(streamsOf(back)), first);
}

TEST(ReadStreams, WingEdgesAndNoLegsComeBack) {
    Plot plot = fullPlot();
    plot.rightLegs = Picture();
    plot.legCount = 0;
    plot.rightWingX = 650;
    plot.leftWingX = 100;
    plot.hasFloor = false; // the user's stage size is read only without a floor
    plot.floorWithCurtain = Picture();
    plot.floorAtTop = false;
    const Doc::ReadResult read = readMap(toMap(streamsOf(plot)));
    EXPECT_TRUE(read.damaged.isEmpty());
    EXPECT_TRUE(read.has.wingEdges);
    expectSamePlot(plot, read.plot);
}

TEST(ReadStreams, EmptyPlotReadsWithoutLabelsOrItems) {
    const Doc::ReadResult read = readMap(emptyPlotStreams());
    EXPECT_TRUE(read.damaged.isEmpty());
    EXPECT_TRUE(read.has.th_list);
    EXPECT_TRUE(read.plot.takenLabels.isEmpty()); // an empty th_list gives no empty label
    EXPECT_TRUE(read.plot.items.empty());
    EXPECT_FALSE(read.has.is_note);
}

TEST(ReadStreams, VersionIsZeroWithoutTheVersionStream) {
    Streams s = emptyPlotStreams();
    s.erase(QStringLiteral("theversion"));
    const Doc::ReadResult read = readMap(s);
    EXPECT_EQ(read.versionNumber, 0);
    EXPECT_FALSE(read.has.theversion);
    EXPECT_FALSE(read.has.converted);
}

TEST(ReadStreams, VersionNumbers) {
    const std::pair<const char *, std::int32_t> cases[] = {
        {"2.9.8.2", 2090802}, {"2.9.4", 2090400}, {"2.9.6.9", 2090609}, {"3", 3000000}, {"", 0},
        {"x.9", 90000}};
    for (const auto &[text, number] : cases)
        EXPECT_EQ(Doc::versionNumber(QString::fromLatin1(text)), number) << text;
}

TEST(ReadStreams, OlderLayoutsOfNotesLocksAndGrid) {
    // Version 2.9.4: short note records in is_note, note fields behind each lock record,
    // and a grid code instead of a step.
    Streams s;
    s[QStringLiteral("theversion")] = pstring("2.9.4");
    Plot two;
    two.items = {item(0, 0, QStringLiteral("A")), item(0, 0, QStringLiteral("B"))};
    s[QStringLiteral("thedata")] = Doc::write_thedata(two, QString());
    s[QStringLiteral("is_note")] = bytes({1}) + pstring("old text") + bytes({0}); // no stair section
    const QByteArray lock = bytes({0}) + int32(0) + bytes({0}) + int32(0) + bytes({0}) + QByteArray(8, '\0') +
                            bytes({0}) + QByteArray(8, '\0');
    s[QStringLiteral("thelock")] = lock + bytes({1}) + int32(14) + bytes({1}) + pstring("&c00FF00") +
                                   pstring("from lock") + lock + bytes({1}) + int32(9) + bytes({0}) +
                                   int32(0) + int32(0) + int32(255) + pstring("blue");
    s[QStringLiteral("gridfile")] = int32(44) + bytes({1});
    const Doc::ReadResult read = readMap(s);
    EXPECT_TRUE(read.damaged.isEmpty()) << read.damaged.join(',').toStdString();
    ASSERT_EQ(read.plot.items.size(), 2u);
    EXPECT_EQ(read.plot.items[0]->message, QStringLiteral("from lock"));
    EXPECT_EQ(read.plot.items[0]->notecolor, QColor(0, 255, 0));
    EXPECT_EQ(read.plot.items[0]->notesize, 14);
    EXPECT_EQ(read.plot.items[1]->notecolor, QColor(0, 0, 255));
    EXPECT_EQ(read.plot.items[1]->message, QStringLiteral("blue"));
    EXPECT_FALSE(read.has.stairs);
    EXPECT_EQ(read.plot.gridStep, 36); // feet: 80 - 44 = 36
    Doc::ReadOptions metres;
    metres.metric = true;
    EXPECT_EQ(readMap(s, metres).plot.gridStep, 29); // metres: 36 < 59
    EXPECT_FALSE(read.has.printgrid);
}

TEST(ReadStreams, OldGridCodes) {
    const std::tuple<int, bool, double> cases[] = {{44, false, 36}, {10, false, 54}, {70, false, 18},
                                                   {21, true, 59},  {-20, true, 98}, {30, true, 29}};
    for (const auto &[code, metric, step] : cases)
        EXPECT_EQ(Doc::gridStepFromOldCode(code, metric), step) << code;
}

TEST(ReadStreams, ConditionalFieldsOfTheSmallStreams) {
    Streams s = emptyPlotStreams();
    // Print Grid is read whenever its byte is there, also with the grid hidden.
    s[QStringLiteral("gridfile")] = int32(18) + bytes({0, 1});
    // showas with its numbers missing: an older stream, not damage.
    s[QStringLiteral("show")] = bytes({1, 1});
    s[QStringLiteral("thestage")] = bytes({1, 0}) + int32(0);
    Doc::ReadResult read = readMap(s);
    EXPECT_EQ(read.damaged, QStringList());
    EXPECT_TRUE(read.has.printgrid);
    EXPECT_TRUE(read.plot.gridPrinted);
    EXPECT_TRUE(read.has.showas);
    EXPECT_FALSE(read.has.showno);
    EXPECT_TRUE(read.plot.hasFloor);
    EXPECT_FALSE(read.has.stagePicture);
    // A rotator record without its last reversed byte is an older layout, not damage.
    Plot one;
    one.items = {item(0, 0, QStringLiteral("A"))};
    s = toMap(streamsOf(one));
    s[QStringLiteral("rotator")] = bytes({1}) + int32(90) + bytes({0, 0, 0, 1});
    read = readMap(s);
    EXPECT_EQ(read.damaged, QStringList());
    EXPECT_EQ(read.plot.items[0]->r_angle, 90);
    EXPECT_TRUE(read.plot.items[0]->riser);
    EXPECT_FALSE(read.plot.items[0]->reversed);
}

TEST(ReadStreams, LegsAreReadWheneverTheirBytesFollow) {
    Plot plot;
    plot.rightLegs = picture(30, 60, Qt::black);
    plot.legCount = 4; // three legs
    const Doc::ReadResult read = readMap(toMap(streamsOf(plot)));
    EXPECT_FALSE(plot.hasCurtain);
    EXPECT_TRUE(read.has.legs);
    EXPECT_EQ(read.plot.legCount, 4);
}

// A legs setting that marks no Legs item is no damage: it is kept, to be written back.
TEST(ReadStreams, ALegsSettingOfNoMenuItemIsNoDamage) {
    for (int setting : {3, 0, 8}) {
        Plot plot;
        plot.rightLegs = picture(30, 60, Qt::black);
        plot.legCount = setting;
        const Streams streams = toMap(streamsOf(plot));
        const Doc::ReadResult read = readMap(streams);
        EXPECT_TRUE(read.damaged.isEmpty()) << setting;
        EXPECT_TRUE(read.has.legs) << setting;
        EXPECT_EQ(read.plot.legCount, setting);
        EXPECT_EQ(toMap(streamsOf(read.plot))[QStringLiteral("thedata")],
                  streams.at(QStringLiteral("thedata")));
    }
}

// A plot stored with no list still holds its grid pages: they are read, to be written back.
TEST(ReadStreams, ListOffKeepsTheGridPages) {
    Plot plot = fullPlot();
    plot.listOff = true;
    ASSERT_TRUE(plot.listSubcolumns);
    ASSERT_GT(plot.listPageCount, 0);
    const Doc::ReadResult read = readMap(toMap(streamsOf(plot)));
    EXPECT_TRUE(read.has.pages);
    ASSERT_EQ(read.pagePictureRead.size(), std::size_t(plot.listPageCount));
    EXPECT_EQ(read.plot.listPageCount, plot.listPageCount);
    EXPECT_EQ(read.plot.listPageCells[0], plot.listPageCells[0]);
    EXPECT_EQ(read.plot.listPageLayouts[0], plot.listPageLayouts[0]);
    EXPECT_TRUE(read.plot.listOff);
    EXPECT_TRUE(read.damaged.isEmpty());
}

// ---- Damaged streams ----

TEST(ReadStreams, EveryTruncationOfEveryStreamKeepsWhatWasReadAndNamesTheStream) {
    const Streams whole = toMap(streamsOf(fullPlot()));
    for (const auto &[name, data] : whole) {
        for (qsizetype cut = 0; cut < data.size(); cut += std::max<qsizetype>(1, data.size() / 97)) {
            Streams s = whole;
            s[name] = data.left(cut);
            const Doc::ReadResult read = readMap(s);
            // Some cuts fall where an older layout ends: those are read as that layout.
            if (read.damaged.isEmpty())
                continue;
            // Later streams that rely on what was lost may be named after it.
            EXPECT_EQ(read.damaged.first(), name) << name.toStdString() << " cut at " << cut;
            EXPECT_LE(read.plot.items.size(), 3u);
        }
    }
}

TEST(ReadStreams, ShortPerItemStreamsKeepTheRecordsRead) {
    Streams s = toMap(streamsOf(fullPlot()));
    s[QStringLiteral("thelock")] = s[QStringLiteral("thelock")].left(28 + 5);
    const Doc::ReadResult read = readMap(s);
    EXPECT_EQ(read.damaged, QStringList{QStringLiteral("thelock")});
    EXPECT_TRUE(read.plot.items[0]->LockRight);
    EXPECT_EQ(read.plot.items[0]->LockR, 120);
    EXPECT_EQ(read.plot.items[2]->LockB, 0); // not read: the default
}

TEST(ReadStreams, HugeAndNegativeCountsEndAtTheStreamsEnd) {
    struct Case {
        const char *stream;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"thedata", int32(720) + int32(576) + bytes({0, 0}) + int32(0x7FFFFFFF) + int32(0) + bytes({0}) +
                        int32(1) + int32(2) + pstring("A") + int32(0)},
        {"thedata", int32(720) + int32(576) + bytes({0, 0}) + int32(-1) + int32(0x7FFFFFFF) + bytes({0, 0})},
        {"thedata", int32(720) + int32(576) + bytes({0, 0}) + int32(-1) + int32(-5) + bytes({0, 0})},
        {"thedata", int32(720) + int32(576) + bytes({0, 0}) + int32(0) + int32(0) + bytes({0}) + int32(1) +
                        int32(2) + pstring("A") + int32(-8) + bytes({0})},
        {"th_list", int32(0x7FFFFFFF) + pstring("A")},
        {"th_list", int32(-9) + pstring("A")},
        {"show", bytes({1, 1}) + int32(-5) + int32(24)},
        {"show", bytes({1, 1}) + int32(40) + int32(0x7FFFFFFF)},
        {"thedata1", int32(0x7FFFFFFF) + int32(1)},
        {"listheight", bytes({0, 1, 0}) + int32(0x7FFFFFFF) + pstring("x")},
        {"thestage", bytes({1, 0}) + int32(0x7FFFFFFF)},
        {"thestage", bytes({1, 0}) + int32(-1)},
        {"gridfile", int32(0) + bytes({1, 1})},
    };
    for (const Case &c : cases) {
        Streams s = emptyPlotStreams();
        s[QStringLiteral("thedata")] = Doc::write_thedata(
            [] {
                Plot p;
                p.drawing.hasContent = true;
                return p;
            }(),
            QString());
        s[QString::fromLatin1(c.stream)] = c.bytes;
        const Doc::ReadResult read = readMap(s);
        ASSERT_FALSE(read.damaged.isEmpty()) << c.stream;
        EXPECT_EQ(read.damaged.first(), QString::fromLatin1(c.stream)) << c.stream;
        EXPECT_LE(read.plot.items.size(), 1u);
        EXPECT_LE(read.plot.takenLabels.size(), 1);
        EXPECT_LE(read.pagePictureRead.size(), 10u);
    }
}

TEST(ReadStreams, AnItemWhosePictureDoesNotDecodeKeepsItsPlaceWithAPlaceholder) {
    Plot plot = fullPlot();
    Streams s = toMap(streamsOf(plot));
    // Corrupt the first item's PNG after its signature and header.
    QByteArray &data = s[QStringLiteral("thedata")];
    const qsizetype png = data.indexOf("\x89PNG");
    ASSERT_GT(png, 0);
    for (qsizetype i = png + 33; i < png + 60; ++i)
        data[i] = char(0xA5);
    const Doc::ReadResult read = readMap(s);
    EXPECT_EQ(read.damaged, QStringList{QStringLiteral("thedata")});
    ASSERT_EQ(read.plot.items.size(), 3u);
    EXPECT_TRUE(read.itemPictureLost[0]);
    EXPECT_FALSE(read.plot.items[0]->p.isNull());
    // The other streams still pair their records with the right items.
    EXPECT_EQ(read.plot.items[1]->message, plot.items[1]->message);
    EXPECT_TRUE(read.plot.items[2]->stair);
    EXPECT_EQ(read.plot.items[0]->r_angle, 450);
    // Saved again, the picture that could not be read is written back as it was stored; once
    // the item shows a picture of its own, that one is saved.
    Plot again = read.plot;
    EXPECT_EQ(toMap(streamsOf(again))[QStringLiteral("thedata")], data);
    again.items[0]->p = fullPlot().items[0]->p;
    EXPECT_NE(toMap(streamsOf(again))[QStringLiteral("thedata")], data);
}

TEST(ReadStreams, PagesBeyondTenAreRefused) {
    Plot plot;
    plot.listSubcolumns = true;
    plot.listPageCount = 10;
    Streams s = toMap(streamsOf(plot));
    QByteArray &lh = s[QStringLiteral("listheight")];
    lh.replace(3, 4, int32(11));
    lh += pstring("eleventh");
    const Doc::ReadResult read = readMap(s);
    EXPECT_EQ(read.pagePictureRead.size(), 10u);
    EXPECT_EQ(read.plot.listPageCount, 10);
    EXPECT_EQ(read.damaged, QStringList{QStringLiteral("listheight")});
}

// A save asks the reader's own limits before it writes: pictures counted as a read counts them
// (each distinct stored picture once, however many items show it), and the list's length.
TEST(ReadLimits, ASaveKnowsWhatAReadWouldRefuse) {
    // A little over a quarter of the budget each: three distinct ones fit, four do not.
    const int side = 4100;
    ASSERT_GT(4LL * side * side, PictureBlob::kPlotPixelBudget);
    const auto picture = [side](int shade) {
        QImage img(side, side, QImage::Format_RGB32);
        img.fill(qRgb(shade, 90, 120));
        return Picture(img, 0);
    };
    Plot plot;
    for (int n = 0; n < 3; ++n) {
        StageItem item;
        item.p = picture(40 * n);
        plot.items.push_back(std::make_shared<StageItem>(item));
    }
    plot.items.push_back(plot.items.front()); // the same picture again costs nothing
    EXPECT_EQ(Doc::beyondLimits(plot), Doc::BeyondLimit::None);
    plot.floor = picture(200);
    EXPECT_EQ(Doc::beyondLimits(plot), Doc::BeyondLimit::None) << "no floor in use: it is not saved";
    plot.hasFloor = true;
    EXPECT_EQ(Doc::beyondLimits(plot), Doc::BeyondLimit::Pictures);
    // Written anyway, the read would refuse it: the limit is the same.
    const StreamList streams = streamsOf(plot);
    const auto lookup = [&streams](const QString &name) -> std::optional<QByteArray> {
        for (const auto &[n, bytes] : streams)
            if (n == name)
                return bytes;
        return std::nullopt;
    };
    EXPECT_TRUE(Doc::readStreams(lookup).overBudget);

    Plot listed;
    listed.listText = QString(Doc::kMaxListBytes + 1, QLatin1Char('x'));
    EXPECT_EQ(Doc::beyondLimits(listed), Doc::BeyondLimit::List);
    listed.listText.chop(1);
    EXPECT_EQ(Doc::beyondLimits(listed), Doc::BeyondLimit::None);
}

// ---- A large plot: its pictures are decoded together ----

namespace {
// `distinct` pictures of their own (enough pixels for them to share one block of memory, and
// to be decoded on several threads), then each of them placed a second time.
Plot largePlot(int distinct) {
    Plot plot;
    for (int i = 0; i < 2 * distinct; ++i) {
        const int k = i % distinct;
        InstrumentPtr it = item(i % 700, i % 500, QStringLiteral("Item.%1").arg(i));
        it->p = picture(64, 48, QColor::fromRgb(QRgb(0x10000 * (k % 200) + 0x100 * (k / 200) + 7)));
        plot.items.push_back(it);
    }
    return plot;
}
} // namespace

TEST(ReadStreams, ALargePlotComesBackWithEachDistinctPictureDecodedOnce) {
    const int distinct = 700;
    const Plot plot = largePlot(distinct);
    Streams s = toMap(streamsOf(plot));
    // Corrupt one picture in the middle after its signature and header: that item alone is lost.
    QByteArray &data = s[QStringLiteral("thedata")];
    qsizetype png = -1;
    for (int i = 0; i <= distinct / 2; ++i)
        png = data.indexOf("\x89PNG", png + 1);
    ASSERT_GT(png, 0);
    for (qsizetype i = png + 33; i < png + 60; ++i)
        data[i] = char(0xA5);
    int steps = 0;
    Doc::ReadOptions options;
    options.pictureDecoded = [&steps] { ++steps; };
    const Doc::ReadResult read = readMap(s, options);

    // Every distinct picture once: the damaged copy of one does not decode, the other copy of it
    // now differs from it and decodes.
    EXPECT_EQ(steps, distinct + 1);
    EXPECT_EQ(read.damaged, QStringList{QStringLiteral("thedata")});
    ASSERT_EQ(read.plot.items.size(), plot.items.size());
    for (std::size_t i = 0; i < plot.items.size(); ++i) {
        const bool lost = int(i) == distinct / 2;
        EXPECT_EQ(read.itemPictureLost[i], lost) << "item " << i;
        if (!lost) {
            EXPECT_TRUE(samePicture(read.plot.items[i]->p, plot.items[i]->p)) << "item " << i;
        }
        EXPECT_EQ(read.plot.items[i]->label, plot.items[i]->label);
    }
    // A picture placed twice is one picture in the plot read, as it was in the plot saved.
    EXPECT_EQ(read.plot.items[3]->p.image().constBits(),
              read.plot.items[distinct + 3]->p.image().constBits());
    // Editing one item's picture leaves the others' pixels alone.
    StageItem edited = *read.plot.items[3];
    edited.p.edit().fill(Qt::black);
    EXPECT_TRUE(samePicture(read.plot.items[distinct + 3]->p, plot.items[3]->p));
    EXPECT_TRUE(samePicture(read.plot.items[3]->p, plot.items[3]->p));
}

TEST(ReadStreams, ALargePlotCutShortKeepsTheItemsReadWithTheirPictures) {
    const Plot plot = largePlot(400);
    Streams s = toMap(streamsOf(plot));
    QByteArray &data = s[QStringLiteral("thedata")];
    data.truncate(data.size() / 2);
    const Doc::ReadResult read = readMap(s);
    ASSERT_FALSE(read.damaged.isEmpty());
    EXPECT_EQ(read.damaged.first(), QStringLiteral("thedata"));
    ASSERT_GT(read.plot.items.size(), 100u);
    ASSERT_LT(read.plot.items.size(), plot.items.size());
    for (std::size_t i = 0; i < read.plot.items.size(); ++i) {
        EXPECT_FALSE(read.itemPictureLost[i]) << "item " << i;
        EXPECT_TRUE(samePicture(read.plot.items[i]->p, plot.items[i]->p)) << "item " << i;
    }
}

// The pictures of a large plot come with their pixels' digests already taken where they were
// decoded (on several threads): each is the digest the same pixels give afresh, the pictures
// saved give the same, and a picture placed twice has one digest.
TEST(ReadStreams, EachPictureReadComesWithItsPixelsDigest) {
    const int distinct = 300;
    const Plot plot = largePlot(distinct);
    const Doc::ReadResult read = readMap(toMap(streamsOf(plot)));
    ASSERT_EQ(read.plot.items.size(), plot.items.size());
    QSet<QByteArray> digests;
    for (std::size_t i = 0; i < read.plot.items.size(); ++i) {
        const Picture &picture = read.plot.items[i]->p;
        const QByteArray kept = picture.keptPixelDigest();
        ASSERT_FALSE(kept.isEmpty()) << "item " << i;
        Picture fresh;
        fresh.edit() = picture.image().copy();
        ASSERT_TRUE(fresh.keptPixelDigest().isEmpty());
        EXPECT_EQ(kept, fresh.pixelDigest()) << "item " << i;
        EXPECT_EQ(kept, plot.items[i]->p.pixelDigest()) << "item " << i;
        digests.insert(kept);
    }
    EXPECT_EQ(digests.size(), distinct);
}

namespace {
// A seed of the document fuzzer: runs of (a byte choosing the stream, a big-endian 16-bit
// length, the bytes), as the fuzzer reads them.
Streams fuzzSeed(const QString &file) {
    static const char *const names[] = {"theversion", "belated",  "thedata",   "is_note",  "rotator",
                                        "thelock",    "thedata1", "thedata2",  "gridfile", "show",
                                        "th_list",    "thestage", "listheight"};
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
    const QByteArray data = f.readAll();
    Streams out;
    qsizetype at = 0;
    while (at + 3 <= data.size()) {
        const qsizetype n =
            std::min<qsizetype>((quint8(data[at + 1]) << 8) | quint8(data[at + 2]), data.size() - at - 3);
        out[QString::fromLatin1(names[quint8(data[at]) % 13])] = data.mid(at + 3, n);
        at += 3 + n;
    }
    return out;
}
} // namespace

// The fuzzer's seeds read as they are meant to: whole, or with the one stream that is damaged named.
TEST(ReadStreams, TheFuzzersSeedsReadWithTheirOneDamageNamed) {
    const std::pair<const char *, QStringList> seeds[] = {
        {"empty_plot", {}},
        {"two_items", {}},
        {"old_layout", {}},
        {"drawing_columns_differ", {QStringLiteral("thedata1")}},
        {"drawing_negative_count", {QStringLiteral("thedata1")}},
    };
    for (const auto &[seed, damaged] : seeds) {
        const Doc::ReadResult read = readMap(
            fuzzSeed(QStringLiteral(BL_TEST_DATA_DIR "/../../fuzz/corpus/document/") + QLatin1String(seed)));
        EXPECT_EQ(read.damaged, damaged) << seed;
        EXPECT_FALSE(read.overBudget || read.listTooLong) << seed;
    }
}

// A dressed floor keeps its bare floor beside it; the other streams are those of a plot that
// had none to keep, and a bare floor that cannot lie under the dressed one is no floor.
TEST(ReadStreams, TheBareFloorComesBackBesideTheDressedOne) {
    Plot plot = fullPlot();
    const Streams without = toMap(streamsOf(plot));
    EXPECT_EQ(without.count(QStringLiteral("barefloor")), 0u);
    plot.floor = picture(720, 125, Qt::green);
    Streams with = toMap(streamsOf(plot));
    ASSERT_EQ(with.count(QStringLiteral("barefloor")), 1u);
    Streams others = with;
    others.erase(QStringLiteral("barefloor"));
    EXPECT_EQ(others, without);

    const Doc::ReadResult read = readMap(with);
    EXPECT_TRUE(read.damaged.isEmpty()) << read.damaged.join(',').toStdString();
    EXPECT_TRUE(read.has.bareFloor);
    EXPECT_TRUE(samePicture(read.plot.floor, plot.floor));
    EXPECT_TRUE(samePicture(read.plot.floorShown(), plot.floorShown()));

    for (const QSize wrong : {QSize(700, 125), QSize(720, 200)}) {
        Plot other = plot;
        other.floor = picture(wrong.width(), wrong.height(), Qt::green);
        with[QStringLiteral("barefloor")] = toMap(streamsOf(other)).at(QStringLiteral("barefloor"));
        const Doc::ReadResult refused = readMap(with);
        EXPECT_FALSE(refused.has.bareFloor);
        EXPECT_TRUE(refused.plot.floor.isNull());
        EXPECT_EQ(refused.damaged, QStringList{QStringLiteral("barefloor")});
    }
}
