#include "platform/FileNames.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char16_t kEscapeBase = 0xDC00;

// The length of the valid UTF-8 sequence at p (at most `left` bytes), or 0 when there is none.
int validSequence(const unsigned char *p, qsizetype left) {
    const unsigned char c = p[0];
    int n = 0;
    char32_t min = 0;
    char32_t value = 0;
    if (c < 0x80)
        return 1;
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
        min = 0x80;
        value = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        min = 0x800;
        value = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        min = 0x10000;
        value = c & 0x07;
    } else {
        return 0;
    }
    if (left < n)
        return 0;
    for (int i = 1; i < n; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        value = (value << 6) | (p[i] & 0x3F);
    }
    // Overlong forms, surrogates and values beyond Unicode are no valid text.
    if (value < min || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    return n;
}

// The byte that the character at `i` keeps for a name that was not valid UTF-8, or -1 when it
// is a character of the name's own (a low surrogate after a high one is half of a real one).
int escapedByte(QStringView name, qsizetype i) {
    const char16_t u = name.at(i).unicode();
    if (u < kEscapeBase + 0x80 || u > kEscapeBase + 0xFF ||
        (i > 0 && QChar::isHighSurrogate(name.at(i - 1).unicode())))
        return -1;
    return u - kEscapeBase;
}

} // namespace

QString FileNames::decode(const QByteArray &bytes) {
    QString out;
    out.reserve(bytes.size());
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    while (i < size) {
        const int n = validSequence(p + i, size - i);
        if (n == 0) {
            out.append(QChar(char16_t(kEscapeBase + p[i])));
            ++i;
            continue;
        }
        out.append(QString::fromUtf8(reinterpret_cast<const char *>(p + i), n));
        i += n;
    }
    return out;
}

QByteArray FileNames::encode(const QString &name) {
    QByteArray out;
    out.reserve(name.size());
    qsizetype runStart = 0;
    auto flush = [&](qsizetype end) {
        if (end > runStart)
            out.append(QStringView(name).mid(runStart, end - runStart).toUtf8());
    };
    for (qsizetype i = 0; i < name.size(); ++i) {
        const int byte = escapedByte(name, i);
        if (byte < 0)
            continue;
        flush(i);
        out.append(char(byte));
        runStart = i + 1;
    }
    flush(name.size());
    return out;
}

QString FileNames::display(const QString &name) {
    // As the desktop reads the bytes: what is no UTF-8 shows as the replacement character.
    return QFile::decodeName(encode(name));
}

QString FileNames::absolute(const QString &name) {
    if (name.startsWith(QLatin1Char('/')))
        return QDir::cleanPath(name);
    QByteArray folder(4096, Qt::Uninitialized);
    while (!::getcwd(folder.data(), size_t(folder.size()))) {
        if (folder.size() > (1 << 20))
            return QDir::cleanPath(QDir::currentPath() + QLatin1Char('/') + name);
        folder.resize(folder.size() * 2);
    }
    folder.truncate(qsizetype(qstrlen(folder.constData())));
    return QDir::cleanPath(decode(folder) + QLatin1Char('/') + name);
}

bool FileNames::isFile(const QString &name) {
    struct stat st {};
    return ::stat(encode(name).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

qsizetype FileNames::readUpTo(int fd, char *into, qsizetype size) {
    qsizetype got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, into + got, size_t(size - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += n;
    }
    return got;
}
