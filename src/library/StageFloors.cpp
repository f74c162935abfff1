#include "library/StageFloors.h"

#include "app/Globals.h"
#include "catalogue/Catalogue.h"
#include "platform/PictureBlob.h"

#include <algorithm>
#include <cmath>

namespace StageFloors {

namespace {
// The frame's edge pictures add to the floor: two left edges across, one front edge down.
QSize edges() {
    const Picture edgeL = Catalogue::picture(QStringLiteral("stagedgeL.png"));
    const Picture edgeF = Catalogue::picture(QStringLiteral("stagedgeF.png"));
    return {edgeL.isNull() ? 0 : edgeL.width(), edgeF.isNull() ? 0 : edgeF.height()};
}

// Whole pixels, fraction dropped; kept within Int32 so a huge size cannot wrap round.
int pixels(double v) { return int(std::clamp(std::trunc(v), 0.0, 2147483647.0)); }
} // namespace

double createScale() { return G.metric ? (G.scale_to_stage ? 59.0 : 73.25) : (G.scale_to_stage ? 18.0 : 22.5); }

QSize createdSize(double width, double depth) {
    const QSize e = edges();
    const double scale = createScale();
    return {std::max(1, pixels(width * scale + 2.0 * e.width())), std::max(1, pixels(depth * scale + e.height()))};
}

QString createRefusal(double width, double depth) {
    const QSize size = createdSize(width, depth);
    const int limit = PictureBlob::maxSide;
    if (size.width() <= limit && size.height() <= limit)
        return {};
    // The largest whole width and depth that still fit, in the units the user typed.
    const QSize e = edges();
    const double scale = createScale();
    int maxWidth = pixels((limit + 1.0 - 2.0 * e.width()) / scale);
    while (maxWidth > 0 && createdSize(maxWidth, 0).width() > limit)
        --maxWidth;
    int maxDepth = pixels((limit + 1.0 - double(e.height())) / scale);
    while (maxDepth > 0 && createdSize(0, maxDepth).height() > limit)
        --maxDepth;
    const QString unit = G.metric ? QStringLiteral("m.") : QStringLiteral("ft.");
    return QStringLiteral("A stage floor can be at most %1 pixels wide and %1 pixels deep, so at this scale the "
                          "stage can be at most %2 %4 wide and %3 %4 deep. Please enter a smaller stage.")
        .arg(limit)
        .arg(maxWidth)
        .arg(maxDepth)
        .arg(unit);
}

} // namespace StageFloors
