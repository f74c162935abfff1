#include "library/StageFloors.h"

#include <QStringList>

#include "catalogue/Catalogue.h"
#include "platform/PictureBlob.h"
#include "plot/StageArea.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace StageFloors {

QSize edges() {
    const Picture edgeL = Catalogue::picture(QStringLiteral("stagedgeL.png"));
    const Picture edgeF = Catalogue::picture(QStringLiteral("stagedgeF.png"));
    return {edgeL.isNull() ? 0 : edgeL.width(), edgeF.isNull() ? 0 : edgeF.height()};
}

namespace {

// Whole pixels, fraction dropped; kept within Int32 so a huge size cannot wrap round.
int pixels(double v) {
    return int(std::clamp(std::trunc(v), 0.0, 2147483647.0));
}
} // namespace

// The plot's one scale, whether or not new items are drawn smaller.
double createScale(bool metric) {
    return StageArea::pixelsPerUnit(metric);
}

// The edges lie within the floor, so that a floor of 20 ft is 20 ft of grid from edge to edge;
// a floor narrower than its edges is as wide as they are.
QSize createdSize(double width, double depth, bool metric) {
    const QSize e = edges();
    const double scale = createScale(metric);
    return {std::max({1, 2 * e.width(), pixels(width * scale)}),
            std::max({1, e.height(), pixels(depth * scale)})};
}

QString createRefusal(double width, double depth, bool metric) {
    const QSize size = createdSize(width, depth, metric);
    const int limit = PictureBlob::maxSide;
    if (size.width() <= limit && size.height() <= limit)
        return {};
    // The largest whole width or depth that still fits, in the units the user typed; only the
    // side that is too large is named (the depth field cannot even hold the depth limit).
    const double scale = createScale(metric);
    const QString unit = metric ? QStringLiteral("m.") : QStringLiteral("ft.");
    QStringList fits;
    if (size.width() > limit) {
        int maxWidth = pixels((limit + 1.0) / scale);
        while (maxWidth > 0 && createdSize(maxWidth, 0, metric).width() > limit)
            --maxWidth;
        fits << QStringLiteral("%1 %2 wide").arg(maxWidth).arg(unit);
    }
    if (size.height() > limit) {
        int maxDepth = pixels((limit + 1.0) / scale);
        while (maxDepth > 0 && createdSize(0, maxDepth, metric).height() > limit)
            --maxDepth;
        fits << QStringLiteral("%1 %2 deep").arg(maxDepth).arg(unit);
    }
    return QStringLiteral(
               "A stage floor can be at most %1 pixels wide and %1 pixels deep, so at this scale the "
               "stage can be at most %2. Please enter a smaller stage.")
        .arg(limit)
        .arg(fits.join(QStringLiteral(" and ")));
}

bool unitOf(QSize floorPixels, const QString &width, const QString &depth, bool metric) {
    return StageArea::unitOfFloor(floorPixels.width(), floorPixels.height(), width.trimmed().toDouble(),
                                  depth.trimmed().toDouble())
        .value_or(metric);
}

Picture build(QSize size, const std::function<void()> &step) {
    const Picture edgeL = Catalogue::picture(QStringLiteral("stagedgeL.png"));
    const Picture edgeF = Catalogue::picture(QStringLiteral("stagedgeF.png"));
    // Without an edge picture the floor is the bare frame of its lines.
    const int fh = edgeF.isNull() ? 0 : edgeF.height();
    const int W = size.width();
    const int D = size.height();
    Picture floor(W, D);
    Picture half(std::max(1, W / 2), D);
    {
        QPainter g(&half.edit());
        if (!edgeL.isNull() && D - fh > 0)
            edgeL.drawOn(g, 0, 0, edgeL.width(), D - fh);
        if (!edgeF.isNull())
            edgeF.drawOn(g, 0, D - fh);
    }
    half.setTransparent(1);
    step();
    {
        QPainter g(&floor.edit());
        const QImage &left = half.drawable();
        g.drawImage(0, 0, left);
        step();
        // The right half is the left one mirrored about the floor's middle, drawn through the
        // painter: a large floor makes no mirrored copy of its half.
        g.save();
        g.translate(2 * half.width(), 0);
        g.scale(-1, 1);
        g.drawImage(0, 0, left);
        g.restore();
        g.setPen(QPen(Qt::black, 3));
        g.drawLine(0, 0, W, 0);
        g.drawLine(0, D - 1, W - 1, D - 1);
    }
    step();
    return floor;
}

} // namespace StageFloors
