// Lighting and video: fixtures, projectors (on the floor or hung on truss), screens, LED wall.
#include "Shapes.h"

namespace art {
namespace {
using namespace shapes;

const QColor body{44, 44, 48}, lens{200, 214, 226}, screenFace{226, 228, 230}, tile{34, 34, 40},
    alu{186, 188, 192};

// Where a hung projector's lens sits on its box, so its picture's rays start from it.
const QPointF kLensAt{7, 4};

// A projector whose lens points up the picture (toward a screen behind the stage).
void projector(QPainter &p, QPointF o) {
    box(p, QRectF(o, QSizeF(24, 18)), colour::metalLight, 2);
    disc(p, o + kLensAt, 3.5, colour::metalDark, 0.8);
    disc(p, o + kLensAt, 2.2, lens, 0.5);
    for (double x = 14; x < 22; x += 2)
        line(p, o + QPointF(x, 8), o + QPointF(x, 15), colour::metal, 0.6);
}

// What a video projector throws: two faint lines from its lens open to a bright framed
// rectangle, the picture itself (a sky over a green hill), not a cone of light. The picture is
// what tells a projector from a light at a glance.
void thrownPicture(QPainter &p, QRectF image, const std::vector<QPointF> &lenses) {
    const QColor ray(200, 206, 150);
    for (QPointF lensAt : lenses) {
        line(p, lensAt, image.bottomLeft() + QPointF(0.5, -0.5), ray, 0.7);
        line(p, lensAt, image.bottomRight() + QPointF(-0.5, -0.5), ray, 0.7);
    }
    box(p, image, QColor(150, 196, 236), 0, 1.0); // the picture: sky
    const double l = image.left() + 0.5, r = image.right() - 0.5, b = image.bottom() - 0.5, w = image.width(),
                 h = image.height();
    QPainterPath hill(QPointF(l, b));
    hill.quadTo(l + w * 0.31, b - h * 0.53, l + w * 0.6, b - h * 0.28);
    hill.quadTo(l + w * 0.82, b - h * 0.47, r, b - h * 0.28);
    hill.lineTo(r, b);
    hill.closeSubpath();
    path(p, hill, QColor(96, 170, 90), 0);
    disc(p, {image.left() + w * 0.75, image.top() + h * 0.28}, std::min(2.2, h * 0.14), QColor(252, 232, 120),
         0); // sun
}

void trussBar(QPainter &p, double len, double y) {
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

// Projectors hung under a truss, all throwing one blended picture upstage; without the picture
// a box under a truss reads as a light.
Drawing onTruss(int n) {
    const double len = 36 + n * 36, drop = 20;
    return drawing(len, 30 + drop, [=](QPainter &p) {
        std::vector<QPointF> at, lenses;
        for (int i = 0; i < n; ++i) {
            at.push_back({len / (n + 1) * (i + 1) - 12, 11 + drop});
            lenses.push_back(at.back() + kLensAt);
        }
        thrownPicture(p, QRectF(len * 0.15, 1, len * 0.7, drop - 4), lenses);
        trussBar(p, len, 2 + drop);
        for (QPointF o : at)
            projector(p, o);
    });
}

// A projection screen seen from above: the frame with its face toward the audience, a
// T-foot at each end, and the word on the face (a bar alone reads as a handrail).
Drawing screen(double w) {
    return drawing(w, 22,
                   [=](QPainter &p) {
                       for (double x : {5.0, w - 5}) {
                           rod(p, {x, 1.5}, {x, 20.5}, 1.6, colour::metalDark); // the feet, front to back
                           disc(p, {x, 11}, 2.2, colour::metal, 0.8);
                       }
                       box(p, QRectF(2, 6, w - 4, 10), QColor(40, 40, 44), 0); // black border of the frame
                       flat(p, QRectF(4, 7.5, w - 8, 7), screenFace);          // the screen surface
                       line(p, {4, 14.5}, {w - 4, 14.5}, QColor(170, 172, 176), 0.8);
                   },
                   {{{w / 2, 11}, "SCREEN", 5, QColor(40, 40, 44)}});
}

Drawing ledWall() {
    return drawing(216, 18,
                   [](QPainter &p) {
                       box(p, QRectF(0, 0, 216, 18), tile, 0);
                       for (double x = 18; x < 216; x += 18)
                           line(p, {x, 1}, {x, 17}, QColor(80, 80, 90), 0.7);
                       line(p, {1, 9}, {215, 9}, QColor(80, 80, 90), 0.7);
                       const QColor led[] = {{200, 70, 70}, {70, 170, 90}, {70, 110, 200}};
                       for (int i = 0; i < 36; ++i)
                           p.fillRect(QRectF(3 + i * 6, 14, 1.2, 1.2), led[i % 3]);
                   },
                   {{{108, 6}, "LED WALL", 5, QColor(210, 214, 224)}});
}

// A video projector on the stage floor: a flat wide box with its lens set off to one side of the
// front and vents along the rest, throwing its picture upstage.
Drawing projectorStage() {
    return drawing(30, 40, [](QPainter &p) {
        thrownPicture(p, QRectF(1, 1, 28, 16), {QPointF(9, 27)});
        box(p, QRectF(1, 28, 28, 10), colour::metalLight, 1.5);   // the flat wide body
        box(p, QRectF(5, 25, 8, 4), colour::metalDark, 0.8, 0.8); // the lens barrel, at the left
        ellipse(p, QRectF(6, 24, 6, 2.4), QColor(200, 214, 226), 0.6);
        for (double x = 16; x < 27; x += 2)
            line(p, {x, 30.5}, {x, 35.5}, colour::metal, 0.7); // vents
        disc(p, {7, 33.5}, 1.0, QColor(90, 180, 90), 0.4);     // power lamp
    });
}

Drawing gobo() {
    // A gobo projector is a profile spot: a long dark barrel (lamp housing at the back, shutter
    // handles and the gobo slot in the middle, the lens tube at the front) hung in its yoke from
    // a clamp. What makes it a gobo and not a plain spot or a follow spot is what lands on the
    // floor: not a round pool but the pattern cut in the steel disc at its gate, here a window
    // of six panes, keystoned as it falls at a slant, bright panes parted by the shadows of the
    // frame and its bars. A star in a round pool read as any spotlight's beam.
    return drawing(26, 46, [](QPainter &p) {
        const QColor pane(255, 246, 190), shade(206, 158, 78);
        QLinearGradient fade(QPointF(13, 23), QPointF(13, 38));
        fade.setColorAt(0, QColor(250, 232, 140));
        fade.setColorAt(1, QColor(253, 244, 206));
        p.setPen(Qt::NoPen);
        p.setBrush(fade);
        p.drawPolygon(QPolygonF({{9.5, 23}, {16.5, 23}, {23.5, 30}, {2.5, 30}}));
        // the window's outline on the floor, narrow at the far side and wide near the viewer
        const QPointF farL(2.5, 29.5), farR(23.5, 29.5), nearL(0, 46), nearR(26, 46);
        auto at = [&](double u, double v) { // u across, v from the far edge to the near
            const QPointF l = farL + (nearL - farL) * v, r = farR + (nearR - farR) * v;
            return l + (r - l) * u;
        };
        poly(p, QPolygonF({farL, farR, nearR, nearL}), shade, 0); // the frame's shadow
        const double bar = 0.07, rowBar = 0.1;                    // the bars' shadows, as fractions
        for (int col = 0; col < 3; ++col)
            for (int row = 0; row < 2; ++row) {
                const double u0 = bar + col * (1 - bar) / 3, u1 = (col + 1) * (1 - bar) / 3,
                             v0 = rowBar + row * (1 - rowBar) / 2, v1 = (row + 1) * (1 - rowBar) / 2;
                poly(p, QPolygonF({at(u0, v0), at(u1, v0), at(u1, v1), at(u0, v1)}), pane, 0);
            }

        // the fixture
        box(p, QRectF(11, 0, 4, 2.5), colour::metalDark, 0.5, 0.6); // the clamp
        p.setPen(ink(2.6, colour::outline));
        p.setBrush(Qt::NoBrush);
        const QPolygonF yoke({{4.5, 9.5}, {4.5, 2.5}, {21.5, 2.5}, {21.5, 9.5}});
        p.drawPolyline(yoke);
        p.setPen(ink(1.2, colour::metal));
        p.drawPolyline(yoke);
        box(p, QRectF(7, 4, 12, 8), body, 3); // the lamp housing
        box(p, QRectF(9, 11, 8, 7), body, 0); // the barrel
        for (double y : {12.5, 15.5})         // the shutter handles
            for (double x : {5.5, 16.5})
                box(p, QRectF(x, y, 4, 1.6), colour::metal, 0, 0.8);
        for (double x : {4.5, 21.5})
            disc(p, {x, 9.5}, 1.6, colour::metalLight, 0.7);  // the yoke's pivot knobs
        box(p, QRectF(8.5, 18, 9, 5), colour::ampLight, 0.5); // the lens tube
        flat(p, QRectF(9.5, 20.5, 7, 2), lens);               // the lens
    });
}

const std::map<QString, Routine> table = {
    {"Gobo", [](const Item &) { return gobo(); }},
    {"LED_wall", [](const Item &) { return ledWall(); }},
    {"Projector_Stage", [](const Item &) { return projectorStage(); }},
    {"Projector_Truss1", [](const Item &) { return onTruss(1); }},
    {"Projector_Truss2", [](const Item &) { return onTruss(2); }},
    {"Projector_Truss3", [](const Item &) { return onTruss(3); }},
    {"ProjectionScreen", [](const Item &) { return screen(144); }},
    {"ProjectionScreenWider", [](const Item &) { return screen(180); }},
    {"ProjectionScreenWidest", [](const Item &) { return screen(216); }},
};

const Registrar reg("lighting/video", Viewpoint::Above, byLabel(table, [](const Item &) { return gobo(); }));

} // namespace
} // namespace art
