#pragma once
// A single-file volume of named streams: one SQLite database with the table
// streams(name TEXT PRIMARY KEY, data BLOB NOT NULL). The application_id marks whose file
// it is, so a foreign SQLite file is refused rather than misread. Names compare without
// regard to case, as the program's string equality does.
//
// A volume is either open on its file (the preferences store: small writes, one transaction
// each) or a private copy of the file's bytes read whole (documents: nothing stays connected
// to a file that another program may change, and a save writes a complete new file).
#include "platform/FileStamp.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

struct sqlite3;

class VolumeError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
    VolumeError(const QString &message, const QString &reason)
        : std::runtime_error(message.toStdString()), reason_(reason) {}
    // The cause in SQLite's or the system's words, without the file's name; empty when the
    // message is all there is.
    QString reason() const { return reason_; }
    // The file is there but is no sound volume of ours (foreign, damaged, not a database). A
    // file locked by another program, or one this user may not read, is not damaged: it may be
    // whole, and it is never to be replaced for that.
    bool damaged() const { return damaged_; }
    static VolumeError damagedFile(const QString &message) {
        VolumeError e(message, QString());
        e.damaged_ = true;
        return e;
    }
    // The file holds a volume's header but more bytes than a volume of its kind may: refused
    // before it is read, for its size alone.
    bool tooLarge() const { return tooLarge_; }
    static VolumeError tooLargeFile(const QString &message) {
        VolumeError e(message, QString());
        e.tooLarge_ = true;
        return e;
    }

  private:
    QString reason_;
    bool damaged_ = false;
    bool tooLarge_ = false;
};

using StreamList = std::vector<std::pair<QString, QByteArray>>;

class VirtualVolume {
  public:
    enum class Kind : int { Document, Preferences };
    static int applicationId(Kind kind);

    // Opens an existing volume of the given kind. Throws VolumeError with a readable
    // message when the file is missing, not SQLite, foreign or damaged.
    static VirtualVolume open(const QString &path, Kind kind, bool readOnly = false);
    // Creates a new, empty volume (replacing nothing: fails if the file exists).
    static VirtualVolume create(const QString &path, Kind kind);

    // Reads the whole file at `path` into memory and opens that copy, read-only; no connection
    // to the file stays, and nothing is written: a journal or write-ahead log that a writer left
    // beside it is not played (see leftoversBeside() and played()).
    // Only a regular file is opened (never waiting, as on a pipe), and only one whose header
    // is SQLite's with this kind's application_id and that holds at most `maxBytes` is read:
    // anything else is refused as not ours at once. Throws VolumeError as open() does.
    static VirtualVolume load(const QString &path, Kind kind,
                              qint64 maxBytes = std::numeric_limits<qint64>::max());
    // What a writer that stopped part-way left beside the file at `path` (beside the file its
    // links lead to): its rollback journal and its write-ahead log, those that are there.
    struct Leftovers {
        QStringList files;
        // One is older than the file's last whole write in place (FileMarks): played, it would
        // mix the state before that write into the file.
        bool outdated = false;
        // A writer holds the file now: they are its work in progress, not leftovers.
        bool inUse = false;
    };
    static Leftovers leftoversBeside(const QString &path);
    // The volume the file at `path` would be were its leftovers played over it as SQLite plays
    // them, worked out on a private copy of the file and of them: neither the file nor anything
    // beside it is written. Throws VolumeError as load() does when that is no sound volume of
    // this kind (every page checked).
    static VirtualVolume played(const QString &path, Kind kind,
                                qint64 maxBytes = std::numeric_limits<qint64>::max());
    // The bytes of a complete new volume holding `streams` in their order.
    static QByteArray image(Kind kind, const StreamList &streams);
    // A read-only volume on `bytes`, which are what the file at `path` held as `stamp` says.
    static VirtualVolume fromImage(const QString &path, Kind kind, QByteArray bytes, const FileStamp &stamp);
    // A file this program has just written whole, as `stamp` says: the path and what the file
    // is, for fileState(), without its contents.
    static VirtualVolume written(const QString &path, const FileStamp &stamp);
    // Drops the contents: the path and what the file was stay, for fileState().
    void close();

    VirtualVolume(VirtualVolume &&other) noexcept;
    VirtualVolume &operator=(VirtualVolume &&other) noexcept;
    VirtualVolume(const VirtualVolume &) = delete;
    VirtualVolume &operator=(const VirtualVolume &) = delete;
    ~VirtualVolume();

    QString path() const { return path_; }

    // What became of the file at path() since this volume read or wrote it whole: still it and
    // unchanged, changed by another program (written, even in place, or replaced by another
    // file), or gone. Our own writes count as no change; a volume opened in place, never read
    // whole, counts as changed.
    enum class FileState : int { Unchanged, ChangedElsewhere, Gone };
    FileState fileState() const;
    bool exists(const QString &name) const;
    std::optional<QByteArray> read(const QString &name) const;
    QStringList names() const; // in storage order

    // Writes the given streams in their order (a new stream goes after the existing ones;
    // an existing one keeps its place) and removes those in `remove`, in one transaction:
    // every stream or none. Throws VolumeError on failure, leaving the file as it was.
    void writeAll(const StreamList &streams, const QStringList &remove = {});
    void write(const QString &name, const QByteArray &data) { writeAll({{name, data}}); }
    // The same, with the streams to write and remove made by `make` inside the transaction,
    // from the volume as it then is (read through the volume given): what another program
    // wrote just before is part of it, and nothing can come between the read and the write.
    struct Change {
        StreamList streams;
        QStringList remove;
    };
    void update(const std::function<Change(const VirtualVolume &)> &make);
    void remove(const QString &name) { writeAll({}, {name}); }

    // Test seam: the next writeAll fails after writing this many streams (-1: never).
    static void failAfterForTesting(int streams);

  private:
    VirtualVolume();
    struct Index;
    const Index &index() const;
    sqlite3 *db_ = nullptr;
    QString path_;
    // Every stream's name and rowid, read once and kept until another connection changes
    // the file, so looking a stream up does not read every name again.
    mutable std::unique_ptr<Index> index_;
    // A volume read whole: the bytes SQLite reads from (never changed while it is open) and
    // what the file was then.
    QByteArray image_;
    FileStamp stamp_;
};
