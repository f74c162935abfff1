#pragma once
// A stream's bytes in memory, read and written the way stored streams lay them out:
// big-endian Int32 and Double, one-byte Booleans, PStrings (one length byte, at most
// 255 bytes of UTF-8). Every read checks that its bytes are there and throws
// StreamError otherwise, so a truncated or hostile stream can never read past its end.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <stdexcept>

class StreamError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class BinaryStream {
  public:
    BinaryStream() = default;
    explicit BinaryStream(QByteArray bytes) : data_(std::move(bytes)) {}

    const QByteArray &data() const { return data_; }
    qint64 Length() const { return data_.size(); }
    void setLength(qint64 n); // cut or extend (zero bytes) the stream
    qint64 Position() const { return pos_; }
    void setPosition(qint64 p); // clamped to 0 .. Length
    bool EOF_() const { return pos_ >= data_.size(); }
    qint64 remaining() const { return data_.size() - pos_; }

    std::int32_t ReadInt32();   // big-endian
    std::int32_t ReadInt32LE(); // little-endian (the Open Recent record length only)
    double ReadDouble();        // big-endian IEEE 754
    bool ReadBoolean();         // one byte, non-zero is true
    std::uint8_t ReadByte();
    QString ReadPString();         // UTF-8
    QByteArray Read(qint64 count); // throws when fewer bytes remain or count < 0
    // The same bytes without a copy, valid while the stream and its bytes are.
    QByteArrayView ReadView(qint64 count);

    void WriteInt32(std::int32_t v);
    void WriteInt32LE(std::int32_t v);
    void WriteDouble(double v);
    void WriteBoolean(bool v);
    void WriteByte(std::uint8_t v);
    // Cut at a character boundary to at most 255 bytes; the length byte equals the bytes written.
    void WritePString(const QString &s);
    void Write(const QByteArray &bytes);

  private:
    void need(qint64 n) const;
    void put(const char *p, qint64 n);
    QByteArray data_;
    qint64 pos_ = 0;
};

// UTF-8 bytes of s, cut at a character boundary to at most maxBytes.
QByteArray utf8Truncated(const QString &s, int maxBytes);
