// The two drawing cursors, made from cursor pictures in the Resources folder.
#include "catalogue/CursorFiles.h"
#include "catalogue/PictureCatalogue.h"
#include "platform/Resources.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QPixmap>
#include <QThread>

namespace {
// The shared catalogue outlives the application object; its cursors must not.
void releaseSharedCursors() {
    PictureCatalogue::shared().releaseCursors();
}

std::optional<QCursor> loadCursor(PictureCatalogue *owner, std::optional<QCursor> &cache,
                                  const CursorFiles::CursorFile &spec) {
    // Cursors are pixmaps, and pixmaps belong to the GUI thread.
    if (!QCoreApplication::instance() || QThread::currentThread() != QCoreApplication::instance()->thread())
        return std::nullopt;
    if (!cache) {
        const QImage image = QImageReader(Resources::path(QString::fromUtf8(spec.file))).read();
        if (image.isNull())
            return std::nullopt; // tried again on the next call
        const int x = qBound(0, spec.hotX, image.width() - 1);
        const int y = qBound(0, spec.hotY, image.height() - 1);
        cache = QCursor(QPixmap::fromImage(image), x, y);
        if (owner == &PictureCatalogue::shared()) {
            static const bool registered = (qAddPostRoutine(releaseSharedCursors), true);
            Q_UNUSED(registered);
        }
    }
    return cache;
}
} // namespace

std::optional<QCursor> PictureCatalogue::CursorResource168() {
    return loadCursor(this, fillCursor_, CursorFiles::kFill);
}

std::optional<QCursor> PictureCatalogue::CursorResource169() {
    return loadCursor(this, drawCursor_, CursorFiles::kDraw);
}

void PictureCatalogue::releaseCursors() {
    fillCursor_.reset();
    drawCursor_.reset();
}
