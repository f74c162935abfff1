// Riser faces: the pleated skirting that the riser dialog stretches over a riser's front and
// side faces (straight and angled risers alike).
#include "Shapes.h"

namespace art {
namespace {
using namespace shapes;

const QColor skirt{52, 52, 58}, pleat{34, 34, 38}, pleatLight{76, 76, 84}, deckEdge{150, 140, 116};

// Skirting seen face-on: vertical pleats under a deck edge at the top (x along the face).
Drawing face(double w, double h, bool vertical) {
    return drawing(w, h, [=](QPainter &p) {
        flat(p, QRectF(0, 0, w, h), skirt);
        const double len = vertical ? h : w;
        for (double t = 0; t < len; t += 6) {
            const QRectF dark = vertical ? QRectF(0, t, w, 1.2) : QRectF(t, 0, 1.2, h);
            const QRectF lit = vertical ? QRectF(0, t + 3, w, 1) : QRectF(t + 3, 0, 1, h);
            flat(p, dark, pleat);
            flat(p, lit, pleatLight);
        }
        flat(p, vertical ? QRectF(0, 0, 2, h) : QRectF(0, 0, w, 2), deckEdge);
    });
}

Drawing byFile(const Item &item) {
    if (item.file == QLatin1String("riserfront.png"))
        return face(480, 24, false);
    if (item.file == QLatin1String("rs30.png"))
        return face(24, 120, true);
    return face(120, 24, false);
}

const Registrar reg("riser face", Viewpoint::Flat, byFile);

} // namespace
} // namespace art
