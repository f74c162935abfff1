/*
 * Moves typed values between a byte array and a single position that reads and writes both
 * advance. Readers call need() before they touch the bytes, and writers go through put(), which
 * grows the array when it must. The position stays between 0 and the length, which need() and
 * put() rely on for their arithmetic.
 */
#include "platform/BinaryStream.h"

#include <QtEndian>
#include <cstring>

void BinaryStream::setLength(qint64 n) {
    if (n < 0)
        throw StreamError("A stream's length cannot be negative.");
    const qint64 old = data_.size();
    data_.resize(n);
    // resize() leaves added bytes uninitialised, so they are zeroed here.
    if (n > old)
        std::memset(data_.data() + old, 0, size_t(n - old));
    // Cutting 10 bytes to 4 with the position at 7 moves the position to 4, so remaining() cannot
    // go negative.
    if (pos_ > n)
        pos_ = n;
}

void BinaryStream::setPosition(qint64 p) {
    pos_ = qBound<qint64>(0, p, data_.size());
}

void BinaryStream::need(qint64 n) const {
    if (n < 0)
        throw StreamError("A stream read asked for a negative number of bytes.");
    // Compared with what is left, not by adding n to the position, so a huge n cannot overflow.
    if (n > remaining())
        throw StreamError(QStringLiteral("The stream ends too soon: %1 bytes needed at position %2, %3 left.")
                              .arg(n)
                              .arg(pos_)
                              .arg(remaining())
                              .toStdString());
}

void BinaryStream::put(const char *p, qint64 n) {
    if (n <= 0)
        return;
    // Bytes are overwritten in place, not inserted: 4 bytes put at position 8 of a 10-byte stream
    // replace the last two and make the length 12.
    if (pos_ + n > data_.size())
        data_.resize(pos_ + n);
    std::memcpy(data_.data() + pos_, p, size_t(n));
    pos_ += n;
}

std::int32_t BinaryStream::ReadInt32() {
    need(4);
    const auto v = qFromBigEndian<std::int32_t>(data_.constData() + pos_);
    pos_ += 4;
    return v;
}

std::int32_t BinaryStream::ReadInt32LE() {
    need(4);
    const auto v = qFromLittleEndian<std::int32_t>(data_.constData() + pos_);
    pos_ += 4;
    return v;
}

double BinaryStream::ReadDouble() {
    need(8);
    // The byte order is turned while the value is still an integer; memcpy then carries the
    // finished bits into the double.
    const auto bits = qFromBigEndian<std::uint64_t>(data_.constData() + pos_);
    pos_ += 8;
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

bool BinaryStream::ReadBoolean() {
    return ReadByte() != 0;
}

std::uint8_t BinaryStream::ReadByte() {
    need(1);
    return std::uint8_t(data_.at(pos_++));
}

QString BinaryStream::ReadPString() {
    const int n = ReadByte();
    // n counts bytes, not characters. If this throws, the length byte has already been consumed,
    // so the position is one past where the call began.
    need(n);
    const QString s = QString::fromUtf8(data_.constData() + pos_, n);
    pos_ += n;
    return s;
}

QByteArray BinaryStream::Read(qint64 count) {
    need(count);
    QByteArray out = data_.mid(pos_, count);
    pos_ += count;
    return out;
}

QByteArrayView BinaryStream::ReadView(qint64 count) {
    need(count);
    // Points straight into data_, so a later write or setLength() may move the bytes and leave the
    // view dangling.
    const QByteArrayView out(data_.constData() + pos_, count);
    pos_ += count;
    return out;
}

void BinaryStream::WriteInt32(std::int32_t v) {
    char b[4];
    qToBigEndian(v, b);
    put(b, 4);
}

void BinaryStream::WriteInt32LE(std::int32_t v) {
    char b[4];
    qToLittleEndian(v, b);
    put(b, 4);
}

void BinaryStream::WriteDouble(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    char b[8];
    qToBigEndian(bits, b);
    put(b, 8);
}

void BinaryStream::WriteBoolean(bool v) {
    WriteByte(v ? 1 : 0);
}

void BinaryStream::WriteByte(std::uint8_t v) {
    const char c = char(v);
    put(&c, 1);
}

void BinaryStream::WritePString(const QString &s) {
    // Most names are plain ASCII, whose UTF-8 is one byte a character: written straight in,
    // with no encoding of their own.
    if (s.size() <= 255) {
        // One length byte and up to 255 characters: "abc" becomes 3, a, b, c and goes out in a
        // single put() of 4 bytes.
        char bytes[256];
        bytes[0] = char(s.size());
        const QChar *text = s.constData();
        qsizetype i = 0;
        for (; i < s.size() && text[i].unicode() < 0x80; ++i)
            bytes[i + 1] = char(text[i].unicode());
        // A character outside ASCII ends the loop early. Nothing has been put by then, so the
        // general path below starts afresh.
        if (i == s.size()) {
            put(bytes, i + 1);
            return;
        }
    }
    const QByteArray bytes = utf8Truncated(s, 255);
    // Taken after the cut, in bytes: a lone "é" writes a length of 2.
    WriteByte(std::uint8_t(bytes.size()));
    put(bytes.constData(), bytes.size());
}

void BinaryStream::Write(const QByteArray &bytes) {
    put(bytes.constData(), bytes.size());
}

QByteArray utf8Truncated(const QString &s, int maxBytes) {
    QByteArray bytes = s.toUtf8();
    if (maxBytes < 0)
        maxBytes = 0;
    if (bytes.size() <= maxBytes)
        return bytes;
    // Back up over continuation bytes (10xxxxxx) so the cut falls before a lead byte.
    qsizetype cut = maxBytes;
    // at(cut) is the first byte dropped, and it exists because the array is longer than maxBytes.
    // With 254 ASCII letters and "é", 256 bytes against a limit of 255, byte 255 is a
    // continuation, so the cut moves to 254 and the whole "é" goes.
    while (cut > 0 && (std::uint8_t(bytes.at(cut)) & 0xC0) == 0x80)
        --cut;
    bytes.truncate(cut);
    return bytes;
}
