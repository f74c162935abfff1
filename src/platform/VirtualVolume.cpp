#include "platform/VirtualVolume.h"

#include "platform/FileMarks.h"
#include "platform/FileNames.h"
#include "platform/WriteReason.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// application_id values: ASCII "BLXD" for documents, "BLXP" for the preferences store.
constexpr int kDocumentId = 0x424C5844;
constexpr int kPreferencesId = 0x424C5850;
// How long a connection waits for another program's lock before it gives up. A document's
// save may wait out another writer's; the preferences store is read at every start, and one
// that another program holds locked is reported and left alone at once (the program runs on
// its defaults) rather than holding the start: its own writes are a few bytes and take
// nowhere near this long.
int busyTimeoutMs(VirtualVolume::Kind kind) {
    return kind == VirtualVolume::Kind::Preferences ? 200 : 5000;
}
constexpr char kSqliteMagic[] = "SQLite format 3"; // followed by a NUL in the file header

int g_failAfter = -1;

QString notOurs(const QString &path, VirtualVolume::Kind kind) {
    const QString what = QFileInfo(path).isDir() ? QStringLiteral("%1 is a folder, not a Bandlayouter %2.")
                                                 : QStringLiteral("%1 is not a Bandlayouter %2.");
    return what.arg(quotedFileName(path), kind == VirtualVolume::Kind::Document
                                              ? QStringLiteral("document")
                                              : QStringLiteral("preferences file"));
}

[[noreturn]] void fail(const QString &message) {
    throw VolumeError(message.toStdString());
}

// The file is there and is no sound volume of ours.
[[noreturn]] void failDamaged(const QString &message) {
    throw VolumeError::damagedFile(message);
}

// A file with our header that holds more than a volume of its kind may: its size is what is
// wrong with it, and the caller, which knows the bound, says so.
[[noreturn]] void failTooLarge(const QString &path, VirtualVolume::Kind kind) {
    throw VolumeError::tooLargeFile(
        QStringLiteral("%1 cannot be opened: it is larger than a Bandlayouter %2 may be.")
            .arg(quotedFileName(path), kind == VirtualVolume::Kind::Document
                                           ? QStringLiteral("document")
                                           : QStringLiteral("preferences file")));
}

// "<file> <what>: <reason>", keeping the reason apart for callers that name another file.
[[noreturn]] void fail(const QString &path, const char *what, const QString &reason) {
    throw VolumeError(QStringLiteral("%1 %2: %3").arg(quotedFileName(path), QLatin1String(what), reason),
                      reason);
}

// One prepared statement, finalized on every path out.
class Statement {
  public:
    Statement(sqlite3 *db, const char *sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &st_, nullptr) != SQLITE_OK)
            throw VolumeError(sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(st_); }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    void bind(int i, const QString &s) {
        const QByteArray u = s.toUtf8();
        check(sqlite3_bind_text(st_, i, u.constData(), int(u.size()), SQLITE_TRANSIENT));
    }
    void bind(int i, const QByteArray &b) {
        // A zero-length blob still binds as a blob (not NULL), so NOT NULL holds for empty streams.
        check(sqlite3_bind_blob64(st_, i, b.isEmpty() ? "" : b.constData(), sqlite3_uint64(b.size()),
                                  SQLITE_TRANSIENT));
    }
    void bind(int i, sqlite3_int64 v) { check(sqlite3_bind_int64(st_, i, v)); }
    // Ready to run again with new values.
    void reset() {
        sqlite3_reset(st_);
        sqlite3_clear_bindings(st_);
    }

    // True while a row is ready; false when done. Throws on error.
    bool step() {
        const int rc = sqlite3_step(st_);
        if (rc == SQLITE_ROW)
            return true;
        if (rc == SQLITE_DONE)
            return false;
        throw VolumeError(sqlite3_errmsg(db_));
    }
    void run() {
        while (step()) {
        }
    }

    sqlite3_int64 int64(int col) const { return sqlite3_column_int64(st_, col); }
    QString text(int col) const {
        const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(st_, col));
        return p ? QString::fromUtf8(p, sqlite3_column_bytes(st_, col)) : QString();
    }
    QByteArray blob(int col) const {
        const void *p = sqlite3_column_blob(st_, col);
        const int n = sqlite3_column_bytes(st_, col);
        return p && n > 0 ? QByteArray(static_cast<const char *>(p), n) : QByteArray();
    }

  private:
    void check(int rc) {
        if (rc != SQLITE_OK)
            throw VolumeError(sqlite3_errmsg(db_));
    }
    sqlite3 *db_;
    sqlite3_stmt *st_ = nullptr;
};

void exec(sqlite3 *db, const char *sql) {
    Statement(db, sql).run();
}

constexpr int kHeaderBytes = 100;
constexpr int kApplicationIdOffset = 68;

bool hasSqliteHeader(const QByteArray &head) {
    return head.size() >= 16 && head.startsWith(QByteArray(kSqliteMagic, sizeof kSqliteMagic));
}

// The application_id a database header holds (big-endian, at byte 68); 0 for a short header.
int headerApplicationId(const QByteArray &head) {
    if (head.size() < kHeaderBytes)
        return 0;
    const auto *p = reinterpret_cast<const unsigned char *>(head.constData() + kApplicationIdOffset);
    return int((quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]));
}

// Opens the file for reading without ever waiting: a pipe's open would wait for a writer, and
// a device may do anything on open, so only a regular file is opened at all (and checked again
// once open, in case another took its name in between).
int openRegularFile(const QString &path, const QByteArray &name, VirtualVolume::Kind kind, struct stat &st) {
    if (::stat(name.constData(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            fail(QStringLiteral("%1 could not be found.").arg(quotedFileName(path)));
        fail(QStringLiteral("%1 could not be opened: %2").arg(quotedFileName(path), systemReason(errno)));
    }
    if (!S_ISREG(st.st_mode))
        fail(notOurs(path, kind));
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            fail(QStringLiteral("%1 could not be found.").arg(quotedFileName(path)));
        fail(QStringLiteral("%1 could not be opened: %2").arg(quotedFileName(path), systemReason(errno)));
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        fail(notOurs(path, kind));
    }
    return fd;
}

// The first bytes of the file: the database header, where SQLite's mark and the
// application_id stand. Nothing more is read.
QByteArray readHeader(const QString &path, const QByteArray &name, VirtualVolume::Kind kind) {
    struct stat st {};
    const int fd = openRegularFile(path, name, kind, st);
    QByteArray head(kHeaderBytes, Qt::Uninitialized);
    const qsizetype got = FileNames::readUpTo(fd, head.data(), head.size());
    ::close(fd);
    head.truncate(got);
    return head;
}

void harden(sqlite3 *db, VirtualVolume::Kind kind) {
    sqlite3_busy_timeout(db, busyTimeoutMs(kind));
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    exec(db, "PRAGMA trusted_schema=OFF");
}

// Our streams table: exactly the columns name and data, name the primary key,
// and no trigger that could run code of the file's own on our writes.
bool schemaIsOurs(sqlite3 *db) {
    {
        Statement st(db, "SELECT count(*) FROM sqlite_schema WHERE type IN ('trigger','view')");
        if (!st.step() || st.int64(0) != 0)
            return false;
    }
    Statement st(db, "SELECT name, pk FROM pragma_table_info('streams') ORDER BY cid");
    QStringList cols;
    int pkCol = -1;
    while (st.step()) {
        if (st.int64(1) == 1)
            pkCol = int(cols.size());
        cols << st.text(0).toLower();
    }
    return cols == QStringList{QStringLiteral("name"), QStringLiteral("data")} && pkCol == 0;
}

struct Row {
    sqlite3_int64 rowid;
    QString name;
};

std::vector<Row> rows(sqlite3 *db) {
    Statement st(db, "SELECT rowid, name FROM streams ORDER BY rowid");
    std::vector<Row> out;
    while (st.step())
        out.push_back({st.int64(0), st.text(1)});
    return out;
}

// Changes whenever another connection commits to the file (never for our own commits).
sqlite3_int64 currentDataVersion(sqlite3 *db) {
    Statement st(db, "PRAGMA data_version");
    return st.step() ? st.int64(0) : -1;
}

// Throws (damaged) unless the open database is a sound volume of the given kind.
void checkOurs(sqlite3 *db, const QString &path, VirtualVolume::Kind kind) {
    int id = 0;
    {
        Statement st(db, "PRAGMA application_id");
        if (st.step())
            id = int(st.int64(0));
    }
    if (id != VirtualVolume::applicationId(kind) || !schemaIsOurs(db))
        failDamaged(notOurs(path, kind));
    Statement check(db, "PRAGMA quick_check(1)");
    if (!check.step() || check.text(0) != QLatin1String("ok"))
        failDamaged(QStringLiteral("%1 is damaged and cannot be read.").arg(quotedFileName(path)));
}

// The header of a database in write-ahead-log mode says so in bytes 18 and 19.
bool walHeader(const QByteArray &bytes) {
    return bytes.size() >= 20 && (bytes.at(18) == 2 || bytes.at(19) == 2);
}

struct WholeFile {
    QByteArray bytes;
    FileStamp stamp;
};

// Every byte of the file, and the stamp of exactly those bytes: a file that changes while it
// is read is read again. A file larger than `maxBytes` is no volume of this kind: it is refused
// before a byte is kept, and a file that grows past it while read is refused too.
WholeFile readWhole(const QString &path, const QByteArray &name, VirtualVolume::Kind kind, qint64 maxBytes) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        struct stat before {};
        const int fd = openRegularFile(path, name, kind, before);
        if (before.st_size > maxBytes) {
            ::close(fd);
            failTooLarge(path, kind);
        }
        // A byte more than the file holds: the read that finds its end needs no bigger buffer
        // (growing one would copy the whole file once more).
        QByteArray bytes(qsizetype(before.st_size) + 1, Qt::Uninitialized);
        qsizetype got = 0;
        for (;;) {
            if (got == bytes.size()) {
                if (got > maxBytes) {
                    ::close(fd);
                    failTooLarge(path, kind);
                }
                bytes.resize(bytes.size() + (1 << 16));
            }
            const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                const int error = errno;
                ::close(fd);
                fail(QStringLiteral("%1 could not be read: %2")
                         .arg(quotedFileName(path), systemReason(error)));
            }
            if (n == 0)
                break;
            got += n;
        }
        bytes.truncate(got);
        struct stat after {};
        const bool statted = ::fstat(fd, &after) == 0;
        ::close(fd);
        if (got > maxBytes)
            failTooLarge(path, kind);
        if (statted && after.st_size == before.st_size && after.st_size == got &&
            after.st_mtim.tv_sec == before.st_mtim.tv_sec && after.st_mtim.tv_nsec == before.st_mtim.tv_nsec)
            return {bytes, FileStamp::of(after, bytes)};
    }
    fail(QStringLiteral("%1 is in use by another program.").arg(quotedFileName(path)));
}

// What a writer that stopped part-way left beside the file `real` (the name links lead to): its
// rollback journal and its write-ahead log, those that are there as regular files.
QStringList leftoverNames(const QByteArray &real) {
    QStringList names;
    for (const char *suffix : {"-journal", "-wal"}) {
        struct stat st {};
        if (::lstat((real + suffix).constData(), &st) == 0 && S_ISREG(st.st_mode))
            names << FileNames::decode(real + suffix);
    }
    return names;
}

// Whether a writer holds `name` now, as SQLite's writers mark it: a reserved or pending lock
// on the database, or the write lock of its log's index. Asked of the system, never taken.
bool heldByAWriter(const QByteArray &name, off_t start, off_t length) {
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = start;
    lock.l_len = length;
    const bool held = ::fcntl(fd, F_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
    ::close(fd);
    return held;
}

constexpr off_t kPendingByte = 0x40000000; // then the reserved byte
constexpr off_t kLogWriteLockByte = 120;   // in the log's index

// The bytes of the file `name` when it is a regular file of at most `maxBytes`.
std::optional<QByteArray> smallFile(const QByteArray &name, qint64 maxBytes) {
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return std::nullopt;
    struct stat st {};
    std::optional<QByteArray> bytes;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= maxBytes) {
        bytes.emplace(qsizetype(st.st_size), Qt::Uninitialized);
        bytes->truncate(FileNames::readUpTo(fd, bytes->data(), bytes->size()));
    }
    ::close(fd);
    return bytes;
}

bool writeSmallFile(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::NewOnly) && f.write(bytes) == bytes.size() && f.flush();
}

} // namespace

// Names in storage order, and for each name folded to one case the first stream that has it.
struct VirtualVolume::Index {
    sqlite3_int64 dataVersion = -1;
    std::vector<Row> all;
    QHash<QString, sqlite3_int64> byName;

    static QString key(const QString &name) { return name.toCaseFolded(); }
    void add(const Row &row) {
        all.push_back(row);
        note(row);
    }
    void note(const Row &row) {
        const QString k = key(row.name);
        if (!byName.contains(k))
            byName.insert(k, row.rowid);
    }
    std::optional<sqlite3_int64> find(const QString &name) const {
        const auto it = byName.constFind(key(name));
        return it == byName.constEnd() ? std::nullopt : std::optional(*it);
    }
    void erase(sqlite3_int64 rowid) {
        std::erase_if(all, [&](const Row &r) { return r.rowid == rowid; });
        byName.clear();
        for (const Row &r : all)
            note(r);
    }
    static std::unique_ptr<Index> load(sqlite3 *db) {
        auto index = std::make_unique<Index>();
        index->dataVersion = currentDataVersion(db);
        for (const Row &r : rows(db))
            index->add(r);
        return index;
    }
};

VirtualVolume::VirtualVolume() = default;

VirtualVolume::FileState VirtualVolume::fileState() const {
    // A file this volume did not read or write whole cannot be vouched for: it may not be
    // overwritten unasked.
    if (!stamp_.valid)
        return FileState::ChangedElsewhere;
    switch (stamp_.onDisk(path_)) {
    case FileStamp::State::Unchanged:
        return FileState::Unchanged;
    case FileStamp::State::Gone:
        return FileState::Gone;
    case FileStamp::State::ChangedElsewhere:
        break;
    }
    return FileState::ChangedElsewhere;
}

// Throws VolumeError (SQLite's words) when the names cannot be read.
const VirtualVolume::Index &VirtualVolume::index() const {
    if (!index_ || index_->dataVersion != currentDataVersion(db_))
        index_ = Index::load(db_);
    return *index_;
}

int VirtualVolume::applicationId(Kind kind) {
    return kind == Kind::Document ? kDocumentId : kPreferencesId;
}

void VirtualVolume::failAfterForTesting(int streams) {
    g_failAfter = streams;
}

VirtualVolume VirtualVolume::open(const QString &path, Kind kind, bool readOnly) {
    // An empty file would open as an empty database; only a real SQLite header will do.
    if (!hasSqliteHeader(readHeader(path, FileNames::encode(path), kind)))
        failDamaged(notOurs(path, kind));

    VirtualVolume v;
    v.path_ = path;
    const int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    if (sqlite3_open_v2(FileNames::encode(path).constData(), &v.db_, flags, nullptr) != SQLITE_OK)
        fail(QStringLiteral("%1 could not be opened.").arg(quotedFileName(path)));
    try {
        harden(v.db_, kind);
        checkOurs(v.db_, path, kind);
    } catch (const VolumeError &e) {
        const QString msg = QString::fromUtf8(e.what());
        if (msg.startsWith(quotedFileName(path)))
            throw;
        // SQLite's own complaint. A file another program holds locked, or one that cannot be
        // read, may well be whole; anything else (not a database, corrupt) is damage.
        switch (sqlite3_errcode(v.db_) & 0xFF) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            fail(QStringLiteral("%1 is in use by another program.").arg(quotedFileName(path)));
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_AUTH:
        case SQLITE_IOERR:
        case SQLITE_NOMEM:
            fail(QStringLiteral("%1 could not be opened: %2").arg(quotedFileName(path), msg));
        default:
            failDamaged(QStringLiteral("%1 is damaged and cannot be read.").arg(quotedFileName(path)));
        }
    }
    return v;
}

VirtualVolume VirtualVolume::create(const QString &path, Kind kind) {
    {
        // Creating the file first makes "fails if the file exists" atomic.
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (QFileInfo::exists(path))
                throw VolumeError(QStringLiteral("%1 already exists.").arg(quotedFileName(path)),
                                  QStringLiteral("A file of that name already exists."));
            fail(path, "could not be created", f.errorString());
        }
    }
    VirtualVolume v;
    v.path_ = path;
    try {
        if (sqlite3_open_v2(FileNames::encode(path).constData(), &v.db_, SQLITE_OPEN_READWRITE, nullptr) !=
            SQLITE_OK)
            throw VolumeError(v.db_ ? sqlite3_errmsg(v.db_) : "out of memory");
        harden(v.db_, kind);
        exec(v.db_, "BEGIN IMMEDIATE");
        const QByteArray idPragma = "PRAGMA application_id=" + QByteArray::number(applicationId(kind));
        exec(v.db_, idPragma.constData());
        exec(v.db_, "CREATE TABLE streams(name TEXT PRIMARY KEY COLLATE NOCASE, data BLOB NOT NULL)");
        exec(v.db_, "COMMIT");
    } catch (const VolumeError &e) {
        sqlite3_close_v2(v.db_);
        v.db_ = nullptr;
        QFile::remove(path);
        QFile::remove(path + QStringLiteral("-journal"));
        fail(path, "could not be created", QString::fromUtf8(e.what()));
    }
    return v;
}

VirtualVolume VirtualVolume::load(const QString &path, Kind kind, qint64 maxBytes) {
    const QByteArray name = FileNames::encode(path);
    // The header says whose file it is before the file is read: a foreign or huge file costs
    // neither the memory nor the time.
    const QByteArray head = readHeader(path, name, kind);
    if (!hasSqliteHeader(head) || headerApplicationId(head) != applicationId(kind))
        failDamaged(notOurs(path, kind));
    WholeFile whole = readWhole(path, name, kind, maxBytes);
    return fromImage(path, kind, std::move(whole.bytes), whole.stamp);
}

VirtualVolume::Leftovers VirtualVolume::leftoversBeside(const QString &path) {
    // The journal of a write through a link stands beside the file the link leads to.
    QByteArray real = FileNames::encode(path);
    if (char *resolved = ::realpath(real.constData(), nullptr)) {
        real = QByteArray(resolved);
        ::free(resolved);
    }
    Leftovers left;
    left.files = leftoverNames(real);
    for (const QString &file : std::as_const(left.files)) {
        struct stat st {};
        if (::lstat(FileNames::encode(file).constData(), &st) == 0 && FileMarks::outdatedBy(real, st))
            left.outdated = true;
    }
    left.inUse = !left.files.isEmpty() &&
                 (heldByAWriter(real, kPendingByte, 2) || heldByAWriter(real + "-shm", kLogWriteLockByte, 1));
    return left;
}

VirtualVolume VirtualVolume::played(const QString &path, Kind kind, qint64 maxBytes) {
    const QByteArray name = FileNames::encode(path);
    const Leftovers left = leftoversBeside(path);
    WholeFile whole = readWhole(path, name, kind, maxBytes);
    // A private copy of the file and of what stands beside it, where SQLite may play it as it
    // plays it over a file: the user's files are only read.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        fail(QStringLiteral("%1 could not be examined: %2").arg(quotedFileName(path), scratch.errorString()));
    const QString copy = scratch.filePath(QStringLiteral("plot"));
    bool copied = writeSmallFile(copy, whole.bytes);
    for (const QString &file : left.files) {
        // (a journal holds at most every page of the file as it was, and a little more)
        const qint64 bound = maxBytes > std::numeric_limits<qint64>::max() / 2 ? maxBytes : 2 * maxBytes;
        const std::optional<QByteArray> bytes = smallFile(FileNames::encode(file), bound);
        const QString suffix = file.mid(file.lastIndexOf(QLatin1Char('-')));
        copied = copied && bytes && writeSmallFile(copy + suffix, *bytes);
    }
    if (!copied)
        fail(QStringLiteral("%1 could not be examined: there is no room for a copy of it.")
                 .arg(quotedFileName(path)));
    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(copy).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    struct Closer {
        sqlite3 *db;
        ~Closer() { sqlite3_close_v2(db); }
    } closer{db};
    QByteArray bytes;
    try {
        if (rc != SQLITE_OK)
            throw VolumeError(sqlite3_errmsg(db));
        harden(db, kind);
        checkOurs(db, path, kind);
        {
            // Every page, not only the structure's first: what is played in may be any page.
            Statement check(db, "PRAGMA integrity_check(1)");
            if (!check.step() || check.text(0) != QLatin1String("ok"))
                throw VolumeError("not whole");
        }
        qint64 pages = 0, pageBytes = 0;
        {
            Statement count(db, "PRAGMA page_count");
            pages = count.step() ? count.int64(0) : 0;
            Statement size(db, "PRAGMA page_size");
            pageBytes = size.step() ? size.int64(0) : 0;
        }
        if (pages * pageBytes > maxBytes)
            failTooLarge(path, kind);
        sqlite3_int64 size = 0;
        unsigned char *serialized = sqlite3_serialize(db, "main", &size, 0);
        if (!serialized)
            throw VolumeError("out of memory");
        bytes = QByteArray(reinterpret_cast<const char *>(serialized), qsizetype(size));
        sqlite3_free(serialized);
    } catch (const VolumeError &e) {
        if (e.tooLarge() || QString::fromUtf8(e.what()).startsWith(quotedFileName(path)))
            throw;
        failDamaged(QStringLiteral("%1 is damaged and cannot be read.").arg(quotedFileName(path)));
    }
    return fromImage(path, kind, std::move(bytes), whole.stamp);
}

VirtualVolume VirtualVolume::fromImage(const QString &path, Kind kind, QByteArray bytes,
                                       const FileStamp &stamp) {
    if (bytes.size() < 100 || !bytes.startsWith(QByteArray(kSqliteMagic, sizeof kSqliteMagic)))
        failDamaged(notOurs(path, kind));
    // A copy in memory has no log beside it: read as the plain database it is.
    if (walHeader(bytes)) {
        bytes[18] = 1;
        bytes[19] = 1;
    }
    VirtualVolume v;
    v.path_ = path;
    v.stamp_ = stamp;
    v.image_ = std::move(bytes);
    if (sqlite3_open_v2(":memory:", &v.db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        fail(QStringLiteral("%1 could not be opened: out of memory.").arg(quotedFileName(path)));
    auto *data = reinterpret_cast<unsigned char *>(v.image_.data());
    const auto size = sqlite3_int64(v.image_.size());
    if (sqlite3_deserialize(v.db_, "main", data, size, size, SQLITE_DESERIALIZE_READONLY) != SQLITE_OK)
        fail(QStringLiteral("%1 could not be opened: %2")
                 .arg(quotedFileName(path), QString::fromUtf8(sqlite3_errmsg(v.db_))));
    try {
        harden(v.db_, kind);
        checkOurs(v.db_, path, kind);
    } catch (const VolumeError &e) {
        if (QString::fromUtf8(e.what()).startsWith(quotedFileName(path)))
            throw;
        failDamaged(QStringLiteral("%1 is damaged and cannot be read.").arg(quotedFileName(path)));
    }
    return v;
}

VirtualVolume VirtualVolume::written(const QString &path, const FileStamp &stamp) {
    VirtualVolume v;
    v.path_ = path;
    v.stamp_ = stamp;
    return v;
}

namespace {

constexpr qint64 kPageBytes = 4096;
// Header fields a commit to a file stamps (the file change counter, the number it is valid
// for and the library's version): a volume made whole in memory never had an earlier state,
// so they stay zero, equal to each other as SQLite wants them, and the same streams always
// make the same bytes.
constexpr int kChangeCounterOffset = 24;
constexpr int kValidForOffset = 92;

// Room enough for a volume of `streams`: every byte of every stream with each page's
// overhead, a partly filled page or two each, and the schema's pages.
qint64 imageCapacity(const StreamList &streams) {
    qint64 bytes = 0;
    for (const auto &[name, data] : streams)
        bytes += data.size() + name.size() * 3 + 2 * kPageBytes;
    return bytes + bytes / 64 + 8 * kPageBytes;
}

// The image's buffer is full: it is built again in a larger one.
struct ImageFull {};

// Writes `data` over the equally long blob of row `rowid`.
void writeBlob(sqlite3 *db, sqlite3_int64 rowid, const QByteArray &data) {
    if (data.isEmpty())
        return;
    if (data.size() > std::numeric_limits<int>::max())
        throw VolumeError("a stream is too large");
    sqlite3_blob *blob = nullptr;
    int rc = sqlite3_blob_open(db, "main", "streams", "data", rowid, 1, &blob);
    if (rc == SQLITE_OK)
        rc = sqlite3_blob_write(blob, data.constData(), int(data.size()), 0);
    const int closed = sqlite3_blob_close(blob);
    if (rc == SQLITE_FULL || closed == SQLITE_FULL)
        throw ImageFull();
    if (rc != SQLITE_OK || closed != SQLITE_OK)
        throw VolumeError(sqlite3_errmsg(db));
}

// The volume built into `buffer` (at most `capacity` bytes, none of them read before they
// are written); its size, or nothing when it needs more room.
std::optional<qint64> buildImage(char *buffer, qint64 capacity, VirtualVolume::Kind kind,
                                 const StreamList &streams, int failAfter) {
    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    struct Closer {
        sqlite3 *db;
        ~Closer() { sqlite3_close_v2(db); }
    } closer{db};
    if (rc != SQLITE_OK)
        throw VolumeError("out of memory");
    // The pages go straight into the buffer, and only there: no journal (a failed build is
    // thrown away whole) and a page cache of a few pages, written out as it fills.
    if (sqlite3_deserialize(db, "main", reinterpret_cast<unsigned char *>(buffer), 0, capacity, 0) !=
        SQLITE_OK)
        throw VolumeError(sqlite3_errmsg(db));
    exec(db, "PRAGMA journal_mode=OFF");
    exec(db, "PRAGMA synchronous=OFF");
    exec(db, "PRAGMA cache_size=16");
    int written = 0;
    auto simulatedFailure = [&] {
        if (written == failAfter)
            throw VolumeError("a write failure was simulated");
    };
    try {
        exec(db, "BEGIN");
        const QByteArray idPragma =
            "PRAGMA application_id=" + QByteArray::number(VirtualVolume::applicationId(kind));
        exec(db, idPragma.constData());
        exec(db, "CREATE TABLE streams(name TEXT PRIMARY KEY COLLATE NOCASE, data BLOB NOT NULL)");
        simulatedFailure();
        {
            // A name given twice keeps its first place and its last bytes, as rewriting does.
            // Each row is made at its full length and its bytes then written into its pages,
            // so they are never gathered into one more copy the size of the stream.
            Statement insert(db, "INSERT INTO streams(name, data) VALUES(?, zeroblob(?)) "
                                 "ON CONFLICT(name) DO UPDATE SET data=excluded.data");
            Statement rowOf(db, "SELECT rowid FROM streams WHERE name=?");
            for (const auto &[name, data] : streams) {
                insert.reset();
                insert.bind(1, name);
                insert.bind(2, sqlite3_int64(data.size()));
                insert.run();
                rowOf.reset();
                rowOf.bind(1, name);
                if (!rowOf.step())
                    throw VolumeError("a stream just written is missing");
                writeBlob(db, rowOf.int64(0), data);
                ++written;
                simulatedFailure();
            }
        }
        exec(db, "COMMIT");
    } catch (const ImageFull &) {
        return std::nullopt;
    } catch (const VolumeError &) {
        if (sqlite3_errcode(db) == SQLITE_FULL)
            return std::nullopt;
        throw;
    }
    sqlite3_int64 size = 0;
    if (!sqlite3_serialize(db, "main", &size, SQLITE_SERIALIZE_NOCOPY) || size > capacity)
        throw VolumeError("out of memory");
    return size;
}

} // namespace

QByteArray VirtualVolume::image(Kind kind, const StreamList &streams) {
    const int failAfter = std::exchange(g_failAfter, -1);
    for (qint64 capacity = imageCapacity(streams);; capacity *= 2) {
        if (capacity > std::numeric_limits<qsizetype>::max() / 4)
            throw VolumeError("out of memory");
        QByteArray out(qsizetype(capacity), Qt::Uninitialized);
        const std::optional<qint64> size = buildImage(out.data(), capacity, kind, streams, failAfter);
        if (!size)
            continue;
        out.truncate(qsizetype(*size));
        std::memset(out.data() + kChangeCounterOffset, 0, 4);
        std::memset(out.data() + kValidForOffset, 0, 8);
        return out;
    }
}

void VirtualVolume::close() {
    sqlite3_close_v2(db_);
    db_ = nullptr;
    index_.reset();
    image_ = QByteArray();
}

VirtualVolume::VirtualVolume(VirtualVolume &&other) noexcept
    : db_(std::exchange(other.db_, nullptr)), path_(std::move(other.path_)), index_(std::move(other.index_)),
      image_(std::move(other.image_)), stamp_(std::move(other.stamp_)) {}

VirtualVolume &VirtualVolume::operator=(VirtualVolume &&other) noexcept {
    if (this != &other) {
        sqlite3_close_v2(db_);
        db_ = std::exchange(other.db_, nullptr);
        path_ = std::move(other.path_);
        index_ = std::move(other.index_);
        image_ = std::move(other.image_);
        stamp_ = std::move(other.stamp_);
    }
    return *this;
}

VirtualVolume::~VirtualVolume() {
    sqlite3_close_v2(db_);
}

bool VirtualVolume::exists(const QString &name) const {
    if (!db_)
        return false;
    try {
        return index().find(name).has_value();
    } catch (const VolumeError &e) {
        fail(QStringLiteral("%1 could not be read: %2")
                 .arg(quotedFileName(path_), QString::fromUtf8(e.what())));
    }
}

std::optional<QByteArray> VirtualVolume::read(const QString &name) const {
    if (!db_)
        return std::nullopt;
    try {
        const auto rowid = index().find(name);
        if (!rowid)
            return std::nullopt;
        Statement st(db_, "SELECT data FROM streams WHERE rowid=?");
        st.bind(1, *rowid);
        if (!st.step())
            return std::nullopt;
        return st.blob(0);
    } catch (const VolumeError &e) {
        fail(QStringLiteral("%1 could not be read: %2")
                 .arg(quotedFileName(path_), QString::fromUtf8(e.what())));
    }
}

QStringList VirtualVolume::names() const {
    QStringList out;
    if (!db_)
        return out;
    try {
        for (const Row &r : index().all)
            out << r.name;
    } catch (const VolumeError &e) {
        fail(QStringLiteral("%1 could not be read: %2")
                 .arg(quotedFileName(path_), QString::fromUtf8(e.what())));
    }
    return out;
}

void VirtualVolume::writeAll(const StreamList &streams, const QStringList &remove) {
    update([&](const VirtualVolume &) { return Change{streams, remove}; });
}

void VirtualVolume::update(const std::function<Change(const VirtualVolume &)> &make) {
    if (!db_)
        fail(QStringLiteral("The file is not open."));
    const int failAfter = std::exchange(g_failAfter, -1);
    try {
        exec(db_, "BEGIN IMMEDIATE");
    } catch (const VolumeError &e) {
        fail(path_, "could not be written", QString::fromUtf8(e.what()));
    }
    try {
        // Read afresh inside the transaction: no other connection can change it from here on.
        index_.reset();
        const auto [streams, remove] = make(*this);
        index_.reset();
        std::unique_ptr<Index> index = Index::load(db_);
        int written = 0;
        auto simulatedFailure = [&] {
            if (written == failAfter)
                throw VolumeError("a write failure was simulated");
        };
        simulatedFailure();
        Statement rewrite(db_, "UPDATE streams SET data=? WHERE rowid=?");
        Statement insert(db_, "INSERT INTO streams(name, data) VALUES(?, ?)");
        for (const auto &[name, data] : streams) {
            if (const auto rowid = index->find(name)) {
                rewrite.reset();
                rewrite.bind(1, data);
                rewrite.bind(2, *rowid);
                rewrite.run();
            } else {
                insert.reset();
                insert.bind(1, name);
                insert.bind(2, data);
                insert.run();
                index->add({sqlite3_last_insert_rowid(db_), name});
            }
            ++written;
            simulatedFailure();
        }
        for (const QString &name : remove) {
            if (const auto rowid = index->find(name)) {
                Statement st(db_, "DELETE FROM streams WHERE rowid=?");
                st.bind(1, *rowid);
                st.run();
                index->erase(*rowid);
            }
        }
        exec(db_, "COMMIT");
        index_ = std::move(index); // our own commit leaves the data version as it was
    } catch (const VolumeError &e) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        fail(path_, "could not be written", QString::fromUtf8(e.what()));
    } catch (...) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}
