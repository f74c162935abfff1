// Risers turned by 30 or 60 degrees either way: the flat riser with its side and front faces
// is turned by the image kit, and its dimension label, turned by the same angle in a picture
// of its own, is stamped where the marker of the label band came to lie.
#include "dialogs/RiserPictures.h"

#include "platform/Dispatch.h"
#include "platform/ImageKit.h"
#include "plot/StageItem.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace RiserPictures {

const AngledSpec &angledSpec(Angle angle) {
    static const AngledSpec kMinus30{QStringLiteral("30"), false, 30.0, 330.0, 50, 50, false};
    static const AngledSpec kMinus60{QStringLiteral("60"), false, 60.0, 300.0, 100, 100, false};
    static const AngledSpec kPlus30{QStringLiteral("-30"), true, 330.0, 30.0, 100, 100, false};
    static const AngledSpec kPlus60{QStringLiteral("-60"), true, 300.0, 60.0, 100, 100, true};
    switch (angle) {
    case Angle::Minus30:
        return kMinus30;
    case Angle::Minus60:
        return kMinus60;
    case Angle::Plus30:
        return kPlus30;
    case Angle::Plus60:
        break;
    }
    return kPlus60;
}

namespace {
constexpr double kSideFactor = 0.6;
constexpr int kLabelPicture = 250;

int whole(double v) {
    return std::max(1, toInt32(v));
}

Picture stretched(const Picture &source, int w, int h, int destW, int destH) {
    Picture out(w, h);
    QPainter g(&out.edit());
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    g.drawImage(QRect(0, 0, destW, destH), source.image());
    return out;
}

Picture trimmedWhite(const Picture &picture) {
    ImageKit kit(picture);
    kit.trim(QColor(255, 255, 255), 0.0);
    return kit.CopyPicture();
}

// The label written along the turned riser's label band, as a straight riser has it: centred
// along the band, at its outer edge, and clear of the front face by at least two pixels
// whatever the font (a label taller than the band reaches past the band's outer edge, never
// onto the face). The band's place is found by turning its point of the flat riser (`flat` is
// the flat riser's size) as the image kit turned the riser: about the picture's centre. The
// picture is given a white margin first, so that nothing of a label longer than the riser is
// cut off, and is trimmed after.
Picture stampLabel(const Picture &turned, QSizeF flat, const AngledSpec &spec, bool below, int band,
                   const QString &label) {
    // Measured on a picture as the label is drawn: pictures are not the screen's resolution.
    const QImage probe(1, 1, QImage::Format_RGB32);
    const QFontMetricsF metrics(QFont(), &probe);
    const QRectF ink = metrics.tightBoundingRect(label);
    const int margin = int(std::ceil(metrics.horizontalAdvance(label) + metrics.height()));
    Picture out(turned.width() + 2 * margin, turned.height() + 2 * margin);
    QPainter g(&out.edit());
    g.drawImage(margin, margin, turned.image());
    // As far from the face as the band allows, a pixel short of the band's outer edge.
    const double gap = std::max(2.0, band - ink.height() - 1.0);
    // The baseline: the ink's top a gap below the face, or its bottom a gap above the deck.
    const double baseline = below ? flat.height() - band + gap - ink.top() : band - gap - ink.bottom();
    const QPointF anchor(flat.width() / 2.0, baseline);
    const QPointF fromCentre =
        QTransform().rotate(spec.rotate).map(anchor - QPointF(flat.width() / 2.0, flat.height() / 2.0));
    g.setRenderHint(QPainter::Antialiasing);
    g.setRenderHint(QPainter::TextAntialiasing);
    g.setPen(Qt::black);
    g.translate(QPointF(out.width() / 2.0, out.height() / 2.0) + fromCentre);
    g.rotate(spec.rotate);
    g.drawText(QPointF(-(ink.left() + ink.width() / 2.0), 0), label);
    g.end();
    return trimmedWhite(out);
}
} // namespace

Picture layOutAngled(double W, double D, double H, bool above, bool below, int band, const Picture &side,
                     const Picture &front) {
    notNil(side.isNull() ? nullptr : &side, "rs30.png did not load");
    notNil(front.isNull() ? nullptr : &front, "rf30.png did not load");
    const double rise = kSideFactor * H;
    Picture deck(whole(W), whole(D));
    {
        QPainter g(&deck.edit());
        g.fillRect(deck.image().rect(), QColor(240, 240, 240));
        g.setPen(QPen(Qt::black, 0));
        g.drawRect(0, 0, deck.width() - 1, deck.height() - 1);
    }
    const int sideW = whole(rise);
    const int sideH = whole(D + rise);
    const Picture sideFace = stretched(side, sideW, sideH, sideW, sideH);
    // The front face's stretch reaches past its right edge by the side face's width.
    const int frontW = whole(W + rise);
    const int frontH = whole(H);
    const Picture frontFace = stretched(front, frontW, frontH, whole(frontW + rise), frontH);

    Picture riser(whole(W + sideW), whole(D + frontH + band));
    QPainter g(&riser.edit());
    const auto marker = [&](int cx, int cy) { g.fillRect(cx - 1, cy - 1, 3, 3, QColor::fromRgb(kMarker)); };
    const int top = (!below && above) ? band : 0;
    if (!below && above)
        marker(riser.width() / 2, band / 2);
    g.drawImage(0, top, deck.image());
    g.drawImage(deck.width(), top, sideFace.image());
    g.drawImage(0, top + deck.height(), frontFace.image());
    if (below)
        marker(riser.width() / 2, toInt32(riser.height() - band / 2.0));
    return riser;
}

void findMarker(Picture &turned, MarkerPos &pos, bool whiten) {
    const QImage &img = turned.image();
    for (int y = 0; y < img.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            if ((row[x] & 0xFFFFFFu) == (kMarker & 0xFFFFFFu)) {
                if (whiten)
                    turned.edit().setPixel(x, y, qRgb(255, 255, 255));
                pos = {x, y};
                break;
            }
        }
    }
}

Picture angledLabel(const QString &label, const AngledSpec &spec) {
    Picture text(kLabelPicture, kLabelPicture);
    {
        QPainter g(&text.edit());
        g.setPen(Qt::black);
        g.translate(spec.labelX, spec.labelY);
        // The label turns counter-clockwise by its rotation, so that it lies along the
        // riser turned clockwise by (360 - rotation).
        g.rotate(-spec.labelRotation);
        g.drawText(0, 0, label);
    }
    Picture trimmed = trimmedWhite(text);
    trimmed.setTransparent(1);
    return trimmed;
}

Angled buildAngled(Angle angle, double W, double D, double H, bool above, bool below, int band,
                   const QString &label, bool showLabel, const Picture &side, const Picture &front,
                   MarkerPos &pos, const std::function<Picture(const Picture &)> &mirror) {
    const AngledSpec &spec = angledSpec(angle);
    Picture riser = layOutAngled(W, D, H, above, below, band, side, front);
    const QSizeF flat = riser.image().size();
    if (spec.mirrored)
        riser = mirror(riser);
    ImageKit kit(riser);
    kit.rotate(spec.rotate);
    Picture turned = kit.CopyPicture();
    findMarker(turned, pos, spec.whitenMarker);
    if (!showLabel)
        return {turned, Picture()};
    const Picture labelPic = angledLabel(label, spec);
    return {stampLabel(turned, flat, spec, below || !above, band, label), labelPic};
}

} // namespace RiserPictures
