// Wind and brass instruments, lying flat with the mouthpiece upstage and the bell
// towards the audience; players hold them the same way.
#include "draw_instruments.h"

#include <QHash>
#include <cmath>

namespace art::inst {

namespace {

using namespace colour;

const QColor blackwood{46, 42, 42}, silver = metalLight;

void keysAlong(QPainter &p, double from, double to, double x, int n)
{
    for (int i = 0; i < n; ++i) {
        const double y = from + (to - from) * (i + 0.5) / n;
        outlined(p, ellipse({x, y}, 0.9, 0.9), silver, 0.4);
    }
}

// A straight tube with a flared or bulbed bell.
void tube(QPainter &p, double length, double width, double bell, const QColor &c, int keys, bool bulb = false)
{
    QPainterPath body;
    body.moveTo(-width / 2, 0);
    body.lineTo(width / 2, 0);
    body.lineTo(width / 2, length - bell * 1.5);
    body.quadTo(width / 2, length, bell, length);
    body.lineTo(-bell, length);
    body.quadTo(-width / 2, length, -width / 2, length - bell * 1.5);
    body.closeSubpath();
    outlined(p, body, c);
    if (bulb)
        outlined(p, ellipse({0, length - bell}, bell, bell * 1.2), c);
    keysAlong(p, length * 0.2, length * 0.8, 0, keys);
}

void saxophone(QPainter &p, double size, bool straight)
{
    if (straight) {
        tube(p, 34 * size, 2.2, 4.5, brass, 5);
        outlined(p, rect(-1, -3, 2, 3.5), blackwood, 0.5);
        return;
    }
    // Crook, body, bow and the bell turned up (seen from the side, lying on the floor).
    QPainterPath crook(QPointF(0, 0));
    outlined(p, rect(-1, -3, 2, 3.5), blackwood, 0.5);
    limb(p, {0, 0}, {3 * size, 5 * size}, 2.0 * size, brass);
    QPainterPath body;
    body.moveTo(1.5 * size, 5 * size);
    body.lineTo(5 * size, 5 * size);
    body.lineTo(7 * size, 28 * size);
    body.quadTo(7 * size, 35 * size, 0, 35 * size);
    body.quadTo(-7 * size, 35 * size, -7 * size, 28 * size);
    body.lineTo(-8.5 * size, 16 * size);
    body.lineTo(-1.5 * size, 16 * size);
    body.lineTo(-1.5 * size, 26 * size);
    body.quadTo(-1.5 * size, 29 * size, 0, 29 * size);
    body.quadTo(1.5 * size, 29 * size, 1.5 * size, 26 * size);
    body.closeSubpath();
    outlined(p, body, brass);
    outlined(p, ellipse({-5 * size, 16 * size}, 4.2 * size, 1.6 * size), brassDark); // the bell's mouth
    keysAlong(p, 9 * size, 26 * size, 3.5 * size, 5);
}

void trumpet(QPainter &p, double length, double bell)
{
    outlined(p, rect(-1.2, -1, 2.4, 3), silver, 0.5); // mouthpiece
    limb(p, {0, 2}, {0, length * 0.45}, 1.6, brass);
    outlined(p, rect(-4.5, length * 0.22, 9, length * 0.3, 2), brass); // the wraps round the valves
    for (int i = 0; i < 3; ++i)
        outlined(p, ellipse({0, length * 0.27 + i * length * 0.09}, 1.6, 1.6), brassLight, 0.6);
    QPainterPath flare;
    flare.moveTo(-1.5, length * 0.5);
    flare.lineTo(1.5, length * 0.5);
    flare.quadTo(1.5, length - 2, bell, length);
    flare.lineTo(-bell, length);
    flare.quadTo(-1.5, length - 2, -1.5, length * 0.5);
    outlined(p, flare, brass);
}

void trombone(QPainter &p)
{
    outlined(p, rect(-1.2, -1, 2.4, 3), silver, 0.5);
    // The slide runs far forward; the bell section sits back on the player's left.
    limb(p, {-1.5, 2}, {-1.5, 38}, 1.2, brass);
    limb(p, {1.5, 2}, {1.5, 38}, 1.2, brass);
    limb(p, {-1.5, 38}, {1.5, 38}, 1.2, brass);
    limb(p, {1.5, 8}, {6, 8}, 1.2, brass);
    QPainterPath flare;
    flare.moveTo(5, 8);
    flare.lineTo(7, 8);
    flare.quadTo(7, 18, 10, 21);
    flare.lineTo(2, 21);
    flare.quadTo(5, 18, 5, 8);
    outlined(p, flare, brass);
}

void coiled(QPainter &p, double r, double bell, const QColor &c)
{
    outlined(p, ellipse({0, r}, r, r), c);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(brassDark, 0.8));
    p.drawEllipse(QPointF(0, r), r * 0.62, r * 0.62);
    outlined(p, ellipse({r * 0.2, r}, r * 0.3, r * 0.3), brassLight, 0.6);
    outlined(p, ellipse({-r * 0.5, r * 1.6}, bell, bell), brass);
    outlined(p, ellipse({-r * 0.5, r * 1.6}, bell * 0.55, bell * 0.55), brassDark, 0.6);
}

// Seen from above, a tuba or euphonium shows its upturned bell and the valves beside it.
void upright(QPainter &p, double bell, int valves)
{
    outlined(p, rect(bell * 0.5, bell * 0.4, bell * 0.9, bell * 1.4, bell * 0.3), brass);
    for (int i = 0; i < valves; ++i)
        outlined(p, ellipse({bell * 0.95, bell * 0.65 + i * bell * 0.32}, 1.7, 1.7), brassLight, 0.6);
    outlined(p, ellipse({0, bell}, bell, bell), brass);
    outlined(p, ellipse({0, bell}, bell * 0.7, bell * 0.7), brassDark, 0.6);
    outlined(p, ellipse({0, bell}, bell * 0.25, bell * 0.25), QColor(90, 66, 30), 0.5);
}

void pipes(QPainter &p, const QColor &bag, int drones)
{
    outlined(p, ellipse({0, 12}, 9, 11), bag);
    for (int i = 0; i < drones; ++i) {
        const double dx = -5 + i * 5;
        limb(p, {dx * 0.6, 6}, {dx * 1.6 - 4, -8.0 - i * 4}, 1.4, woodDeep);
        outlined(p, ellipse({dx * 1.6 - 4, -8.0 - i * 4}, 1.6, 1.6), silver, 0.5);
    }
    limb(p, {4, 20}, {7, 36}, 1.6, woodDeep); // chanter
    limb(p, {6, 6}, {11, 1}, 0.9, woodDeep);  // blowpipe
}

} // namespace

void paintWind(QPainter &p, const QString &label)
{
    static const QHash<QString, std::function<void(QPainter &)>> table = {
        {"Flute", [](QPainter &q) { tube(q, 38, 2.0, 1.0, silver, 6); }},
        {"Piccolo", [](QPainter &q) { tube(q, 20, 1.8, 0.9, silver, 4); }},
        {"Recorder", [](QPainter &q) { tube(q, 28, 2.6, 2.0, wood, 5); }},
        {"Kaval", [](QPainter &q) { tube(q, 42, 2.4, 1.4, woodMid, 6); }},
        {"Clarinet", [](QPainter &q) { tube(q, 38, 2.4, 3.5, blackwood, 6); }},
        {"Oboe", [](QPainter &q) { tube(q, 34, 2.2, 2.6, blackwood, 6); }},
        {"EnglishHorn", [](QPainter &q) { tube(q, 44, 2.6, 2.6, woodDark, 6, true); }},
        {"Bassoon",
         [](QPainter &q) {
             limb(q, {0, 0}, {4, 6}, 0.8, silver); // bocal
             tube(q, 1, 1, 0.5, silver, 0);
             q.translate(4, 6);
             tube(q, 54, 4.4, 2.6, woodMid, 6);
         }},
        {"ContraBassoon",
         [](QPainter &q) {
             tube(q, 60, 5, 2.5, woodDeep, 6);
             limb(q, {-5, 10}, {-5, 56}, 3.5, woodDeep);
             outlined(q, ellipse({-5, 58}, 3.5, 3.5), silver);
         }},
        {"BassClarinet",
         [](QPainter &q) {
             tube(q, 50, 3.4, 1.7, blackwood, 6);
             outlined(q, ellipse({3, 51}, 4.5, 3.2), silver);
         }},
        {"ContraClarinet",
         [](QPainter &q) {
             tube(q, 60, 4.2, 2.1, blackwood, 7);
             limb(q, {4, 6}, {4, 54}, 3, blackwood);
             outlined(q, ellipse({4, 56}, 5, 4), silver);
         }},
        {"Sax", [](QPainter &q) { saxophone(q, 1.0, false); }},
        {"AltoSax", [](QPainter &q) { saxophone(q, 0.85, false); }},
        {"BaritoneSax", [](QPainter &q) { saxophone(q, 1.35, false); }},
        {"SopranoSax", [](QPainter &q) { saxophone(q, 1.0, true); }},
        {"Trumpet", [](QPainter &q) { trumpet(q, 26, 5); }},
        {"Cornet", [](QPainter &q) { trumpet(q, 20, 4.6); }},
        {"Trombone", [](QPainter &q) { trombone(q); }},
        {"FrenchHorn", [](QPainter &q) { coiled(q, 10, 7, brass); }},
        {"Euphonium", [](QPainter &q) { upright(q, 8, 3); }},
        {"Tuba", [](QPainter &q) { upright(q, 12, 4); }},
        {"Harmonica",
         [](QPainter &q) {
             outlined(q, rect(-9, 0, 18, 5, 1), silver);
             for (int i = 0; i < 8; ++i)
                 outlined(q, rect(-7.5 + i * 1.9, 1.5, 1, 2), QColor(40, 40, 40), 0);
         }},
        {"Ocarina",
         [](QPainter &q) {
             outlined(q, ellipse({0, 9}, 7, 9), QColor(176, 110, 74));
             outlined(q, rect(-1.5, -1, 3, 3), QColor(176, 110, 74), 0.6);
             for (QPointF h : {QPointF(-3, 7), QPointF(3, 7), QPointF(-3.5, 11), QPointF(3.5, 11), QPointF(0, 14)})
                 outlined(q, ellipse(h, 0.9, 0.9), QColor(50, 30, 20), 0.3);
         }},
        {"Bagpipes", [](QPainter &q) { pipes(q, QColor(60, 84, 66), 3); }},
        {"Gajda", [](QPainter &q) { pipes(q, QColor(178, 150, 110), 1); }},
    };
    const auto it = table.constFind(label);
    (it != table.constEnd() ? *it : table[QStringLiteral("Clarinet")])(p);
}

namespace {

Drawing drawWind(const Item &item)
{
    const QString label = item.label;
    return recorded([label](QPainter &p) { paintWind(p, label); });
}

const Registrar reg("wind/brass instrument", drawWind);

} // namespace

} // namespace art::inst
