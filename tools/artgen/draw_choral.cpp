// Choral risers: three curved tiers seen from above, the top tier at the back and the ends
// brought forward; with a choir,
// singers (head and shoulders) stand on every tier facing the audience.
#include "Shapes.h"

namespace art {
namespace {
using namespace shapes;

const QColor deck{230, 222, 202}, deckDark{206, 196, 170}, edge{150, 136, 110}, hair{70, 52, 40};
const QColor shirts[] = {{70, 96, 140}, {84, 120, 84}, {110, 84, 130}, {150, 72, 64}, {72, 72, 80}};

Drawing choral(double width, bool choir) {
    const double tierDepth = 18, depth = 3 * tierDepth, sag = width * 0.12, h = depth + sag + 2;
    return drawing(width, h, [=](QPainter &p) {
        // tiers as bands between arcs; the arc bows toward the audience (down)
        // the ends come forward round the conductor: a tier's middle lies furthest back
        auto arc = [&](double y, double inset) {
            QPainterPath a;
            a.moveTo(inset, y + sag);
            a.quadTo(width / 2, y - sag, width - inset, y + sag);
            return a;
        };
        for (int t = 0; t < 3; ++t) {
            const double y0 = t * tierDepth + 1, y1 = y0 + tierDepth, in0 = t * width * 0.05,
                         in1 = (t + 1) * width * 0.05;
            QPainterPath band = arc(y0, in0);
            QPainterPath lower = arc(y1, in1).toReversed();
            band.lineTo(lower.elementAt(0).x, lower.elementAt(0).y);
            band.connectPath(lower);
            band.closeSubpath();
            path(p, band, t == 0 ? deck : t == 1 ? deck.darker(104) : deckDark);
        }
        if (!choir)
            return;
        int k = 0;
        for (int t = 0; t < 3; ++t) {
            const double inset = (t + 0.5) * width * 0.05 + 6, y = t * tierDepth + 1 + tierDepth / 2;
            const int n = int((width - 2 * inset) / 13);
            for (int i = 0; i <= n; ++i) {
                const double x = inset + i * (width - 2 * inset) / std::max(1, n);
                const double u = (x - width / 2) / (width / 2);
                const double yy = y + sag * u * u - 1; // follow the arc
                ellipse(p, QRectF(x - 6, yy - 3, 12, 7), shirts[k++ % 5], 0.8);
                disc(p, {x, yy}, 3.3, hair, 0.8);
                flat(p, QRectF(x - 2, yy + 1.5, 4, 1.3), colour::skin);
            }
        }
    });
}

const std::map<QString, Routine> table = {
    {"Choir", [](const Item &) { return choral(144, true); }},
};

Drawing byFile(const Item &item) {
    const QString f = item.file;
    if (f.startsWith(QLatin1String("choralriser2")))
        return choral(118, false);
    if (f.startsWith(QLatin1String("choralriser3")))
        return choral(177, false);
    if (f.startsWith(QLatin1String("choralriser6")))
        return choral(108, false);
    if (f.startsWith(QLatin1String("choralriser8")))
        return choral(144, false);
    if (f.startsWith(QLatin1String("mchoir")))
        return choral(177, true);
    if (f.startsWith(QLatin1String("smchoir")))
        return choral(108, true);
    return choral(144, true);
}

const Registrar reg("choral riser", Viewpoint::Above, byLabel(table, byFile));

} // namespace
} // namespace art
