/*
 * Drives a stream container kept in an SQLite file against real files in a temporary folder.
 * Volumes are created, written, closed and opened again, and the checks compare both the streams
 * read back and the raw bytes on disk, so that a write that should not have happened shows as
 * well. Unfit files are built beside them with plain SQLite calls or raw bytes, and crashes are
 * staged in a forked child that kills itself. The failure seam belongs to the whole process and
 * not to one volume, so the fixture resets it after each test.
 */
#include "platform/VirtualVolume.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Kind = VirtualVolume::Kind;

// A file that cannot be opened reads as empty, just like one with no bytes. Where the difference
// matters, folderBytes keeps the names beside the bytes.
QByteArray fileBytes(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The ASSERT returns from this helper alone: the test is marked failed but runs on. The QFile
// closes as it goes out of scope, so the bytes are on disk when the caller continues.
void writeFile(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// A plain SQLite file made without our volume code.
void makeSqlite(const QString &path, int applicationId, const char *schema) {
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    // The id goes into the database header ahead of the schema. 0 is SQLite's own default, so a
    // file made with 0 looks like that of a program that never set one.
    const std::string sql = "PRAGMA application_id=" + std::to_string(applicationId) + ";" + schema;
    // EXPECT rather than ASSERT, since an ASSERT would return here and skip the close below.
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Gives the message of the VolumeError, or an empty string when the open succeeds, so an
// unexpected success fails the comparison with the expected message. Other exceptions pass through
// and fail the test.
std::string openError(const QString &path, Kind kind) {
    try {
        VirtualVolume::open(path, kind);
    } catch (const VolumeError &e) {
        return e.what();
    }
    return {};
}

// GoogleTest builds a new fixture object for each test, and QTemporaryDir deletes its folder with
// it, so tests can reuse file names without meeting each other's files.
class VolumeTest : public ::testing::Test {
  protected:
    QString file(const char *name) const { return dir.filePath(QString::fromUtf8(name)); }
    // Runs even when an ASSERT ended the test early, so a seam that was armed but did not fire
    // cannot break the next test.
    void TearDown() override { VirtualVolume::failAfterForTesting(-1); }
    QTemporaryDir dir;
};

TEST_F(VolumeTest, RoundTripsStreamsThroughTheFile) {
    // The length is needed: the literal starts with a zero byte, and without the 4 the array would
    // end there and be empty.
    const QByteArray binary("\x00\x01\xff\x00", 4);
    {
        // The inner scope destroys this volume before the file is opened again, so the reads below
        // come from the file and not from the writer's memory.
        auto v = VirtualVolume::create(file("a.bnx"), Kind::Document);
        v.writeAll({{"thedata", binary}, {"empty", QByteArray()}});
    }
    auto v = VirtualVolume::open(file("a.bnx"), Kind::Document);
    EXPECT_EQ(v.read("thedata"), binary);
    EXPECT_EQ(v.read("empty"), QByteArray()); // present, just empty
    EXPECT_TRUE(v.exists("empty"));
    // read gives an optional: a stream without bytes is a present value holding an empty array,
    // while a missing stream has no value at all.
    EXPECT_FALSE(v.read("missing").has_value());
    EXPECT_FALSE(v.exists("missing"));

    v.remove("thedata");
    EXPECT_EQ(v.names(), QStringList{"empty"});
}

TEST_F(VolumeTest, KeepsStorageOrderWhenStreamsAreRewritten) {
    auto v = VirtualVolume::create(file("o.bnx"), Kind::Document);
    v.writeAll({{"a", "1"}, {"b", "2"}, {"c", "3"}});
    // The second batch comes as c, d, a. The rewritten c and a keep their first places and only d
    // is appended, which gives a, b, c, d and not the order of the batch.
    v.writeAll({{"c", "33"}, {"d", "4"}, {"a", "11"}});
    EXPECT_EQ(v.names(), (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(v.read("a"), QByteArray("11"));
    EXPECT_EQ(v.read("c"), QByteArray("33"));
}

TEST_F(VolumeTest, NamesCompareWithoutRegardToCase) {
    auto v = VirtualVolume::create(file("c.bnx"), Kind::Preferences);
    v.write("TheData", "x");
    EXPECT_EQ(v.read("thedata"), QByteArray("x"));
    v.write("THEDATA", "y");
    // SQLite's built-in NOCASE folds ASCII letters only, so this pair fails where names are
    // compared with that collation alone.
    v.write(QString::fromUtf8("Bühne"), "z");
    v.write(QString::fromUtf8("BÜHNE"), "w");
    // The first spelling stays while the bytes are replaced: "THEDATA" wrote "y" into the stream
    // still listed as "TheData".
    EXPECT_EQ(v.names(), (QStringList{"TheData", QString::fromUtf8("Bühne")}));
    EXPECT_EQ(v.read("theData"), QByteArray("y"));
    EXPECT_EQ(v.read(QString::fromUtf8("bühne")), QByteArray("w"));
}

TEST_F(VolumeTest, CreateRefusesAnExistingFile) {
    writeFile(file("exists.bnx"), "keep me");
    EXPECT_THROW(VirtualVolume::create(file("exists.bnx"), Kind::Document), VolumeError);
    EXPECT_EQ(fileBytes(file("exists.bnx")), QByteArray("keep me"));
}

TEST_F(VolumeTest, RefusesFilesThatAreNotOursWithAClearMessage) {
    // The volume is a temporary that is gone at the end of the statement, so the file is closed
    // before its bytes are copied for the cut versions below. The 5000 bytes make sure that both
    // cuts lose content.
    VirtualVolume::create(file("doc.bnx"), Kind::Document).write("thedata", QByteArray(5000, 'x'));
    VirtualVolume::create(file("prefs"), Kind::Preferences).write("setting", "1");
    // Here the table is right but the id is not. The next two files have the right id but the
    // wrong columns, or no streams table at all, so each check has to refuse by itself.
    makeSqlite(file("foreign.bnx"), 0, "CREATE TABLE streams(name TEXT PRIMARY KEY, data BLOB NOT NULL);");
    makeSqlite(file("odd.bnx"), VirtualVolume::applicationId(Kind::Document), "CREATE TABLE streams(a, b);");
    makeSqlite(file("notable.bnx"), VirtualVolume::applicationId(Kind::Document), "CREATE TABLE other(x);");
    // Id and streams table are both right; only the additions make this file unfit. Its trigger
    // would run a statement of its own with each stream inserted.
    makeSqlite(file("trigger.bnx"), VirtualVolume::applicationId(Kind::Document),
               "CREATE TABLE streams(name TEXT PRIMARY KEY, data BLOB NOT NULL);"
               "CREATE TABLE log(x);"
               "CREATE TRIGGER t AFTER INSERT ON streams BEGIN INSERT INTO log VALUES(1); END;");
    writeFile(file("text.bnx"), "just some text, not a database at all");
    writeFile(file("empty.bnx"), QByteArray());
    ASSERT_TRUE(QDir().mkpath(file("folder.bnx")));
    // 100 bytes is exactly the SQLite file header. The signature and the application id survive
    // the cut, which is why this file is expected to be called damaged and not foreign.
    writeFile(file("truncated.bnx"), fileBytes(file("doc.bnx")).left(100));
    writeFile(file("halved.bnx"), fileBytes(file("doc.bnx")).left(fileBytes(file("doc.bnx")).size() / 2));

    // The kind is the one asked for, and it words the message: "prefs" opened as a document is not
    // a document, and "doc.bnx" opened as preferences is not a preferences file.
    struct Case {
        const char *file;
        Kind kind;
        const char *message;
    } cases[] = {
        {"missing.bnx", Kind::Document, "\u201Cmissing.bnx\u201D could not be found."},
        {"foreign.bnx", Kind::Document,
         "\u201C"
         "foreign.bnx\u201D is not a Bandlayouter document."},
        {"odd.bnx", Kind::Document, "\u201Codd.bnx\u201D is not a Bandlayouter document."},
        {"notable.bnx", Kind::Document, "\u201Cnotable.bnx\u201D is not a Bandlayouter document."},
        {"trigger.bnx", Kind::Document, "\u201Ctrigger.bnx\u201D is not a Bandlayouter document."},
        {"text.bnx", Kind::Document, "\u201Ctext.bnx\u201D is not a Bandlayouter document."},
        {"empty.bnx", Kind::Document,
         "\u201C"
         "empty.bnx\u201D is not a Bandlayouter document."},
        {"prefs", Kind::Document, "\u201Cprefs\u201D is not a Bandlayouter document."},
        {"folder.bnx", Kind::Document,
         "\u201C"
         "folder.bnx\u201D is a folder, not a Bandlayouter document."},
        {"doc.bnx", Kind::Preferences,
         "\u201C"
         "doc.bnx\u201D is not a Bandlayouter preferences file."},
        {"truncated.bnx", Kind::Document, "\u201Ctruncated.bnx\u201D is damaged and cannot be read."},
        {"halved.bnx", Kind::Document, "\u201Chalved.bnx\u201D is damaged and cannot be read."},
    };
    for (const auto &c : cases) {
        const QString path = file(c.file);
        // For the missing file and the folder this is empty before and after; for the others it
        // catches an open that repairs, converts or fills the file it refuses.
        const QByteArray before = fileBytes(path);
        const std::string error = openError(path, c.kind);
        EXPECT_EQ(error, c.message) << c.file;
        EXPECT_EQ(fileBytes(path), before) << c.file << " was changed by the attempt";
    }
    // The counterpart: both files open under their own kind, so the refusals above came from the
    // kind asked for and not from files that were bad to begin with.
    EXPECT_NO_THROW(VirtualVolume::open(file("doc.bnx"), Kind::Document));
    EXPECT_NO_THROW(VirtualVolume::open(file("prefs"), Kind::Preferences));
}

TEST_F(VolumeTest, AFailedWriteLeavesTheFileByteIdentical) {
    const QString path = file("r.bnx");
    {
        auto v = VirtualVolume::create(path, Kind::Document);
        v.writeAll({{"one", "1"}, {"two", QByteArray(10000, 't')}});
    }
    const QByteArray before = fileBytes(path);
    auto v = VirtualVolume::open(path, Kind::Document);
    // Armed only now, so that the writes that set up the file cannot trip it.
    VirtualVolume::failAfterForTesting(2);
    // The batch makes one stream longer, another shorter and adds a third, so a change applied
    // only in part would show in the bytes of the file.
    EXPECT_THROW(
        v.writeAll({{"one", "changed"}, {"three", QByteArray(20000, '3')}, {"two", "short"}}, {"one"}),
        VolumeError);
    EXPECT_EQ(fileBytes(path), before);

    // The volume is still usable and unchanged, and the seam fires only once.
    EXPECT_EQ(v.names(), (QStringList{"one", "two"}));
    EXPECT_EQ(v.read("one"), QByteArray("1"));
    v.write("three", "3");
    EXPECT_EQ(v.names(), (QStringList{"one", "two", "three"}));
}

// A new volume made whole in memory, as a save makes it: every stream's bytes come back, a name
// given twice keeps its first place and its last bytes, and the same streams always make the
// same file, whatever their sizes (empty, around a page, far beyond one) or their names' length.
TEST_F(VolumeTest, AVolumeImageHoldsEveryStreamAndIsTheSameEachTime) {
    StreamList streams;
    // Each stream is filled with a letter from its size: 4061 % 26 is 5 and gives 'f', 4062 gives
    // 'g'. The letters all differ, so bytes that end up in the wrong stream are noticed.
    for (int size : {0, 1, 4061, 4062, 4096, 9000, 1500000})
        streams.emplace_back(QStringLiteral("s%1").arg(size), QByteArray(size, char('a' + size % 26)));
    streams.emplace_back(QStringLiteral("S4096"), QByteArray("last bytes"));
    // Names far longer than a page, of characters of three bytes each, stored twice (row and key).
    const QString longName(50000, QChar(0x20AC));
    // 50000 characters of three bytes make a name of 150000 bytes against 3000 bytes of data, so
    // here it is the name that outgrows a page.
    streams.emplace_back(longName, QByteArray(3000, 'n'));
    const QByteArray image = VirtualVolume::image(Kind::Document, streams);
    // Built twice from the same list: a time, a random value or a running counter in the image
    // would make the two differ.
    EXPECT_EQ(VirtualVolume::image(Kind::Document, streams), image);

    writeFile(file("image.bnx"), image);
    auto v = VirtualVolume::open(file("image.bnx"), Kind::Document);
    StreamList expected = streams;
    expected.erase(expected.begin() + 7); // "S4096" is "s4096" written again
    // Index 4 is "s4096", after the sizes 0, 1, 4061 and 4062. Erasing index 7 moved only the long
    // name behind it, so this index still holds.
    expected[4].second = QByteArray("last bytes");
    QStringList names;
    for (const auto &[name, data] : expected) {
        names << name;
        // Only the first ten characters are printed, or a failure would put the whole long name
        // into the log.
        EXPECT_EQ(v.read(name), data) << name.left(10).toStdString();
    }
    EXPECT_EQ(v.names(), names);
    EXPECT_THROW(VirtualVolume::open(file("image.bnx"), Kind::Preferences), VolumeError);
}

TEST_F(VolumeTest, AReadOnlyVolumeRefusesWrites) {
    VirtualVolume::create(file("ro.bnx"), Kind::Document).write("a", "1");
    const QByteArray before = fileBytes(file("ro.bnx"));
    auto v = VirtualVolume::open(file("ro.bnx"), Kind::Document, true);
    EXPECT_EQ(v.read("a"), QByteArray("1"));
    EXPECT_THROW(v.write("a", "2"), VolumeError);
    EXPECT_EQ(fileBytes(file("ro.bnx")), before);
}

// Runs `body` in a child process that SIGKILL ends where `body` says, as a crash or a kill -9
// would: SQLite gets no chance to tidy up.
void inKilledChild(const std::function<void()> &body) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child must not return into the test, or two processes would run the rest of it. _exit
    // also skips the exit handlers and buffers inherited from the parent, whose output would
    // otherwise appear twice.
    if (child == 0) {
        body();
        ::_exit(3); // never reached when body kills itself
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child that ended by itself fails here: status 3 means that body returned, 4 that the
    // database did not open, 5 that a statement failed.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child was not killed";
}

// For the child of inKilledChild only, as a failure ends the whole process. The handle is
// deliberately not closed: closing would roll back the open transaction or fold in the log, and
// leave nothing to test.
sqlite3 *rawOpen(const QString &path) {
    sqlite3 *db = nullptr;
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) != SQLITE_OK)
        ::_exit(4);
    return db;
}

void rawExec(sqlite3 *db, const char *sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        ::_exit(5);
}

QStringList filesIn(const QString &folder) {
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    names.sort();
    return names;
}

// Every file in `folder` with its bytes.
QMap<QString, QByteArray> folderBytes(const QString &folder) {
    // Keyed by name, so comparing two of these maps finds files that were added or removed as well
    // as changed bytes.
    QMap<QString, QByteArray> out;
    for (const QString &name : filesIn(folder))
        out.insert(name, fileBytes(QDir(folder).filePath(name)));
    return out;
}

// A volume read whole is a copy, and reading writes nothing: what a writer that was killed left
// beside the file stays as it is, unplayed. What playing it would make of the file (a journal
// rolls the file back, a log is folded in) is worked out on a private copy, the user's files
// again untouched.
TEST_F(VolumeTest, ReadingWritesNothingAndWhatALeftoverMakesIsWorkedOutOnACopy) {
    const QString path = file("plot.bnx");
    // Clears the whole folder and not just the volume: create refuses an existing file, and a
    // journal or log left by the case before would be taken for the new file's own.
    auto fresh = [&] {
        for (const QString &name : filesIn(dir.path()))
            QFile::remove(dir.filePath(name));
        auto v = VirtualVolume::create(path, Kind::Document);
        v.writeAll({{"thedata", QByteArray(300000, 'o')}, {"show", "old"}});
    };
    struct Case {
        const char *what;
        std::function<void()> leave;
        QStringList leftovers;
        QByteArray show; // what the stream reads once played
        bool late;       // the stream the killed writer committed is there once played
    } cases[] = {
        {"a hot journal of a transaction that never committed",
         [&] {
             // The child opens its own connection after the fork, since an SQLite connection must
             // not be carried across one. The volume made by fresh is already closed by then.
             inKilledChild([&] {
                 sqlite3 *db = rawOpen(path);
                 // a cache this small spills the changes into the file before the commit
                 rawExec(db, "PRAGMA cache_size=2; BEGIN; UPDATE streams SET data=zeroblob(400000) "
                             "WHERE name='thedata'; UPDATE streams SET data='new' WHERE name='show'");
                 ::raise(SIGKILL);
             });
             // SQLite deletes this journal when a transaction ends, so its presence shows that the
             // kill came in the middle. It holds the old pages, hence "old" once played.
             ASSERT_TRUE(QFile::exists(path + "-journal"));
         },
         {"plot.bnx-journal"},
         "old",
         false},
        {"a write-ahead log with a committed write not yet in the file",
         [&] {
             inKilledChild([&] {
                 sqlite3 *db = rawOpen(path);
                 // With automatic checkpoints off, the committed rows stay in the log, and the
                 // kill prevents the checkpoint that the last close would make. The INSERT names
                 // no columns and so relies on the table having exactly name and data, in that
                 // order.
                 rawExec(db, "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; "
                             "INSERT INTO streams VALUES('late', 'committed'); "
                             "UPDATE streams SET data='new' WHERE name='show'");
                 ::raise(SIGKILL);
             });
             ASSERT_TRUE(QFile::exists(path + "-wal"));
         },
         {"plot.bnx-wal"},
         "new",
         true},
        {"a stale index and an empty journal of no writer",
         [&] {
             // A shared-memory index without a log holds no content, so only the journal is
             // expected in the list. That journal is empty and has nothing to roll back, so "show"
             // stays "old".
             writeFile(path + "-shm", QByteArray(32768, '\0'));
             writeFile(path + "-journal", QByteArray());
         },
         {"plot.bnx-journal"},
         "old",
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        c.leave();
        // Taken before the first look at the leftovers, so that the comparisons below cover
        // leftoversBeside and load, and then played too.
        const QMap<QString, QByteArray> before = folderBytes(dir.path());
        const VirtualVolume::Leftovers left = VirtualVolume::leftoversBeside(path);
        QStringList names;
        for (const QString &f : left.files)
            names << QFileInfo(f).fileName();
        EXPECT_EQ(names, c.leftovers);
        EXPECT_FALSE(left.inUse);
        EXPECT_FALSE(left.outdated);
        // With the hot journal the file itself is half changed, so load may succeed or throw; only
        // its writing nothing counts. The call to played below has no such allowance and must
        // succeed.
        try {
            (void)VirtualVolume::load(path, Kind::Document); // the file as it is, whatever it holds
        } catch (const VolumeError &) {
        }
        EXPECT_EQ(folderBytes(dir.path()), before) << "reading wrote nothing";
        const VirtualVolume played = VirtualVolume::played(path, Kind::Document);
        EXPECT_EQ(played.read("show"), c.show);
        EXPECT_EQ(played.exists("late"), c.late);
        EXPECT_EQ(folderBytes(dir.path()), before) << "working it out wrote nothing";
    }
}

// A volume read whole keeps no connection to its file, and tells what another program did to
// the file since: even a copy over it in place that keeps its inode, size and time.
TEST_F(VolumeTest, AVolumeReadWholeSeesEveryChangeElsewhere) {
    const QString path = file("plot.bnx");
    const QString other = file("other.bnx");
    VirtualVolume::create(other, Kind::Document).writeAll({{"thedata", "2222"}});
    // Puts back the access and modification times to the nanosecond after the change. The inode's
    // change time cannot be set this way and moves on regardless.
    auto keepTime = [&](const std::function<void()> &change) {
        struct stat before {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &before), 0);
        change();
        const struct timespec times[2] = {before.st_atim, before.st_mtim};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    };
    // The bytes must be at least as long as the file, or its old tail would remain; the loop below
    // asserts equal sizes for this.
    auto inPlace = [&](const QByteArray &bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite)); // no truncation: the same file, written over
        f.write(bytes);
    };
    using State = VirtualVolume::FileState;
    // The expected state follows the contents alone: new times or a new inode with the same bytes
    // count as unchanged, while other bytes count as a change even under the old time.
    struct Case {
        const char *what;
        std::function<void()> change;
        State expected;
    } cases[] = {
        {"nothing", [] {}, State::Unchanged},
        {"its own bytes written again, time kept", [&] { keepTime([&] { inPlace(fileBytes(path)); }); },
         State::Unchanged},
        {"touched",
         [&] { ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), nullptr, 0), 0); },
         State::Unchanged},
        {"its own bytes written again", [&] { inPlace(fileBytes(path)); }, State::Unchanged},
        {"a copy of its own bytes put in its place",
         [&] {
             QFile::copy(path, file("same.bnx"));
             // The rename puts a different inode under the same path, so a check by inode alone
             // would wrongly report a change.
             ASSERT_EQ(::rename(QFile::encodeName(file("same.bnx")).constData(),
                                QFile::encodeName(path).constData()),
                       0);
         },
         State::Unchanged},
        {"another plot of the same size copied over it, time kept",
         [&] { keepTime([&] { inPlace(fileBytes(other)); }); }, State::ChangedElsewhere},
        {"another plot copied over it", [&] { inPlace(fileBytes(other)); }, State::ChangedElsewhere},
        {"written by SQLite", [&] { VirtualVolume::open(path, Kind::Document).write("x", "y"); },
         State::ChangedElsewhere},
        {"replaced by another file",
         [&] {
             QFile::copy(other, file("moved.bnx"));
             ASSERT_EQ(::rename(QFile::encodeName(file("moved.bnx")).constData(),
                                QFile::encodeName(path).constData()),
                       0);
         },
         State::ChangedElsewhere},
        {"deleted", [&] { QFile::remove(path); }, State::Gone},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(path);
        VirtualVolume::create(path, Kind::Document).writeAll({{"thedata", "1111"}});
        // "1111" and "2222" have the same length so that both files come out equally large.
        // Otherwise the size would give the change away and the case that keeps the time would
        // prove little.
        ASSERT_EQ(fileBytes(path).size(), fileBytes(other).size());
        VirtualVolume v = VirtualVolume::load(path, Kind::Document);
        EXPECT_EQ(v.read("thedata"), QByteArray("1111"));
        v.close(); // what the file was is kept without its contents
        EXPECT_EQ(v.read("thedata"), std::nullopt);
        c.change();
        EXPECT_EQ(v.fileState(), c.expected);
    }
}

} // namespace
