#include "catalogue/PictureCatalogue.h"

#include "catalogue/CatalogueTable.h"
#include "platform/Resources.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcCatalogue, "bandlayouter.catalogue", QtInfoMsg)

namespace {
struct FileImage {
    QImage image;
    QByteArray png; // the file's bytes when it is a PNG, empty otherwise
};

// Decodes with QImageReader: safe on any thread, unlike QPixmap. A PNG file's bytes are kept,
// so a plot that stores the picture unchanged writes them as they are instead of encoding.
FileImage readImage(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCDebug(lcCatalogue) << "cannot read" << path << file.errorString();
        return {};
    }
    QByteArray bytes = file.readAll();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, QFileInfo(path).suffix().toLatin1());
    FileImage out{reader.read(), {}};
    if (out.image.isNull())
        qCDebug(lcCatalogue) << "cannot read" << path << reader.errorString();
    else if (bytes.startsWith(QByteArrayLiteral("\x89PNG\r\n\x1a\n")))
        out.png = bytes;
    return out;
}
} // namespace

PictureCatalogue::PictureCatalogue() : entries_(new Entry[catalogueRows().size()]) {}

PictureCatalogue::~PictureCatalogue() = default;

PictureCatalogue &PictureCatalogue::shared() {
    static PictureCatalogue instance;
    return instance;
}

Picture PictureCatalogue::picture(const QString &fileName) {
    return picture(CatalogueTable::indexOfFile(fileName));
}

Picture PictureCatalogue::byAccessor(const QString &accessor) {
    return picture(CatalogueTable::indexOfAccessor(accessor));
}

Picture PictureCatalogue::picture(int row) {
    const auto rows = catalogueRows();
    if (row < 0 || row >= int(rows.size()))
        return {};
    Entry &entry = entries_[row];
    if (entry.loaded.load(std::memory_order_acquire))
        return entry.picture; // never written again once loaded

    std::lock_guard lock(entry.mutex);
    if (!entry.loaded.load(std::memory_order_relaxed)) {
        // The folder is looked up on every attempt, so a file that appears later is found.
        const FileImage read = readImage(Resources::path(QString::fromUtf8(rows[row].file)));
        if (read.image.isNull())
            return {};
        entry.picture = Picture(read.image, rows[row].kind == PictureKind::Transparent ? 1 : 0);
        if (!read.png.isEmpty())
            entry.picture.rememberEncodedPng(read.png);
        entry.loaded.store(true, std::memory_order_release);
    }
    return entry.picture;
}

QString PictureCatalogue::snd_tuning_up() {
    std::call_once(soundOnce_, [this] {
        const QString path = Resources::path(QStringLiteral("tuning_up.wav"));
        if (QFileInfo(path).isFile())
            soundPath_ = path;
    });
    return soundPath_;
}

QString PictureCatalogue::txt_EULA() {
    std::call_once(eulaOnce_, [this] {
        QFile file(Resources::path(QStringLiteral("EULA.txt")));
        if (file.open(QIODevice::ReadOnly))
            eula_ = QString::fromUtf8(file.readAll());
    });
    return eula_;
}
