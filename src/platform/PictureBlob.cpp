#include "platform/PictureBlob.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QLocale>
#include <QtEndian>
#include <algorithm>

namespace {
const QByteArray kPngSignature("\x89PNG\r\n\x1a\n", 8);
// Qt's PNG writer turns quality into the zlib level (100 - quality) * 9 / 91: 80 is level 1,
// the fastest that still compresses. Stage pictures are small and mostly flat colour, so the
// files grow little while a save encodes several times faster.
constexpr int kFastPngQuality = 80;

void setError(QString *error, const QString &text) {
    if (error)
        *error = text;
}
} // namespace

QByteArray PictureBlob::encode(const Picture &picture) {
    if (picture.isNull())
        return {};
    if (QByteArray known = picture.encodedPng(); !known.isEmpty())
        return known;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setQuality(kFastPngQuality);
    if (!writer.write(picture.image()))
        return {};
    picture.rememberEncodedPng(bytes);
    return bytes;
}

// The exact figure, which a user can check against a picture's width times its height.
QString PictureBlob::budgetInWords() {
    return QStringLiteral("%1 pixels").arg(QLocale(QLocale::English).toString(kPlotPixelBudget));
}

bool PictureBlob::PixelBudget::admit(qint64 key, qint64 pixels) {
    if (keys_.contains(key))
        return true;
    if (pixels < 0 || pixels > kPlotPixelBudget - used_)
        return false;
    keys_.insert(key);
    used_ += pixels;
    return true;
}

bool PictureBlob::PixelBudget::admit(const Picture &picture) {
    if (picture.isNull())
        return true;
    return admit(picture.image().cacheKey(), qint64(picture.width()) * picture.height());
}

void PictureBlob::PixelBudget::add(const Picture &picture) {
    if (picture.isNull() || keys_.contains(picture.image().cacheKey()))
        return;
    keys_.insert(picture.image().cacheKey());
    used_ += qint64(picture.width()) * picture.height();
}

std::optional<QSize> PictureBlob::pngSize(const QByteArray &bytes) {
    // Signature, then the IHDR chunk: length 13, "IHDR", width and height big-endian.
    if (bytes.size() < 24 || !bytes.startsWith(kPngSignature) || bytes.mid(12, 4) != "IHDR")
        return std::nullopt;
    const quint32 w = qFromBigEndian<quint32>(bytes.constData() + 16);
    const quint32 h = qFromBigEndian<quint32>(bytes.constData() + 20);
    // Beyond 2^31 - 1 the format itself forbids; clamp so a hostile header cannot wrap.
    const auto side = [](quint32 v) { return int(std::min<quint32>(v, 0x7FFFFFFF)); };
    return QSize(side(w), side(h));
}

std::optional<Picture> PictureBlob::decode(const QByteArray &bytes, QString *error) {
    const std::optional<QSize> header = pngSize(bytes);
    if (!header) {
        setError(error, QStringLiteral("The picture is not a PNG."));
        return std::nullopt;
    }
    const int w = header->width();
    const int h = header->height();
    if (w == 0 || h == 0 || w > maxSide || h > maxSide) {
        setError(error, QStringLiteral("The picture's size (%1 × %2) is out of bounds.").arg(w).arg(h));
        return std::nullopt;
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    reader.setDecideFormatFromContent(false);
    // Enough for maxSide² at 8 bytes a pixel (16-bit RGBA), and no more.
    reader.setAllocationLimit(int(qint64(maxSide) * maxSide * 8 / (1024 * 1024)));
    const QSize size = reader.size();
    if (!size.isValid() || size.width() != w || size.height() != h) {
        setError(error, QStringLiteral("The picture's header cannot be read."));
        return std::nullopt;
    }
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        setError(error, QStringLiteral("The picture cannot be decoded: %1").arg(reader.errorString()));
        return std::nullopt;
    }
    Picture picture(image, 0);
    // These bytes decode to exactly these pixels, so storing the picture again can reuse them.
    picture.rememberEncodedPng(bytes);
    return picture;
}

void PictureBlob::writeStored(BinaryStream &stream, const Picture &picture) {
    const QByteArray bytes = encode(picture);
    stream.WriteInt32(std::int32_t(bytes.size()));
    stream.Write(bytes);
}

std::optional<Picture> PictureBlob::readStored(BinaryStream &stream) {
    const std::int32_t n = stream.ReadInt32();
    if (n < 0)
        throw StreamError(
            QStringLiteral("A stored picture has a negative length (%1).").arg(n).toStdString());
    if (n == 0)
        return std::nullopt;
    return decode(stream.Read(n)); // Read throws when fewer than n bytes are left
}
