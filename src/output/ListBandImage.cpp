#include "output/ListBandImage.h"

#include "output/StripComposer.h"
#include "plot/Pen.h"

#include <QThreadPool>
#include <future>
#include <memory>
#include <new>

namespace {
// One thread, kept for the program's life: the band's fonts are loaded, and its glyphs cached,
// by the same thread every time, so the same band comes out the same every time.
QThreadPool &bandThread() {
    static QThreadPool *pool = [] {
        auto *p = new QThreadPool; // never deleted: its thread lives as long as the program
        p->setMaxThreadCount(1);
        p->setExpiryTimeout(-1);
        return p;
    }();
    return *pool;
}

struct Started {
    QRect reach;
    // Every pixel the part's drawing painted, as it painted it; see-through where it painted nothing.
    std::shared_future<QImage> image;
};

Started start(QRect reach, ListBandImage::Draw draw) {
    auto made = std::make_shared<std::promise<QImage>>();
    Started started{reach, made->get_future().share()};
    if (reach.isEmpty()) { // nothing of the band shows
        made->set_value(QImage());
        return started;
    }
    bandThread().start([made, reach, draw = std::move(draw)] {
        try {
            // On memory kept from the last output's band: fresh memory would cost the clearing
            // of its every page, more than drawing the band.
            QImage image = QImage(reach.size(), QImage::Format_ARGB32_Premultiplied);
            if (image.isNull())
                throw std::bad_alloc();
            image.fill(Qt::transparent);
            {
                // As the raster's own painter starts for a step drawn on the main thread.
                QPainter g(&image);
                Pen::prepare(g);
                g.translate(-reach.topLeft());
                draw(g);
            }
            made->set_value(std::move(image));
        } catch (...) {
            made->set_exception(std::current_exception());
        }
    });
    return started;
}

void drawOn(QPainter &g, const Started &band) {
    if (band.reach.isEmpty())
        return;
    StripComposer::await(band.image, band.reach);
    // Where the band painted, its pixels are opaque and replace the raster's; elsewhere they
    // are see-through and the raster shows.
    g.drawImage(band.reach.topLeft(), band.image.get());
}
} // namespace

ListBandImage::Draw ListBandImage::step(QRect reach, Draw draw) {
    return [band = start(reach, std::move(draw))](QPainter &g) { drawOn(g, band); };
}
