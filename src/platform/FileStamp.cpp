#include "platform/FileStamp.h"

#include "platform/FileNames.h"

#include <QCryptographicHash>
#include <QHashFunctions>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Two 64-bit hashes of the bytes under different seeds: a chance agreement of another file's
// bytes is as good as impossible, and hashing costs next to nothing beside reading the file.
// The values are compared only within one run of the program.
QByteArray FileStamp::hashOf(QByteArrayView bytes) {
    const std::array<quint64, 2> h{quint64(qHashBits(bytes.data(), size_t(bytes.size()), 0x5bd1e995u)),
                                   quint64(qHashBits(bytes.data(), size_t(bytes.size()), 0x27d4eb2fu))};
    return QByteArray(reinterpret_cast<const char *>(h.data()), qsizetype(sizeof h));
}

QByteArray FileStamp::lastingHashOf(QByteArrayView bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
}

FileStamp FileStamp::of(const struct stat &st, QByteArrayView bytes) {
    FileStamp s;
    s.valid = true;
    s.device = st.st_dev;
    s.inode = st.st_ino;
    s.size = st.st_size;
    s.seconds = st.st_mtim.tv_sec;
    s.nanoseconds = st.st_mtim.tv_nsec;
    s.hash = hashOf(bytes);
    return s;
}

FileStamp::State FileStamp::onDisk(const QString &path) const {
    const QByteArray name = FileNames::encode(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? State::Gone : State::ChangedElsewhere;
    if (!valid || !S_ISREG(st.st_mode) || st.st_size != size)
        return State::ChangedElsewhere;
    // Another file, or another time, may still hold the very same bytes (a touch, a sync tool
    // writing the file again, a copy of it put back): only the bytes tell a change.
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return State::ChangedElsewhere;
    QByteArray bytes(qsizetype(size), Qt::Uninitialized);
    long long total = 0;
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    char extra = 0;
    while (ok) {
        // One byte more than the size asks whether the file has grown.
        char *into = total < size ? bytes.data() + total : &extra;
        const size_t want = total < size ? size_t(size - total) : 1;
        const ssize_t n = ::read(fd, into, want);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        total += n;
        if (total > size)
            ok = false;
    }
    ::close(fd);
    return ok && total == size && hashOf(bytes) == hash ? State::Unchanged : State::ChangedElsewhere;
}
