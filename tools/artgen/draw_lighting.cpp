// Lighting and video: fixtures, projectors (on the floor or hung on truss), screens, LED wall.
#include "Shapes.h"

namespace art {
namespace {
using namespace shapes;

const QColor body{44, 44, 48}, lens{200, 214, 226}, screenFace{226, 228, 230}, tile{34, 34, 40},
    alu{186, 188, 192};

// A projector whose lens points up the picture (toward a screen behind the stage).
void projector(QPainter &p, QPointF o)
{
    box(p, QRectF(o, QSizeF(24, 18)), colour::metalLight, 2);
    disc(p, o + QPointF(7, 4), 3.5, colour::metalDark, 0.8);
    disc(p, o + QPointF(7, 4), 2.2, lens, 0.5);
    for (double x = 14; x < 22; x += 2)
        line(p, o + QPointF(x, 8), o + QPointF(x, 15), colour::metal, 0.6);
}

void trussBar(QPainter &p, double len, double y)
{
    QPainterPath lace;
    for (double x = 2; x < len - 6; x += 8) {
        lace.moveTo(x, y);
        lace.lineTo(x + 4, y + 14);
        lace.lineTo(x + 8, y);
    }
    p.setPen(ink(1.1, colour::metalDark));
    p.setBrush(Qt::NoBrush);
    p.drawPath(lace);
    rod(p, {1, y}, {len - 1, y}, 1.6, alu);
    rod(p, {1, y + 14}, {len - 1, y + 14}, 1.6, alu);
}

Drawing onTruss(int n)
{
    const double len = 36 + n * 36;
    return drawing(len, 30, [=](QPainter &p) {
        trussBar(p, len, 2);
        for (int i = 0; i < n; ++i)
            projector(p, {len / (n + 1) * (i + 1) - 12, 11});
    });
}

// A projection screen seen from above: the frame with its face toward the audience, a
// T-foot at each end, and the word on the face (a bar alone reads as a handrail).
Drawing screen(double w)
{
    return drawing(w, 22, [=](QPainter &p) {
        for (double x : {5.0, w - 5}) {
            rod(p, {x, 1.5}, {x, 20.5}, 1.6, colour::metalDark); // the feet, front to back
            disc(p, {x, 11}, 2.2, colour::metal, 0.8);
        }
        box(p, QRectF(2, 6, w - 4, 10), QColor(40, 40, 44), 0);         // black border of the frame
        flat(p, QRectF(4, 7.5, w - 8, 7), screenFace);                   // the screen surface
        line(p, {4, 14.5}, {w - 4, 14.5}, QColor(170, 172, 176), 0.8);
    }, {{{w / 2, 11}, "SCREEN", 5, QColor(40, 40, 44)}});
}

Drawing ledWall()
{
    return drawing(216, 18, [](QPainter &p) {
        box(p, QRectF(0, 0, 216, 18), tile, 0);
        for (double x = 18; x < 216; x += 18)
            line(p, {x, 1}, {x, 17}, QColor(80, 80, 90), 0.7);
        line(p, {1, 9}, {215, 9}, QColor(80, 80, 90), 0.7);
        const QColor led[] = {{200, 70, 70}, {70, 170, 90}, {70, 110, 200}};
        for (int i = 0; i < 36; ++i)
            p.fillRect(QRectF(3 + i * 6, 14, 1.2, 1.2), led[i % 3]);
    }, {{{108, 6}, "LED WALL", 5, QColor(210, 214, 224)}});
}

Drawing gobo()
{
    return drawing(20, 28, [](QPainter &p) {
        box(p, QRectF(0, 2, 20, 24), colour::metalDark, 1.5); // the yoke
        box(p, QRectF(3, 0, 14, 22), body, 2);                // body, lens to the front
        ellipse(p, QRectF(4, 19, 12, 9), colour::amp);
        ellipse(p, QRectF(5.5, 20.5, 9, 6), lens, 0.6);
        flat(p, QRectF(6, 4, 8, 1.2), colour::metal);
        flat(p, QRectF(6, 7, 8, 1.2), colour::metal);
    });
}

const std::map<QString, Routine> table = {
    {"Gobo", [](const Item &) { return gobo(); }},
    {"LED_wall", [](const Item &) { return ledWall(); }},
    {"Projector_Stage", [](const Item &) { return drawing(24, 18, [](QPainter &p) { projector(p, {0, 0}); }); }},
    {"Projector_Truss1", [](const Item &) { return onTruss(1); }},
    {"Projector_Truss2", [](const Item &) { return onTruss(2); }},
    {"Projector_Truss3", [](const Item &) { return onTruss(3); }},
    {"ProjectionScreen", [](const Item &) { return screen(144); }},
    {"ProjectionScreenWider", [](const Item &) { return screen(180); }},
    {"ProjectionScreenWidest", [](const Item &) { return screen(216); }},
};

const Registrar reg("lighting/video", byLabel(table, [](const Item &) { return gobo(); }));

} // namespace
} // namespace art
