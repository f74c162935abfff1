// Cymbals and the gong on their stands, seen from above.
#include "Shapes.h"

namespace art {
namespace {
using namespace shapes;

Drawing cymbalOnStand(double r)
{
    const double s = 2 * r;
    return drawing(s, s, [=](QPainter &p) {
        const QPointF c(r, r);
        tripod(p, c, r, 90, colour::metal, 1.2); // feet peek out under the rim
        cymbalTop(p, c, r - 2);
    });
}

const std::map<QString, Routine> table = {
    {"CrashCymbal", [](const Item &) { return cymbalOnStand(15); }},
    {"Cymbal", [](const Item &) { return cymbalOnStand(14); }},
    {"RideCymbal", [](const Item &) { return cymbalOnStand(17); }},
    {"Hi-Hat",
     [](const Item &) {
         return drawing(24, 30, [](QPainter &p) {
             box(p, QRectF(9, 0, 6, 9), colour::metalDark, 1); // pedal on the player's side
             tripod(p, {12, 18}, 12, 90, colour::metal, 1.2);
             cymbalTop(p, {12, 18}, 10);
             ring(p, {12, 18}, 8, colour::brassDark, 0.5);
         });
     }},
    {"Gong",
     [](const Item &) {
         return drawing(64, 22, [](QPainter &p) {
             // The gong hangs edge-on in its frame; it is drawn tipped a little so its face shows.
             box(p, QRectF(0, 8, 4, 6), colour::woodDark);
             box(p, QRectF(60, 8, 4, 6), colour::woodDark);
             rod(p, {3, 11}, {61, 11}, 2, colour::woodDark);
             ellipse(p, QRectF(6, 0, 52, 22), colour::brass);
             ellipse(p, QRectF(12, 3, 40, 16), colour::brassDark, 0.5);
             ellipse(p, QRectF(14, 4, 36, 14), colour::brass, 0);
             ellipse(p, QRectF(27, 7, 10, 8), colour::brassLight, 0.6);
         });
     }},
};

const Registrar reg("cymbal/gong", Viewpoint::Above, byLabel(table, [](const Item &) { return cymbalOnStand(14); }));

} // namespace
} // namespace art
