/*
 * Drives the recent-documents list through the shared application object: paths go in one at a
 * time, and the tests read them back as a newest-first list, as menu items and as a byte stream.
 * The same stream is then loaded back in, whole or damaged, to see which entries survive. Most
 * tests create real files first, because loading drops an entry whose file is gone. The last two
 * tests need no fixture and check the parsing of version strings and colour codes.
 */
#include "AppFixture.h"

#include "document/model/read_streams.h"
#include "platform/BinaryStream.h"

using RecentTest = AppFixture;

TEST_F(RecentTest, NewestOnTopAndNoDuplicates) {
    const QString a = file("1.bnx"), b = file("2.bnx"), c = file("3.bnx");
    app->Do_recent(a);
    app->Do_recent(b);
    app->Do_recent(c);
    EXPECT_EQ(app->recentPaths(), (QStringList{c, b, a}));
    // Adding a listed path again moves it to the top: c, b, a becomes a, c, b.
    app->Do_recent(a);
    EXPECT_EQ(app->recentPaths(), (QStringList{a, c, b}));
    // The same file reached by another spelling of its path is one entry.
    app->Do_recent(dir.path() + QStringLiteral("/./2.bnx"));
    EXPECT_EQ(app->recentPaths().size(), 3);
}

TEST_F(RecentTest, NamesDifferingInCaseAreTwoFiles) {
    const QString lower = file("plot.bnx"), upper = file("PLOT.bnx");
    app->Do_recent(lower);
    app->Do_recent(upper);
    EXPECT_EQ(app->recentPaths(), (QStringList{upper, lower}));
}

TEST_F(RecentTest, LimitCutsTheOldestAndKeepsTheFixedItems) {
    QStringList files;
    for (int i = 0; i < 11; ++i)
        files << file(QStringLiteral("doc%1.bnx").arg(i));
    for (const QString &f : files)
        app->Do_recent(f);
    const QStringList listed = app->recentPaths();
    // Stops the test here on a wrong size, since front() on an empty list is undefined.
    ASSERT_EQ(listed.size(), 10);
    EXPECT_EQ(listed.front(), files.back());
    EXPECT_FALSE(listed.contains(files.front()));
    MenuItem *menu = MenuBar::instance().openRecentMenu();
    // Ten entries plus the two fixed items that remain after a clear.
    EXPECT_EQ(menu->Count(), 12);
    EXPECT_EQ(menu->Item(11)->Name(), QStringLiteral("OpenRecentClear"));

    // A negative limit is stored as 0, and the next add then leaves the list empty, old entries
    // included.
    app->setRecentitemslimit(-5);
    EXPECT_EQ(app->Recentitemslimit(), 0);
    app->Do_recent(files.front());
    EXPECT_TRUE(app->recentPaths().isEmpty());
}

TEST_F(RecentTest, ClearMenuRemovesEntriesOnly) {
    app->Do_recent(file("a.bnx"));
    app->Do_recent(file("b.bnx"));
    EXPECT_TRUE(app->clearOpenRecent());
    EXPECT_TRUE(app->recentPaths().isEmpty());
    EXPECT_EQ(MenuBar::instance().openRecentMenu()->Count(), 2);
    EXPECT_TRUE(app->clearOpenRecent()); // nothing to clear: still handled
}

// Each record is a four-byte length, counted in UTF-8 bytes, followed by the path, with no header
// or terminator around the records.
TEST_F(RecentTest, StoredFormIsLittleEndianPathsOldestFirst) {
    const QString a = file("a.bnx"), b = file("b.bnx");
    app->Do_recent(a);
    app->Do_recent(b);
    const QByteArray data = app->RecentItemsData();
    BinaryStream in(data);
    EXPECT_EQ(QString::fromUtf8(in.Read(in.ReadInt32LE())), a);
    EXPECT_EQ(QString::fromUtf8(in.Read(in.ReadInt32LE())), b);
    EXPECT_TRUE(in.EOF_());
    // The low byte of the length comes first. The cast matters where char is signed: a length of
    // 200 would otherwise compare as -56.
    EXPECT_EQ(static_cast<unsigned char>(data[0]), a.toUtf8().size() & 0xFF);

    // Emptied first, so the order checked below can only come from the stored bytes.
    app->clearOpenRecent();
    app->setRecentItemsData(data);
    EXPECT_EQ(app->recentPaths(), (QStringList{b, a}));
}

TEST_F(RecentTest, PersistsAcrossRunsThroughTheStore) {
    const QString a = file("a.bnx"), b = file("b.bnx");
    app->Do_recent(a);
    app->Do_recent(b);
    app->agreed = true; // a run in which the licence has been accepted
    AppEvents::close(*app);
    const auto stored = PrefsStore::read(QStringLiteral("recents"));
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(*stored, app->RecentItemsData());

    app->clearOpenRecent();
    app->setRecentItemsData(*stored);
    EXPECT_EQ(app->recentPaths(), (QStringList{b, a}));
}

namespace {
// Takes the length separately from the bytes, so a case can state one that doesn't match.
QByteArray record(const QByteArray &bytes, qint32 length) {
    BinaryStream out;
    out.WriteInt32LE(length);
    out.Write(bytes);
    return out.data();
}
} // namespace

// Damaged streams never read past their end; what can be read is kept.
TEST_F(RecentTest, DamagedStreamsLoadWhatTheyCan) {
    const QString a = file("a.bnx");
    const QByteArray good = record(a.toUtf8(), a.toUtf8().size());
    // A negative length ends the load, so the good record behind it is lost; a zero length or a
    // missing file costs only its own record. The garbage case is a negative length too, as four
    // 0xFF bytes read as -1.
    struct Case {
        const char *what;
        QByteArray data;
        int expected;
    } cases[] = {
        {"empty", QByteArray(), 0},
        {"one good record", good, 1},
        {"short tail after a record", good + QByteArray("\x01\x02", 2), 1},
        {"three-byte tail", good + QByteArray("\x05\x00\x00", 3), 1},
        {"negative length", record("abc", -7) + good, 0},
        {"length past the end", good + record("abc", 0x7FFFFFFF), 1},
        {"zero length", record(QByteArray(), 0) + good, 1},
        {"a file that is gone", record("/nonexistent/x.bnx", 18) + good, 1},
        {"garbage bytes", QByteArray(64, '\xFF'), 0},
    };
    for (const Case &c : cases) {
        app->clearOpenRecent();
        app->setRecentItemsData(c.data);
        EXPECT_EQ(app->recentPaths().size(), c.expected) << c.what;
    }
}

TEST(Version, NumberFromVersionString) {
    struct Case {
        const char *text;
        std::int32_t number;
    } cases[] = {
        {"2.9.8.2", 2090802},   {"2.9.7", 2090700},    {"", 0},        {"5", 5000000},
        {"1.2.3.4.5", 1020304}, {"2.10.100", 2110000}, {"x.9", 90000}, {"3b.2c", 3020000},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Doc::versionNumber(QString::fromUtf8(c.text)), c.number) << c.text;
}

TEST(Colour, CodesIgnoreCaseAndDefaultToBlack) {
    EXPECT_EQ(Doc::colourFromCode(QStringLiteral("&cff0000")), QColor(255, 0, 0));
    EXPECT_EQ(Doc::colourFromCode(QStringLiteral("&C00FF00")), QColor(0, 255, 0));
    EXPECT_EQ(Doc::colourFromCode(QStringLiteral("&c0000FF")), QColor(0, 0, 255));
    // Well-formed but still black: the function is no general hex parser.
    EXPECT_EQ(Doc::colourFromCode(QStringLiteral("&c808080")), QColor(0, 0, 0));
    EXPECT_EQ(Doc::colourFromCode(QString()), QColor(0, 0, 0));
    EXPECT_EQ(Doc::colourFromCode(QStringLiteral("red")), QColor(0, 0, 0));
}
