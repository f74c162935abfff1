/*
 * Keeps two marks in a file's extended attributes: a list of file names, one per line, and the
 * moment a whole write began, joined by a hash once the write is complete. A writer calls
 * writingWhole before the first byte and writtenWhole after the last; outdatedBy later reads that
 * mark back and weighs a leftover's modification time, and if need be the file's present bytes,
 * against it. An empty value stands for no mark throughout.
 */
#include "platform/FileMarks.h"

#include "platform/FileNames.h"
#include "platform/FileStamp.h"

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace FileMarks {

namespace {

constexpr char kKept[] = "user.bandlayouter.kept";
constexpr char kWhole[] = "user.bandlayouter.whole";

// The mark `mark` of the file `name` or open file `fd` (when fd >= 0); empty when there is none.
QByteArray markOf(const QByteArray &name, int fd, const char *mark) {
    QByteArray value(4096, '\0');
    const ssize_t n = fd >= 0 ? ::fgetxattr(fd, mark, value.data(), size_t(value.size()))
                              : ::getxattr(name.constData(), mark, value.data(), size_t(value.size()));
    if (n <= 0)
        return {};
    value.truncate(n);
    return value;
}

bool setMark(int fd, const char *mark, const QByteArray &value) {
    // Taking away a mark that is not there (ENODATA) counts as success, so clearing twice does no
    // harm.
    if (value.isEmpty())
        return ::fremovexattr(fd, mark) == 0 || errno == ENODATA;
    return ::fsetxattr(fd, mark, value.constData(), size_t(value.size()), 0) == 0;
}

// The whole-write mark: "<seconds>.<nanoseconds>" of its start, then " <hash in hex>" once whole.
struct Whole {
    qint64 seconds = 0, nanoseconds = 0;
    QByteArray hash;
};

// Reads "1700000000.25 0aff" as seconds 1700000000, nanoseconds 25 (a whole number, not a
// fraction) and a two-byte hash. An empty value has no '.' and gives nullopt.
std::optional<Whole> wholeOf(const QByteArray &value) {
    const QList<QByteArray> parts = value.split(' ');
    const QList<QByteArray> moment = parts.value(0).split('.');
    bool secondsRead = false, nanosecondsRead = false;
    Whole w;
    w.seconds = moment.value(0).toLongLong(&secondsRead);
    w.nanoseconds = moment.value(1).toLongLong(&nanosecondsRead);
    if (moment.size() != 2 || !secondsRead || !nanosecondsRead)
        return std::nullopt;
    if (parts.size() > 1)
        w.hash = QByteArray::fromHex(parts.value(1));
    return w;
}

QByteArray hashOfFile(const QByteArray &name) {
    // O_NONBLOCK keeps the open from waiting on a pipe without a writer; fstat then lets only a
    // regular file be read.
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return {};
    struct stat st {};
    QByteArray bytes;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        bytes.resize(qsizetype(st.st_size));
        bytes.truncate(FileNames::readUpTo(fd, bytes.data(), bytes.size()));
    }
    ::close(fd);
    return FileStamp::lastingHashOf(bytes);
}

} // namespace

QStringList keptCopies(const QByteArray &name) {
    QStringList copies;
    for (const QByteArray &line : markOf(name, -1, kKept).split('\n'))
        if (!line.isEmpty())
            copies.append(FileNames::decode(line));
    return copies;
}

bool listKeptCopies(int fd, const QStringList &copies) {
    QByteArray value;
    for (const QString &copy : copies)
        value += FileNames::encode(copy) + '\n';
    if (!setMark(fd, kKept, value))
        return false;
    ::fsync(fd);
    return true;
}

void writingWhole(int fd) {
    // The moment is the file's own change time, as the system stamps the leftovers' times,
    // taken once the mark's first setting has changed it.
    if (!setMark(fd, kWhole, QByteArrayLiteral("0.0")))
        return;
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return;
    // Without a hash until writtenWhole adds one, so after an interrupted write only the time
    // comparison can outdate a leftover.
    setMark(fd, kWhole,
            QByteArray::number(qint64(st.st_ctim.tv_sec)) + '.' +
                QByteArray::number(qint64(st.st_ctim.tv_nsec)));
    ::fsync(fd);
}

void writtenWhole(int fd, const QByteArray &hash) {
    const std::optional<Whole> w = wholeOf(markOf({}, fd, kWhole));
    if (!w)
        return;
    setMark(fd, kWhole,
            QByteArray::number(w->seconds) + '.' + QByteArray::number(w->nanoseconds) + ' ' + hash.toHex());
}

bool outdatedBy(const QByteArray &name, const struct stat &left) {
    const std::optional<Whole> w = wholeOf(markOf(name, -1, kWhole));
    if (!w)
        return false;
    // Against a mark of 100.500, a leftover of second 100 and nanosecond 499 is older; one at
    // nanosecond 500 is not.
    const bool older = left.st_mtim.tv_sec < w->seconds ||
                       (left.st_mtim.tv_sec == w->seconds && left.st_mtim.tv_nsec < w->nanoseconds);
    // The file is read only when the time has not settled it. The empty check matters because
    // hashOfFile also returns empty when the open fails, and the two would compare equal.
    return older || (!w->hash.isEmpty() && hashOfFile(name) == w->hash);
}

} // namespace FileMarks
