#include "platform/VirtualVolume.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <sqlite3.h>
#include <sys/stat.h>

namespace {

// application_id values: ASCII "BLXD" for documents, "BLXP" for the preferences store.
constexpr int kDocumentId = 0x424C5844;
constexpr int kPreferencesId = 0x424C5850;
constexpr int kBusyTimeoutMs = 5000;
constexpr char kSqliteMagic[] = "SQLite format 3"; // followed by a NUL in the file header

int g_failAfter = -1;

QString quoted(const QString &path) {
    return QStringLiteral("\u201C%1\u201D").arg(QFileInfo(path).fileName());
}

QString notOurs(const QString &path, VirtualVolume::Kind kind) {
    const QString what = QFileInfo(path).isDir() ? QStringLiteral("%1 is a folder, not a Bandlayouter %2.")
                                                  : QStringLiteral("%1 is not a Bandlayouter %2.");
    return what.arg(quoted(path), kind == VirtualVolume::Kind::Document ? QStringLiteral("document")
                                                                        : QStringLiteral("preferences file"));
}

[[noreturn]] void fail(const QString &message) {
    throw VolumeError(message.toStdString());
}

// The file is there and is no sound volume of ours.
[[noreturn]] void failDamaged(const QString &message) {
    throw VolumeError::damagedFile(message);
}

// "<file> <what>: <reason>", keeping the reason apart for callers that name another file.
[[noreturn]] void fail(const QString &path, const char *what, const QString &reason) {
    throw VolumeError(QStringLiteral("%1 %2: %3").arg(quoted(path), QLatin1String(what), reason), reason);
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

bool hasSqliteHeader(const QString &path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = f.read(16);
    return head.size() == 16 && head.startsWith(kSqliteMagic) && head.at(15) == '\0';
}

void harden(sqlite3 *db) {
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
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

void VirtualVolume::noteOpened() {
    struct stat st {};
    if (::stat(QFile::encodeName(path_).constData(), &st) == 0) {
        device_ = st.st_dev;
        inode_ = st.st_ino;
    }
    openedVersion_ = currentDataVersion(db_);
}

VirtualVolume::FileState VirtualVolume::fileState() const {
    struct stat st {};
    if (::stat(QFile::encodeName(path_).constData(), &st) != 0)
        return FileState::Gone;
    if (st.st_dev != device_ || st.st_ino != inode_)
        return FileState::ChangedElsewhere;
    try {
        return db_ && currentDataVersion(db_) == openedVersion_ ? FileState::Unchanged : FileState::ChangedElsewhere;
    } catch (const VolumeError &) {
        return FileState::ChangedElsewhere; // what cannot be read may not be overwritten unasked
    }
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
    const QFileInfo info(path);
    if (!info.exists())
        fail(QStringLiteral("%1 could not be found.").arg(quoted(path)));
    if (!info.isFile())
        fail(notOurs(path, kind));
    QFile probe(path);
    if (!probe.open(QIODevice::ReadOnly))
        fail(QStringLiteral("%1 could not be opened: %2").arg(quoted(path), probe.errorString()));
    probe.close();
    // An empty file would open as an empty database; only a real SQLite header will do.
    if (!hasSqliteHeader(path))
        failDamaged(notOurs(path, kind));

    VirtualVolume v;
    v.path_ = path;
    const int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &v.db_, flags, nullptr) != SQLITE_OK)
        fail(QStringLiteral("%1 could not be opened.").arg(quoted(path)));
    try {
        harden(v.db_);
        int id = 0;
        {
            Statement st(v.db_, "PRAGMA application_id");
            if (st.step())
                id = int(st.int64(0));
        }
        if (id != applicationId(kind) || !schemaIsOurs(v.db_))
            failDamaged(notOurs(path, kind));
        Statement check(v.db_, "PRAGMA quick_check(1)");
        if (!check.step() || check.text(0) != QLatin1String("ok"))
            failDamaged(QStringLiteral("%1 is damaged and cannot be read.").arg(quoted(path)));
        v.noteOpened();
    } catch (const VolumeError &e) {
        const QString msg = QString::fromUtf8(e.what());
        if (msg.startsWith(quoted(path)))
            throw;
        // SQLite's own complaint. A file another program holds locked, or one that cannot be
        // read, may well be whole; anything else (not a database, corrupt) is damage.
        switch (sqlite3_errcode(v.db_) & 0xFF) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            fail(QStringLiteral("%1 is in use by another program.").arg(quoted(path)));
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_AUTH:
        case SQLITE_IOERR:
        case SQLITE_NOMEM:
            fail(QStringLiteral("%1 could not be opened: %2").arg(quoted(path), msg));
        default:
            failDamaged(QStringLiteral("%1 is damaged and cannot be read.").arg(quoted(path)));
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
                throw VolumeError(QStringLiteral("%1 already exists.").arg(quoted(path)),
                                  QStringLiteral("A file of that name already exists."));
            fail(path, "could not be created", f.errorString());
        }
    }
    VirtualVolume v;
    v.path_ = path;
    try {
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &v.db_, SQLITE_OPEN_READWRITE, nullptr) !=
            SQLITE_OK)
            throw VolumeError(v.db_ ? sqlite3_errmsg(v.db_) : "out of memory");
        harden(v.db_);
        exec(v.db_, "BEGIN IMMEDIATE");
        const QByteArray idPragma = "PRAGMA application_id=" + QByteArray::number(applicationId(kind));
        exec(v.db_, idPragma.constData());
        exec(v.db_, "CREATE TABLE streams(name TEXT PRIMARY KEY COLLATE NOCASE, data BLOB NOT NULL)");
        exec(v.db_, "COMMIT");
        v.noteOpened();
    } catch (const VolumeError &e) {
        sqlite3_close_v2(v.db_);
        v.db_ = nullptr;
        QFile::remove(path);
        QFile::remove(path + QStringLiteral("-journal"));
        fail(path, "could not be created", QString::fromUtf8(e.what()));
    }
    return v;
}

VirtualVolume::VirtualVolume(VirtualVolume &&other) noexcept
    : db_(std::exchange(other.db_, nullptr)), path_(std::move(other.path_)), index_(std::move(other.index_)),
      device_(other.device_), inode_(other.inode_), openedVersion_(other.openedVersion_) {}

VirtualVolume &VirtualVolume::operator=(VirtualVolume &&other) noexcept {
    if (this != &other) {
        sqlite3_close_v2(db_);
        db_ = std::exchange(other.db_, nullptr);
        path_ = std::move(other.path_);
        index_ = std::move(other.index_);
        device_ = other.device_;
        inode_ = other.inode_;
        openedVersion_ = other.openedVersion_;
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
        fail(QStringLiteral("%1 could not be read: %2").arg(quoted(path_), QString::fromUtf8(e.what())));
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
        fail(QStringLiteral("%1 could not be read: %2").arg(quoted(path_), QString::fromUtf8(e.what())));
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
        fail(QStringLiteral("%1 could not be read: %2").arg(quoted(path_), QString::fromUtf8(e.what())));
    }
    return out;
}

void VirtualVolume::writeAll(const StreamList &streams, const QStringList &remove) {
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
        std::unique_ptr<Index> index = Index::load(db_);
        int written = 0;
        auto simulatedFailure = [&] {
            if (written == failAfter)
                throw VolumeError("a write failure was simulated");
        };
        simulatedFailure();
        Statement update(db_, "UPDATE streams SET data=? WHERE rowid=?");
        Statement insert(db_, "INSERT INTO streams(name, data) VALUES(?, ?)");
        for (const auto &[name, data] : streams) {
            if (const auto rowid = index->find(name)) {
                update.reset();
                update.bind(1, data);
                update.bind(2, *rowid);
                update.run();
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
    }
}
