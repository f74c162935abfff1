// The import dialogs offer exactly the image files the import can read.
#include "library/ImageFiles.h"

#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// The extensions of the filter's patterns, lower case.
QSet<QString> offeredExtensions() {
    QSet<QString> out;
    static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    for (auto it = pattern.globalMatch(ImageFiles::filter()); it.hasNext();)
        out.insert(it.next().captured(1).toLower());
    return out;
}
} // namespace

TEST(ImageFilter, OffersTheReadableFormatsAndNothingElse) {
    const QSet<QString> offered = offeredExtensions();
    for (const char *ext : {"jpg", "jpeg", "png", "bmp", "gif", "tif", "tiff"})
        EXPECT_TRUE(offered.contains(QLatin1String(ext))) << ext << " is not offered";
    for (const char *ext : {"psd", "pct", "pict"})
        EXPECT_FALSE(offered.contains(QLatin1String(ext))) << ext << " is offered but cannot be read";

    QSet<QString> readable;
    for (const QByteArray &format : QImageReader::supportedImageFormats())
        readable.insert(QString::fromLatin1(format).toLower());
    for (const QString &ext : offered)
        EXPECT_TRUE(readable.contains(ext)) << ext.toStdString() << " is offered but Qt has no reader for it";
}

TEST(ImageFilter, EveryPatternComesInBothCases) {
    // Some file dialogs match patterns case-sensitively: "PHOTO.JPG" must be offered too.
    const QString filter = ImageFiles::filter();
    for (const QString &ext : offeredExtensions()) {
        EXPECT_TRUE(filter.contains(QStringLiteral("*.") + ext)) << ext.toStdString();
        EXPECT_TRUE(filter.contains(QStringLiteral("*.") + ext.toUpper())) << ext.toStdString();
    }
}

namespace {
void appendInt(QByteArray &out, quint32 v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.append(char((v >> shift) & 0xFF));
}

// PNG's CRC-32 of `bytes`.
quint32 pngCrc(const QByteArray &bytes) {
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

// A PNG file whose header claims w x h pixels (its pixels never follow).
QString pngClaiming(const QString &path, quint32 w, quint32 h) {
    QByteArray chunk("IHDR");
    appendInt(chunk, w);
    appendInt(chunk, h);
    chunk.append(QByteArray("\x08\x02\x00\x00\x00", 5));
    QByteArray head("\x89PNG\r\n\x1a\n\x00\x00\x00\x0d", 12);
    head.append(chunk);
    appendInt(head, pngCrc(chunk));
    // the start of the pixels, where a reader has read the whole header
    const QByteArray data("IDAT\x78\x9c", 6);
    appendInt(head, 2);
    head.append(data);
    appendInt(head, pngCrc(data));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(head);
    return path;
}
} // namespace

// A picture of more pixels than a plot may hold is refused for that, in the budget's words,
// as it is when it comes in a document or from the clipboard.
TEST(ImageFilter, APictureBeyondThePixelBudgetIsRefusedSayingSo) {
    QTemporaryDir dir;
    struct Case {
        quint32 w, h;
        const char *reason;
    } cases[] = {
        {9000, 9000,
         "It is too large to add to a plot: its pictures would take more than 67,108,864 pixels."},
        {20000, 20000,
         "It is too large to add to a plot: its pictures would take more than 67,108,864 pixels."},
        {9000, 10, "The picture is larger than 8192 pixels on a side."},
    };
    for (const Case &c : cases) {
        const QString path = pngClaiming(dir.filePath(QStringLiteral("big.png")), c.w, c.h);
        QString error;
        EXPECT_FALSE(ImageFiles::read(path, &error));
        EXPECT_EQ(ImageFiles::failureMessage(path, error).toStdString(),
                  std::string("The picture \"big.png\" could not be opened. ") + c.reason);
    }
}
