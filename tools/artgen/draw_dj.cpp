// DJ gear seen from above: turntables, CD decks, the mixer, and tables carrying a set-up.
#include "Shapes.h"

namespace art {
namespace {
using namespace shapes;

const QColor deck{56, 56, 60}, platter{40, 40, 42}, vinyl{24, 24, 26}, label{200, 80, 60},
    screen{96, 136, 170}, tableTop{120, 76, 46}, fader{200, 200, 196}, silver{170, 172, 176};

void turntable(QPainter &p, QPointF o) {
    box(p, QRectF(o, QSizeF(26, 20)), silver, 1);
    disc(p, o + QPointF(10.5, 10), 8.5, platter, 0.8);
    disc(p, o + QPointF(10.5, 10), 7.5, vinyl, 0);
    ring(p, o + QPointF(10.5, 10), 5, QColor(60, 60, 64), 0.4);
    disc(p, o + QPointF(10.5, 10), 2.2, label, 0);
    rod(p, o + QPointF(23, 3), o + QPointF(20, 14), 0.8, colour::metalLight); // tone arm
    disc(p, o + QPointF(23, 3), 1.5, colour::metalDark, 0.5);
    flat(p, QRectF(o + QPointF(22, 15), QSizeF(2, 4)), colour::metalDark); // pitch slider
}

// A CD deck: the disc slot along the top, a small screen under it, the big jog wheel filling
// the middle (a black ring round a silver platter), play and cue as big round buttons down the
// lower left and the long tempo fader on the right.
void cdj(QPainter &p, QPointF o) {
    box(p, QRectF(o, QSizeF(20, 24)), deck, 1.5);
    line(p, o + QPointF(3, 1.8), o + QPointF(17, 1.8), QColor(16, 16, 18), 1.0); // disc slot
    flat(p, QRectF(o + QPointF(6, 3), QSizeF(8, 3)), screen);
    for (double x : {2.5, 17.5}) // the browse buttons either side of the screen
        box(p, QRectF(o + QPointF(x - 1, 3), QSizeF(2, 2.6)), colour::metalDark, 0.3, 0.4);
    const QPointF jog = o + QPointF(10.8, 14.5);
    disc(p, jog, 7.0, vinyl, 0.8);  // the jog wheel's rubber ring
    disc(p, jog, 5.3, silver, 0.6); // its silver platter
    for (int i = 0; i < 8; ++i)     // the grip marks round the ring
        disc(p, polar(jog, 6.2, i * 45), 0.35, colour::metal, 0);
    disc(p, jog, 2.0, screen, 0.5);                                             // its centre display
    line(p, o + QPointF(18.4, 9), o + QPointF(18.4, 22), colour::outline, 1.0); // tempo fader
    flat(p, QRectF(o + QPointF(17.4, 18.8), QSizeF(2, 1.8)), fader);
    disc(p, o + QPointF(2.4, 18), 1.7, QColor(90, 190, 90), 0.5);    // play
    disc(p, o + QPointF(2.4, 21.6), 1.7, QColor(230, 150, 50), 0.5); // cue
}

void djMixer(QPainter &p, QPointF o, int channels = 4) {
    const double w = channels * 4 + 4;
    box(p, QRectF(o, QSizeF(w, 22)), deck, 1);
    for (int c = 0; c < channels; ++c) {
        const double x = o.x() + 4 + c * 4;
        knobs(p, x, o.y() + 3, 0, 1, 0.9);
        disc(p, {x, o.y() + 6.5}, 0.9, colour::metalLight, 0.4);
        disc(p, {x, o.y() + 10}, 0.9, colour::metalLight, 0.4);
        line(p, {x, o.y() + 13}, {x, o.y() + 18}, colour::outline, 0.6);
        flat(p, QRectF(x - 1, o.y() + 14 + c % 2, 2, 1.6), fader);
    }
    flat(p, QRectF(o.x() + w / 2 - 1.5, o.y() + 19.3, 3, 1.6), fader); // crossfader
}

// The stand-alone mixer, drawn larger: channel strips of EQ knobs over long faders, the level
// meters' coloured LEDs between them, the crossfader across the front.
Drawing bigMixer() {
    return drawing(24, 30, [](QPainter &p) {
        box(p, QRectF(0, 0, 24, 30), deck, 1);
        const QColor led[] = {{220, 70, 60}, {230, 190, 60}, {90, 190, 90}, {90, 190, 90}, {90, 190, 90}};
        for (int c = 0; c < 4; ++c) {
            const double x = 4 + c * 5.3;
            for (int k = 0; k < 3; ++k)
                disc(p, {x, 3.5 + k * 3.2}, 1.1, colour::metalLight, 0.4);
            line(p, {x, 14.5}, {x, 22.5}, colour::outline, 0.7);
            flat(p, QRectF(x - 1.2, 16 + (c % 2) * 3, 2.4, 1.8), fader);
        }
        for (int i = 0; i < 5; ++i) // the master meter
            p.fillRect(QRectF(11.2, 2 + i * 2, 1.6, 1.2), led[i]);
        line(p, {5, 26.5}, {19, 26.5}, colour::outline, 0.7);
        flat(p, QRectF(10.5, 25.5, 3, 2), fader); // crossfader
    });
}

Drawing onTable(double w, std::function<void(QPainter &)> gear) {
    return drawing(w, 36, [=](QPainter &p) {
        box(p, QRectF(0, 4, w, 32), tableTop, 1); // the table, DJ behind it (upstage)
        gear(p);
    });
}

const std::map<QString, Routine> table = {
    {"SL1200", [](const Item &) { return drawing(26, 20, [](QPainter &p) {
                                      turntable(p, {0, 0});
                                  }); }},
    {"PioneerCDJ2000", [](const Item &) { return drawing(20, 24, [](QPainter &p) {
                                              cdj(p, {0, 0});
                                          }); }},
    {"DJM800", [](const Item &) { return bigMixer(); }},
    {"CDplayer",
     [](const Item &) {
         // a DJ's tabletop CD player, not a hi-fi deck: the big jog wheel it is played by on the
         // left, the disc slot, screen, play and cue buttons and the tempo fader beside it
         return drawing(30, 18,
                        [](QPainter &p) {
                            box(p, QRectF(0, 0, 30, 18), deck, 1);
                            const QPointF jog(8.6, 9);
                            disc(p, jog, 6.6, vinyl, 0.8);  // the jog wheel's rubber ring
                            disc(p, jog, 4.8, silver, 0.6); // its silver platter
                            for (int i = 0; i < 8; ++i)     // the grip marks round the ring
                                disc(p, polar(jog, 5.8, i * 45), 0.35, colour::metal, 0);
                            disc(p, jog, 1.6, screen, 0.5);                        // its centre display
                            line(p, {16.5, 2}, {28, 2}, QColor(16, 16, 18), 1.0);  // the disc slot
                            flat(p, QRectF(16.5, 4, 7.5, 3.5), screen);            // the screen
                            disc(p, {17.8, 11.2}, 1.7, QColor(90, 190, 90), 0.5);  // play
                            disc(p, {17.8, 15.0}, 1.7, QColor(230, 150, 50), 0.5); // cue
                            line(p, {27, 5}, {27, 16}, colour::outline, 1.0);      // the tempo fader
                            flat(p, QRectF(25.9, 11.5, 2.2, 1.8), fader);
                        },
                        {{{22.4, 13.2}, "CD", 5, QColor(236, 236, 232)}});
     }},
    {"DJsetup",
     [](const Item &) {
         return onTable(80, [](QPainter &p) {
             turntable(p, {4, 10});
             djMixer(p, {31, 9});
             turntable(p, {51, 10});
         });
     }},
    {"DJ_setup",
     [](const Item &) {
         return onTable(72, [](QPainter &p) {
             cdj(p, {4, 8});
             djMixer(p, {26, 9});
             cdj(p, {48, 8});
         });
     }},
    {"DJsetup3",
     [](const Item &) {
         return onTable(100, [](QPainter &p) {
             turntable(p, {3, 10});
             cdj(p, {30, 8});
             djMixer(p, {52, 9});
             turntable(p, {72, 10});
         });
     }},
};

const Registrar reg("DJ gear", Viewpoint::Above, byLabel(table, [](const Item &) {
                        return drawing(26, 20, [](QPainter &p) { turntable(p, {0, 0}); });
                    }));

} // namespace
} // namespace art
