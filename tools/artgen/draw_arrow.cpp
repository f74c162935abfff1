// The input-list window's page arrows, 26 x 35.
#include "Shapes.h"

namespace art {
namespace {
using namespace shapes;

const QColor arrowFill{52, 84, 140};

Drawing arrow(bool next) {
    return drawing(26, 35, [=](QPainter &p) {
        QPolygonF t({{4, 5}, {22, 17.5}, {4, 30}});
        // Mirrors the right-pointing triangle within the 26-wide drawing: the scale applies before
        // the translate, so x becomes 26 - x, taking the tip from 22 to 4.
        if (!next)
            t = QTransform().translate(26, 0).scale(-1, 1).map(t);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(colour::outline, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(arrowFill);
        p.drawPolygon(t);
    });
}

// The match is exact and case-sensitive; any other file name gets the left-pointing arrow.
const Registrar reg("page arrow", Viewpoint::Flat,
                    [](const Item &item) { return arrow(item.file == QLatin1String("next.png")); });

} // namespace
} // namespace art
