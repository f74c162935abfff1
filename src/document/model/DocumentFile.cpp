#include "document/model/DocumentFile.h"

#include "document/model/StoppedSave.h"

#include "platform/PictureBlob.h"
#include "platform/WriteReason.h"

#include "platform/FileMarks.h"
#include "platform/FileNames.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace Doc {

namespace {

// A save writes ".bandlayouter-saving-<pid>-<n>.bnx" beside its target: short whatever the
// target's name (a file name holds at most 255 bytes), and recognisable, so that one left by a
// save that never finished can be swept away later.
constexpr char kTemporaryPrefixBytes[] = ".bandlayouter-saving-";
const QString kTemporaryPrefix = QString::fromLatin1(kTemporaryPrefixBytes);
const QRegularExpression
    kTemporaryName(QStringLiteral("^\\.bandlayouter-saving-(\\d+)-\\d+\\.bnx(-journal|-wal|-shm)?$"));

// When this program started: a temporary file older than that belongs to no save of ours.
const QDateTime kProgramStarted = QDateTime::currentDateTimeUtc();

bool existsOnDisk(const QString &path) {
    struct stat st {};
    return ::lstat(FileNames::encode(path).constData(), &st) == 0;
}

QString folderOf(const QString &path) {
    return QFileInfo(path).absolutePath();
}

// "<prefix><pid>-<n>.bnx" beside `path`, the first that no file (nor its journal) has yet.
QString temporaryBeside(const QString &path) {
    const QString stem = QStringLiteral("%1/%2%3-")
                             .arg(folderOf(path), kTemporaryPrefix)
                             .arg(QCoreApplication::applicationPid());
    for (int i = 0;; ++i) {
        const QString candidate = stem + QString::number(i) + QStringLiteral(".bnx");
        if (!existsOnDisk(candidate) && !existsOnDisk(candidate + QStringLiteral("-journal")))
            return candidate;
    }
}

// A name as the user finds it on the disk: the whole path, in curly quotes.
QString quotedPath(const QString &path) {
    return QStringLiteral("\u201C%1\u201D").arg(FileNames::display(path));
}

// What a reader says of a file that holds a stopped save's note.
DocumentError stoppedSaveError(const QString &path, const StoppedSave::Found &found) {
    const QString stopped =
        QStringLiteral("%1 holds only part of a plot: a save of it stopped before it was complete.")
            .arg(quotedFileName(path));
    if (!found.copy.isEmpty())
        return DocumentError(
            DocumentError::Kind::Open,
            stopped + QStringLiteral(" The complete plot is kept as %1.").arg(quotedPath(found.copy)),
            found.copy);
    if (found.foreign)
        return DocumentError(DocumentError::Kind::Open,
                             stopped +
                                 QStringLiteral(" It names %1 as the complete plot; that file cannot be "
                                                "told to be this plot's own copy, so it is not put back "
                                                "here: open it itself to see what it holds.")
                                     .arg(quotedPath(found.named)));
    return DocumentError(DocumentError::Kind::Open,
                         stopped +
                             QStringLiteral(" The complete plot was kept as %1, which is no longer there.")
                                 .arg(quotedPath(found.named)));
}

QString folderTakesNoNewFile(const QString &path) {
    return QStringLiteral(
               "%1 could not be saved: its folder cannot take the new file that a save writes beside "
               "it. To keep this plot, choose File > Save As and save it in another folder.")
        .arg(quotedFileName(path));
}

bool processRuns(qint64 pid) {
    return QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid));
}

// Removes this program's temporary files that a save in an earlier run left in `folder`
// (a crash, a power cut, a kill): those older than this run whose process is gone, or is this
// one. Names are read as bytes, so a folder whose name is not UTF-8 is swept too.
void sweepStaleTemporaries(const QString &folder) {
    const QByteArray dirName = FileNames::encode(folder);
    DIR *dir = ::opendir(dirName.constData());
    if (!dir)
        return;
    const qint64 self = QCoreApplication::applicationPid();
    const qint64 started = kProgramStarted.toMSecsSinceEpoch();
    while (const dirent *entry = ::readdir(dir)) {
        // Most of a folder is the user's own files: told apart by their first bytes, before the
        // name is matched whole.
        if (std::strncmp(entry->d_name, kTemporaryPrefixBytes, sizeof kTemporaryPrefixBytes - 1) != 0)
            continue;
        const QRegularExpressionMatch m = kTemporaryName.match(QString::fromLatin1(entry->d_name));
        if (!m.hasMatch())
            continue;
        const QByteArray file = dirName + '/' + entry->d_name;
        struct stat st {};
        if (::lstat(file.constData(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        const qint64 modified = qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
        if (modified >= started)
            continue;
        const qint64 pid = m.captured(1).toLongLong();
        if (pid == self || !processRuns(pid))
            ::unlink(file.constData());
    }
    ::closedir(dir);
}

// The file a save to `path` replaces: a link is saved through, so that it stays a link and the
// file it points at gets the plot.
QString throughLinks(const QString &path) {
    QString current = QFileInfo(path).absoluteFilePath();
    for (int hops = 0; hops < 40; ++hops) {
        const QByteArray name = FileNames::encode(current);
        struct stat st {};
        if (::lstat(name.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            break;
        QByteArray target(4096, Qt::Uninitialized);
        const ssize_t n = ::readlink(name.constData(), target.data(), size_t(target.size()));
        if (n <= 0 || n >= target.size())
            break;
        target.truncate(n);
        const QString next = FileNames::decode(target);
        current =
            QDir::cleanPath(QDir::isRelativePath(next) ? folderOf(current) + QLatin1Char('/') + next : next);
    }
    return current;
}

QString reasonOf(const VolumeError &e) {
    return e.reason().isEmpty() ? QString::fromUtf8(e.what()) : e.reason();
}

// Why this user may not change the file, in words that end a message, or empty when they may
// (or it is not there): a save does not replace it behind their back. A file no one may write
// is read-only, for the superuser too, whom access() never refuses; one that others may write
// but this user may not (by the bit of the owner, of the group or of others, whichever class
// the user is in) is another's to change. The superuser may change any file someone may write.
QString whyNotWritable(const QByteArray &name) {
    struct stat st {};
    if (::stat(name.constData(), &st) != 0)
        return {};
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return QStringLiteral("the file is read-only.");
    if (::geteuid() == 0)
        return {};
    const auto inGroup = [](gid_t gid) {
        if (gid == ::getegid())
            return true;
        gid_t groups[256];
        const int n = ::getgroups(256, groups);
        return std::find(groups, groups + std::max(n, 0), gid) != groups + std::max(n, 0);
    };
    const mode_t bit = st.st_uid == ::geteuid() ? S_IWUSR : inGroup(st.st_gid) ? S_IWGRP : S_IWOTH;
    if ((st.st_mode & bit) == 0 || (::access(name.constData(), W_OK) != 0 && errno == EACCES))
        return QStringLiteral("you do not have permission to change the file.");
    return {};
}

// A failure of the system, with the step that failed and errno.
struct WriteFailure {
    DocumentError::Kind kind;
    int error;
    bool torn = false;   // the file was being written in place: it may hold part of the new plot
    QString reason = {}; // in the words of the library that failed; else errno says it
};

QString reasonOf(const WriteFailure &f) {
    return f.reason.isEmpty() ? systemReason(f.error) : f.reason;
}

// Test seam: called after each write of a save reaches the system.
void wrote();

// Writes `bytes` at `offset` of the open file `fd`, in pieces of at most a megabyte.
bool writeAt(int fd, const QByteArray &bytes, qsizetype from, qsizetype count, off_t offset) {
    constexpr qsizetype kPiece = 1 << 20;
    while (count > 0) {
        const qsizetype piece = std::min(count, kPiece);
        qsizetype done = 0;
        while (done < piece) {
            const ssize_t n =
                ::pwrite(fd, bytes.constData() + from + done, size_t(piece - done), offset + off_t(done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            done += n;
        }
        wrote();
        from += piece;
        offset += off_t(piece);
        count -= piece;
    }
    return true;
}

// Writes `bytes` as the new file `temp`, with the permissions, owner and group of the file it
// will replace (when there is one), flushed to the disk; the stamp is that of the file as
// written. `sameOwner` says whether the system let the owner and group be kept.
FileStamp writeTemporary(const QByteArray &temp, const QByteArray &bytes, const struct stat *replaced,
                         bool &sameOwner) {
    const int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0)
        throw WriteFailure{DocumentError::Kind::Create, errno};
    auto failed = [fd](int error) {
        ::close(fd);
        return WriteFailure{DocumentError::Kind::Write, error};
    };
    sameOwner = true;
    if (replaced) {
        // Only a privileged user may give a file away; a member of the group may still keep it.
        if (::fchown(fd, replaced->st_uid, replaced->st_gid) != 0 &&
            ::fchown(fd, uid_t(-1), replaced->st_gid) != 0)
            sameOwner = false; // not even the group
        struct stat made {};
        if (::fstat(fd, &made) != 0)
            throw failed(errno);
        sameOwner = sameOwner && made.st_uid == replaced->st_uid && made.st_gid == replaced->st_gid;
        if (::fchmod(fd, replaced->st_mode & 07777) != 0)
            throw failed(errno);
    }
    if (!writeAt(fd, bytes, 0, bytes.size(), 0))
        throw failed(errno ? errno : EIO);
    if (::fsync(fd) != 0)
        throw failed(errno);
    wrote();
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        throw failed(errno);
    if (::close(fd) != 0)
        throw WriteFailure{DocumentError::Kind::Write, errno};
    return FileStamp::of(st, bytes);
}

// The size of the first page of the database image `bytes`: the page its header stands in.
qsizetype firstPageBytes(const QByteArray &bytes) {
    if (bytes.size() < 18)
        return bytes.size();
    const int field = (quint8(bytes.at(16)) << 8) | quint8(bytes.at(17));
    return std::min<qsizetype>(bytes.size(), field == 1 ? 65536 : field);
}

// Writes `bytes` over the file `target` in place, the very file `old` describes: its other
// names (hard links), owner, group, permissions and attributes all stay as they are. The
// complete plot is on the disk beside it as `kept` already. The file's first bytes become the
// note naming `kept` (flushed), then every page but the first is written and the file cut to
// length (flushed), then the first page, which takes the note's place (flushed). Whatever
// moment a crash stops it at, every name of the file and any copy of it is the old plot, the
// new one, or the note. A journal beside the file belongs to an earlier state and goes first:
// rolled back over the new plot it would mix the two.
FileStamp writeInPlace(const QByteArray &target, const QByteArray &bytes, const struct stat &old,
                       const QString &kept) {
    const int fd = ::open(target.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        throw WriteFailure{DocumentError::Kind::Write, errno};
    auto failed = [fd](int error, bool torn) {
        ::close(fd);
        return WriteFailure{DocumentError::Kind::Write, error, torn};
    };
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        throw failed(errno, false);
    if (st.st_dev != old.st_dev || st.st_ino != old.st_ino || !S_ISREG(st.st_mode))
        throw failed(EAGAIN, false); // another program put another file in its place meanwhile
    // The note says what the copy's bytes are: a copy of the folder, whose files have new inodes,
    // still finds its own copy by them. So does the mark of the whole write, for a later run.
    const QByteArray hash = FileStamp::lastingHashOf(bytes);
    const QByteArray note = StoppedSave::note(kept, hash);
    const qsizetype first = std::max(firstPageBytes(bytes), note.size());
    if (bytes.size() < first)
        throw failed(EINVAL, false);
    // Marked on the file first: a journal beside any other name of it is then known to be older
    // than what follows, and is never played over it.
    FileMarks::writingWhole(fd);
    for (const char *suffix : {"-journal", "-wal", "-shm"})
        ::unlink((target + suffix).constData());
    if (!writeAt(fd, note, 0, note.size(), 0))
        throw failed(errno ? errno : EIO, true);
    if (::fsync(fd) != 0)
        throw failed(errno, true);
    wrote();
    if (!writeAt(fd, bytes, first, bytes.size() - first, off_t(first)))
        throw failed(errno ? errno : EIO, true);
    if (::ftruncate(fd, off_t(bytes.size())) != 0)
        throw failed(errno, true);
    wrote();
    if (::fsync(fd) != 0)
        throw failed(errno, true);
    wrote();
    if (!writeAt(fd, bytes, 0, first, 0))
        throw failed(errno ? errno : EIO, true);
    if (::fsync(fd) != 0 || ::fstat(fd, &st) != 0)
        throw failed(errno, true);
    wrote();
    const FileStamp stamp = FileStamp::of(st, bytes);
    FileMarks::writtenWhole(fd, hash);
    if (::close(fd) != 0)
        throw WriteFailure{DocumentError::Kind::Write, errno, true};
    return stamp;
}

// The rename itself is on disk once the folder is.
void syncFolder(const QByteArray &folder) {
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// Lists `copies` on the file `target` itself, so that a save through any name of it finds them.
void listKeptCopies(const QByteArray &target, const QStringList &copies) {
    const int fd = ::open(target.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return;
    FileMarks::listKeptCopies(fd, copies);
    ::close(fd);
}

// Once the file `old` describes is whole at `target`, the complete copies that saves of it kept
// go: the one beside this name, the one a stopped save's note in the file led to, and those
// listed on the file (beside its other names), each only when it is this file's own (its name
// says which file it belongs to; a copy of another file is left alone) and stands in one of the
// file's own folders (the list is read from the file, which may come from anywhere). The list
// goes with them.
void removeKeptCopies(const QString &target, const struct stat &old, const std::optional<QString> &noted,
                      QStringList listed) {
    listed.append(StoppedSave::keptCopyOf(target, old));
    if (noted)
        listed.append(*noted);
    const QString besideTarget = folderOf(target);
    for (const QString &copy : std::as_const(listed))
        if (StoppedSave::keptFor(copy, old) &&
            (folderOf(copy) == besideTarget || StoppedSave::ownFolder(folderOf(copy), old)))
            ::unlink(FileNames::encode(copy).constData());
    listKeptCopies(FileNames::encode(target), {});
}

} // namespace

namespace {
// Test seam: the step of a save after which it stops as a crash would.
std::function<void(SaveStep)> g_saveStepHook;
} // namespace

void setSaveStepHookForTesting(std::function<void(SaveStep)> hook) {
    g_saveStepHook = std::move(hook);
}

namespace {
void reached(SaveStep step) {
    if (g_saveStepHook)
        g_saveStepHook(step);
}
void wrote() {
    reached(SaveStep::Wrote);
}
} // namespace

QStringList documentExtensions() {
    return {QStringLiteral(".bnx"), QStringLiteral(".kvq"), QStringLiteral(".zvq"), QStringLiteral(".stg"),
            QStringLiteral(".bnxm")};
}

QString documentFilter() {
    return QStringLiteral("Bandlayouter documents (*.bnx *.kvq *.zvq *.stg *.bnxm)");
}

QString withDocumentExtension(const QString &path) {
    for (const QString &ext : documentExtensions())
        if (path.endsWith(ext, Qt::CaseInsensitive))
            return path;
    return path + documentExtensions().first();
}

namespace {

// The plot in `volume`, read from `path`: refused (the message naming the file) when it holds
// none, or more than a plot may.
OpenedDocument readPlot(const QString &path, VirtualVolume volume, const ReadOptions &options) {
    try {
        if (!volume.exists(QStringLiteral("thedata")))
            throw DocumentError(
                DocumentError::Kind::Open,
                QStringLiteral("%1 holds no plot and cannot be opened.").arg(quotedFileName(path)));
        ReadResult read = readStreams([&volume](const QString &name) { return volume.read(name); }, options);
        // Without the head of thedata there is no plot to show, and opening an empty one
        // under this file's name would let a later Save overwrite whatever the file holds.
        if (read.overBudget)
            throw DocumentError(
                DocumentError::Kind::Open,
                QStringLiteral(
                    "%1 cannot be opened: its pictures would take more than %2, more than a plot may "
                    "hold.")
                    .arg(quotedFileName(path), PictureBlob::budgetInWords()));
        if (read.listTooLong)
            throw DocumentError(
                DocumentError::Kind::Open,
                QStringLiteral("%1 cannot be opened: its input list is longer than %2, more than a "
                               "plot may hold.")
                    .arg(quotedFileName(path), listLimitInWords()));
        if (!read.has.plotHead)
            throw DocumentError(
                DocumentError::Kind::Open,
                QStringLiteral("%1 is damaged and cannot be read.").arg(quotedFileName(path)));
        return OpenedDocument{std::move(volume), std::move(read), {}, {}};
    } catch (const VolumeError &e) {
        throw DocumentError(DocumentError::Kind::Open, QString::fromUtf8(e.what()));
    }
}

// The plot in the file at `path` as it is.
OpenedDocument readPlotAsItIs(const QString &path, const ReadOptions &options) {
    std::optional<VirtualVolume> volume;
    try {
        volume.emplace(VirtualVolume::load(path, VirtualVolume::Kind::Document, kMaxDocumentBytes));
    } catch (const VolumeError &e) {
        if (e.tooLarge())
            throw DocumentError(
                DocumentError::Kind::Open,
                QStringLiteral("%1 cannot be opened: the file is larger than %2, more than a plot "
                               "may hold.")
                    .arg(quotedFileName(path), documentLimitInWords()));
        throw DocumentError(DocumentError::Kind::Open, QString::fromUtf8(e.what()));
    }
    return readPlot(path, std::move(*volume), options);
}

StreamList streamsIn(const VirtualVolume &volume) {
    StreamList streams;
    for (const QString &name : volume.names())
        streams.emplace_back(name, volume.read(name).value_or(QByteArray()));
    return streams;
}

QByteArray hashOf(const StreamList &streams) {
    QByteArray all;
    for (const auto &[name, data] : streams)
        all += name.toUtf8() + '\0' + QByteArray::number(data.size()) + '\0' + data;
    return FileStamp::hashOf(all);
}

QString itemsInWords(std::size_t items) {
    return items == 1 ? QStringLiteral("1 item") : QStringLiteral("%1 items").arg(items);
}

// "“a”", "“a” and “b”", "“a”, “b” and “c”".
QString quotedList(const QStringList &quoted) {
    if (quoted.size() < 2)
        return quoted.value(0);
    return quoted.mid(0, quoted.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") +
           quoted.last();
}

QString quotedFiles(const QStringList &files) {
    QStringList quoted;
    for (const QString &file : files)
        quoted << quotedFileName(file);
    return quotedList(quoted);
}

// What the plot `played` would change of the plot `now`, in words.
QString changeInWords(const OpenedDocument &now, const OpenedDocument &played) {
    const StreamList before = streamsIn(now.volume);
    const StreamList after = streamsIn(played.volume);
    QStringList changed, added, removed;
    // Plain names rather than structured bindings: clang 14, which builds the fuzzer, cannot
    // capture a binding in a lambda.
    for (const auto &stream : after) {
        const QString &name = stream.first;
        const auto was =
            std::find_if(before.begin(), before.end(), [&](const auto &s) { return s.first == name; });
        if (was == before.end())
            added << QStringLiteral("\u201C%1\u201D").arg(name);
        else if (was->second != stream.second)
            changed << QStringLiteral("\u201C%1\u201D").arg(name);
    }
    for (const auto &stream : before) {
        const QString &name = stream.first;
        if (std::none_of(after.begin(), after.end(), [&](const auto &s) { return s.first == name; }))
            removed << QStringLiteral("\u201C%1\u201D").arg(name);
    }
    QStringList parts;
    if (!changed.isEmpty())
        parts << QStringLiteral("change %1").arg(quotedList(changed));
    if (!added.isEmpty())
        parts << QStringLiteral("add %1").arg(quotedList(added));
    if (!removed.isEmpty())
        parts << QStringLiteral("take away %1").arg(quotedList(removed));
    const std::size_t itemsNow = now.read.plot.items.size();
    const std::size_t itemsThen = played.read.plot.items.size();
    return QStringLiteral("it would %1 of the plot's streams, and the plot would have %2")
        .arg(quotedList(parts), itemsThen == itemsNow
                                    ? QStringLiteral("the same %1 as now").arg(itemsInWords(itemsNow))
                                    : QStringLiteral("%1 where it has %2 now")
                                          .arg(itemsInWords(itemsThen), itemsInWords(itemsNow)));
}

constexpr char kLeftNextSave[] = " It was left as it is; the next save of the plot takes it away.";

} // namespace

OpenedDocument openDocument(const QString &path, const ReadOptions &options) {
    sweepStaleTemporaries(folderOf(path));
    if (const std::optional<StoppedSave::Found> found = StoppedSave::find(path))
        throw stoppedSaveError(path, *found);
    const VirtualVolume::Leftovers left = VirtualVolume::leftoversBeside(path);
    if (left.files.isEmpty())
        return readPlotAsItIs(path, options);
    if (left.inUse)
        throw DocumentError(DocumentError::Kind::Open,
                            QStringLiteral("%1 is in use by another program.").arg(quotedFileName(path)));
    std::optional<OpenedDocument> now;
    std::optional<DocumentError> refused;
    try {
        now.emplace(readPlotAsItIs(path, options));
    } catch (const DocumentError &e) {
        refused.emplace(e);
    }
    const QString beside = quotedFiles(left.files);
    auto leftAlone = [&](const QString &why) {
        if (!now)
            throw *refused;
        now->leftAlone = why;
        return std::move(*now);
    };
    if (left.outdated)
        return leftAlone(
            QStringLiteral("A program that stopped while writing it left %1 beside it, older than the "
                           "plot's last save: played into the file, it would bring part of an earlier "
                           "plot back.")
                .arg(beside) +
            QLatin1String(kLeftNextSave));
    // What the leftovers would make of the file, worked out on a copy of it.
    std::optional<OpenedDocument> played;
    QString unknown;
    try {
        played.emplace(readPlot(
            path, VirtualVolume::played(path, VirtualVolume::Kind::Document, kMaxDocumentBytes), options));
    } catch (const VolumeError &e) {
        if (!e.damaged() && !e.tooLarge())
            unknown = QString::fromUtf8(e.what());
    } catch (const DocumentError &) {
    }
    if (!played && !unknown.isEmpty())
        return leftAlone(
            QStringLiteral("A program that stopped while writing it left %1 beside it; what playing it "
                           "into the file would change could not be worked out (%2).")
                .arg(beside, unknown) +
            QLatin1String(kLeftNextSave));
    if (!played)
        return leftAlone(
            QStringLiteral("A program that stopped while writing a file left %1 beside it, which is no "
                           "part of this plot: played into the file, it would damage it.")
                .arg(beside) +
            QLatin1String(kLeftNextSave));
    const StreamList streams = streamsIn(played->volume);
    if (now && streamsIn(now->volume) == streams)
        return std::move(*now); // playing it changes nothing
    const QString notWritable = whyNotWritable(FileNames::encode(throughLinks(path)));
    LeftChange change{left.files, {}, hashOf(streams)};
    if (now) {
        const QString what =
            QStringLiteral("A program that stopped while writing %1 left %2 beside it. Applied to "
                           "the file, %3.")
                .arg(quotedFileName(path), beside, changeInWords(*now, *played));
        if (!notWritable.isEmpty())
            return leftAlone(what + QStringLiteral(" It was left as it is: %1").arg(notWritable));
        change.message = what;
        now->offered = change;
        return std::move(*now);
    }
    const QString whole =
        QStringLiteral(" A program that stopped while writing it left %1 beside it, which would "
                       "make it whole again: a plot of %2.")
            .arg(beside, itemsInWords(played->read.plot.items.size()));
    if (!notWritable.isEmpty())
        throw DocumentError(DocumentError::Kind::Open,
                            refused->message() + whole +
                                QStringLiteral(" It was left as it is: %1").arg(notWritable));
    change.message = refused->message() + whole;
    throw DocumentError(DocumentError::Kind::Open, change.message, change);
}

void applyLeftChange(const QString &path, const LeftChange &change) {
    auto cannot = [&](const QString &reason) {
        return DocumentError(DocumentError::Kind::Write,
                             QStringLiteral("%1 could not be applied to %2: %3")
                                 .arg(quotedFiles(change.files), quotedFileName(path), reason));
    };
    const VirtualVolume::Leftovers left = VirtualVolume::leftoversBeside(path);
    if (left.inUse)
        throw cannot(QStringLiteral("the plot is in use by another program."));
    const QString changedSince =
        QStringLiteral("the plot or what stands beside it changed since it was read.");
    if (left.files != change.files || left.outdated)
        throw cannot(changedSince);
    StreamList streams;
    try {
        streams = streamsIn(VirtualVolume::played(path, VirtualVolume::Kind::Document, kMaxDocumentBytes));
    } catch (const VolumeError &e) {
        throw cannot(QString::fromUtf8(e.what()));
    }
    if (hashOf(streams) != change.hash)
        throw cannot(changedSince);
    // A complete new file takes the old one's place, as any save: the leftovers go with it.
    saveAsNew(path, streams);
}

void restoreStoppedSave(const QString &path) {
    const QString target = throughLinks(path);
    const QByteArray targetName = FileNames::encode(target);
    const std::optional<StoppedSave::Found> found = StoppedSave::find(path);
    if (!found)
        return; // nothing to put back: the file reads as it is
    auto cannot = [&](const QString &reason) {
        return DocumentError(DocumentError::Kind::Write,
                             QStringLiteral("The complete plot could not be put back as "
                                            "%1: %2")
                                 .arg(quotedFileName(path), reason));
    };
    if (found->copy.isEmpty())
        throw cannot(found->foreign ? QStringLiteral("%1 cannot be told to be this plot's own copy.")
                                          .arg(quotedPath(found->named))
                                    : QStringLiteral("%1 is no longer there.").arg(quotedPath(found->named)));
    const std::optional<QString> kept = found->copy;
    QByteArray bytes;
    try {
        // Only a sound plot is put back, read whole as any document is.
        VirtualVolume copy = VirtualVolume::load(*kept, VirtualVolume::Kind::Document, kMaxDocumentBytes);
        if (!copy.exists(QStringLiteral("thedata")))
            throw cannot(QStringLiteral("%1 holds no plot.").arg(quotedPath(*kept)));
        QFile file(*kept);
        if (!file.open(QIODevice::ReadOnly))
            throw cannot(file.errorString());
        bytes = file.readAll();
    } catch (const VolumeError &e) {
        throw cannot(QString::fromUtf8(e.what()));
    }
    struct stat old {};
    if (::stat(targetName.constData(), &old) != 0)
        throw cannot(systemReason(errno));
    if (const QString why = whyNotWritable(targetName); !why.isEmpty())
        throw cannot(why);
    const QStringList listed = FileMarks::keptCopies(targetName);
    try {
        writeInPlace(targetName, bytes, old, *kept);
    } catch (const WriteFailure &f) {
        throw cannot(writeFailureReason(path, reasonOf(f)));
    }
    // The copy stays for the plot it belongs to while that holds the note: when this file is a
    // copy of that plot's, only this one is whole now. A copy beside it kept for another file (a
    // folder copied whole) goes once nothing beside it wants it.
    removeKeptCopies(target, old, kept, listed);
    if (!StoppedSave::keptFor(*kept, old) && !StoppedSave::wantedBeside(*kept, target))
        ::unlink(FileNames::encode(*kept).constData());
    syncFolder(FileNames::encode(folderOf(*kept)));
}

VirtualVolume saveAsNew(const QString &path, const StreamList &streams) {
    const QString target = throughLinks(path);
    const QByteArray targetName = FileNames::encode(target);
    const QByteArray folderName = FileNames::encode(folderOf(target));
    sweepStaleTemporaries(folderOf(target));
    // Every message names the user's file; the temporary file is ours alone.
    if (const QString why = whyNotWritable(targetName); !why.isEmpty())
        throw DocumentError(DocumentError::Kind::Write,
                            QStringLiteral("%1 could not be saved: %2").arg(quotedFileName(path), why));
    QByteArray bytes;
    try {
        bytes = VirtualVolume::image(VirtualVolume::Kind::Document, streams);
    } catch (const VolumeError &e) {
        throw DocumentError(DocumentError::Kind::Write,
                            QStringLiteral("%1 could not be saved: %2")
                                .arg(quotedFileName(path), writeFailureReason(path, reasonOf(e))));
    }
    // A file that would not open again is not written.
    if (bytes.size() > kMaxDocumentBytes)
        throw DocumentError(
            DocumentError::Kind::Write,
            QStringLiteral("%1 could not be saved: it would be larger than %2, more than a plot may "
                           "hold.")
                .arg(quotedFileName(path), documentLimitInWords()));
    struct stat old {};
    const bool replacing = ::stat(targetName.constData(), &old) == 0 && S_ISREG(old.st_mode);
    // The new plot is written whole beside the old one before it takes its place: a folder that
    // takes no new file cannot have a plot saved into it, though the plot itself may be written.
    if (replacing && ::access(folderName.constData(), W_OK | X_OK) != 0 && errno == EACCES)
        throw DocumentError(DocumentError::Kind::Write, folderTakesNoNewFile(path));
    std::optional<QString> previousKept;
    if (const std::optional<StoppedSave::Found> found = replacing ? StoppedSave::find(path) : std::nullopt;
        found && !found->copy.isEmpty())
        previousKept = found->copy;
    const QStringList listedKept = replacing ? FileMarks::keptCopies(targetName) : QStringList();
    const QByteArray temp = FileNames::encode(temporaryBeside(target));
    FileStamp stamp;
    try {
        reached(SaveStep::Started);
        bool sameOwner = true;
        stamp = writeTemporary(temp, bytes, replacing ? &old : nullptr, sameOwner);
        reached(SaveStep::Flushed);
        // A file with other names (hard links), or whose owner or group a new file cannot
        // have, is written in place: a new file renamed over it would part it from its other
        // names or take it from its owner and group. The complete new plot is kept beside it,
        // under the name of that one file, until the file is whole.
        if (replacing && (old.st_nlink > 1 || !sameOwner)) {
            const QString kept = StoppedSave::keptCopyOf(target, old);
            // Listed on the file before the copy takes its name: wherever this save stops, the
            // next one through any name of the file finds the copy and removes it.
            listKeptCopies(targetName, QStringList(listedKept) << kept);
            if (::rename(temp.constData(), FileNames::encode(kept).constData()) != 0)
                throw WriteFailure{DocumentError::Kind::Write, errno};
            wrote();
            syncFolder(folderName);
            try {
                stamp = writeInPlace(targetName, bytes, old, kept);
            } catch (const WriteFailure &f) {
                if (!f.torn) {
                    ::unlink(FileNames::encode(kept).constData()); // the file is as it was: the copy goes
                    throw;
                }
                throw DocumentError(
                    DocumentError::Kind::Write,
                    QStringLiteral("%1 could not be saved: %2 The plot is saved whole beside it as %3.")
                        .arg(quotedFileName(path), writeFailureReason(path, reasonOf(f)), quotedPath(kept)));
            }
        } else {
            // A journal or log some other writer left beside the old file belongs to that
            // file: beside the new one it would be "rolled back" into it by the next reader.
            // It goes before the new file takes the name.
            for (const char *suffix : {"-journal", "-wal", "-shm"})
                ::unlink((targetName + suffix).constData());
            if (::rename(temp.constData(), targetName.constData()) != 0)
                throw WriteFailure{DocumentError::Kind::Create, errno};
        }
        reached(SaveStep::Renamed);
        // The plot is whole: the complete copies that saves of the file it replaced kept go.
        if (replacing)
            removeKeptCopies(target, old, previousKept, listedKept);
        syncFolder(folderName);
        wrote();
    } catch (const WriteFailure &f) {
        // Whatever stopped the save, nothing of it stays behind.
        ::unlink(temp.constData());
        const QString reason = writeFailureReason(path, reasonOf(f));
        if (f.kind == DocumentError::Kind::Create && existsOnDisk(target)) {
            if (f.error == EACCES || f.error == EPERM || f.error == EROFS)
                throw DocumentError(DocumentError::Kind::Write, folderTakesNoNewFile(path));
            if (f.error != ENOENT)
                throw DocumentError(DocumentError::Kind::Create,
                                    QStringLiteral("%1 could not be replaced: %2")
                                        .arg(quotedFileName(path), systemReason(f.error)));
        }
        if (f.kind == DocumentError::Kind::Create)
            throw DocumentError(
                DocumentError::Kind::Create,
                QStringLiteral("%1 could not be created: %2").arg(quotedFileName(path), reason));
        throw DocumentError(DocumentError::Kind::Write,
                            QStringLiteral("%1 could not be saved: %2").arg(quotedFileName(path), reason));
    }
    // The bytes were just made and written whole: reading them back would only repeat them.
    return VirtualVolume::written(path, stamp);
}

QString documentLimitInWords() {
    return QStringLiteral("%1 MB (%2 bytes)")
        .arg(kMaxDocumentBytes / (1024 * 1024))
        .arg(QLocale(QLocale::English).toString(kMaxDocumentBytes));
}

} // namespace Doc

namespace Doc {
QString suggestedFileName(bool saved, const QString &fileName, const QString &plotName) {
    auto leftTrimmed = [](const QString &s) {
        qsizetype i = 0;
        while (i < s.size() && s.at(i).isSpace())
            ++i;
        return s.mid(i);
    };
    if (!saved)
        return plotName.isEmpty() ? QStringLiteral("Untitled.bnx")
                                  : leftTrimmed(plotName) + QStringLiteral(".bnx");
    if (!fileName.isEmpty())
        return leftTrimmed(fileName);
    return leftTrimmed(plotName);
}
} // namespace Doc
