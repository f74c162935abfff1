#include "library/ImageFiles.h"

#include "platform/PictureBlob.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

namespace ImageFiles {

QString filter() {
    // Only what read() can decode: Photoshop and PICT files are not offered, since they
    // could only be refused.
    return QStringLiteral("image files (*.jpg *.jpeg *.png *.bmp *.gif *.tif *.tiff "
                          "*.JPG *.JPEG *.PNG *.BMP *.GIF *.TIF *.TIFF)");
}

QString importName(const QString &path) {
    const QString file = QFileInfo(path).fileName();
    const int dot = file.indexOf(QLatin1Char('.'));
    return dot < 0 ? file : file.left(dot);
}

std::optional<Picture> read(const QString &path, QString *error) {
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    // More pixels than a whole plot may hold is what is wrong with such a picture, whatever its sides.
    if (size.isValid() && qint64(size.width()) * size.height() > PictureBlob::kPlotPixelBudget) {
        *error = QStringLiteral("It is too large to add to a plot: its pictures would take more than %1.")
                     .arg(PictureBlob::budgetInWords());
        return std::nullopt;
    }
    if (size.isValid() && (size.width() > PictureBlob::maxSide || size.height() > PictureBlob::maxSide)) {
        *error = QStringLiteral("The picture is larger than %1 pixels on a side.").arg(PictureBlob::maxSide);
        return std::nullopt;
    }
    const QImage image = reader.read();
    if (image.isNull()) {
        *error = reader.errorString();
        return std::nullopt;
    }
    if (image.width() > PictureBlob::maxSide || image.height() > PictureBlob::maxSide) {
        *error = QStringLiteral("The picture is larger than %1 pixels on a side.").arg(PictureBlob::maxSide);
        return std::nullopt;
    }
    QImage opaque(image.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    QPainter g(&opaque);
    g.drawImage(0, 0, image);
    g.end();
    return Picture(opaque);
}

QString failureMessage(const QString &path, const QString &error) {
    // The image reader's own reasons ("Unsupported image format") come without a full stop.
    QString reason = error.isEmpty() ? QStringLiteral("It is not an image this program can read.") : error;
    if (!reason.endsWith(QLatin1Char('.')))
        reason += QLatin1Char('.');
    return QStringLiteral("The picture \"%1\" could not be opened. %2")
        .arg(QFileInfo(path).fileName(), reason);
}

} // namespace ImageFiles
