// Documents on disk: refusing what is not a readable document, the hostile corpus, and
// saves that either complete or leave the file exactly as it was.
#include "PlotFixtures.h"
#include "common/LeftJournal.h"
#include "document/model/DocumentFile.h"
#include "document/model/write_streams.h"
#include "platform/PictureBlob.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <optional>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

using namespace DocTest;

namespace {

QString corpus(const char *name) {
    return QStringLiteral(BL_TEST_DATA_DIR "/document/") + QLatin1String(name);
}

QByteArray fileBytes(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(DocumentFile, RefusesWhatIsNotAReadableDocumentNamingTheFile) {
    const char *refused[] = {"not_a_document.bnx",    "empty_file.bnx", "foreign_sqlite.bnx",
                             "preferences_store.bnx", "no_thedata.bnx", "missing_file.bnx",
                             "negative_lengths.bnx"};
    for (const char *name : refused) {
        try {
            Doc::openDocument(corpus(name));
            ADD_FAILURE() << name << " was opened";
        } catch (const Doc::DocumentError &e) {
            EXPECT_EQ(e.kind(), Doc::DocumentError::Kind::Open);
            EXPECT_TRUE(e.message().contains(QString::fromLatin1(name))) << e.message().toStdString();
        }
    }
}

TEST(DocumentFile, DamagedDocumentsOpenPartlyAndSayWhichStreams) {
    const std::pair<const char *, const char *> cases[] = {{"truncated_thedata.bnx", "thedata"},
                                                           {"huge_counts.bnx", "thedata"},
                                                           {"corrupt_png.bnx", "thedata"},
                                                           {"drawing_fill_columns_differ.bnx", "thedata1"},
                                                           {"drawing_line_columns_differ.bnx", "thedata1"},
                                                           {"drawing_negative_fill_count.bnx", "thedata1"}};
    for (const auto &[name, stream] : cases) {
        const Doc::OpenedDocument doc = Doc::openDocument(corpus(name));
        ASSERT_FALSE(doc.read.damaged.isEmpty()) << name;
        EXPECT_EQ(doc.read.damaged.first(), QString::fromLatin1(stream)) << name;
        EXPECT_LE(doc.read.plot.items.size(), 1u) << name;
    }
    // a picture of more pixels than a whole plot may hold is refused for that, not read as damage
    try {
        Doc::openDocument(corpus("oversized_png.bnx"));
        ADD_FAILURE() << "oversized_png.bnx was opened";
    } catch (const Doc::DocumentError &e) {
        EXPECT_EQ(e.message(),
                  QStringLiteral("\u201Coversized_png.bnx\u201D cannot be opened: its pictures would "
                                 "take more than 67,108,864 pixels, more than a plot may hold."));
    }
    const Doc::OpenedDocument png = Doc::openDocument(corpus("corrupt_png.bnx"));
    ASSERT_EQ(png.read.plot.items.size(), 1u);
    EXPECT_TRUE(png.read.itemPictureLost[0]);
    EXPECT_EQ(png.read.plot.items[0]->label, QStringLiteral("Amp"));
    EXPECT_EQ(png.read.plot.items[0]->left, 10);
}

TEST(DocumentFile, NewDocumentRoundTripsAndResavingLeavesNoStaleBytes) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plot.bnx"));
    Plot plot = fullPlot();
    {
        Doc::saveAsNew(path, streamsOf(plot));
        const VirtualVolume v = VirtualVolume::load(path, VirtualVolume::Kind::Document);
        EXPECT_EQ(v.names().join(' '),
                  QStringLiteral("theversion belated thedata is_note rotator thelock thedata1 "
                                 "thedata2 gridfile show th_list thestage listheight"));
    }
    Doc::OpenedDocument doc = Doc::openDocument(path);
    expectSamePlot(plot, doc.read.plot);
    // Delete two items and the labels, then save over the document.
    plot.items.resize(1);
    plot.takenLabels.clear();
    Doc::saveAsNew(path, streamsOf(plot));
    const VirtualVolume resaved = VirtualVolume::load(path, VirtualVolume::Kind::Document);
    EXPECT_EQ(resaved.read(QStringLiteral("thelock"))->size(), 28);
    EXPECT_EQ(resaved.read(QStringLiteral("rotator"))->size(), 10);
    EXPECT_EQ(resaved.read(QStringLiteral("belated"))->size(), 1);
    EXPECT_TRUE(resaved.read(QStringLiteral("th_list"))->isEmpty());
    const Doc::OpenedDocument again = Doc::openDocument(path);
    expectSamePlot(plot, again.read.plot);
    EXPECT_TRUE(again.read.damaged.isEmpty());
}

TEST(DocumentFile, ASaveInterruptedAtAnyStreamLeavesTheFileAsItWas) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plot.bnx"));
    const Plot before = fullPlot();
    Doc::saveAsNew(path, streamsOf(before));
    const QByteArray onDisk = fileBytes(path);
    Plot after = before;
    after.items.pop_back();
    after.nameOnStage = QStringLiteral("changed");
    const StreamList streams = streamsOf(after);
    for (int n = 0; n < int(streams.size()); ++n) {
        // A save over the same file, interrupted: the target is untouched and no
        // temporary file is left behind.
        VirtualVolume::failAfterForTesting(n);
        EXPECT_THROW(Doc::saveAsNew(path, streams), Doc::DocumentError);
        EXPECT_EQ(fileBytes(path), onDisk) << "interrupted after " << n << " streams";
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }
    VirtualVolume::failAfterForTesting(-1);
}

TEST(DocumentFile, AFileThatCannotBeCreatedIsACreateError) {
    try {
        Doc::saveAsNew(QStringLiteral("/nonexistent-folder/plot.bnx"), streamsOf(Plot()));
        ADD_FAILURE() << "saved into a missing folder";
    } catch (const Doc::DocumentError &e) {
        EXPECT_EQ(e.kind(), Doc::DocumentError::Kind::Create);
    }
}

TEST(DocumentFile, ExtensionsAndSuggestedNames) {
    EXPECT_EQ(Doc::withDocumentExtension(QStringLiteral("/a/Gig")), QStringLiteral("/a/Gig.bnx"));
    EXPECT_EQ(Doc::withDocumentExtension(QStringLiteral("/a/Gig.STG")), QStringLiteral("/a/Gig.STG"));
    EXPECT_EQ(Doc::withDocumentExtension(QStringLiteral("/a/Gig.png")), QStringLiteral("/a/Gig.png.bnx"));
    struct Case {
        bool saved;
        const char *file, *plot, *expected;
    };
    const Case cases[] = {{false, "x.bnx", "", "Untitled.bnx"},
                          {false, "", "  Gig ", "Gig .bnx"},
                          {true, " Plan.kvq", "Gig", "Plan.kvq"},
                          {true, "", "  Gig", "Gig"},
                          {true, "", "", ""}};
    for (const Case &c : cases)
        EXPECT_EQ(Doc::suggestedFileName(c.saved, QString::fromUtf8(c.file), QString::fromUtf8(c.plot)),
                  QString::fromUtf8(c.expected));
}

namespace {

// A document of the given streams, written as they are.
void writeDocument(const QString &path, const StreamList &streams) {
    VirtualVolume v = VirtualVolume::create(path, VirtualVolume::Kind::Document);
    v.writeAll(streams);
}

// The head of thedata for a plot of `items` items: 720 x 576, no curtain, no list, no name.
QByteArray plotHead(int items) {
    return int32(720) + int32(576) + bytes({0, 0}) + int32(items - 1) + int32(0) + pstring("");
}

// The bytes of a PNG that claims w x h pixels; `fill` tells copies apart. It never decodes,
// so only the header is counted.
QByteArray pngClaiming(int w, int h, char fill) {
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + int32(13) + "IHDR" + int32(w) + int32(h) +
           bytes({8, 2, 0, 0, 0}) + QByteArray(40, fill);
}

QString errorOpening(const QString &path) {
    try {
        Doc::openDocument(path);
    } catch (const Doc::DocumentError &e) {
        return e.message();
    }
    return {};
}

} // namespace

// A thedata too short to hold its head holds no plot: opening it as an empty plot under the
// file's name would let the next Save overwrite whatever the file really holds.
TEST(DocumentFile, ThedataWithoutItsHeadIsRefused) {
    QTemporaryDir dir;
    const QByteArray full = plotHead(0) + bytes({0});
    for (int size : {0, 1, 8, 18, 19, 20}) {
        const QString path = dir.filePath(QStringLiteral("short%1.bnx").arg(size));
        writeDocument(path, {{QStringLiteral("theversion"), pstring("2.9.8.2") + bytes({0})},
                             {QStringLiteral("thedata"), full.left(size)}});
        const QString error = errorOpening(path);
        if (size < 19) {
            EXPECT_EQ(error,
                      QStringLiteral("\u201Cshort%1.bnx\u201D is damaged and cannot be read.").arg(size));
        } else {
            EXPECT_TRUE(error.isEmpty()) << size << error.toStdString();
        }
    }
}

// The pictures' sizes are counted from their headers before any is decoded; identical
// pictures count once; beyond the budget the document is refused with a clear message.
TEST(DocumentFile, PicturesBeyondThePixelBudgetAreRefused) {
    constexpr int side = 6000; // 36 million pixels: one fits, two do not
    static_assert(qint64(side) * side <= PictureBlob::kPlotPixelBudget);
    static_assert(2 * qint64(side) * side > PictureBlob::kPlotPixelBudget);
    struct Case {
        const char *what;
        std::vector<char> pictures; // one item per entry, its picture told apart by the byte
        bool refused;
        int side = 6000;
    };
    const Case cases[] = {
        {"one large picture", {'a'}, false},
        {"the same large picture three times", {'a', 'a', 'a'}, false},
        {"two different large pictures", {'a', 'b'}, true},
        // larger alone than a picture may be a side, and than the whole budget
        {"one picture of 9000 by 9000", {'a'}, true, 9000},
        {"one picture of 20000 by 20000", {'a'}, true, 20000},
    };
    QTemporaryDir dir;
    for (const Case &c : cases) {
        QByteArray thedata = plotHead(int(c.pictures.size()));
        for (char fill : c.pictures) {
            const QByteArray png = pngClaiming(c.side, c.side, fill);
            thedata += int32(10) + int32(10) + pstring("Amp") + int32(int(png.size())) + png;
        }
        thedata += bytes({0});
        const QString path = dir.filePath(QString::fromUtf8(c.what) + QStringLiteral(".bnx"));
        writeDocument(path, {{QStringLiteral("thedata"), thedata}});
        const QString error = errorOpening(path);
        if (c.refused) {
            EXPECT_EQ(error,
                      QStringLiteral("\u201C%1.bnx\u201D cannot be opened: its pictures would take more than "
                                     "67,108,864 pixels, more than a plot may hold.")
                          .arg(QString::fromUtf8(c.what)));
        } else {
            EXPECT_TRUE(error.isEmpty()) << c.what << ": " << error.toStdString();
        }
    }
}

// The temporary file of a save has a short name of its own, so a target name of any legal
// length can be saved; a failed save names only the user's file and leaves nothing behind.
TEST(DocumentFile, SavesOfAnyLegalNameLeaveOnlyTheTarget) {
    QTemporaryDir dir;
    const QString longName = QString(240, QLatin1Char('n')) + QStringLiteral(".bnx"); // 244 bytes
    const QString path = dir.filePath(longName);
    VirtualVolume v = Doc::saveAsNew(path, streamsOf(fullPlot()));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{longName});
    EXPECT_EQ(v.path(), path);

    struct Case {
        const char *what;
        QString target;
        int failAfter;
        Doc::DocumentError::Kind kind;
        const char *says;
    };
    QDir(dir.path()).mkdir(QStringLiteral("taken.bnx"));
    const Case failures[] = {
        {"missing folder", dir.filePath(QStringLiteral("missing/plot.bnx")), -1,
         Doc::DocumentError::Kind::Create, "\u201Cplot.bnx\u201D could not be created: "},
        {"a folder in the way", dir.filePath(QStringLiteral("taken.bnx")), -1,
         Doc::DocumentError::Kind::Create, "\u201Ctaken.bnx\u201D could not be replaced: "},
        {"writing fails", dir.filePath(QStringLiteral("plot.bnx")), 3, Doc::DocumentError::Kind::Write,
         "\u201Cplot.bnx\u201D could not be saved: "},
    };
    for (const Case &c : failures) {
        VirtualVolume::failAfterForTesting(c.failAfter);
        try {
            Doc::saveAsNew(c.target, streamsOf(fullPlot()));
            ADD_FAILURE() << c.what;
        } catch (const Doc::DocumentError &e) {
            EXPECT_EQ(e.kind(), c.kind) << c.what;
            EXPECT_TRUE(e.message().startsWith(QString::fromUtf8(c.says))) << e.message().toStdString();
            EXPECT_FALSE(e.message().contains(QStringLiteral("saving"))) << e.message().toStdString();
        }
        VirtualVolume::failAfterForTesting(-1);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{longName}) << c.what;
    }
}

// A save over a plot that fails names the user's file and says why in the user's terms: a
// file the user may not change is "read-only", and is not replaced behind their back.
TEST(DocumentFile, AFailedSaveOverAPlotNamesTheFileAndWhy) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plot.bnx"));
    auto message = [&]() {
        try {
            Doc::saveAsNew(path, streamsOf(fullPlot()));
        } catch (const Doc::DocumentError &e) {
            EXPECT_EQ(e.kind(), Doc::DocumentError::Kind::Write);
            return e.message();
        }
        return QStringLiteral("saved");
    };
    {
        Doc::saveAsNew(path, streamsOf(fullPlot()));
        VirtualVolume::failAfterForTesting(3);
        const QString said = message();
        VirtualVolume::failAfterForTesting(-1);
        EXPECT_TRUE(said.startsWith(QStringLiteral("\u201Cplot.bnx\u201D could not be saved: ")))
            << said.toStdString();
    }
    // a plot the user may read but not change, the superuser too: its mode bits say so
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadUser));
    const QByteArray before = fileBytes(path);
    EXPECT_EQ(message(), QStringLiteral("\u201Cplot.bnx\u201D could not be saved: the file is read-only."));
    EXPECT_EQ(fileBytes(path), before);
}

// Temporary files that a save of an earlier run left behind (a crash, a power cut) are swept
// from the folder the next time a plot is saved or opened there; nothing else is touched.
TEST(DocumentFile, SavingSweepsStaleTemporaryFilesOfEarlierRuns) {
    QTemporaryDir dir;
    const QDateTime longAgo = QDateTime::currentDateTime().addDays(-2);
    auto make = [&](const QString &name, bool old) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("left over");
        f.flush();
        if (old) {
            ASSERT_TRUE(f.setFileTime(longAgo, QFileDevice::FileModificationTime));
        }
    };
    const QString gone = QStringLiteral("999999999"); // no process has this id
    const QString self = QString::number(QCoreApplication::applicationPid());
    const QStringList stale{".bandlayouter-saving-" + gone + "-0.bnx",
                            ".bandlayouter-saving-" + gone + "-0.bnx-journal",
                            ".bandlayouter-saving-" + self + "-3.bnx"};
    const QStringList kept{".bandlayouter-saving-1-0.bnx",            // its process still runs
                           ".bandlayouter-saving-" + gone + "-1.bnx", // written since this run began
                           ".bandlayouter-saving-x-0.bnx", ".other.bnx", "notes.txt"};
    for (int round = 0; round < 2; ++round) {
        for (const QString &name : stale)
            make(name, true);
        for (const QString &name : kept)
            make(name, name != kept[1]);
        const QString target = dir.filePath(QStringLiteral("plot.bnx"));
        if (round == 0) {
            Doc::saveAsNew(target, streamsOf(fullPlot()));
        } else {
            Doc::openDocument(target);
        }
        QStringList expected = kept;
        expected << QStringLiteral("plot.bnx");
        expected.sort();
        QStringList found = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        found.sort();
        EXPECT_EQ(found, expected) << "round " << round;
    }
}

// An input list far beyond any real one is refused with a message naming the limit, before
// anything of it is laid out; one at the limit opens. A length beyond the stream's bytes is
// damage, as for any field, not a list too long.
TEST(DocumentFile, AnInputListBeyondTheLimitIsRefusedNamingIt) {
    QTemporaryDir dir;
    struct Case {
        const char *what;
        qint64 stated, stored;
        const char *error; // empty: it opens
    } cases[] = {
        {"at the limit", Doc::kMaxListBytes, Doc::kMaxListBytes, ""},
        {"one byte beyond", Doc::kMaxListBytes + 1, Doc::kMaxListBytes + 1,
         "\u201Cone byte beyond.bnx\u201D cannot be opened: its input list is longer than 16 MB, more than a "
         "plot "
         "may hold."},
        {"a length beyond the bytes there", Doc::kMaxListBytes + 1, 10,
         "\u201Ca length beyond the bytes there.bnx\u201D is damaged and cannot be read."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray thedata = int32(720) + int32(576) + bytes({0, 0}) + int32(-1) +
                                   int32(int(c.stated)) + QByteArray(c.stored, 'x') + pstring("Gig") +
                                   bytes({0});
        const QString path = dir.filePath(QString::fromUtf8(c.what) + QStringLiteral(".bnx"));
        writeDocument(path, {{QStringLiteral("thedata"), thedata}});
        EXPECT_EQ(errorOpening(path), QString::fromUtf8(c.error));
    }
    EXPECT_EQ(Doc::openDocument(dir.filePath(QStringLiteral("at the limit.bnx"))).read.plot.listText.size(),
              Doc::kMaxListBytes);
}

// A save replaces the file with one that keeps the old file's permissions, through a link
// (the link stays a link), and leaves nothing beside it.
TEST(DocumentFile, ASaveKeepsThePermissionsOfTheFileItReplaces) {
    QTemporaryDir dir;
    const QString real = dir.filePath(QStringLiteral("real.bnx"));
    const QString link = dir.filePath(QStringLiteral("link.bnx"));
    Doc::saveAsNew(real, streamsOf(fullPlot()));
    ASSERT_EQ(::chmod(QFile::encodeName(real).constData(), 0640), 0);
    ASSERT_TRUE(QFile::link(real, link));
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(real).constData(), &before), 0);
    Plot changed = fullPlot();
    changed.items.pop_back();
    for (const QString &through : {real, link}) {
        SCOPED_TRACE(through.toStdString());
        const VirtualVolume v = Doc::saveAsNew(through, streamsOf(changed));
        struct stat after {};
        ASSERT_EQ(::stat(QFile::encodeName(real).constData(), &after), 0);
        EXPECT_EQ(after.st_mode & 07777, 0640u);
        EXPECT_NE(after.st_ino, before.st_ino) << "a complete new file took its place";
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        EXPECT_EQ(v.fileState(), VirtualVolume::FileState::Unchanged) << "our own save is no change";
        EXPECT_EQ(Doc::openDocument(real).read.plot.items.size(), changed.items.size());
        QStringList files = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        files.sort();
        EXPECT_EQ(files, (QStringList{"link.bnx", "real.bnx"}));
        before = after;
    }
}

namespace {

// How many items the file holds when it is copied away on its own (a backup or sync tool
// taking only the .bnx) and opened there; -1 when it does not open.
int itemsOfTheFileAlone(const QString &path) {
    QTemporaryDir elsewhere;
    const QString copy = elsewhere.filePath(QStringLiteral("copy.bnx"));
    if (!QFile::copy(path, copy))
        return -1;
    try {
        return int(Doc::openDocument(copy).read.plot.items.size());
    } catch (const Doc::DocumentError &e) {
        ADD_FAILURE() << e.message().toStdString();
        return -1;
    }
}

// Runs `save` in a child process and SIGKILLs it: at the moment `step` of the save when one is
// given, else after `delay` microseconds of saving over and over.
void killedWhileSaving(const std::function<void()> &save, std::optional<Doc::SaveStep> step, int delay) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (step) {
            Doc::setSaveStepHookForTesting([at = *step](Doc::SaveStep now) {
                if (now == at)
                    ::raise(SIGKILL);
            });
            save();
            ::_exit(0); // the moment never came
        }
        for (;;)
            save();
    }
    if (!step) {
        ::usleep(useconds_t(delay));
        ::kill(child, SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

} // namespace

// A save killed at any moment (kill -9, a crash) leaves the plot's file on its own either the
// old plot or the new one: no journal is needed beside it to make it whole.
TEST(DocumentFile, ASaveKilledAtAnyMomentLeavesTheFileAloneWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plot.bnx"));
    const Plot before = fullPlot();
    Plot after = before;
    after.items.pop_back();
    after.nameOnStage = QStringLiteral("changed");
    const int oldItems = int(before.items.size());
    const int newItems = int(after.items.size());
    auto saveAfter = [&] { Doc::saveAsNew(path, streamsOf(after)); };
    struct Moment {
        const char *what;
        std::optional<Doc::SaveStep> step;
        int expected; // items
    } moments[] = {
        {"as it starts", Doc::SaveStep::Started, oldItems},
        {"written and flushed, not yet renamed", Doc::SaveStep::Flushed, oldItems},
        {"renamed, its folder not yet flushed", Doc::SaveStep::Renamed, newItems},
    };
    for (const Moment &m : moments) {
        SCOPED_TRACE(m.what);
        Doc::saveAsNew(path, streamsOf(before));
        killedWhileSaving(saveAfter, m.step, 0);
        EXPECT_EQ(itemsOfTheFileAlone(path), m.expected);
        EXPECT_FALSE(QFile::exists(path + QStringLiteral("-journal")));
    }
    // and at moments of the clock, while saves of either plot follow one another
    bool flip = false;
    auto saveEither = [&] {
        flip = !flip;
        Doc::saveAsNew(path, streamsOf(flip ? after : before));
    };
    for (int delay : {0, 300, 1000, 3000, 7000, 15000, 30000, 60000}) {
        SCOPED_TRACE(delay);
        Doc::saveAsNew(path, streamsOf(before));
        killedWhileSaving(saveEither, std::nullopt, delay);
        const int items = itemsOfTheFileAlone(path);
        EXPECT_TRUE(items == oldItems || items == newItems) << items;
        EXPECT_FALSE(QFile::exists(path + QStringLiteral("-journal")));
    }
}

// A journal another writer left beside the old file (killed mid-transaction) would be rolled
// back into the new file by the next reader: a save takes it away with the old file.
TEST(DocumentFile, ASaveOverAFileWithAJournalBesideItLeavesNoneBeside) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plot.bnx"));
    Plot after = fullPlot();
    after.items.pop_back();
    Doc::saveAsNew(path, streamsOf(fullPlot()));
    journalLeftBeside(path, "UPDATE streams SET data=zeroblob(400000) WHERE name='thedata'");
    Doc::saveAsNew(path, streamsOf(after));
    EXPECT_FALSE(QFile::exists(path + QStringLiteral("-journal")));
    EXPECT_EQ(Doc::openDocument(path).read.plot.items.size(), after.items.size());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"plot.bnx"});
}

namespace {

QString refusal(const QString &path) {
    try {
        Doc::openDocument(path);
    } catch (const Doc::DocumentError &e) {
        EXPECT_EQ(e.kind(), Doc::DocumentError::Kind::Open);
        return e.message();
    }
    return QStringLiteral("opened");
}

// A file of `size` bytes that takes no room on the disk beyond `head`, its first bytes.
void sparseFile(const QString &path, const QByteArray &head, qint64 size) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(head), head.size());
    ASSERT_EQ(::ftruncate(f.handle(), off_t(size)), 0);
}

} // namespace

// What cannot be a plot is refused at once, before a byte of it is kept: a named pipe (whose
// open would wait for a writer for ever), a device, and a file far larger than any plot, whether
// its header is no database's or a plot's own. The first three are named as no Bandlayouter
// document; a plot's header on a file too large says so, with the bound in bytes a user can
// check. The read takes neither the file's size in memory nor the time to read it.
TEST(DocumentFile, APipeADeviceAndAHugeFileAreRefusedBeforeTheyAreRead) {
    QTemporaryDir dir;
    const qint64 threeGigabytes = 3LL * 1024 * 1024 * 1024;
    ASSERT_GT(threeGigabytes, Doc::kMaxDocumentBytes);
    const QString plot = dir.filePath(QStringLiteral("plot.bnx"));
    Doc::saveAsNew(plot, streamsOf(fullPlot()));
    const QString pipe = dir.filePath(QStringLiteral("pipe.bnx"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    const QString device = dir.filePath(QStringLiteral("device.bnx"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), device));
    const QString zeros = dir.filePath(QStringLiteral("zeros.bnx"));
    sparseFile(zeros, QByteArray(), threeGigabytes);
    const QString huge = dir.filePath(QStringLiteral("huge.bnx"));
    sparseFile(huge, fileBytes(plot), threeGigabytes);
    for (const QString &path : {pipe, device, zeros}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(
            refusal(path),
            QStringLiteral("\u201C%1\u201D is not a Bandlayouter document.").arg(QFileInfo(path).fileName()));
    }
    EXPECT_EQ(refusal(huge),
              QStringLiteral("\u201Chuge.bnx\u201D cannot be opened: the file is larger than 272 MB "
                             "(285,212,672 bytes), more than a plot may hold."));
    EXPECT_EQ(Doc::kMaxDocumentBytes, 285212672);
    EXPECT_EQ(QFileInfo(huge).size(), threeGigabytes) << "the file was left as it was";
    EXPECT_NO_THROW(Doc::openDocument(plot));
}

// A plot with other names (hard links) is saved in place: every name shows the new plot and the
// file stays the one file it was, with nothing left beside it.
TEST(DocumentFile, ASaveKeepsThePlotsOtherNames) {
    QTemporaryDir dir;
    const QString plot = dir.filePath(QStringLiteral("P.bnx"));
    const QString other = dir.filePath(QStringLiteral("H.bnx"));
    Doc::saveAsNew(plot, streamsOf(fullPlot()));
    ASSERT_EQ(::link(QFile::encodeName(plot).constData(), QFile::encodeName(other).constData()), 0);
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(plot).constData(), &before), 0);
    Plot changed = fullPlot();
    std::size_t items = changed.items.size();
    for (const QString &through : {plot, other}) {
        SCOPED_TRACE(through.toStdString());
        changed.items.pop_back();
        --items;
        const VirtualVolume v = Doc::saveAsNew(through, streamsOf(changed));
        struct stat after {};
        ASSERT_EQ(::stat(QFile::encodeName(plot).constData(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_nlink, 2u);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(Doc::openDocument(plot).read.plot.items.size(), items);
        EXPECT_EQ(Doc::openDocument(other).read.plot.items.size(), items);
        EXPECT_EQ(v.fileState(), VirtualVolume::FileState::Unchanged) << "our own save is no change";
        QStringList files = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        files.sort();
        EXPECT_EQ(files, (QStringList{"H.bnx", "P.bnx"}));
    }
}

namespace {

// Runs `save` in a child process that dies after the save's write number `writes` (0: before
// any): whether it died (else the save finished).
bool diedAfterWrite(const std::function<void()> &save, int writes) {
    const pid_t child = ::fork();
    if (child == 0) {
        int left = writes;
        Doc::setSaveStepHookForTesting([&left](Doc::SaveStep now) {
            if ((now == Doc::SaveStep::Started && left == 0) || (now == Doc::SaveStep::Wrote && --left == 0))
                ::raise(SIGKILL);
        });
        try {
            save();
        } catch (...) {
            ::_exit(2);
        }
        ::_exit(0);
    }
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << "the save failed";
    return WIFSIGNALED(status);
}

// What opening `path` finds: its items, or -1 for a stopped save whose complete copy (set in
// `copy`) is there, -3 for one that names a file it cannot tell to be its own copy (and offers
// nothing); a failure for any other refusal.
int opened(const QString &path, QString *copy = nullptr) {
    try {
        return int(Doc::openDocument(path).read.plot.items.size());
    } catch (const Doc::DocumentError &e) {
        if (e.completeCopy().isEmpty() && e.message().contains(QStringLiteral("holds only part of a plot")) &&
            e.message().endsWith(
                QStringLiteral("cannot be told to be this plot's own copy, so it is not put back "
                               "here: open it itself to see what it holds.")))
            return -3;
        if (e.completeCopy().isEmpty()) {
            ADD_FAILURE() << e.message().toStdString();
            return -2;
        }
        EXPECT_TRUE(
            e.message().startsWith(QStringLiteral("\u201C%1\u201D holds only part of a plot: a save of it "
                                                  "stopped before it was complete. The complete plot is kept "
                                                  "as \u201C")
                                       .arg(QFileInfo(path).fileName())))
            << e.message().toStdString();
        if (copy)
            *copy = e.completeCopy();
        return -1;
    }
}

QStringList filesIn(const QString &folder) {
    QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    files.sort();
    return files;
}

} // namespace

// A plot with other names is written into its own file in place.
// Killed after any of the writes that takes, every name of it opens alike: as the old plot or
// the new one, whole, or as a stopped save naming the complete new plot, which one step puts
// back through any of its names. A copy of its file made alone elsewhere opens as they do, or as
// a stopped save that names the complete plot in the plot's folder but neither reads nor puts
// back anything outside its own folder. The next good save,
// through the other name in another folder, is what every name then shows (nothing older is
// played over it), and leaves no copy behind in either folder, wherever the kill came (also
// after the copy took its name and before the note, and after the last page and before the
// copy went).
TEST(DocumentFile, ASaveInPlaceKilledAtAnyWriteLeavesEveryNameAndCopyWhole) {
    QTemporaryDir dir;
    QTemporaryDir otherDir;
    const QString plot = dir.filePath(QStringLiteral("P.bnx"));
    const QString other = otherDir.filePath(QStringLiteral("H.bnx"));
    QTemporaryDir elsewhere;
    const QString copy = elsewhere.filePath(QStringLiteral("copy.bnx"));
    const Plot before = fullPlot();
    Plot after = before;
    after.items.resize(1);
    after.nameOnStage = QStringLiteral("changed");
    Plot third = before;
    third.items.resize(2);
    const int oldItems = int(before.items.size());
    const int newItems = int(after.items.size());
    const QString original = dir.filePath(QStringLiteral("original"));
    Doc::saveAsNew(original, streamsOf(before));
    const StreamList streams = streamsOf(after);
    int stopped = 0;
    for (int writes = 0;; ++writes) {
        SCOPED_TRACE(writes);
        for (const QString &folder : {dir.path(), otherDir.path(), elsewhere.path()})
            for (const QString &left : filesIn(folder))
                if (left != QLatin1String("original"))
                    QFile::remove(QDir(folder).filePath(left));
        ASSERT_TRUE(QFile::copy(original, plot));
        ASSERT_EQ(::link(QFile::encodeName(plot).constData(), QFile::encodeName(other).constData()), 0);
        struct stat was {};
        ASSERT_EQ(::stat(QFile::encodeName(plot).constData(), &was), 0);
        const bool died = diedAfterWrite([&] { Doc::saveAsNew(plot, streams); }, writes);
        ASSERT_TRUE(QFile::copy(plot, copy));
        QString kept;
        const int throughOther = opened(other, &kept);
        const QByteArray copied = fileBytes(copy);
        EXPECT_EQ(opened(copy), throughOther == -1 ? -3 : throughOther)
            << "a copy of the file reads as its names do";
        EXPECT_EQ(opened(plot), throughOther);
        EXPECT_TRUE(throughOther == oldItems || throughOther == newItems || throughOther == -1)
            << throughOther;
        if (throughOther == -1) {
            ++stopped;
            EXPECT_EQ(QFileInfo(kept).absolutePath(), QDir(dir.path()).absolutePath());
            EXPECT_EQ(opened(kept), newItems);
            // a copy elsewhere is not put back from another folder, and stays as it was
            EXPECT_THROW(Doc::restoreStoppedSave(copy), Doc::DocumentError);
            EXPECT_EQ(fileBytes(copy), copied);
            EXPECT_TRUE(QFile::exists(kept));
            // every other time, the plot is put back; else the next save goes over the note
            if (writes % 2 == 0) {
                Doc::restoreStoppedSave(other);
                EXPECT_EQ(opened(plot), newItems);
                EXPECT_EQ(opened(other), newItems);
                EXPECT_FALSE(QFile::exists(kept)) << "put back, the plot's copy goes";
            }
        }
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(plot).constData(), &st), 0);
        EXPECT_EQ(st.st_nlink, 2u);
        EXPECT_EQ(st.st_ino, was.st_ino);
        // the next save, through the other name, is what both names show, and leaves nothing
        Doc::saveAsNew(other, streamsOf(third));
        EXPECT_EQ(opened(plot), int(third.items.size()));
        EXPECT_EQ(opened(other), int(third.items.size()));
        // (a temporary file of the killed save is swept by a later run, when none of its own)
        const QRegularExpression ours(QStringLiteral("^(?!\\.bandlayouter-saving-)"));
        EXPECT_EQ(filesIn(dir.path()).filter(ours), (QStringList{"P.bnx", "original"}));
        EXPECT_EQ(filesIn(otherDir.path()), QStringList{"H.bnx"});
        if (!died)
            break;
        ASSERT_LT(writes, 500);
    }
    // the note, the pages, the cut, the first page
    EXPECT_GE(stopped, 3);
}

namespace {

// Every file in `folder` with its bytes.
QMap<QString, QByteArray> folderBytes(const QString &folder) {
    QMap<QString, QByteArray> out;
    for (const QString &name : filesIn(folder))
        out.insert(name, fileBytes(QDir(folder).filePath(name)));
    return out;
}

} // namespace

// Opening a plot never writes it, nor plays what a writer that stopped left beside it: a
// journal that belongs to no state of the plot (another plot's, left under this name before the
// plot was moved over it; garbage), or one older than the plot's last save (through any name),
// is left as it is, saying so, and the plot opens as it is; one newer that would make the file
// another whole plot is offered, saying what it would change, and applied only when asked; one
// beside a file that may not be written is left, saying why.
TEST(DocumentFile, OpeningNeverWritesAndALeftJournalIsOfferedOrLeftSayingSo) {
    // items enough that the journal holds many pages of them
    const Plot earlier = [] {
        Plot p = fullPlot();
        for (int i = 0; i < 400; ++i) {
            p.items.push_back(std::make_shared<StageItem>(*p.items.front()));
            p.items.back()->left = i;
        }
        return p;
    }();
    const Plot later = [&] {
        Plot p = earlier;
        p.items.resize(1);
        return p;
    }();
    const int laterItems = int(later.items.size());
    const int earlierItems = int(earlier.items.size());
    enum class Outcome { LeftSayingSo, LeftSilently, Offered, ReadOnly };
    struct Case {
        const char *what;
        std::function<void(const QString &plot, const QString &other)> leave;
        Outcome outcome;
        const char *said; // in what the user is told
    };
    // the hot journal a tool killed while writing another plot left, moved beside `plot`
    auto anotherPlotsJournal = [&](const QString &plot) {
        QTemporaryDir elsewhere;
        const QString x = elsewhere.filePath(QStringLiteral("X.bnx"));
        Doc::saveAsNew(x, streamsOf(earlier));
        journalLeftBeside(x);
        ASSERT_TRUE(QFile::rename(x + QStringLiteral("-journal"), plot + QStringLiteral("-journal")));
    };
    const Case cases[] = {
        {"another plot's journal", [&](const QString &plot, const QString &) { anotherPlotsJournal(plot); },
         Outcome::LeftSayingSo, "which is no part of this plot"},
        {"another plot's journal, the plot's whole-mark older and without its hash",
         [&](const QString &plot, const QString &) {
             const QByteArray mark("1.0");
             ::setxattr(QFile::encodeName(plot).constData(), "user.bandlayouter.whole", mark.constData(),
                        size_t(mark.size()), 0);
             anotherPlotsJournal(plot);
         },
         Outcome::LeftSayingSo, "which is no part of this plot"},
        {"garbage",
         [&](const QString &plot, const QString &) {
             QByteArray garbage;
             for (int i = 0; i < 9000; ++i)
                 garbage += char((i * 7919) % 251);
             QFile f(plot + QStringLiteral("-journal"));
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write(garbage);
         },
         Outcome::LeftSilently, ""},
        {"its own journal, older than its last save through another name",
         [&](const QString &plot, const QString &other) {
             Doc::saveAsNew(plot, streamsOf(earlier));
             journalLeftBeside(plot);
             Doc::saveAsNew(other, streamsOf(later));
         },
         Outcome::LeftSayingSo, "older than the plot's last save"},
        {"its own journal, newer than its last save",
         [&](const QString &plot, const QString &other) {
             Doc::saveAsNew(plot, streamsOf(earlier));
             Doc::saveAsNew(other, streamsOf(earlier));
             journalLeftBeside(plot);
         },
         Outcome::Offered, "left \u201CP.bnx-journal\u201D beside it"},
        {"its own journal beside a read-only file",
         [&](const QString &plot, const QString &other) {
             Doc::saveAsNew(other, streamsOf(earlier));
             journalLeftBeside(plot);
             ASSERT_EQ(::chmod(QFile::encodeName(plot).constData(), 0444), 0);
         },
         Outcome::ReadOnly, "It was left as it is: the file is read-only."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        QTemporaryDir otherDir;
        const QString plot = dir.filePath(QStringLiteral("P.bnx"));
        const QString other = otherDir.filePath(QStringLiteral("H.bnx"));
        Doc::saveAsNew(plot, streamsOf(later));
        ASSERT_EQ(::link(QFile::encodeName(plot).constData(), QFile::encodeName(other).constData()), 0);
        c.leave(plot, other);
        ASSERT_TRUE(QFile::exists(plot + QStringLiteral("-journal")));
        const QMap<QString, QByteArray> before = folderBytes(dir.path());
        std::optional<Doc::LeftChange> offered;
        QString told;
        int items = -1;
        try {
            Doc::OpenedDocument doc = Doc::openDocument(plot);
            items = int(doc.read.plot.items.size());
            told = doc.leftAlone;
            offered = doc.offered;
            if (offered)
                told = offered->message;
        } catch (const Doc::DocumentError &e) {
            told = e.message();
            offered = e.leftChange();
        }
        EXPECT_EQ(folderBytes(dir.path()), before) << "opening wrote nothing, and left the journal as it was";
        EXPECT_TRUE(told.contains(QString::fromUtf8(c.said))) << told.toStdString();
        switch (c.outcome) {
        case Outcome::LeftSilently:
            EXPECT_TRUE(told.isEmpty()) << told.toStdString();
            [[fallthrough]];
        case Outcome::LeftSayingSo:
            EXPECT_EQ(items, laterItems);
            EXPECT_FALSE(offered);
            // the next save of the plot takes it away
            Doc::saveAsNew(plot, streamsOf(later));
            EXPECT_FALSE(QFile::exists(plot + QStringLiteral("-journal")));
            EXPECT_EQ(opened(plot), laterItems);
            break;
        case Outcome::ReadOnly:
            EXPECT_FALSE(offered);
            break;
        case Outcome::Offered:
            ASSERT_TRUE(offered);
            EXPECT_TRUE(told.contains(QStringLiteral("a plot of %1 items").arg(earlierItems)) ||
                        told.contains(QStringLiteral("the plot would have %1 items").arg(earlierItems)))
                << told.toStdString();
            Doc::applyLeftChange(plot, *offered);
            EXPECT_EQ(opened(plot), earlierItems);
            EXPECT_EQ(opened(other), earlierItems);
            EXPECT_FALSE(QFile::exists(plot + QStringLiteral("-journal")));
            break;
        }
    }
}

// A plot that cannot be read is not offered a complete copy that a save of another plot kept
// beside it: such a copy belongs to the one file whose save kept it.
TEST(DocumentFile, ADamagedPlotIsOfferedNoCopyOfAnotherPlot) {
    QTemporaryDir dir;
    const QString plot = dir.filePath(QStringLiteral("P.bnx"));
    Doc::saveAsNew(plot, streamsOf(fullPlot()));
    QByteArray torn = fileBytes(plot);
    torn.replace(4096, 4096, QByteArray(4096, '\x5a'));
    QFile f(plot);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(torn);
    f.close();
    Doc::saveAsNew(dir.filePath(QStringLiteral(".bandlayouter-saved-41-0.bnx")), streamsOf(fullPlot()));
    try {
        Doc::openDocument(plot);
        FAIL() << "opened";
    } catch (const Doc::DocumentError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("\u201CP.bnx\u201D is damaged and cannot be read."));
        EXPECT_TRUE(e.completeCopy().isEmpty());
    }
}

// A stopped save whose complete copy is gone says so, and offers nothing to put back.
TEST(DocumentFile, AStoppedSaveWhoseCopyIsGoneSaysWhereItWas) {
    QTemporaryDir dir;
    const QString plot = dir.filePath(QStringLiteral("P.bnx"));
    const QString other = dir.filePath(QStringLiteral("H.bnx"));
    Doc::saveAsNew(plot, streamsOf(fullPlot()));
    ASSERT_EQ(::link(QFile::encodeName(plot).constData(), QFile::encodeName(other).constData()), 0);
    // killed once the note stands at the file's start: the copy, its flush, the note's write and flush
    int writes = 0;
    for (; writes < 50; ++writes) {
        ASSERT_TRUE(diedAfterWrite([&] { Doc::saveAsNew(plot, streamsOf(fullPlot())); }, writes));
        QString kept;
        if (opened(other, &kept) == -1) {
            ASSERT_TRUE(QFile::remove(kept));
            break;
        }
    }
    try {
        Doc::openDocument(other);
        FAIL() << "opened";
    } catch (const Doc::DocumentError &e) {
        EXPECT_TRUE(e.completeCopy().isEmpty());
        EXPECT_TRUE(e.message().endsWith(QStringLiteral(".bnx\u201D, which is no longer there.")))
            << e.message().toStdString();
    }
}

namespace {

// Kills saves of `streams` through `plot` (which has another name, so it is saved in place)
// after one write more each time, until the file holds the note of a stopped save: the kept
// copy's name.
QString stoppedInPlace(const QString &plot, const StreamList &streams) {
    for (int writes = 0; writes < 50; ++writes) {
        if (!diedAfterWrite([&] { Doc::saveAsNew(plot, streams); }, writes))
            break;
        QString kept;
        if (opened(plot, &kept) == -1)
            return kept;
    }
    ADD_FAILURE() << "no kill left the note";
    return {};
}

void copyFolder(const QString &from, const QString &to) {
    ASSERT_TRUE(QDir().mkpath(to));
    for (const QString &name : filesIn(from))
        ASSERT_TRUE(QFile::copy(QDir(from).filePath(name), QDir(to).filePath(name)));
}

// The first bytes of `file` replaced by a stopped save's note naming `copy` in `folder`.
void craftNote(const QString &file, const QByteArray &folder, const QString &copy) {
    QByteArray note = "Bandlayouter: a save of this plot was stopped\n" + QFile::encodeName(copy) + '\n';
    if (!folder.isEmpty())
        note += folder + '\n';
    note.append(512 - note.size(), '\0');
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.write(note);
}

QString keptNameFor(const QString &file) {
    struct stat st {};
    EXPECT_EQ(::stat(QFile::encodeName(file).constData(), &st), 0);
    return QStringLiteral(".bandlayouter-saved-%1-%2.bnx")
        .arg(qulonglong(st.st_dev))
        .arg(qulonglong(st.st_ino));
}

} // namespace

// A save in place killed while the note stands in the file, then its folder renamed or copied
// whole elsewhere (a backup, a stick): the plot there is offered the complete copy that lies
// beside it, and Restore puts it back; a copy of the folder restores from its own copy and
// leaves the original folder as it was.
TEST(DocumentFile, AStoppedSaveMovedOrCopiedWithItsFolderIsPutBackFromBesideIt) {
    const Plot before = fullPlot();
    Plot after = before;
    after.items.resize(1);
    const int newItems = int(after.items.size());
    for (const bool copied : {false, true}) {
        SCOPED_TRACE(copied ? "folder copied" : "folder renamed");
        QTemporaryDir root;
        const QString old = root.filePath(QStringLiteral("old-folder"));
        const QString moved = root.filePath(copied ? QStringLiteral("backup") : QStringLiteral("new-folder"));
        ASSERT_TRUE(QDir().mkpath(old));
        Doc::saveAsNew(old + QStringLiteral("/P.bnx"), streamsOf(before));
        ASSERT_EQ(::link(QFile::encodeName(old + QStringLiteral("/P.bnx")).constData(),
                         QFile::encodeName(old + QStringLiteral("/H.bnx")).constData()),
                  0);
        const QString kept = stoppedInPlace(old + QStringLiteral("/P.bnx"), streamsOf(after));
        ASSERT_FALSE(kept.isEmpty());
        if (copied)
            copyFolder(old, moved);
        else
            ASSERT_TRUE(QDir().rename(old, moved));
        const QMap<QString, QByteArray> original = copied ? folderBytes(old) : QMap<QString, QByteArray>();
        for (const char *name : {"P.bnx", "H.bnx"}) {
            QString found;
            EXPECT_EQ(opened(moved + '/' + QLatin1String(name), &found), -1);
            EXPECT_EQ(QFileInfo(found).absolutePath(), moved);
        }
        Doc::restoreStoppedSave(moved + QStringLiteral("/P.bnx"));
        EXPECT_EQ(opened(moved + QStringLiteral("/P.bnx")), newItems);
        if (copied) {
            // the other name, a file of its own in the copy, still has its copy to be put back from
            EXPECT_EQ(opened(moved + QStringLiteral("/H.bnx")), -1);
            Doc::restoreStoppedSave(moved + QStringLiteral("/H.bnx"));
            EXPECT_EQ(folderBytes(old), original) << "the original folder as it was";
        }
        EXPECT_EQ(opened(moved + QStringLiteral("/H.bnx")), newItems);
        const QRegularExpression ours(QStringLiteral("^(?!\\.bandlayouter-saving-)"));
        EXPECT_EQ(filesIn(moved).filter(ours), (QStringList{"H.bnx", "P.bnx"}))
            << "the copy went once put back";
    }
}

// A note is read from a file that may come from anywhere: one naming another plot's complete
// copy beside it, one whose folder climbs out of the plot's folder ("sub/../../elsewhere"), and
// one naming a folder that holds no name of this plot, each with a copy there named for this
// file, offers nothing: Restore neither writes the other plot into this one nor reads or removes
// a file outside the plot's own folder, and neither does the next save (nor a list of copies on
// the file naming one).
TEST(DocumentFile, ACraftedNoteReachesNoOtherPlotNorFolder) {
    QTemporaryDir root;
    const QString plots = root.filePath(QStringLiteral("plots"));
    const QString elsewhere = root.filePath(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QDir().mkpath(plots + QStringLiteral("/sub")));
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    const QString plot = plots + QStringLiteral("/P.bnx");
    Plot other = fullPlot();
    other.items.resize(2);
    struct Case {
        const char *what;
        std::function<void()> craft;
    } cases[] = {
        {"another plot's complete copy beside it",
         [&] {
             const QString q = plots + QStringLiteral("/Q.bnx");
             Doc::saveAsNew(q, streamsOf(fullPlot()));
             ASSERT_EQ(::link(QFile::encodeName(q).constData(),
                              QFile::encodeName(plots + QStringLiteral("/Q2.bnx")).constData()),
                       0);
             const QString theirs = stoppedInPlace(q, streamsOf(other));
             craftNote(plot, QFile::encodeName(plots), QFileInfo(theirs).fileName());
         }},
        {"a folder that climbs out of the plot's",
         [&] {
             Doc::saveAsNew(elsewhere + '/' + keptNameFor(plot), streamsOf(other));
             craftNote(plot, QFile::encodeName(plots + QStringLiteral("/sub/../../elsewhere")),
                       keptNameFor(plot));
         }},
        {"a folder that holds no name of the plot",
         [&] {
             Doc::saveAsNew(elsewhere + '/' + keptNameFor(plot), streamsOf(other));
             craftNote(plot, QFile::encodeName(elsewhere), keptNameFor(plot));
             const QByteArray listed = QFile::encodeName(elsewhere + '/' + keptNameFor(plot)) + '\n';
             ::setxattr(QFile::encodeName(plot).constData(), "user.bandlayouter.kept", listed.constData(),
                        size_t(listed.size()), 0);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString &folder : {plots, elsewhere})
            for (const QString &name : filesIn(folder))
                ASSERT_TRUE(QFile::remove(QDir(folder).filePath(name)));
        Doc::saveAsNew(plot, streamsOf(fullPlot()));
        c.craft();
        const QMap<QString, QByteArray> there = folderBytes(elsewhere);
        const QMap<QString, QByteArray> here = folderBytes(plots);
        EXPECT_EQ(opened(plot), -3) << "a stopped save naming what it cannot tell to be its copy";
        EXPECT_THROW(Doc::restoreStoppedSave(plot), Doc::DocumentError);
        EXPECT_EQ(folderBytes(plots), here);
        EXPECT_EQ(folderBytes(elsewhere), there);
        // the next save writes the plot, and removes nothing outside its folder
        Doc::saveAsNew(plot, streamsOf(fullPlot()));
        EXPECT_EQ(opened(plot), int(fullPlot().items.size()));
        EXPECT_EQ(folderBytes(elsewhere), there);
    }
}

namespace {

// Saves `plot` to `path` as another user would (`uid` with `gid` and the extra `groups`), in a
// child process: "saved", or the message the save gave.
QString savedByAnotherUser(const QString &path, const Plot &plot, uid_t uid, gid_t gid,
                           std::vector<gid_t> groups) {
    int out[2];
    if (::pipe(out) != 0)
        return QStringLiteral("no pipe");
    const StreamList streams = streamsOf(plot);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(out[0]);
        QByteArray said = "could not become the user";
        if (::setgroups(groups.size(), groups.data()) == 0 && ::setgid(gid) == 0 && ::setuid(uid) == 0) {
            try {
                Doc::saveAsNew(path, streams);
                said = "saved";
            } catch (const Doc::DocumentError &e) {
                said = e.message().toUtf8();
            }
        }
        const ssize_t written = ::write(out[1], said.constData(), size_t(said.size()));
        ::_exit(written == said.size() ? 0 : 1);
    }
    ::close(out[1]);
    QByteArray said;
    char buffer[512];
    ssize_t n = 0;
    while ((n = ::read(out[0], buffer, sizeof buffer)) > 0)
        said.append(buffer, n);
    ::close(out[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return QString::fromUtf8(said);
}

struct Owner {
    uid_t uid;
    gid_t gid;
    mode_t mode;
    ino_t inode;
};

Owner ownerOf(const QString &path) {
    struct stat st {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    return {st.st_uid, st.st_gid, mode_t(st.st_mode & 07777), st.st_ino};
}

constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;
constexpr gid_t kUsers = 100;

} // namespace

// Another member of a plot's group saves it: the plot keeps its owner, its group and its
// permissions, so the group keeps its right to write it. The system lets no one but the
// superuser give a file away, so the plot is written in place.
TEST(DocumentFile, ASaveByAnotherMemberOfTheGroupKeepsTheOwnerAndTheGroup) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the superuser can play the plot's owner and another member of its group";
    QTemporaryDir dir;
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
    const QString plot = dir.filePath(QStringLiteral("shared.bnx"));
    Doc::saveAsNew(plot, streamsOf(fullPlot()));
    ASSERT_EQ(::chown(QFile::encodeName(plot).constData(), 1, kUsers), 0); // daemon:users
    ASSERT_EQ(::chmod(QFile::encodeName(plot).constData(), 0664), 0);
    const Owner before = ownerOf(plot);
    Plot changed = fullPlot();
    changed.items.pop_back();
    EXPECT_EQ(savedByAnotherUser(plot, changed, kNobody, kNoGroup, {kUsers}), QStringLiteral("saved"));
    const Owner after = ownerOf(plot);
    EXPECT_EQ(after.uid, before.uid);
    EXPECT_EQ(after.gid, before.gid);
    EXPECT_EQ(after.mode, 0664u);
    EXPECT_EQ(Doc::openDocument(plot).read.plot.items.size(), changed.items.size());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"shared.bnx"});
}

// The superuser saves a plot of another owner and group that they may write (0664): it is
// saved, keeping its owner, group and mode, where it was once called read-only; one no one
// may write is read-only for them too.
TEST(DocumentFile, TheSuperuserSavesAWritablePlotOfAnotherOwner) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the superuser";
    QTemporaryDir dir;
    const QString plot = dir.filePath(QStringLiteral("theirs.bnx"));
    Doc::saveAsNew(plot, streamsOf(fullPlot()));
    ASSERT_EQ(::chown(QFile::encodeName(plot).constData(), kNobody, kNoGroup), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(plot).constData(), 0664), 0);
    Plot changed = fullPlot();
    changed.items.pop_back();
    EXPECT_NO_THROW(Doc::saveAsNew(plot, streamsOf(changed)));
    const Owner after = ownerOf(plot);
    EXPECT_EQ(after.uid, kNobody);
    EXPECT_EQ(after.gid, kNoGroup);
    EXPECT_EQ(after.mode, 0664u);
    EXPECT_EQ(Doc::openDocument(plot).read.plot.items.size(), changed.items.size());
    ASSERT_EQ(::chmod(QFile::encodeName(plot).constData(), 0444), 0);
    try {
        Doc::saveAsNew(plot, streamsOf(fullPlot()));
        ADD_FAILURE() << "saved";
    } catch (const Doc::DocumentError &e) {
        EXPECT_EQ(e.message(),
                  QStringLiteral("\u201Ctheirs.bnx\u201D could not be saved: the file is read-only."));
    }
}

// A plot the user may write, in a folder where they may make no file: the complete new plot
// cannot be written beside it, so the save is refused, saying so, and the plot stays whole.
TEST(DocumentFile, AWritablePlotInAFolderThatTakesNoNewFileIsRefusedSayingSo) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the superuser can make a folder another user may not write";
    QTemporaryDir dir;
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const QString plot = dir.filePath(QStringLiteral("mine.bnx"));
    Doc::saveAsNew(plot, streamsOf(fullPlot()));
    ASSERT_EQ(::chown(QFile::encodeName(plot).constData(), kNobody, kNoGroup), 0);
    const QByteArray before = fileBytes(plot);
    Plot changed = fullPlot();
    changed.items.pop_back();
    EXPECT_EQ(
        savedByAnotherUser(plot, changed, kNobody, kNoGroup, {}),
        QStringLiteral("\u201Cmine.bnx\u201D could not be saved: its folder cannot take the new file that a "
                       "save writes beside it. To keep this plot, choose File > Save As and save it in "
                       "another folder."));
    EXPECT_EQ(fileBytes(plot), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"mine.bnx"});
}
