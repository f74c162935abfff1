/*
 * Turns a Drawing into a finished picture: paint it, turn it to the wanted view, add captions, lay
 * it on white and, for fitted roles, trim it to the subject. renderItem chooses the path by role,
 * and renderDrawing does the work with a transform that tracks where each point of the front
 * drawing ends up. Captions are placed through that transform but written upright, so they must
 * come after the turn and before the trim. White is reserved for background, and the trimming
 * relies on cleanOntoWhite keeping it so.
 */
#include "core_render.h"

#include "core_font.h"
#include "core_registry.h"

#include <QPainter>
#include <QTransform>
#include <cmath>

namespace art {

// Angles are in degrees and run clockwise on screen, as Qt's y axis points down. "front" and any
// unknown view give 0.
double viewAngle(const QString &view) {
    static const struct {
        const char *view;
        double angle;
    } turns[] = {{"L", 90},     {"LA", 45},      {"R", -90},      {"RA", -45},
                 {"Back", 180}, {"BackLA", 135}, {"BackRA", -135}};
    for (const auto &t : turns)
        if (view == QLatin1String(t.view))
            return t.angle;
    return 0;
}

bool isFittedRole(const QString &role) {
    return role == QLatin1String("item") || role == QLatin1String("interface+item-front");
}

// Blends onto white while keeping pure white for the background alone, so that subjectBounds can
// tell a white part of the subject from the empty ground.
QImage cleanOntoWhite(const QImage &drawing) {
    const QImage src = drawing.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage out(src.size(), QImage::Format_RGB32);
    for (int y = 0; y < src.height(); ++y) {
        const QRgb *in = reinterpret_cast<const QRgb *>(src.constScanLine(y));
        QRgb *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            const QRgb p = in[x];
            const int a = qAlpha(p);
            // Premultiplied colour over white is simply the colour plus 255 minus alpha. Black at
            // alpha 128 gives 0 + 127 = 127.
            const int r = qRed(p) + 255 - a, g = qGreen(p) + 255 - a, b = qBlue(p) + 255 - a;
            // A faint edge that blends to 250 or more in all channels becomes background, so it
            // does not widen the crop: black at alpha 4 gives 251 and goes, at alpha 6 gives 249
            // and stays. Opaque pixels skip this test, and pure white among them is stored as 254,
            // which looks the same but counts as subject.
            if (a == 0 || (a < 255 && r >= 250 && g >= 250 && b >= 250))
                line[x] = qRgb(255, 255, 255);
            else if (r >= 255 && g >= 255 && b >= 255)
                line[x] = qRgb(254, 254, 254);
            else
                line[x] = qRgb(qMin(r, 255), qMin(g, 255), qMin(b, 255));
        }
    }
    return out;
}

QRect subjectBounds(const QImage &image) {
    const QImage img = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32
                           ? image
                           : image.convertToFormat(QImage::Format_RGB32);
    // Starts inside out, so the first subject pixel sets all four edges; right still at -1
    // afterwards means the image was blank.
    int left = img.width(), right = -1, top = img.height(), bottom = -1;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            // The mask ignores the top byte, so alpha plays no part in the comparison.
            if ((line[x] & 0xffffff) != 0xffffff) {
                left = qMin(left, x);
                right = qMax(right, x);
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
        }
    }
    if (right < 0)
        return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// Trims to the subject, then pads with white so that neither side is below minSide. A blank image
// keeps its full size.
QImage cropToSubject(const QImage &image, int minSide) {
    QRect bounds = subjectBounds(image);
    if (bounds.isEmpty())
        bounds = image.rect();
    const QImage cropped = image.copy(bounds);
    if (cropped.width() >= minSide && cropped.height() >= minSide)
        return cropped;
    QImage padded(qMax(cropped.width(), minSide), qMax(cropped.height(), minSide), QImage::Format_RGB32);
    padded.fill(qRgb(255, 255, 255));
    QPainter p(&padded);
    // Whole-number halves put an odd spare pixel at the right or bottom: 5 wide in 8 leaves 1 on
    // the left and 2 on the right.
    p.drawImage((padded.width() - cropped.width()) / 2, (padded.height() - cropped.height()) / 2, cropped);
    return padded;
}

// Turns clockwise by moving whole pixels, so nothing is resampled or blurred.
QImage turnQuarters(const QImage &image, int quarters) {
    // Brings negative counts into 0 to 3, as % keeps the sign in C++: -1 becomes 3.
    quarters = ((quarters % 4) + 4) % 4;
    if (quarters == 0)
        return image;
    const int w = image.width(), h = image.height();
    const QImage src = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage out(quarters == 2 ? w : h, quarters == 2 ? h : w, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(src.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            switch (quarters) {
            case 1:
                // The top left pixel goes to the top right corner, which is a clockwise quarter
                // turn.
                out.setPixel(h - 1 - y, x, line[x]);
                break;
            case 2:
                out.setPixel(w - 1 - x, h - 1 - y, line[x]);
                break;
            default:
                out.setPixel(y, w - 1 - x, line[x]);
                break;
            }
        }
    }
    return out;
}

namespace {

// Where a point of an image lands after turnQuarters (continuous coordinates).
QPointF turnedPoint(QPointF p, QSize size, int quarters) {
    switch (((quarters % 4) + 4) % 4) {
    case 1:
        return {size.height() - p.y(), p.x()};
    case 2:
        return {size.width() - p.x(), size.height() - p.y()};
    case 3:
        return {p.y(), size.width() - p.x()};
    default:
        return p;
    }
}

void drawCaptions(QImage &image, const std::vector<Caption> &captions, const QTransform &toImage,
                  double scale) {
    if (captions.empty())
        return;
    // Small scales use the pixel font, whose size does not follow the scale; from 1.5 up there are
    // enough pixels for a smooth font that does.
    if (scale < 1.5) {
        for (const Caption &c : captions) {
            const QPointF at = toImage.map(c.at);
            drawPixelText(image, QPoint(int(std::floor(at.x())), int(std::floor(at.y()))), c.text, c.colour);
        }
        return;
    }
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (const Caption &c : captions) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setBold(true);
        // At least 1, since Qt rejects a pixel size of 0. A caption size of 5 at scale 3 gives 15
        // / 0.73, rounded to 21.
        font.setPixelSize(qMax(1, int(std::lround(c.pixelSize * scale / 0.73))));
        p.setFont(font);
        p.setPen(c.colour);
        const QPointF at = toImage.map(c.at);
        // The large box is centred on the mapped point just to centre the text there; the painter
        // has no transform, so the words stay level in turned views.
        p.drawText(QRectF(at.x() - 500, at.y() - 250, 1000, 500), Qt::AlignCenter, c.text);
    }
}

} // namespace

// Quarter turns paint the front once and move its pixels, which keeps those views as crisp as the
// front. Other angles paint through a rotated transform. When fitted is false, the angle is
// ignored and neither margin nor trimming applies, so the picture keeps the drawing's own size.
QImage renderDrawing(const Drawing &drawing, double angle, double scale, bool fitted) {
    const double w = drawing.size.width(), h = drawing.size.height();
    // Leaves two drawing units of room for strokes that reach past the drawing's edge; the crop
    // later removes what is unused.
    const int margin = fitted ? int(std::ceil(2 * scale)) : 0;
    const double quarterTurns = angle / 90.0;
    const bool quarter = std::abs(quarterTurns - std::round(quarterTurns)) < 1e-9;

    QTransform toImage; // front drawing coordinates -> picture pixels
    QImage image;
    if (quarter || !fitted) {
        image = QImage(int(std::ceil(w * scale)) + 2 * margin, int(std::ceil(h * scale)) + 2 * margin,
                       QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        // In Qt the left factor applies first, so points are scaled and then moved by a margin
        // already in pixels.
        toImage = QTransform::fromScale(scale, scale) * QTransform::fromTranslate(margin, margin);
        {
            // The inner block ends the painter before the image is read and replaced by its turned
            // copy.
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.setWorldTransform(toImage);
            drawing.paint(p);
        }
        const int q = fitted ? int(std::lround(quarterTurns)) : 0;
        if (q % 4 != 0) {
            const QSize before = image.size();
            image = turnQuarters(image, q);
            // Compose the mapping: front -> unturned image -> turned image.
            const QPointF o = turnedPoint(toImage.map(QPointF(0, 0)), before, q);
            const QPointF ex = turnedPoint(toImage.map(QPointF(1, 0)), before, q) - o;
            const QPointF ey = turnedPoint(toImage.map(QPointF(0, 1)), before, q) - o;
            toImage = QTransform(ex.x(), ex.y(), ey.x(), ey.y(), o.x(), o.y());
        }
    } else {
        // Moves the centre to the origin, then scales and rotates about it.
        const QTransform turn = QTransform::fromTranslate(-w / 2, -h / 2) *
                                QTransform::fromScale(scale, scale) * QTransform().rotate(angle);
        // The turned box needs more room than the drawing: 36 by 36 at 45 degrees spans about
        // 50.9, so at scale 1 the image is 51 plus two margins of 2, or 55 wide.
        const QRectF bounds = turn.mapRect(QRectF(0, 0, w, h));
        toImage = turn * QTransform::fromTranslate(-bounds.left() + margin, -bounds.top() + margin);
        image = QImage(int(std::ceil(bounds.width())) + 2 * margin,
                       int(std::ceil(bounds.height())) + 2 * margin, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.setWorldTransform(toImage);
        drawing.paint(p);
    }
    drawCaptions(image, drawing.captions, toImage, scale);
    // Runs after the captions so that their pixels count as subject and are not cropped away.
    QImage clean = cleanOntoWhite(image);
    return fitted ? cropToSubject(clean) : clean;
}

QImage renderItem(const Item &item, double scale) {
    if (item.role == QLatin1String("cursor")) {
        // Cursors keep their alpha: the white rim must show on any ground.
        const Drawing d = drawingFor(item);
        QImage image(int(std::ceil(d.size.width() * scale)), int(std::ceil(d.size.height() * scale)),
                     QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale, scale);
        d.paint(p);
        // The painter must finish before the image is converted and returned.
        p.end();
        return image.convertToFormat(QImage::Format_ARGB32);
    }
    const bool fitted = isFittedRole(item.role);
    // Roles that are not fitted are drawn from the front whatever their view says.
    return renderDrawing(drawingFor(item), fitted ? viewAngle(item.view) : 0, scale, fitted);
}

} // namespace art
