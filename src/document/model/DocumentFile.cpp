#include "document/model/DocumentFile.h"

#include "platform/PictureBlob.h"
#include "platform/WriteReason.h"

#include "platform/FileNames.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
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
const QRegularExpression kTemporaryName(
    QStringLiteral("^\\.bandlayouter-saving-(\\d+)-\\d+\\.bnx(-journal|-wal|-shm)?$"));

// The complete new plot kept beside a file written in place until the file is whole.
const QString kKeptPrefix = QStringLiteral(".bandlayouter-saved-");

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
QString unusedNameBeside(const QString &path, const QString &prefix) {
    const QString stem =
        QStringLiteral("%1/%2%3-").arg(folderOf(path), prefix).arg(QCoreApplication::applicationPid());
    for (int i = 0;; ++i) {
        const QString candidate = stem + QString::number(i) + QStringLiteral(".bnx");
        if (!existsOnDisk(candidate) && !existsOnDisk(candidate + QStringLiteral("-journal")))
            return candidate;
    }
}

QString temporaryBeside(const QString &path) {
    return unusedNameBeside(path, kTemporaryPrefix);
}

// The complete new plot beside a file that is being written in place: kept, under a name the
// sweep leaves alone, should the copy over the file be cut short.
QString keptCopyBeside(const QString &path) {
    return unusedNameBeside(path, kKeptPrefix);
}

// For a plot that cannot be read: the newest complete copy that a save in place left beside it
// (the save stopped before the plot's file was whole), offered by name. Empty when none.
QString keptCopyOffer(const QString &path) {
    const QFileInfoList kept =
        QDir(folderOf(path))
            .entryInfoList({kKeptPrefix + QStringLiteral("*.bnx")}, QDir::Files | QDir::Hidden, QDir::Time);
    if (kept.isEmpty())
        return QString();
    return QStringLiteral(" A save that stopped part-way left a complete copy of a plot beside it, as %1: "
                          "open that to get the saved plot back.")
        .arg(quotedFileName(kept.first().filePath()));
}

QString folderTakesNoNewFile(const QString &path) {
    return QStringLiteral("%1 could not be saved: its folder cannot take the new file that a save writes beside "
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
        current = QDir::cleanPath(QDir::isRelativePath(next) ? folderOf(current) + QLatin1Char('/') + next : next);
    }
    return current;
}

QString reasonOf(const VolumeError &e) {
    return e.reason().isEmpty() ? QString::fromUtf8(e.what()) : e.reason();
}

// The user's file cannot be changed by this user: a save does not replace it behind their back.
// Its mode bits say so for every user, the superuser too, whom access() never refuses: the bit
// of the owner, of the group or of others, whichever class the user is in.
bool readOnlyFile(const QByteArray &name) {
    struct stat st {};
    if (::stat(name.constData(), &st) != 0)
        return false;
    const auto inGroup = [](gid_t gid) {
        if (gid == ::getegid())
            return true;
        gid_t groups[256];
        const int n = ::getgroups(256, groups);
        return std::find(groups, groups + std::max(n, 0), gid) != groups + std::max(n, 0);
    };
    const mode_t bit = st.st_uid == ::geteuid() ? S_IWUSR : inGroup(st.st_gid) ? S_IWGRP : S_IWOTH;
    return (st.st_mode & bit) == 0 || (::access(name.constData(), W_OK) != 0 && errno == EACCES);
}

// A failure of the system, with the step that failed and errno.
struct WriteFailure {
    DocumentError::Kind kind;
    int error;
    bool torn = false; // the file was being written in place: it may hold part of the new plot
    QString reason = {}; // in the words of the library that failed; else errno says it
};

QString reasonOf(const WriteFailure &f) {
    return f.reason.isEmpty() ? systemReason(f.error) : f.reason;
}

bool writeAllBytes(int fd, const QByteArray &bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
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
        if (::fchown(fd, replaced->st_uid, replaced->st_gid) != 0 && ::fchown(fd, uid_t(-1), replaced->st_gid) != 0)
            sameOwner = false; // not even the group
        struct stat made {};
        if (::fstat(fd, &made) != 0)
            throw failed(errno);
        sameOwner = sameOwner && made.st_uid == replaced->st_uid && made.st_gid == replaced->st_gid;
        if (::fchmod(fd, replaced->st_mode & 07777) != 0)
            throw failed(errno);
    }
    if (!writeAllBytes(fd, bytes))
        throw failed(errno ? errno : EIO);
    if (::fsync(fd) != 0)
        throw failed(errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        throw failed(errno);
    if (::close(fd) != 0)
        throw WriteFailure{DocumentError::Kind::Write, errno};
    return FileStamp::of(st, bytes);
}

// Writes `bytes` over the file `target` in place, byte by byte: for a file that holds no
// database, which SQLite cannot write into through its journal. The bytes are already complete
// and on the disk beside it, so a crash during the copy leaves them there.
FileStamp rawInPlace(const QByteArray &target, const QByteArray &bytes, const struct stat &old) {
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
    // Written over from the start, then cut: the file never stands empty.
    if (::lseek(fd, 0, SEEK_SET) != 0 || !writeAllBytes(fd, bytes))
        throw failed(errno ? errno : EIO, true);
    if (::ftruncate(fd, off_t(bytes.size())) != 0 || ::fsync(fd) != 0 || ::fstat(fd, &st) != 0)
        throw failed(errno, true);
    if (::close(fd) != 0)
        throw WriteFailure{DocumentError::Kind::Write, errno, true};
    return FileStamp::of(st, bytes);
}

// The stamp of the file as it now is, read back: a commit into it stamps its header, so its
// bytes are not quite the ones written. An invalid stamp when it cannot be read (the next save
// then asks before replacing it).
FileStamp stampOfFile(const QByteArray &name) {
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return {};
    struct stat st {};
    QByteArray bytes;
    qsizetype got = 0;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        bytes.resize(qsizetype(st.st_size));
        got = FileNames::readUpTo(fd, bytes.data(), bytes.size());
    }
    ::close(fd);
    if (got != st.st_size || bytes.size() != got)
        return {};
    return FileStamp::of(st, bytes);
}

// Writes `bytes` over the file `target` in place, the very file `old` describes: its other
// names (hard links), owner, group, permissions and attributes all stay as they are. SQLite
// writes it through a journal beside it, so that a crash at any moment leaves the file, as the
// next open through this name finds it, the old plot or the new one, whole.
FileStamp writeInPlace(const QString &target, const QByteArray &targetName, const QByteArray &bytes,
                       const struct stat &old) {
    struct stat st {};
    if (::stat(targetName.constData(), &st) != 0)
        throw WriteFailure{DocumentError::Kind::Write, errno};
    if (st.st_dev != old.st_dev || st.st_ino != old.st_ino || !S_ISREG(st.st_mode))
        throw WriteFailure{DocumentError::Kind::Write, EAGAIN}; // another file took its place meanwhile
    try {
        VirtualVolume::overwrite(target, bytes);
    } catch (const VolumeError &e) {
        if (e.notADatabase())
            return rawInPlace(targetName, bytes, old);
        // SQLite took back what it wrote; only a journal it could not play back stays beside
        // the file, which the next open plays back.
        WriteFailure f{DocumentError::Kind::Write, 0, existsOnDisk(target + QStringLiteral("-journal"))};
        f.reason = e.reason();
        throw f;
    }
    return stampOfFile(targetName);
}

// The rename itself is on disk once the folder is.
void syncFolder(const QByteArray &folder) {
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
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

OpenedDocument openDocument(const QString &path, const ReadOptions &options) {
    sweepStaleTemporaries(folderOf(path));
    std::optional<VirtualVolume> volume;
    try {
        volume.emplace(VirtualVolume::load(path, VirtualVolume::Kind::Document, kMaxDocumentBytes));
        if (!volume->exists(QStringLiteral("thedata")))
            throw DocumentError(DocumentError::Kind::Open,
                                QStringLiteral("%1 holds no plot and cannot be opened.").arg(quotedFileName(path)));
        VirtualVolume &v = *volume;
        ReadResult read = readStreams([&v](const QString &name) { return v.read(name); }, options);
        // Without the head of thedata there is no plot to show, and opening an empty one
        // under this file's name would let a later Save overwrite whatever the file holds.
        if (read.overBudget)
            throw DocumentError(
                DocumentError::Kind::Open,
                QStringLiteral("%1 cannot be opened: its pictures would take more than %2, more than a plot may "
                               "hold.")
                    .arg(quotedFileName(path), PictureBlob::budgetInWords()));
        if (read.listTooLong)
            throw DocumentError(DocumentError::Kind::Open,
                                QStringLiteral("%1 cannot be opened: its input list is longer than %2, more than a "
                                               "plot may hold.")
                                    .arg(quotedFileName(path), listLimitInWords()));
        if (!read.has.plotHead)
            throw DocumentError(DocumentError::Kind::Open,
                                QStringLiteral("%1 is damaged and cannot be read.").arg(quotedFileName(path)) +
                                    keptCopyOffer(path));
        return OpenedDocument{std::move(*volume), std::move(read)};
    } catch (const VolumeError &e) {
        if (e.tooLarge())
            throw DocumentError(DocumentError::Kind::Open,
                                QStringLiteral("%1 cannot be opened: the file is larger than %2, more than a plot "
                                               "may hold.")
                                    .arg(quotedFileName(path), documentLimitInWords()));
        throw DocumentError(DocumentError::Kind::Open,
                            QString::fromUtf8(e.what()) + (e.damaged() ? keptCopyOffer(path) : QString()));
    }
}

VirtualVolume saveAsNew(const QString &path, const StreamList &streams) {
    const QString target = throughLinks(path);
    const QByteArray targetName = FileNames::encode(target);
    const QByteArray folderName = FileNames::encode(folderOf(target));
    sweepStaleTemporaries(folderOf(target));
    // Every message names the user's file; the temporary file is ours alone.
    if (readOnlyFile(targetName))
        throw DocumentError(DocumentError::Kind::Write,
                            QStringLiteral("%1 could not be saved: the file is read-only.").arg(quotedFileName(path)));
    QByteArray bytes;
    try {
        bytes = VirtualVolume::image(VirtualVolume::Kind::Document, streams);
    } catch (const VolumeError &e) {
        throw DocumentError(DocumentError::Kind::Write, QStringLiteral("%1 could not be saved: %2")
                                                            .arg(quotedFileName(path), writeFailureReason(path, reasonOf(e))));
    }
    // A file that would not open again is not written.
    if (bytes.size() > kMaxDocumentBytes)
        throw DocumentError(DocumentError::Kind::Write,
                            QStringLiteral("%1 could not be saved: it would be larger than %2, more than a plot may "
                                           "hold.")
                                .arg(quotedFileName(path), documentLimitInWords()));
    struct stat old {};
    const bool replacing = ::stat(targetName.constData(), &old) == 0 && S_ISREG(old.st_mode);
    // The new plot is written whole beside the old one before it takes its place: a folder that
    // takes no new file cannot have a plot saved into it, though the plot itself may be written.
    if (replacing && ::access(folderName.constData(), W_OK | X_OK) != 0 && errno == EACCES)
        throw DocumentError(DocumentError::Kind::Write, folderTakesNoNewFile(path));
    const QByteArray temp = FileNames::encode(temporaryBeside(target));
    FileStamp stamp;
    try {
        reached(SaveStep::Started);
        bool sameOwner = true;
        stamp = writeTemporary(temp, bytes, replacing ? &old : nullptr, sameOwner);
        reached(SaveStep::Flushed);
        // A file with other names (hard links), or whose owner or group a new file cannot
        // have, is written in place: a new file renamed over it would part it from its other
        // names or take it from its owner and group. The complete new plot beside it is kept
        // under a name no sweep removes until the file is whole, for a reader through another
        // name, which finds no journal beside the file.
        if (replacing && (old.st_nlink > 1 || !sameOwner)) {
            const QByteArray kept = FileNames::encode(keptCopyBeside(target));
            const QByteArray &rescue = ::rename(temp.constData(), kept.constData()) == 0 ? kept : temp;
            try {
                stamp = writeInPlace(target, targetName, bytes, old);
            } catch (const WriteFailure &f) {
                if (!f.torn) {
                    ::unlink(rescue.constData()); // the file is as it was: the copy goes
                    throw;
                }
                throw DocumentError(DocumentError::Kind::Write,
                                    QStringLiteral("%1 could not be saved: %2 The plot is saved whole beside it as %3.")
                                        .arg(quotedFileName(path), writeFailureReason(path, reasonOf(f)),
                                             quotedFileName(FileNames::decode(rescue))));
            }
            ::unlink(rescue.constData());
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
        syncFolder(folderName);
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
            throw DocumentError(DocumentError::Kind::Create,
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
        return plotName.isEmpty() ? QStringLiteral("Untitled.bnx") : leftTrimmed(plotName) + QStringLiteral(".bnx");
    if (!fileName.isEmpty())
        return leftTrimmed(fileName);
    return leftTrimmed(plotName);
}
} // namespace Doc
