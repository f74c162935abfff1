// Risers turned by 30 or 60 degrees either way: the flat riser with its side and front faces
// is turned by the image kit, and its dimension label, turned by the same angle in a picture
// of its own, is stamped where the marker of the label band came to lie.
#include "dialogs/RiserPictures.h"

#include "platform/Dispatch.h"
#include "platform/ImageKit.h"
#include "stage/instrument.h"

#include <QPainter>
#include <algorithm>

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

int whole(double v) { return std::max(1, toInt32(v)); }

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
    if (spec.mirrored)
        riser = mirror(riser);
    ImageKit kit(riser);
    kit.rotate(spec.rotate);
    Picture turned = kit.CopyPicture();
    findMarker(turned, pos, spec.whitenMarker);
    if (!showLabel)
        return {turned, Picture()};
    const Picture labelPic = angledLabel(label, spec);
    {
        QPainter g(&turned.edit());
        labelPic.drawOn(g, pos.x - labelPic.width() / 2, pos.y - labelPic.height() / 2);
    }
    return {trimmedWhite(turned), labelPic};
}

} // namespace RiserPictures
