// Single drums and hand percussion, seen from above, front (audience) at the bottom.
#include "Shapes.h"

namespace art {
namespace {
using namespace shapes;

const QColor copper{190, 116, 70}, clay{184, 104, 70}, clayDark{120, 62, 40}, pan{200, 202, 206},
    rope{226, 214, 180};

// One drum centred in a square picture, with an optional stand's feet under it.
Drawing drumOnly(double r, QColor shell, bool feet = false, QColor head = colour::drumHead)
{
    const double m = feet ? 3 : 0, s = 2 * (r + m);
    return drawing(s, s, [=](QPainter &p) {
        const QPointF c(s / 2, s / 2);
        if (feet)
            tripod(p, c, r + m, 30, colour::metal, 1.2);
        drumTop(p, c, r, shell, head);
    });
}

// A drum whose shell carries a laced rope (djembe, atabaque, tambor): small ticks round the rim.
Drawing ropedDrum(double r, QColor shell)
{
    const double s = 2 * r + 2;
    return drawing(s, s, [=](QPainter &p) {
        const QPointF c(s / 2, s / 2);
        disc(p, c, r + 1, shell);
        for (int i = 0; i < 16; ++i)
            line(p, polar(c, r - 1, i * 22.5), polar(c, r + 0.6, i * 22.5 + 11), rope, 0.7);
        drumTop(p, c, r - 1.5, shell);
    });
}

// A steel pan: chromed bowl with hammered note fields.
void steelPan(QPainter &p, QPointF c, double r)
{
    disc(p, c, r, colour::metalLight);
    ring(p, c, r - 1.2, colour::metalDark, 0.5);
    const int notes = r > 12 ? 9 : 6;
    for (int i = 0; i < notes; ++i)
        ellipse(p, QRectF(polar(c, r * 0.62, i * 360.0 / notes) - QPointF(r * 0.2, r * 0.2),
                          QSizeF(r * 0.4, r * 0.4)),
                pan, 0.4);
    disc(p, c, r * 0.24, pan, 0.4);
}

// A goblet drum (darbuka family) held across the lap: round head, tapering body behind it.
Drawing goblet(QColor body, QColor trim)
{
    return drawing(18, 30, [=](QPainter &p) {
        QPainterPath b;
        b.moveTo(2, 11);
        b.cubicTo(2, 19, 6, 20, 7, 29);
        b.lineTo(11, 29);
        b.cubicTo(12, 20, 16, 19, 16, 11);
        b.closeSubpath();
        path(p, b, body);
        line(p, {4.5, 17}, {13.5, 17}, trim, 1);
        line(p, {6.5, 23}, {11.5, 23}, trim, 1);
        disc(p, {9, 9}, 8.5, trim);
        disc(p, {9, 8.6}, 7, colour::drumHead, 0.5);
    });
}

// A barrel drum lying across: heads at both ends, lacing along the shell.
Drawing barrel(double w, double h, QColor shell)
{
    return drawing(w, h, [=](QPainter &p) {
        QPainterPath b;
        b.moveTo(3, 1.5);
        b.quadTo(w / 2, -1, w - 3, 1.5);
        b.lineTo(w - 3, h - 1.5);
        b.quadTo(w / 2, h + 1, 3, h - 1.5);
        b.closeSubpath();
        path(p, b, shell);
        for (double x = 5; x < w - 4; x += 3)
            line(p, {x, 2.5}, {x + 1.5, h - 2.5}, rope, 0.6);
        box(p, QRectF(0, 1, 4, h - 2), colour::drumHead, 1);
        box(p, QRectF(w - 4, 1, 4, h - 2), colour::drumHead, 1);
    });
}

// A dholak on its side: a bulging wooden barrel, both heads showing as ovals at its ends,
// the rope laced in a zig-zag from head to head with the tuning rings on it.
Drawing dholak()
{
    const double w = 38, h = 18;
    return drawing(w, h, [=](QPainter &p) {
        QPainterPath b;
        b.moveTo(4, 2.5);
        b.cubicTo(12, -1, 26, -1, w - 4, 2.5);
        b.lineTo(w - 4, h - 2.5);
        b.cubicTo(26, h + 1, 12, h + 1, 4, h - 2.5);
        b.closeSubpath();
        path(p, b, colour::woodMid);
        QPainterPath zig;
        bool up = true;
        zig.moveTo(6, 2.5);
        for (double x = 10; x <= w - 6; x += 4.5, up = !up)
            zig.lineTo(x, up ? h - 2.5 : 2.5);
        p.setPen(ink(0.8, rope));
        p.setBrush(Qt::NoBrush);
        p.drawPath(zig);
        for (double x = 10.5; x < w - 8; x += 9)
            ring(p, {x + 2, h / 2}, 1.2, colour::metalLight, 0.7); // tuning rings
        ellipse(p, QRectF(0, 1, 7, h - 2), colour::drumHead);
        ellipse(p, QRectF(w - 7, 1, 7, h - 2), colour::drumHead);
    });
}

Drawing timpani(double r)
{
    const double s = 2 * r;
    return drawing(s, s + 4, [=](QPainter &p) {
        const QPointF c(r, r + 4);
        box(p, QRectF(r - 3, 0, 6, 6), colour::metalDark, 1); // pedal on the player's side
        // the copper kettle shows as a broad, shining band round the head
        disc(p, c, r, copper);
        p.setPen(QPen(copper.lighter(135), 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(c.x() - r + 1.8, c.y() - r + 1.8, 2 * r - 3.6, 2 * r - 3.6), 200 * 16, 70 * 16);
        disc(p, c, r - 3.5, colour::drumHead, 0.6);
        ring(p, c, r - 4, colour::metalDark, 0.4);
        for (int i = 0; i < 8; ++i)
            disc(p, polar(c, r - 3.2, 22.5 + i * 45), 1.0, colour::metal, 0.5);
    });
}

Drawing fallback(const Item &)
{
    return drumOnly(10, colour::wood);
}

const std::map<QString, Routine> table = {
    {"Atabaque", [](const Item &) { return ropedDrum(10, colour::woodMid); }},
    {"Djembe", [](const Item &) { return ropedDrum(11, colour::woodDark); }},
    {"TamborAlegre", [](const Item &) { return ropedDrum(10, colour::wood); }},
    {"CajaVallenata", [](const Item &) { return ropedDrum(8, colour::woodMid); }},
    {"Conga", [](const Item &) { return drumOnly(10, colour::woodMid); }},
    {"Conga_Double",
     [](const Item &) {
         return drawing(42, 22, [](QPainter &p) {
             drumTop(p, {11, 11}, 10, colour::woodMid);
             drumTop(p, {31.5, 11.5}, 10.5, colour::wood);
         });
     }},
    {"Bongos",
     [](const Item &) {
         return drawing(30, 16, [](QPainter &p) {
             box(p, QRectF(11, 6, 8, 4), colour::woodDark, 0, 0.8);
             drumTop(p, {7, 8}, 6.5, colour::woodMid);
             drumTop(p, {22, 8}, 7.5, colour::woodMid);
         });
     }},
    {"Timbales",
     [](const Item &) {
         return drawing(40, 24, [](QPainter &p) {
             tripod(p, {20, 14}, 10, 90, colour::metal, 1.2);
             box(p, QRectF(16, 1, 8, 7), colour::metalDark, 1); // cowbell between the shells
             drumTop(p, {9, 13}, 8, colour::metalLight);
             drumTop(p, {31, 13}, 8.5, colour::metalLight);
         });
     }},
    {"Tabla",
     [](const Item &) {
         return drawing(28, 17, [](QPainter &p) {
             disc(p, {8.5, 8.5}, 8.5, copper);
             disc(p, {8.5, 8.2}, 6.8, colour::drumHead, 0.5);
             disc(p, {8.5, 8.2}, 2.6, colour::outline, 0);
             disc(p, {22, 9}, 6, colour::woodMid);
             disc(p, {22, 8.8}, 4.6, colour::drumHead, 0.5);
             disc(p, {22, 8.8}, 1.8, colour::outline, 0);
         });
     }},
    {"Nagada",
     [](const Item &) {
         return drawing(36, 22, [](QPainter &p) {
             disc(p, {11, 11}, 11, copper);
             disc(p, {11, 10.6}, 9, colour::drumHead, 0.5);
             disc(p, {28, 12}, 8, copper);
             disc(p, {28, 11.7}, 6.3, colour::drumHead, 0.5);
         });
     }},
    {"Cajon",
     [](const Item &) {
         return drawing(20, 20, [](QPainter &p) {
             box(p, QRectF(0, 0, 20, 20), colour::wood);
             flat(p, QRectF(1, 16, 18, 3), colour::woodDark); // the playing plate at the front
             for (QPointF s : {QPointF(3, 3), QPointF(17, 3)})
                 disc(p, s, 0.8, colour::woodDeep, 0);
             line(p, {1, 16}, {19, 16}, colour::outline, 0.6);
         });
     }},
    {"Matka",
     [](const Item &) {
         return drawing(26, 26, [](QPainter &p) {
             disc(p, {13, 13}, 13, clay);
             ring(p, {13, 13}, 9, clayDark, 0.6);
             disc(p, {13, 12.5}, 5, clayDark);
             disc(p, {13, 12.5}, 3.4, QColor(60, 34, 24), 0);
         });
     }},
    {"Daf",
     [](const Item &) {
         return drawing(30, 30, [](QPainter &p) {
             disc(p, {15, 15}, 15, colour::woodMid);
             disc(p, {15, 15}, 13, colour::drumHead, 0.6);
             p.setPen(ink(0.6, colour::metalDark));
             p.setBrush(Qt::NoBrush);
             for (int i = 0; i < 10; ++i)
                 p.drawEllipse(polar({15, 15}, 12.2, i * 36), 1.2, 1.2); // inner ring chains
         });
     }},
    {"Tambourine",
     [](const Item &) {
         return drawing(20, 20, [](QPainter &p) {
             disc(p, {10, 10}, 10, colour::wood);
             disc(p, {10, 10}, 7.5, colour::drumHead, 0.6);
             for (int i = 0; i < 5; ++i)
                 box(p, QRectF(polar({10, 10}, 8.8, i * 72 + 18) - QPointF(1.5, 1.5), QSizeF(3, 3)),
                     colour::brassLight, 0, 0.5);
         });
     }},
    {"Tamborim",
     [](const Item &) {
         return drawing(16, 20, [](QPainter &p) {
             rod(p, {8, 12}, {8, 19}, 2, colour::woodDark);
             disc(p, {8, 8}, 8, colour::metal);
             disc(p, {8, 8}, 6.5, colour::drumHead, 0.5);
         });
     }},
    {"Triangle",
     [](const Item &) {
         return drawing(18, 18, [](QPainter &p) {
             QPainterPath t;
             t.moveTo(7.5, 3);
             t.lineTo(2, 16);
             t.lineTo(16, 16);
             t.lineTo(10, 4.5);
             p.setPen(QPen(colour::outline, 2.4));
             p.setBrush(Qt::NoBrush);
             p.drawPath(t);
             p.setPen(QPen(colour::metalLight, 1.1));
             p.drawPath(t);
             line(p, {9, 0.5}, {9, 3.5}, colour::outline, 0.8); // hanging loop
             rod(p, {12, 9}, {17, 1.5}, 0.8, colour::metal);   // beater
         });
     }},
    {"Cowbell",
     [](const Item &) {
         return drawing(16, 18, [](QPainter &p) {
             rod(p, {8, 0.5}, {8, 4}, 1.5, colour::metal);
             poly(p, QPolygonF({{5, 3}, {11, 3}, {15, 17}, {1, 17}}), colour::metalDark);
             poly(p, QPolygonF({{3.5, 13}, {12.5, 13}, {13.5, 16}, {2.5, 16}}), colour::outline, 0);
         });
     }},
    {"Maracas",
     [](const Item &) {
         return drawing(18, 18, [](QPainter &p) {
             rod(p, {6, 7}, {15, 17}, 1.6, colour::woodDark);
             rod(p, {12, 7}, {3, 17}, 1.6, colour::woodDark);
             ellipse(p, QRectF(0, 0, 9, 9), QColor(200, 60, 48));
             ellipse(p, QRectF(9, 0, 9, 9), QColor(226, 170, 60));
         });
     }},
    {"GuiraDomInicana",
     [](const Item &) {
         return drawing(28, 16, [](QPainter &p) {
             rod(p, {20, 8}, {27, 8}, 2.5, colour::woodDark); // handle
             box(p, QRectF(0, 2, 21, 12), colour::metalLight, 5);
             for (int x = 3; x < 19; x += 3)
                 for (int y = 5; y < 13; y += 3)
                     disc(p, {double(x), double(y)}, 0.5, colour::metalDark, 0);
         });
     }},
    {"Kalimba",
     [](const Item &) {
         return drawing(18, 16, [](QPainter &p) {
             box(p, QRectF(0, 0, 18, 16), colour::wood, 2);
             disc(p, {9, 11}, 2.2, colour::woodDeep, 0.5);
             line(p, {2, 5}, {16, 5}, colour::metalDark, 1);
             for (int i = 0; i < 7; ++i)
                 line(p, {3.5 + i * 1.8, 1.5}, {3.5 + i * 1.8, 6.5 + (i % 4)}, colour::metalLight, 0.9);
         });
     }},
    {"PercussionPad",
     [](const Item &) {
         // A sampling pad on its stand with a pair of sticks across it: struck, not pressed.
         return drawing(30, 26, [](QPainter &p) {
             tripod(p, {15, 14}, 12, 90, colour::metal, 1.1);
             box(p, QRectF(0, 0, 30, 20), colour::amp, 2);
             for (int r = 0; r < 3; ++r)
                 for (int i = 0; i < 3; ++i)
                     box(p, QRectF(5 + i * 7, 2 + r * 5.5, 6.5, 5), QColor(92, 92, 100), 1, 0.6);
             rod(p, {2, 24.5}, {28, 16}, 1.2, colour::wood); // sticks
             rod(p, {2, 16}, {28, 24.5}, 1.2, colour::wood);
         });
     }},
    {"Dhumbuk", [](const Item &) { return goblet(clay, clayDark); }},
    {"Tarabuka", [](const Item &) { return goblet(colour::brass, colour::brassDark); }},
    {"Dholak", [](const Item &) { return dholak(); }},
    {"TamboraDomInicana", [](const Item &) { return barrel(28, 20, colour::wood); }},
    {"BassDrum",
     [](const Item &) {
         return drawing(40, 56, [](QPainter &p) {
             // Concert bass drum standing in its cradle, heads facing the sides.
             box(p, QRectF(0, 4, 40, 48), colour::metal, 1);
             box(p, QRectF(3, 0, 34, 56), colour::woodMid);
             flat(p, QRectF(4, 1, 3, 54), colour::drumHead);
             flat(p, QRectF(33, 1, 3, 54), colour::drumHead);
             line(p, {7.5, 1}, {7.5, 55}, colour::outline, 0.8);
             line(p, {32.5, 1}, {32.5, 55}, colour::outline, 0.8);
             for (int y = 6; y < 54; y += 8)
                 line(p, {8, double(y)}, {32, double(y) + 2}, colour::metalLight, 0.6);
         });
     }},
    {"KickDrum",
     [](const Item &) {
         // Drawn the way crews draw a kick: its round front head, hoop and tension rods, the
         // pedal with its beater and the spurs on the drummer's side (up the picture).
         return drawing(36, 40, [](QPainter &p) {
             box(p, QRectF(14, 0, 8, 8), colour::metalDark, 1); // pedal board
             rod(p, {18, 6}, {18, 9}, 1.2, colour::metalLight); // beater
             rod(p, {5, 8}, {1, 3}, 1.0, colour::metal);        // spurs
             rod(p, {31, 8}, {35, 3}, 1.0, colour::metal);
             const QPointF c(18, 23.5);
             disc(p, c, 16.5, colour::wood);                      // the hoop
             disc(p, c, 13.5, colour::drumHead, 0.8);             // the front head
             for (int i = 0; i < 10; ++i)
                 disc(p, polar(c, 15, i * 36), 1.0, colour::metalLight, 0.4); // rods
             ring(p, c, 8, QColor(200, 80, 60), 1.2);             // the logo ring
             disc(p, polar(c, 8, 55), 2.2, QColor(40, 40, 42), 0.6); // port hole
         });
     }},
    {"SnareDrum", [](const Item &) { return drumOnly(10.5, colour::metalLight, true); }},
    {"Tom1", [](const Item &) { return drumOnly(9, colour::wood); }},
    {"Tom2", [](const Item &) { return drumOnly(10, colour::wood); }},
    {"FloorTom", [](const Item &) { return drumOnly(12, colour::wood, true); }},
    {"Surdo", [](const Item &) { return drumOnly(15, colour::metalLight); }},
    {"Timpani1", [](const Item &) { return timpani(24); }},
    {"Timpani2", [](const Item &) { return timpani(22); }},
    {"Timpani3", [](const Item &) { return timpani(19.5); }},
    {"Timpani4", [](const Item &) { return timpani(17); }},
    {"TenorPan",
     [](const Item &) {
         return drawing(30, 30, [](QPainter &p) {
             tripod(p, {15, 15}, 15, 90, colour::metal, 1.2);
             steelPan(p, {15, 15}, 13);
         });
     }},
    {"GuitarPan",
     [](const Item &) {
         return drawing(54, 28, [](QPainter &p) {
             box(p, QRectF(12, 12, 30, 4), colour::metal, 0, 0.8);
             steelPan(p, {13.5, 14}, 13.5);
             steelPan(p, {40.5, 14}, 13.5);
         });
     }},
    {"SixBass",
     [](const Item &) {
         return drawing(102, 68, [](QPainter &p) {
             for (int r = 0; r < 2; ++r)
                 for (int i = 0; i < 3; ++i)
                     steelPan(p, {17 + i * 34.0, 17 + r * 34.0}, 16.5);
         });
     }},
};

const Registrar reg("drum/percussion", byLabel(table, fallback));

} // namespace
} // namespace art
