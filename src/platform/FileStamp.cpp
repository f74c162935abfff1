#include "platform/FileStamp.h"

#include "platform/FileNames.h"

#include <QCryptographicHash>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool sameFacts(const FileStamp &a, const struct stat &st) {
    return a.device == st.st_dev && a.inode == st.st_ino && a.size == st.st_size && a.seconds == st.st_mtim.tv_sec &&
           a.nanoseconds == st.st_mtim.tv_nsec;
}

} // namespace

QByteArray FileStamp::hashOf(QByteArrayView bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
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
    if (!valid || !sameFacts(*this, st))
        return State::ChangedElsewhere;
    // Same file, size and time: only the bytes can tell an overwrite that kept all three.
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return State::ChangedElsewhere;
    QCryptographicHash hasher(QCryptographicHash::Sha256);
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    long long total = 0;
    bool ok = true;
    for (;;) {
        const ssize_t n = ::read(fd, buffer.data(), size_t(buffer.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ok = false;
            break;
        }
        if (n == 0)
            break;
        hasher.addData(QByteArrayView(buffer.constData(), n));
        total += n;
    }
    ::close(fd);
    return ok && total == size && hasher.result() == hash ? State::Unchanged : State::ChangedElsewhere;
}
