// The import dialogs offer exactly the image files the import can read.
#include "library/ImageFiles.h"

#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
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
