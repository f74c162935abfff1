#include "document/model/StoppedSave.h"

#include "platform/FileNames.h"
#include "platform/FileStamp.h"

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QStringList>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Doc::StoppedSave {

namespace {

constexpr char kKeptPrefixBytes[] = ".bandlayouter-saved-";

// While a file is written in place its first bytes are this note instead of the database's
// header (see the header). The note is written and flushed before the first page of the plot
// is touched, and the plot's own first page, written last, takes its place.
constexpr char kStoppedSaveMagic[] = "Bandlayouter: a save of this plot was stopped\n";
constexpr char kHashTag[] = "hash ";

QString folderOf(const QString &path) {
    return QFileInfo(path).absolutePath();
}

QString keptNameOf(const struct stat &file) {
    return QStringLiteral("%1%2-%3.bnx")
        .arg(QLatin1String(kKeptPrefixBytes))
        .arg(qulonglong(file.st_dev))
        .arg(qulonglong(file.st_ino));
}

// The canonical name of `path` (every link on the way followed); empty when it has none.
QByteArray canonical(const QByteArray &path) {
    char *resolved = ::realpath(path.constData(), nullptr);
    if (!resolved)
        return {};
    QByteArray out(resolved);
    ::free(resolved);
    return out;
}

// A regular file (not a link) at `path`: the bytes FileStamp::lastingHashOf gives for it.
QByteArray hashOfRegularFile(const QByteArray &path) {
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW);
    if (fd < 0)
        return {};
    struct stat st {};
    QByteArray bytes;
    bool whole = false;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        bytes.resize(qsizetype(st.st_size));
        whole = FileNames::readUpTo(fd, bytes.data(), bytes.size()) == bytes.size();
    }
    ::close(fd);
    return whole ? FileStamp::lastingHashOf(bytes) : QByteArray();
}

bool regularFile(const QByteArray &path) {
    struct stat st {};
    return ::lstat(path.constData(), &st) == 0 && S_ISREG(st.st_mode);
}

struct Note {
    QByteArray name;   // the copy's file name
    QByteArray folder; // its folder as written, possibly empty
    QByteArray hash;   // what its bytes are, possibly empty (an earlier build's note)
};

// The first kNoteBytes of the file at `path`, and what the file is.
QByteArray headOf(const QByteArray &path, struct stat &file) {
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return {};
    QByteArray head(kNoteBytes, '\0');
    qsizetype got = 0;
    if (::fstat(fd, &file) == 0 && S_ISREG(file.st_mode))
        got = FileNames::readUpTo(fd, head.data(), head.size());
    ::close(fd);
    head.truncate(got);
    return head;
}

std::optional<Note> parse(const QByteArray &head) {
    if (!head.startsWith(kStoppedSaveMagic))
        return std::nullopt;
    const QList<QByteArray> lines = head.mid(sizeof kStoppedSaveMagic - 1).split('\n');
    Note note;
    note.name = lines.value(0);
    if (!note.name.startsWith(kKeptPrefixBytes) || note.name.contains('/') || note.name.contains('\0'))
        return std::nullopt;
    // the last line is the padding
    for (qsizetype i = 1; i + 1 < lines.size(); ++i) {
        const QByteArray &line = lines.at(i);
        if (line.startsWith('/') && note.folder.isEmpty())
            note.folder = line;
        else if (line.startsWith(kHashTag))
            note.hash = QByteArray::fromHex(line.mid(sizeof kHashTag - 1));
    }
    return note;
}

} // namespace

QString keptCopyOf(const QString &target, const struct stat &file) {
    return folderOf(target) + QLatin1Char('/') + keptNameOf(file);
}

bool keptFor(const QString &copy, const struct stat &file) {
    return QFileInfo(copy).fileName() == keptNameOf(file);
}

QByteArray note(const QString &kept, const QByteArray &hash) {
    const QByteArray name = FileNames::encode(QFileInfo(kept).fileName());
    // canonical, so that a reader takes it as the folder it is (see ownFolder())
    QByteArray folder = canonical(FileNames::encode(folderOf(kept)));
    if (folder.isEmpty())
        folder = FileNames::encode(folderOf(kept));
    const QByteArray hashLine = kHashTag + hash.toHex() + '\n';
    QByteArray note = QByteArray(kStoppedSaveMagic) + name + '\n';
    if (note.size() + folder.size() + 1 + hashLine.size() < kNoteBytes)
        note += folder + '\n';
    if (note.size() + hashLine.size() < kNoteBytes)
        note += hashLine;
    note.append(kNoteBytes - note.size(), '\0');
    return note;
}

bool wantedBeside(const QString &copy, const QString &except) {
    const QByteArray folder = FileNames::encode(folderOf(copy));
    const QString name = QFileInfo(copy).fileName();
    const QByteArray skip = FileNames::encode(QFileInfo(except).fileName());
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return true;
    bool wanted = false;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray entryName(entry->d_name);
        struct stat st {};
        if (entryName == skip || FileNames::decode(entryName) == name ||
            ::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
            continue;
        const std::optional<Note> note = parse(headOf(folder + '/' + entryName, st));
        if (keptFor(copy, st) || (note && FileNames::decode(note->name) == name)) {
            wanted = true;
            break;
        }
    }
    ::closedir(dir);
    return wanted;
}

bool ownFolder(const QString &folder, const struct stat &file) {
    const QByteArray name = FileNames::encode(folder);
    if (!name.startsWith('/') || QDir::cleanPath(folder) != folder || canonical(name) != name)
        return false;
    DIR *dir = ::opendir(name.constData());
    if (!dir)
        return false;
    bool holds = false;
    while (const dirent *entry = ::readdir(dir)) {
        struct stat st {};
        if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
            st.st_dev == file.st_dev && st.st_ino == file.st_ino) {
            holds = true;
            break;
        }
    }
    ::closedir(dir);
    return holds;
}

std::optional<Found> find(const QString &path) {
    const QByteArray opened = FileNames::encode(FileNames::absolute(path));
    struct stat file {};
    const std::optional<Note> note = parse(headOf(opened, file));
    if (!note)
        return std::nullopt;
    // Beside the name opened, beside the file it leads to, then where the note says.
    const QByteArray besideName = FileNames::encode(folderOf(FileNames::decode(opened)));
    const QByteArray real = canonical(opened);
    const QByteArray besideFile = real.isEmpty() ? besideName : real.left(real.lastIndexOf('/'));
    const QString hint = FileNames::decode(note->folder);
    Found found;
    found.named = (note->folder.isEmpty() ? FileNames::decode(besideName) : hint) + QLatin1Char('/') +
                  FileNames::decode(note->name);
    QList<QByteArray> folders{besideName};
    if (besideFile != besideName)
        folders << besideFile;
    const bool hinted = !note->folder.isEmpty() && !folders.contains(note->folder);
    if (hinted && ownFolder(hint, file))
        folders << note->folder;
    else if (hinted && regularFile(note->folder + '/' + note->name))
        found.foreign = true; // (only looked at: nothing outside the file's own folders is read)
    bool seenBeside = false;
    for (const QByteArray &folder : std::as_const(folders)) {
        const QByteArray copy = (folder == "/" ? QByteArray() : folder) + '/' + note->name;
        if (!regularFile(copy))
            continue;
        const QString decoded = FileNames::decode(copy);
        const bool beside = folder == besideName || folder == besideFile;
        if (keptFor(decoded, file) ||
            (beside && !note->hash.isEmpty() && hashOfRegularFile(copy) == note->hash)) {
            found.copy = decoded;
            return found;
        }
        if (!seenBeside)
            found.named = decoded; // where a file stands that is not known as this one's copy
        seenBeside = true;
        found.foreign = true;
    }
    return found;
}

} // namespace Doc::StoppedSave
