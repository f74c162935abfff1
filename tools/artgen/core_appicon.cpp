/*
 * Paints one icon design, laid out in units of a 256-unit square, and writes it into a hicolor
 * folder tree as PNGs and, with Qt SVG, one scalable file. Both outputs run through paintAppIcon,
 * which scales the painter so that the stage and the placed pictures keep the same coordinates at
 * any size. The PNG route paints into a transparent image first, while the SVG route paints
 * straight into the generator. A size that fails adds an error and the remaining ones are still
 * written.
 */
#include "core_appicon.h"

#include "core_registry.h"

#include <QDir>
#include <QPainter>
#include <QPainterPath>
#ifdef ARTGEN_HAVE_SVG
#include <QSvgGenerator>
#endif

namespace art {
namespace {

constexpr double kDesign = 256; // the icon is designed on a 256 x 256 square

// A catalogue picture placed in the icon: its front view, centred at `centre`, its longer
// side `span` design units long.
struct Placement {
    const char *file;
    QPointF centre;
    double span;
};

// The first match wins. The result points into `table`, so it is good only while the table stays
// unchanged; null means no such file.
const Item *find(const std::vector<Item> &table, const char *file) {
    for (const Item &item : table)
        if (item.file == QLatin1String(file))
            return &item;
    return nullptr;
}

void place(QPainter &p, const std::vector<Item> &table, const Placement &at) {
    // A picture missing from the table is skipped without an error, and the rest of the icon is
    // still painted.
    const Item *item = find(table, at.file);
    if (!item)
        return;
    const Drawing d = drawingFor(*item);
    // One factor for both axes keeps the proportions: a 44 x 22 drawing with span 176 is scaled by
    // 4 and covers 176 x 88.
    const double scale = at.span / std::max(d.size.width(), d.size.height());
    p.save();
    // The move comes before the scaling because the offset is in design units; after it, the
    // offset would be multiplied by `scale` too.
    p.translate(at.centre - QPointF(d.size.width() * scale / 2, d.size.height() * scale / 2));
    p.scale(scale, scale);
    d.paint(p); // captions are too small to read at icon sizes and are left out
    p.restore();
}

// The stage: a plank deck, the curtain along the back and the stage edge at the front.
void paintStage(QPainter &p, bool planks) {
    const QRectF deck(12, 12, 232, 232);
    QPainterPath outline;
    outline.addRoundedRect(deck, 28, 28);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(206, 150, 96));
    p.drawPath(outline);

    p.save();
    // The curtain and stage edge are plain rectangles, so this clip is what rounds them at the
    // deck's corners.
    p.setClipPath(outline);
    if (planks) {
        p.setPen(QPen(QColor(170, 116, 70), 2));
        for (double y = 88; y < 244; y += 22)
            p.drawLine(QPointF(12, y), QPointF(244, y));
    }
    // The curtain: deep red folds.
    const QRectF curtain(12, 12, 232, 58);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 34, 44));
    p.drawRect(curtain);
    p.setPen(QPen(QColor(108, 20, 30), 4));
    for (double x = 30; x < 244; x += 26)
        p.drawLine(QPointF(x, 12), QPointF(x, 70));
    p.setPen(QPen(QColor(60, 12, 18), 3));
    p.drawLine(QPointF(12, 70), QPointF(244, 70));
    // The stage edge.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 48, 34));
    p.drawRect(QRectF(12, 226, 232, 18));
    p.restore();

    // Drawn after the restore, since the deck's clip would cut off the outer part of this 6-unit
    // stroke.
    p.setPen(QPen(colour::outline, 6));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(deck.adjusted(-1, -1, 1, 1), 29, 29);
}

} // namespace

const std::vector<int> &appIconSizes() {
    static const std::vector<int> sizes{16, 22, 24, 32, 48, 64, 128, 256};
    return sizes;
}

void paintAppIcon(QPainter &p, const std::vector<Item> &table, int side) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // kDesign is a double, so 64 gives 0.25; an integer division would give 0 for each side under
    // 256.
    p.scale(side / kDesign, side / kDesign);
    const bool small = side < 64;
    paintStage(p, !small);
    if (small) {
        place(p, table, {"eguitarist.png", {128, 150}, 176});
    } else {
        // Later entries paint over earlier ones, so the order decides what stands in front where
        // pictures overlap.
        static const Placement band[] = {
            {"TwoToms.png", {80, 114}, 92},      {"marshall.png", {186, 100}, 68},
            {"eguitarist.png", {150, 160}, 104}, {"Center_Vocal.png", {150, 212}, 34},
            {"Wedge.png", {72, 200}, 52},
        };
        for (const Placement &at : band)
            place(p, table, at);
    }
    p.restore();
}

QImage renderAppIcon(const std::vector<Item> &table, int side) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    paintAppIcon(p, table, side);
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QStringList writeAppIcons(const std::vector<Item> &table, const QString &dir, const QString &name) {
    QStringList errors;
    for (int side : appIconSizes()) {
        const QString folder = QStringLiteral("%1/hicolor/%2x%2/apps").arg(dir).arg(side);
        const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
        // mkpath also succeeds for a folder that already exists; if it fails, nothing is rendered
        // for that size.
        if (!QDir().mkpath(folder) || !renderAppIcon(table, side).save(path, "PNG"))
            errors << QStringLiteral("cannot write %1").arg(path);
    }
#ifdef ARTGEN_HAVE_SVG
    const QString folder = dir + QStringLiteral("/hicolor/scalable/apps");
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".svg");
    if (!QDir().mkpath(folder)) {
        errors << QStringLiteral("cannot write %1").arg(path);
    } else {
        QSvgGenerator svg;
        svg.setFileName(path);
        svg.setSize(QSize(int(kDesign), int(kDesign)));
        svg.setViewBox(QRectF(0, 0, kDesign, kDesign));
        svg.setTitle(name);
        // Declared after `svg` so that the painter is destroyed first, before the device it paints
        // on.
        QPainter p;
        if (!p.begin(&svg)) {
            errors << QStringLiteral("cannot write %1").arg(path);
        } else {
            paintAppIcon(p, table, int(kDesign));
            p.end();
        }
    }
#endif
    return errors;
}

} // namespace art
