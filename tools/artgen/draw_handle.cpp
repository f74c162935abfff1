// The curtain handles of the stage window: the two width handles (a sideways double arrow)
// and the depth handle (an up-down double arrow), small opaque buttons.
#include "Shapes.h"

namespace art {
namespace {
using namespace shapes;

const QColor face{246, 214, 96};

Drawing handle(bool vertical) {
    return drawing(20, 20, [=](QPainter &p) {
        box(p, QRectF(0, 0, 20, 20), face, 3);
        QPolygonF arrow({{3, 10},
                         {8, 5},
                         {8, 8.5},
                         {12, 8.5},
                         {12, 5},
                         {17, 10},
                         {12, 15},
                         {12, 11.5},
                         {8, 11.5},
                         {8, 15}});
        if (vertical)
            arrow = QTransform().translate(10, 10).rotate(90).translate(-10, -10).map(arrow);
        poly(p, arrow, colour::outline, 0);
    });
}

const Registrar reg("curtain handle", Viewpoint::Flat,
                    [](const Item &item) { return handle(item.file == QLatin1String("adjy.png")); });

} // namespace
} // namespace art
