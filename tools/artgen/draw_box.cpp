// Small electronics and cases: rack units, pedals, computers, mixers, seen from above.
#include "Shapes.h"
#include "core_font.h"

namespace art {
namespace {
using namespace shapes;

const QColor rackBlack{40, 40, 44}, face{64, 64, 70}, screen{96, 136, 170}, bossOrange{226, 120, 40},
    caseGrey{96, 98, 104}, fader{200, 200, 196}, light{236, 236, 232};

// A 19-inch rack unit: its front panel spans between the two rack ears, lighter metal flanges
// at the ends, each with its pair of screw holes, which is what tells a crew it is rack gear and
// not a computer or a case. `panel` paints what sits between the ears.
Drawing rackUnit(std::function<void(QPainter &)> panel, std::vector<Caption> captions) {
    return drawing(
        30, 20,
        [=](QPainter &p) {
            box(p, QRectF(0, 0, 30, 20), rackBlack, 1);
            for (double x : {0.0, 26.0}) {
                box(p, QRectF(x, 0, 4, 20), colour::metal, 0.5);
                for (double y : {3.0, 14.0}) // the screw holes, slotted
                    box(p, QRectF(x + 1, y, 2, 3), colour::outline, 0.8, 0.5);
            }
            panel(p);
        },
        std::move(captions));
}

// A plain rack unit: a caption naming what it does over a row of knobs along the panel.
Drawing rackUnit(const QString &name, int knobCount) {
    return rackUnit(
        [=](QPainter &p) {
            box(p, QRectF(5, 14, 20, 4.5), face, 0, 0.6); // the knob strip
            knobs(p, 6.5, 16.2, 17.0 / std::max(1, knobCount - 1), knobCount, 0.9);
        },
        {{{15, 7}, name, 5, light}});
}

// A compressor, by what sets it apart from every other rack box: the lit needle meter that shows
// its gain reduction, the knobs for threshold, ratio, attack and release, and the
// bypass switch's red lamp; its name along the panel's foot.
Drawing compressor() {
    return rackUnit(
        [](QPainter &p) {
            const QColor dial(240, 224, 168), scale(90, 70, 40), hot(204, 52, 40);
            box(p, QRectF(5, 2, 10, 9), dial, 0.5); // the meter's window
            QPainterPath arc;                       // its scale, red at the loud end
            arc.arcMoveTo(QRectF(6, 4.2, 8, 9), 150);
            arc.arcTo(QRectF(6, 4.2, 8, 9), 150, -90);
            p.setBrush(Qt::NoBrush);
            p.setPen(ink(0.7, scale));
            p.drawPath(arc);
            line(p, {12.9, 4.6}, {13.9, 5.6}, hot, 1.0);
            line(p, {10, 10}, {12.3, 4.0}, colour::outline, 0.9); // the needle
            // pale knobs, so they read as knobs on the dark panel and not as holes in it
            for (const QPointF k : {QPointF(18, 4.5), QPointF(22.7, 4.5), QPointF(18, 9)})
                disc(p, k, 2.1, light, 0.5);
            disc(p, {22.7, 9}, 1.6, hot, 0.5);   // the bypass switch's lamp
            flat(p, QRectF(5, 13, 20, 5), face); // the name's strip
        },
        {{{15, 15.5}, QStringLiteral("COMP"), 5, light}});
}

Drawing pedal() {
    return drawing(16, 24, [](QPainter &p) {
        box(p, QRectF(0, 0, 16, 24), bossOrange, 1.5);
        knobs(p, 4, 3.5, 4, 3, 1.2, colour::amp);
        box(p, QRectF(2, 9, 12, 13), QColor(200, 100, 32), 1, 0.7); // the foot plate
        flat(p, QRectF(3, 19, 10, 2), colour::amp);
    });
}

// A pedal board: a flat board carrying a row of different stompboxes, each with its knobs at the
// back and its footswitch at the front, short patch cables looping from one box to the next.
Drawing pedalBoard() {
    struct Stomp {
        double w, h; // each kind has its own size: a narrow tuner, a wide delay
        QColor fill;
        int knobs;
    };
    const Stomp row[] = {{5.5, 11, QColor(60, 60, 64), 1},   // tuner, with its screen
                         {6.5, 12, QColor(80, 150, 90), 3},  // overdrive
                         {6, 11, bossOrange, 2},             // distortion
                         {7, 12.5, QColor(70, 110, 190), 3}, // chorus
                         {8, 12, colour::metalLight, 4}};    // delay
    return drawing(40, 18, [=](QPainter &p) {
        box(p, QRectF(0, 0, 40, 18), rackBlack, 1.5);
        for (double y : {3.5, 8.5, 13.5}) // the board's slats between the pedals
            line(p, {1.5, y}, {38.5, y}, QColor(60, 60, 64), 0.6);
        double x = 2;
        std::vector<QRectF> boxes;
        for (const Stomp &s : row) {
            const QRectF r(x, 16.5 - s.h, s.w, s.h);
            boxes.push_back(r);
            x += s.w + 1.2;
        }
        // patch cables: from one box's side jack over the gap into the next, drawn under the boxes
        for (size_t i = 0; i + 1 < boxes.size(); ++i) {
            const QPointF a(boxes[i].right() - 1, boxes[i].top() + 2.5),
                b(boxes[i + 1].left() + 1, boxes[i + 1].top() + 2.5);
            QPainterPath cable(a);
            cable.cubicTo(a + QPointF(1, -3.5), b + QPointF(-1, -3.5), b);
            p.setBrush(Qt::NoBrush);
            p.setPen(ink(1.4, colour::outline));
            p.drawPath(cable);
            p.setPen(ink(0.7, QColor(200, 60, 50)));
            p.drawPath(cable);
        }
        for (size_t i = 0; i < boxes.size(); ++i) {
            const QRectF &r = boxes[i];
            const Stomp &s = row[i];
            box(p, r, s.fill, 0.8, 0.8);
            if (i == 0)
                flat(p, QRectF(r.left() + 1.2, r.top() + 1.2, r.width() - 2.4, 2.4), screen);
            else
                knobs(p, r.left() + 1.6, r.top() + 2, (r.width() - 3.2) / std::max(1, s.knobs - 1), s.knobs,
                      0.7, colour::amp);
            disc(p, {r.center().x(), r.bottom() - 3}, 1.3, colour::metalLight, 0.5); // the footswitch
        }
    });
}

Drawing laptop() {
    // Open, seen from the front and above: the screen standing up behind the keyboard deck.
    return drawing(26, 24, [](QPainter &p) {
        box(p, QRectF(1, 0, 24, 12), QColor(50, 50, 54), 1.5); // the lid
        flat(p, QRectF(3, 2, 20, 8), screen);
        flat(p, QRectF(4, 3, 9, 1), QColor(170, 200, 224)); // a window on the screen
        flat(p, QRectF(4, 5, 6, 1), QColor(170, 200, 224));
        box(p, QRectF(0, 11, 26, 13), colour::metalLight, 1);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 10; ++c)
                flat(p, QRectF(2.5 + c * 2.2, 13 + r * 2, 1.6, 1.4), QColor(60, 60, 66));
        flat(p, QRectF(6, 19, 14, 1.4), QColor(60, 60, 66));      // space bar
        box(p, QRectF(9.5, 20.5, 7, 3), colour::metal, 0.5, 0.5); // trackpad
    });
}

// A tablet lying face up on the stage, upright as its owner reads it: a slim black bezel round
// a tall screen, its corners well rounded, the camera's dot in the top edge and the round home
// button in the bottom one. On the screen, the home screen everyone knows: a blue to purple
// wallpaper under a thin status bar, three rows of small app icons of every colour with the
// wallpaper showing wide between them, and the dock's row along the bottom. A bare blue panel in
// a black frame read as a video screen; icons this small, spaced this wide, on a wallpaper
// rather than black, keep it from reading as a pad controller's grid of pads.
Drawing tablet() {
    return drawing(16, 20, [](QPainter &p) {
        const QColor bezel(30, 30, 33), dock(176, 168, 214), glyph(236, 236, 240);
        const QColor apps[] = {QColor(84, 200, 92),   QColor(250, 250, 246),
                               QColor(236, 80, 80), // messages, photos, music
                               QColor(250, 204, 60),  QColor(66, 150, 240),
                               QColor(150, 150, 160), // notes, mail, settings
                               QColor(244, 140, 40),  QColor(40, 180, 190),
                               QColor(220, 90, 170), // books, maps, podcasts
                               QColor(84, 200, 92),   QColor(66, 150, 240),
                               QColor(236, 80, 80)}; // the dock: phone, browser, music
        p.setPen(ink(1.0));
        p.setBrush(bezel);
        p.drawRoundedRect(QRectF(0.5, 0.5, 15, 19), 3, 3);
        QLinearGradient sky(0, 3, 0, 17);
        sky.setColorAt(0, QColor(64, 110, 210));
        sky.setColorAt(1, QColor(140, 92, 190));
        p.fillRect(QRectF(2, 3, 12, 14), sky);
        // the status bar: the clock at the left, the battery at the right, white on the wallpaper
        flat(p, QRectF(3, 3, 2, 1), glyph);
        flat(p, QRectF(11, 3, 2, 1), glyph);
        // the icons on whole pixels, a pixel of wallpaper under each row and two between columns
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col)
                flat(p, QRectF(3 + 4 * col, 5 + 3 * row, 2, 2), apps[row * 3 + col]);
        flat(p, QRectF(2, 14, 12, 3), dock);
        for (int col = 0; col < 3; ++col)
            flat(p, QRectF(3 + 4 * col, 15, 2, 2), apps[9 + col]);
        flat(p, QRectF(7, 1, 2, 1), QColor(90, 90, 100));    // the camera
        flat(p, QRectF(7, 17, 2, 2), QColor(128, 128, 136)); // the home button
    });
}

Drawing mixer() {
    return drawing(40, 30, [](QPainter &p) {
        box(p, QRectF(0, 0, 40, 30), colour::metalDark, 1.5);
        for (int ch = 0; ch < 8; ++ch) {
            const double x = 3.5 + ch * 4;
            knobs(p, x, 3.5, 0, 3, 0.9);
            for (int k = 1; k < 3; ++k)
                disc(p, {x, 3.5 + k * 3.2}, 0.9, colour::metalLight, 0.4);
            line(p, {x, 14}, {x, 27}, colour::outline, 0.7);
            flat(p, QRectF(x - 1.2, 18 + (ch % 3) * 2, 2.4, 2), fader);
        }
        box(p, QRectF(35, 3, 3.5, 24), colour::amp, 0, 0.5); // master section
        flat(p, QRectF(35.5, 20, 2.5, 2), QColor(200, 60, 50));
    });
}

// A sampler, laid out as the classic pad sampler is: the screen across the top left, the big
// data wheel and a few buttons under it, and at the right the square of sixteen rubber pads, four
// by four, that the player hits. A drum machine plays from a row of step keys instead, and a
// percussion pad is nothing but a few big pads.
Drawing sampler() {
    const double w = 28, h = 24;
    return drawing(w, h, [=](QPainter &p) {
        box(p, QRectF(0, 0, w, h), colour::amp, 1.5);
        flat(p, QRectF(2.5, 2.5, 12, 5), screen);
        disc(p, {7, 14.5}, 3.2, colour::metalLight, 0.6); // the data wheel
        disc(p, {7, 14.5}, 0.8, colour::metalDark, 0);
        for (int i = 0; i < 3; ++i) // transport buttons under the wheel
            box(p, QRectF(2.5 + i * 3.4, 19.5, 2.6, 2), colour::metalDark, 0.5, 0.4);
        const double side = 3.4, x0 = w - 2 - 4 * side, y0 = h - 2 - 4 * side;
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                box(p, QRectF(x0 + c * side, y0 + r * side, side - 0.8, side - 0.8), colour::metal, 0.6, 0.4);
        knobs(p, x0 + 1.5, 3.5, 3.4, 4, 0.8); // the knobs above the pads
    });
}

// A drum machine, by what sets it apart from a sample pad: one long row of sixteen step keys
// along the front, in four coloured groups of four, with the rows of voice knobs, a tempo
// knob and a small display above them.
Drawing drumMachine() {
    const double w = 32, h = 18;
    return drawing(w, h, [=](QPainter &p) {
        box(p, QRectF(0, 0, w, h), QColor(58, 58, 62), 1.5);
        flat(p, QRectF(2, 2, 7, 3), screen);             // the display
        disc(p, {5.5, 9}, 2.3, colour::metalLight, 0.6); // tempo
        line(p, {5.5, 9}, {5.5, 7.2}, colour::outline, 0.5);
        for (int r = 0; r < 2; ++r) // the voices' level and tone knobs
            knobs(p, 11.5 + r * 0.9, 3 + r * 4, 2.6, 7, 0.8, r ? colour::metalLight : QColor(214, 120, 60));
        flat(p, QRectF(1.5, 11.5, w - 3, 5), QColor(40, 40, 44)); // the step-key strip
        const QColor groups[] = {QColor(204, 60, 48), QColor(230, 130, 50), QColor(232, 200, 80),
                                 QColor(236, 232, 218)};
        const double pitch = (w - 4) / 16;
        for (int i = 0; i < 16; ++i)
            box(p, QRectF(2 + i * pitch + 0.15, 12.5, pitch - 0.3, 3), groups[i / 4], 0, 0.3);
    });
}

Drawing flightCase() {
    return drawing(38, 24, [](QPainter &p) {
        box(p, QRectF(0, 0, 38, 24), caseGrey, 1);
        line(p, {1, 12}, {37, 12}, colour::metalLight, 1);
        for (QPointF c : {QPointF(0, 0), QPointF(34, 0), QPointF(0, 20), QPointF(34, 20)})
            box(p, QRectF(c, QSizeF(4, 4)), colour::metalLight, 0, 0.6);
        box(p, QRectF(14, 4, 10, 3), colour::amp, 1, 0.6); // handle
        box(p, QRectF(14, 17, 10, 3), colour::amp, 1, 0.6);
    });
}

Drawing rack() {
    return drawing(32, 32,
                   [](QPainter &p) {
                       box(p, QRectF(0, 0, 32, 32), caseGrey, 1);
                       box(p, QRectF(3, 3, 26, 26), rackBlack, 0, 0.6);
                       for (int i = 0; i < 4; ++i)
                           flat(p, QRectF(4, 24 + i * 1.2, 24, 0.5), colour::metalDark);
                       for (QPointF c : {QPointF(0, 0), QPointF(28, 0), QPointF(0, 28), QPointF(28, 28)})
                           box(p, QRectF(c, QSizeF(4, 4)), colour::metalLight, 0, 0.6);
                   },
                   {{{16, 14}, "RACK", 5, light}});
}

Drawing fan() {
    return drawing(22, 22, [](QPainter &p) {
        tripod(p, {11, 11}, 11, 90, colour::metal, 1.2);
        disc(p, {11, 11}, 9.5, colour::metalLight);
        p.setPen(ink(0.5, colour::metalDark));
        for (int i = 0; i < 8; ++i)
            p.drawLine(polar({11, 11}, 2, i * 45), polar({11, 11}, 9, i * 45));
        for (int i = 0; i < 3; ++i) {
            QPainterPath b;
            b.moveTo(11, 11);
            b.quadTo(polar({11, 11}, 9, i * 120 - 10), polar({11, 11}, 7.5, i * 120 + 30));
            b.closeSubpath();
            path(p, b, QColor(120, 150, 180), 0.6);
        }
        disc(p, {11, 11}, 2, colour::metalDark, 0.6);
    });
}

// A guitar synthesizer's floor unit: alone it is one more effects or synth box, so its panel says
// what it is, in two lines over the whole top, with the row of footswitches along its front
// edge. The round multi-pin socket on its back edge, where the divided pickup's cable comes in,
// is what no effects unit has.
Drawing guitarSynth() {
    const QColor panel{60, 66, 80}, lettering{150, 200, 236};
    return drawing(26, 16, [=](QPainter &p) {
        box(p, QRectF(0, 0, 26, 16), panel, 1.5);
        flat(p, QRectF(1.5, 1.5, 23, 11), QColor(34, 36, 44)); // the dark name panel
        disc(p, {22, 1.8}, 1.4, colour::metalLight, 0.5);      // the pickup's socket
        for (int i = 0; i < 4; ++i)
            flat(p, QRectF(3 + i * 6, 13, 3, 1.5), colour::metalLight); // the footswitches' edges
        // printed on the unit, so the words turn with it
        paintPixelText(p, {13, 4}, QStringLiteral("GUITAR"), lettering);
        paintPixelText(p, {13, 10}, QStringLiteral("SYNTH"), lettering);
    });
}

const std::map<QString, Routine> table = {
    {"BossPedal", [](const Item &) { return pedal(); }},
    {"PedalBoard", [](const Item &) { return pedalBoard(); }},
    {"Compressor", [](const Item &) { return compressor(); }},
    {"GraphicEQ", [](const Item &) { return rackUnit("EQ", 8); }},
    {"NoiseGates", [](const Item &) { return rackUnit("GATE", 6); }},
    {"Laptop", [](const Item &) { return laptop(); }},
    {"iPad", [](const Item &) { return tablet(); }},
    {"Mixer", [](const Item &) { return mixer(); }},
    {"DrumMachine", [](const Item &) { return drumMachine(); }},
    {"Sampler", [](const Item &) { return sampler(); }},
    {"FlightCase", [](const Item &) { return flightCase(); }},
    {"Rack", [](const Item &) { return rack(); }},
    {"Fan", [](const Item &) { return fan(); }},
    {"GuitarSynth", [](const Item &) { return guitarSynth(); }},
};

const Registrar reg("generic box/electronics", Viewpoint::Above,
                    byLabel(table, [](const Item &) { return flightCase(); }));

} // namespace
} // namespace art
