// Keyboards, organs, upright pianos and the accordion. Keys face the player (the
// picture's top), low notes at the picture's right, panels and screens at the front.
#include "draw_instruments.h"

#include <QHash>
#include <cmath>

namespace art::inst {

namespace {

using namespace colour;

const QColor keyBlack{30, 30, 32}, nordRed{196, 44, 40}, screen{60, 100, 104};

// A Hammond's nine drawbar tips from the left: brown for the two below the note played, white
// for its octaves, black for the harmonics between; every Hammond keeps this order.
const QColor drawbarTips[9] = {QColor(120, 60, 40),
                               QColor(120, 60, 40),
                               whiteKey,
                               whiteKey,
                               keyBlack,
                               whiteKey,
                               keyBlack,
                               keyBlack,
                               whiteKey};

void paintStand(QPainter &p, const Keys &k) {
    switch (k.stand) {
    case Keys::XStand: // the X seen from above: its feet reach out past both ends
        for (double x : {8.0, k.width - 8.0})
            for (double y : {-3.0, k.depth + 3.0})
                limb(p, {x, k.depth / 2}, {x + (x < k.width / 2 ? -6 : 6), y}, 1.6, metalDark);
        break;
    case Keys::Legs:
        for (double x : {2.5, k.width - 2.5})
            for (double y : {2.5, k.depth - 2.5})
                outlined(p, ellipse({x, y}, 2.2, 2.2), metal);
        break;
    case Keys::None:
    case Keys::Console:
        break;
    }
}

void paintAccordion(QPainter &p, const Keys &k) {
    // Seen from the front: the bass end with its buttons at the left, the pleated bellows, and
    // the treble end at the right with its piano keyboard standing up along the edge.
    const double w = k.width, d = k.depth;
    outlined(p, rect(7, 1, w - 16, d - 2), QColor(50, 50, 56));
    for (double x = 8.5; x < w - 9.5; x += 2) // the bellows' folds
        line(p, {x, 1.5}, {x, d - 1.5}, QColor(200, 196, 186), 0.7);
    for (double y : {1.5, d - 1.5})
        line(p, {7, y}, {w - 9, y}, metalLight, 1.0); // corner guards along the folds
    outlined(p, rect(0, 0, 8, d, 1.5), k.body);
    for (int c = 0; c < 2; ++c)
        for (double y = 2.5; y < d - 1.5; y += 2.2)
            outlined(p, ellipse({2.6 + c * 2.6, y + (c ? 1.1 : 0)}, 0.8, 0.8), whiteKey, 0.3);
    outlined(p, rect(w - 10, 0, 10, d, 1.5), k.body);
    outlined(p, rect(w - 7, 0.5, 6.5, d - 1), whiteKey, 0.6); // keys
    const double key = (d - 1) / 10;
    for (int i = 1; i < 10; ++i) {
        line(p, {w - 7, 0.5 + i * key}, {w - 0.5, 0.5 + i * key}, QColor(120, 120, 120), 0.4);
        if (i % 7 != 3 && i % 7 != 0)
            p.fillRect(QRectF(w - 7, 0.5 + i * key - key * 0.3, 3.6, key * 0.6), keyBlack);
    }
    outlined(p, rect(w - 9.5, d * 0.35, 2, d * 0.3), metal, 0.5); // register switch
}

} // namespace

void paintKeyRow(QPainter &p, const QRectF &r) {
    outlined(p, rect(r.x(), r.y(), r.width(), r.height()), whiteKey, 0.8);
    const double white = 1.4; // a white key is just under an inch wide
    const int whites = int(r.width() / white);
    static const double blackAt[] = {1, 2, 4, 5, 6}; // black keys fall after these white keys in an octave
    p.setPen(Qt::NoPen);
    p.setBrush(keyBlack);
    for (int i = 0; i < whites; ++i) {
        if (atPrintScale(p))
            line(p, {r.right() - i * white, r.top()}, {r.right() - i * white, r.bottom()},
                 QColor(120, 120, 120), 0.2);
        for (double b : blackAt)
            if (i % 7 == int(b) && i > 0) {
                const double x = r.right() - i * white; // counted from the right: low notes there
                p.setPen(Qt::NoPen);
                p.setBrush(keyBlack);
                p.drawRect(QRectF(x - 0.45, r.top() + r.height() * 0.38, 0.9, r.height() * 0.62));
            }
    }
}

Keys keysFor(const QString &label) {
    using K = Keys;
    static const QHash<QString, Keys> table = {
        {"Accordion", {30, 20, QColor(160, 74, 62), 1, K::None, K::Accordion}},
        {"Celesta", {54, 30, woodMid, 1, K::Console, K::Plain}},
        {"Clavinet", {62, 20, QColor(86, 62, 46), 1, K::Legs, K::Plain}},
        {"DoubleKeyboard", {74, 32, keyBlack, 2, K::XStand, K::Synth}},
        {"Fantom", {78, 20, QColor(70, 72, 78), 1, K::XStand, K::Synth, metalLight}},
        {"HammondB3", {88, 46, woodMid, 2, K::Console, K::Organ}},
        {"HammondC", {88, 48, woodDark, 2, K::Console, K::Organ}},
        {"PianoSynthNoStand", {72, 17, keyBlack, 1, K::None, K::Synth}},
        {"Keytar", {50, 16, nordRed, 1, K::None, K::Synth}},
        {"Mellotron", {56, 34, QColor(176, 146, 104), 1, K::Console, K::Plain}},
        {"NordStage88", {82, 20, nordRed, 1, K::XStand, K::Synth}},
        {"PianoSynth", {72, 18, keyBlack, 1, K::XStand, K::Synth}},
        {"Rhodes", {74, 34, keyBlack, 1, K::Console, K::Piano, metal}},
        {"RhodesLegs", {74, 24, keyBlack, 1, K::Legs, K::Piano, metal}},
        {"Upright", {92, 40, woodDeep, 1, K::Console, K::Piano, woodDark}},
        {"Voyager", {54, 30, keyBlack, 1, K::XStand, K::Synth, QColor(40, 40, 40)}},
        {"Wurlitzer", {62, 30, QColor(196, 176, 146), 1, K::Legs, K::Piano, QColor(150, 60, 50)}},
        {"YamahaGT2", {72, 20, QColor(60, 60, 64), 1, K::XStand, K::Synth}},
        {"HammondSK1", {70, 18, QColor(40, 40, 44), 1, K::XStand, K::Organ}}, // black: red reads as a Nord
        {"KorgSV1", {76, 22, keyBlack, 1, K::XStand, K::Piano, QColor(160, 40, 40)}},
        {"NovationMKII", {66, 20, QColor(64, 64, 70), 1, K::XStand, K::Synth}},
        {"YamahaCP70", {82, 40, keyBlack, 1, K::Legs, K::Piano, woodDark}},
    };
    return table.value(label, table.value(QStringLiteral("PianoSynth")));
}

void paintKeys(QPainter &p, const Keys &k) {
    if (k.panel == Keys::Accordion)
        return paintAccordion(p, k);
    paintStand(p, k);
    outlined(p, rect(0, 0, k.width, k.depth, 1.5), k.body);
    const double keyDepth = 7, wheelRoom = k.panel == Keys::Synth ? 7 : 0;
    const double left = 2.5, right = k.width - 2.5 - wheelRoom;
    for (int m = 0; m < k.manuals; ++m) {
        const double y = 1 + m * (keyDepth + 3) + (m > 0 ? 0 : 0);
        paintKeyRow(p, QRectF(left + m * 1.5, y, right - left - m * 3, keyDepth - (m > 0 ? 1 : 0)));
    }
    const double panelTop = 1 + k.manuals * (keyDepth + 3) - 2;
    const double panelDepth = k.depth - panelTop - 1.5;
    if (panelDepth < 2)
        return;
    switch (k.panel) {
    case Keys::Synth:
        for (double x : {k.width - 7.5, k.width - 4.5}) // pitch and mod wheels
            outlined(p, rect(x, 2, 2, 5, 0.8), QColor(90, 90, 96), 0.6);
        outlined(p,
                 rect(k.width / 2 - 6, panelTop + panelDepth * 0.3, 12, std::min(4.0, panelDepth * 0.5), 0.5),
                 screen, 0.6);
        for (double x = 6; x < k.width / 2 - 8; x += 4)
            outlined(p, ellipse({x, panelTop + panelDepth * 0.55}, 1.1, 1.1), k.accent, 0.5);
        for (double x = k.width / 2 + 9; x < k.width - 5; x += 4)
            outlined(p, ellipse({x, panelTop + panelDepth * 0.55}, 1.1, 1.1), k.accent, 0.5);
        break;
    case Keys::Organ: {
        const double y = panelTop + 1.2;
        for (int i = 0; i < 9; ++i) // drawbars, in two sets
            for (double base : {8.0, k.width / 2 + 4})
                outlined(p, rect(base + i * 2.4, y, 1.6, std::min(6.0, panelDepth - 2)), drawbarTips[i], 0.4);
        break;
    }
    case Keys::Piano:
    case Keys::Plain:
        outlined(p, rect(3, panelTop + 1, k.width - 6, std::min(4.0, panelDepth - 1), 1), k.accent, 0.6);
        break;
    case Keys::Accordion:
        break;
    }
}

namespace {

// The keyboards that share a key row and a box tell themselves apart by what lies behind the
// keys: an upright's tall case and lid, a celesta's steel bars, a clavinet's strings and
// rocker switches, a Wurlitzer's rounded lid with its speakers and splayed legs.

void cheeks(QPainter &p, double w, double depth, const QColor &c) {
    for (double x : {0.0, w - 4})
        outlined(p, rect(x, 0, 4, depth, 1), c, 0.8);
}

Drawing upright() {
    const double w = 92, d = 40;
    return recorded([=](QPainter &p) {
        outlined(p, rect(0, 8, w, d - 8, 1.5), woodDeep);                     // the tall case behind the keys
        outlined(p, rect(2, 9.5, w - 4, 5, 0.5), woodDark, 0.6);              // the fall board
        outlined(p, rect(3, 16, w - 6, d - 19, 1), QColor(110, 70, 46), 0.8); // the top lid
        line(p, {3, 27}, {w - 3, 27}, QColor(60, 38, 26), 0.8);               // its hinge
        for (double x : {18.0, w / 2, w - 18})
            outlined(p, rect(x - 2, 26, 4, 2), brassDark, 0.4);
        cheeks(p, w, 12, woodDeep);
        paintKeyRow(p, QRectF(4, 1, w - 8, 7));
    });
}

// A celesta is a small upright piano to look at: its steel bars hang inside the closed wooden
// case, so what shows is the fallboard with its nameplate, the music desk and the closed top.
Drawing celesta() {
    const double w = 54, d = 30;
    return recorded(
        [=](QPainter &p) {
            for (double x : {3.0, w - 3}) // the turned front legs stand out at the keyboard's ends
                outlined(p, ellipse({x, 6}, 2.6, 2.6), woodDark, 0.7);
            outlined(p, rect(2, 6, w - 4, d - 6, 2), woodMid);                       // the closed case
            outlined(p, rect(4, 8, w - 8, 7, 0.5), woodDark, 0.6);                   // the fallboard
            outlined(p, rect(w / 2 - 15, 8.5, 30, 6, 0.5), QColor(40, 30, 24), 0.5); // its nameplate
            outlined(p, rect(6, 16, w - 12, 2.6, 0.6), QColor(70, 46, 30), 0.6);     // the music desk
            line(p, {7, 17.3}, {w - 7, 17.3}, QColor(110, 76, 50), 0.5);             // its ledge
            outlined(p, rect(4, 19.5, w - 8, d - 22, 1), QColor(190, 124, 70), 0.7); // the closed top
            line(p, {5, d - 4}, {w - 5, d - 4}, woodDark, 0.6);                      // its hinge
            if (atPrintScale(p))
                for (double y = 21.5; y < d - 4.5; y += 2) // the grain along the top
                    line(p, {5.5, y}, {w - 5.5, y + 0.3}, QColor(176, 112, 62), 0.3);
            cheeks(p, w, 10, woodMid);
            paintKeyRow(p, QRectF(4, 1, w - 8, 6));
        },
        {{QPointF(w / 2, 11.5), QStringLiteral("CELESTA"), 3.4, QColor(226, 214, 180)}});
}

Drawing clavinet() {
    // A case in dark brown vinyl standing on its own four splayed wooden legs, never on a stand:
    // the legs screw in under the corners and lean out beyond them, plain and thick. The keys
    // run along the player's edge, behind them a narrow front panel with a row of rocker
    // switches at its left, and the flip-up lid over the strings, its hinge and the chrome lip
    // that lifts it showing, the nameplate in front.
    const double w = 62, d = 20;
    const QColor caseVinyl{64, 46, 36}, lidVinyl{46, 34, 28}, panelGrey{74, 74, 80}, legWood{150, 104, 62};
    return recorded(
        [=](QPainter &p) {
            for (double x : {5.0, w - 5})
                for (double y : {3.0, d - 3}) {
                    const QPointF foot(x + (x < w / 2 ? -7 : 7), y + (y < d / 2 ? -6 : 6));
                    limb(p, {x, y}, foot, 2.2, legWood);
                    outlined(p, ellipse(foot, 1.3, 1.3), legWood.darker(130), 0.5);
                }
            outlined(p, rect(0, 0, w, d, 1), caseVinyl, 1.2);
            paintKeyRow(p, QRectF(3, 1, w - 6, 6.5));
            outlined(p, rect(2, 8, w - 4, 3.4, 0.4), panelGrey, 0.5); // the front panel
            const QColor rocker[] = {QColor(196, 52, 44),   QColor(230, 226, 214), QColor(70, 120, 190),
                                     QColor(230, 226, 214), QColor(220, 180, 60),  QColor(230, 226, 214)};
            for (int i = 0; i < 6; ++i)
                outlined(p, rect(3.5 + i * 2.4, 8.5, 1.9, 2.4, 0.3), rocker[i], 0.4);
            outlined(p, rect(2, 12, w - 4, d - 13.5, 0.6), lidVinyl, 0.7);             // the flip-up lid
            line(p, {2.5, 12.6}, {w - 2.5, 12.6}, QColor(120, 100, 86), 0.6);          // its hinge
            outlined(p, rect(w - 18, d - 2.8, 12, 1.6, 0.5), colour::metalLight, 0.5); // the lip
            outlined(p, rect(4, 13, 35, 6, 0.5), QColor(30, 28, 28), 0.5);             // the nameplate
        },
        {{QPointF(21.5, 16), QStringLiteral("CLAVINET"), 3.4, QColor(226, 220, 200)}});
}

// The electric grand: black and stubby, shorter than any baby grand, with the straight bass side
// on the right and a short angled cut for a tail. Its lid is flat and closed, in two sections
// (it travels as two pieces: the keyboard and the harp), so no strings or frame show; what shows
// is the name rail behind the keys with its "CP-70" plate and the knobs of the control panel at
// the player's left end of the keys.
Drawing electricGrand() {
    const double w = 82, d = 46, seam = 25;
    const QColor lidBlack{38, 38, 42}, sheen{70, 70, 76}, rail{58, 58, 62};
    auto outline = [=](double in) {
        QPainterPath c(QPointF(in, 8 + in));
        c.lineTo(w - in, 8 + in);
        c.lineTo(w - in, d - 2.5 - in);
        c.quadTo(w - in, d - in, w - 2.5 - in, d - in);
        c.lineTo(30 + in * 0.4, d - in);
        c.lineTo(in, 27 + in * 0.4);
        c.closeSubpath();
        return c;
    };
    return recorded(
        [=](QPainter &p) {
            outlined(p, rect(0.5, 0, w - 1, 10, 1), keyBlack); // the key bed
            paintKeyRow(p, QRectF(3, 1, w - 17, 6.5));
            // the control panel at the player's left of the keys: two rows of knobs
            outlined(p, rect(w - 13, 0.8, 11, 7.2, 0.5), QColor(62, 62, 66), 0.5);
            for (int r = 0; r < 2; ++r)
                for (int i = 0; i < 3; ++i)
                    outlined(p, ellipse({w - 10.6 + i * 3.2, 2.8 + r * 3.2}, 1.1, 1.1), metalLight, 0.3);
            outlined(p, outline(0), lidBlack, 1.2);
            // the name rail behind the keys, its plate lettered below
            outlined(p, rect(1.5, 9.5, w - 3, 5.5, 0.4), rail, 0.6);
            outlined(p, rect(w / 2 - 10, 9.8, 20, 5, 0.5), QColor(24, 24, 26), 0.5);
            // the flat lid's two sections: the seam between them and the light along each
            line(p, {1.2, seam}, {w - 1.2, seam}, QColor(14, 14, 16), 1.0);
            for (double y : {17.0, seam + 2.0})
                line(p, {y > seam ? 13.0 : 2.5, y}, {w - 3, y}, sheen, 0.7);
            for (double x : {12.0, w / 2, w - 12}) // the hinges at the seam
                outlined(p, rect(x - 1.5, seam - 0.8, 3, 1.6), metal, 0.3);
        },
        {{QPointF(w / 2, 12.3), QStringLiteral("CP-70"), 3.4, QColor(214, 216, 220)}});
}

// The stage organ: a slim black keyboard on an X stand. What makes it a Hammond to a crew is
// its maker's name on the panel and one set of nine drawbars at the player's left (the low end,
// the picture's right), their tips brown, white and black in the Hammond order, pulled out to
// different lengths as a player leaves them.
Drawing hammondSK1() {
    const Keys k = keysFor(QStringLiteral("HammondSK1"));
    const double w = k.width, d = k.depth;
    return recorded(
        [=](QPainter &p) {
            paintStand(p, k);
            outlined(p, rect(0, 0, w, d, 1.5), k.body);
            paintKeyRow(p, QRectF(2.5, 1, w - 5, 7));
            // the drawbars on whole pixels, so each stays a bar at 1x: the silver slot plate shows
            // between them, and even the black bars stand out on a black organ
            const double top = 9, slot = d - top - 1.5, pitch = 3, x0 = w - 4 - 9 * pitch;
            static const double pulled[] = {1.0,  0.85, 1.0, 0.7, 0.4,
                                            0.55, 0.3,  0.3, 0.55}; // as a player left them
            outlined(p, rect(x0 - 1.5, top - 0.5, 9 * pitch + 2, slot + 1, 0.4), metal, 0.5);
            for (int i = 0; i < 9; ++i) { // each bar its tip's colour, pulled out toward the audience
                const double x = x0 + i * pitch, len = std::max(2.0, std::round(slot * pulled[i]));
                p.fillRect(QRectF(x, top, 2, len), drawbarTips[i]);
                if (atPrintScale(p))
                    outlined(p, rect(x - 0.15, top + len - 1.6, 2.3, 1.8, 0.4), drawbarTips[i],
                             0.3); // its tip
            }
            outlined(p, rect(3, 9.5, 31, 6.5, 0.6), QColor(22, 22, 24), 0.5); // the nameplate
        },
        {{QPointF(18.5, 12.75), QStringLiteral("hammond"), 3.4, QColor(226, 222, 212)}});
}

// The tine electric piano: black tolex over a lid that is rounded front and back, so its ends
// show as curves and a sheen runs along its length; the silver name rail behind the keys with
// its logo. The suitcase model sits on its speaker cabinet (chrome corners, the grille at the
// front beneath the piano); the stage model stands on four legs.
Drawing tinePiano(bool suitcase) {
    const double w = 74, d = suitcase ? 34 : 24, lidEnd = suitcase ? d - 4.2 : d - 1;
    return recorded(
        [=](QPainter &p) {
            if (suitcase) {
                outlined(p, rect(0, 0, w, d, 2), QColor(40, 40, 42)); // the speaker cabinet under the piano
                outlined(p, rect(3, d - 5, w - 6, 3.5, 1), QColor(104, 104, 106), 0.5); // its grille
            } else {
                for (double x : {4.0, w - 4}) // the legs splay out a little past the corners
                    for (double y : {4.0, d - 4})
                        limb(p, {x, y}, {x + (x < w / 2 ? -3.5 : 3.5), y + (y < d / 2 ? -3 : 3)}, 1.4, metal);
            }
            QPainterPath lid; // rounded along the front and back edges
            lid.moveTo(1.5, 9);
            lid.cubicTo(1.5, 7, 4, 7.5, w / 2, 7.5);
            lid.cubicTo(w - 4, 7.5, w - 1.5, 7, w - 1.5, 9);
            lid.lineTo(w - 1.5, lidEnd - 3.8);
            lid.cubicTo(w - 1.5, lidEnd - 0.3, w - 4, lidEnd - 0.8, w / 2, lidEnd);
            lid.cubicTo(4, lidEnd - 0.8, 1.5, lidEnd - 0.3, 1.5, lidEnd - 3.8);
            lid.closeSubpath();
            outlined(p, lid, keyBlack, 1.0);
            for (double y : {13.0, 14.2}) // the sheen along the rounded top
                line(p, {5, y}, {w - 5, y}, QColor(84, 84, 88), 0.7);
            line(p, {5, lidEnd - 4.8}, {w - 5, lidEnd - 4.8}, QColor(60, 60, 64), 0.6);
            outlined(p, rect(2, 7, w - 4, 3, 0.8), metalLight, 0.6);                  // the name rail
            outlined(p, rect(w / 2 - 6, 7.4, 12, 2.2, 0.5), QColor(40, 40, 42), 0.4); // its logo plate
            line(p, {w / 2 - 4.5, 8.5}, {w / 2 + 4.5, 8.5}, metalLight, 0.5);
            if (suitcase)
                for (QPointF c : {QPointF(2, 2), QPointF(w - 2, 2), QPointF(2, d - 2), QPointF(w - 2, d - 2)})
                    outlined(p, ellipse(c, 1.8, 1.8), metalLight, 0.5); // chrome corners
            paintKeyRow(p, QRectF(3.5, 1, w - 7, 6));
        },
        {{QPointF(w / 2, suitcase ? 20 : 16.2), QStringLiteral("RHODES"), 3.4, QColor(206, 208, 212)}});
}

Drawing wurlitzer() {
    const double w = 62, d = 30;
    const QColor shell{196, 176, 146};
    return recorded([=](QPainter &p) {
        for (double x : {4.0, w - 4})
            for (double y : {4.0, d - 4})
                limb(p, {x, y}, {x + (x < w / 2 ? -4 : 4), y + (y < d / 2 ? -4 : 4)}, 1.4,
                     metalLight); // splayed legs
        QPainterPath lid;         // square at the keys, rounded well back toward the audience
        lid.moveTo(0, 0);
        lid.lineTo(w, 0);
        lid.lineTo(w, d - 12);
        lid.cubicTo(w, d + 1, w - 10, d, w / 2, d);
        lid.cubicTo(10, d, 0, d + 1, 0, d - 12);
        lid.closeSubpath();
        outlined(p, lid, shell);
        // the two speaker grilles in the lid, facing the player, and the amp's knobs between
        for (double x : {7.0, w - 21}) {
            outlined(p, rect(x, 10, 14, 7, 3), QColor(120, 104, 84), 0.6);
            for (double sx = x + 2.5; sx < x + 12; sx += 2)
                line(p, {sx, 11.5}, {sx, 15.5}, QColor(70, 60, 50), 0.6);
        }
        for (double x : {w / 2 - 3, w / 2 + 3})
            outlined(p, ellipse({x, 13.5}, 1.3, 1.3), keyBlack, 0.4);
        line(p, {6, 21}, {w - 6, 21}, QColor(150, 60, 50), 1.0); // the trim line
        paintKeyRow(p, QRectF(5, 1, w - 10, 6.5));
    });
}

// The tape-replay keyboard: a tall wooden cabinet with a short keyboard of 35 keys, the black
// control panel with its knobs and switches at the player's left of the keys (the picture's
// right), and behind the keys the cabinet's top sloping back and up, its black name strip across
// the slope, then the flat lid over the tape frame.
Drawing mellotron() {
    const double w = 56, d = 34;
    const QColor teak{164, 104, 60}, slope{132, 82, 48}, lid{184, 124, 72}, panel{34, 34, 38};
    return recorded(
        [=](QPainter &p) {
            outlined(p, rect(0, 0, w, d, 1.5), teak, 1.2); // the cabinet
            // the top behind the keys: the slope, darker, then the flat lid with its hinge
            outlined(p, rect(1.5, 9.5, w - 3, 9, 0.5), slope, 0.7);
            for (double y : {11.0, 17.0}) // the light catches the slope's upper and lower edges
                line(p, {2.5, y}, {w - 2.5, y}, y < 12 ? QColor(160, 104, 62) : QColor(110, 68, 40), 0.6);
            outlined(p, rect(w / 2 - 22, 11, 44, 7, 0.5), panel, 0.5); // the name strip, lettered below
            outlined(p, rect(1.5, 19, w - 3, d - 20.5, 0.5), lid, 0.7);
            line(p, {3, d - 3.5}, {w - 3, d - 3.5}, QColor(120, 76, 44), 0.6); // the lid's hinge
            if (atPrintScale(p))
                for (double y = 21.5; y < d - 4.5; y += 2.2) // the grain along the lid
                    line(p, {4, y}, {w - 4, y + 0.4}, QColor(168, 110, 62), 0.3);
            // the short keyboard in its wooden cheeks, low notes at the right as on every keyboard
            const double keysW = 21 * 1.4; // 35 keys: 21 naturals
            outlined(p, rect(1.5, 0.5, keysW + 3, 8.5, 0.8), QColor(120, 76, 44), 0.8);
            paintKeyRow(p, QRectF(3, 1, keysW, 7));
            // the control panel: volume, pitch and tone knobs over the station selector and the
            // run/stop switch
            const double px = keysW + 6.5;
            outlined(p, rect(px, 0.8, w - px - 1.8, 7.6, 0.6), panel, 0.8);
            for (int i = 0; i < 3; ++i)
                outlined(p, ellipse({px + 3 + i * 4.4, 3.2}, 1.3, 1.3), QColor(232, 228, 216), 0.5);
            outlined(p, rect(px + 2, 5.6, 6, 1.8, 0.4), metalLight, 0.4); // the station selector
            outlined(p, rect(px + 10.5, 5.4, 1.6, 2.2, 0.3), QColor(196, 52, 44), 0.4); // the switch
        },
        {{QPointF(w / 2, 14.5), QStringLiteral("MELLOTRON"), 3.6, QColor(226, 220, 200)}});
}

// A harpsichord, not a small grand and not a zither: a long, narrow painted case with thick
// walls, its straight spine and long bentside running to a short tail, no iron frame. At the
// wide end two manuals of white naturals and black sharps sit between the keyboard well's
// cheeks; behind them the nameboard, the wrest plank the strings start from, and the dark jack
// rail lying across the whole case. Behind the rail the pale soundboard with its gilt rose, the
// curving bridge and the thin strings running down to the tail. The keys are laid on whole
// pixels, three to a natural, so the sharps stay in their groups of two and three at 1x instead
// of blurring into a row of pins.
void harpsichordManual(QPainter &p, double left, double top, int naturals, double depth) {
    const double key = 3, right = left + naturals * key;
    p.fillRect(QRectF(left, top, right - left, depth), QColor(248, 246, 238));
    p.fillRect(QRectF(left, top + depth - 1, right - left, 1), QColor(120, 100, 80)); // the key ends
    // Naturals counted from the bass end at the spine: C D E F G A B; a sharp follows C, D, F, G, A.
    for (int i = 1; i < naturals; ++i) // faint joints: strong ones read as a picket of pins
        p.fillRect(QRectF(right - i * key, top, 1, depth - 1), QColor(206, 204, 196));
    for (int i = 0; i + 1 < naturals; ++i)
        if (i % 7 != 2 && i % 7 != 6)
            p.fillRect(QRectF(right - (i + 1) * key - 1, top + std::floor(depth * 0.35), 2,
                              depth - 1 - std::floor(depth * 0.35)),
                       keyBlack);
}

Drawing harpsichord() {
    const double w = 48, l = 118, wall = 4.5;
    const QColor paint{124, 40, 34}, paintLit{168, 70, 56}, board{234, 214, 168}, gilt{214, 186, 110},
        plank{170, 118, 70}, string{150, 128, 92};
    return recorded([=](QPainter &p) {
        QPainterPath body; // spine on the right (bass), bentside on the left
        body.moveTo(0, 0);
        body.lineTo(w, 0);
        body.lineTo(w, l);
        body.lineTo(w - 9, l);
        body.cubicTo(w - 20, l - 30, 2, l - 60, 0, 30);
        body.closeSubpath();
        outlined(p, body, paint, 1.2);
        p.save(); // the light along the top of the case walls
        p.setClipPath(body);
        p.strokePath(body, QPen(paintLit, 3.2));
        p.restore();
        p.strokePath(body, QPen(colour::outline, 1.2));
        // The inside of the case, from the nameboard to the tail, the walls standing round it.
        const double top = 20;
        QPainterPathStroker walls;
        walls.setWidth(2 * wall);
        walls.setJoinStyle(Qt::MiterJoin);
        QPainterPath inside;
        inside.addRect(QRectF(0, top, w, l));
        const QPainterPath inner = body.subtracted(walls.createStroke(body)).intersected(inside).simplified();
        outlined(p, inner, board, 0.8);
        p.save();
        p.setClipPath(inner);
        p.fillRect(QRectF(0, top, w, 2), woodDark);         // the nameboard
        p.fillRect(QRectF(0, top + 2, w, 6), plank);        // the wrest plank
        for (double x = wall + 1.5; x < w - wall; x += 2.2) // the strings, from the plank to the tail
            line(p, {x, top + 3}, {x + 1, l}, string, 0.4);
        p.setPen(QPen(woodDark, 1.0));
        p.setBrush(Qt::NoBrush);
        QPainterPath bridge;
        bridge.moveTo(11, 36); // the bridge follows the bentside, well in from it
        bridge.cubicTo(15, 64, w - 13, 86, w - 9, l - 10);
        p.drawPath(bridge);
        p.strokePath(inner, QPen(QColor(110, 84, 56), 2.2)); // the walls' shadow on the board
        p.restore();
        p.strokePath(inner, QPen(gilt, 0.8)); // the moulding along the walls' inner edge
        // the jack rail across the case, over the jacks just behind the wrest plank
        outlined(p, rect(wall - 0.5, top + 8, w - 2 * wall + 1, 3.5, 0.5), woodDeep, 0.7);
        line(p, {wall + 0.5, top + 8.9}, {w - wall - 0.5, top + 8.9}, woodMid, 0.6);
        outlined(p, ellipse({27, 56}, 4.5, 4.5), gilt, 0.6); // the rose, between the bridge and the spine
        outlined(p, ellipse({27, 56}, 2.2, 2.2), woodDark, 0.4);
        // The keyboard well: a dark floor between the cheeks, the keys filling it.
        p.fillRect(QRectF(3, 0.6, w - 6, top - 0.6), woodDeep);
        harpsichordManual(p, 3, 2, 14, 9);                       // the lower manual, nearer the player
        p.fillRect(QRectF(3, 11, w - 6, 1), QColor(40, 30, 24)); // the upper manual's edge and shadow
        harpsichordManual(p, 3, 12, 14, 8);                      // the upper manual
    });
}

// The vintage stage piano: a black keyboard on an X stand, and behind the keys its panel of
// chrome knobs in a row, like an old amp's, beside its name. A red band across the panel made a
// Nord of it.
Drawing korgSV1() {
    Keys k = keysFor(QStringLiteral("KorgSV1"));
    k.accent = QColor(44, 44, 48);
    return recorded(
        [=](QPainter &p) {
            paintKeys(p, k);
            outlined(p, rect(4, 10.5, 15, 6.5, 0.5), QColor(22, 22, 24), 0.5); // the nameplate
            for (double x = 23; x < k.width - 5; x += 4.4)                     // the chrome knobs
                outlined(p, ellipse({x, 13.75}, 1.5, 1.5), metalLight, 0.5);
        },
        {{QPointF(11.5, 13.75), QStringLiteral("SV-1"), 3.4, QColor(226, 222, 212)}});
}

const QHash<QString, std::function<Drawing()>> &ownShapes() {
    static const QHash<QString, std::function<Drawing()>> table = {
        {"Upright", upright},
        {"Celesta", celesta},
        {"Clavinet", clavinet},
        {"Wurlitzer", wurlitzer},
        {"Harpsichord", harpsichord},
        {"YamahaCP70", electricGrand},
        {"Mellotron", mellotron},
        {"Rhodes", [] { return tinePiano(true); }},
        {"HammondSK1", hammondSK1},
        {"KorgSV1", korgSV1},
        {"RhodesLegs", [] { return tinePiano(false); }},
    };
    return table;
}

Drawing drawKeyboard(const Item &item) {
    if (const auto own = ownShapes().value(item.label))
        return own();
    if (item.label == QLatin1String("Keytar"))
        return recorded([](QPainter &p) {
            outlined(p, rect(0, 0, 36, 14, 4), QColor(196, 44, 40));
            paintKeyRow(p, QRectF(3, 1.5, 28, 6));
            outlined(p, rect(34, 3, 16, 6, 2), QColor(196, 44, 40));
            for (double x : {39.0, 43.0})
                outlined(p, ellipse({x, 6}, 1, 1), metalLight, 0.5);
        });
    const Keys k = keysFor(item.label);
    if (item.label == QLatin1String("Voyager"))
        return recorded([k](QPainter &p) {
            // The analogue synth's black knob panel between its wooden end cheeks.
            paintKeys(p, k);
            outlined(p, rect(5, 9, k.width - 10, k.depth - 10, 0.5), QColor(36, 36, 38), 0.8);
            for (int r = 0; r < 3; ++r)
                for (int i = 0; i < 11; ++i)
                    outlined(p,
                             ellipse({8.5 + i * 3.8, 12.5 + r * 5.5}, r == 1 ? 1.4 : 1.1, r == 1 ? 1.4 : 1.1),
                             QColor(200, 200, 204), 0.5);
            outlined(p, rect(k.width / 2 - 4, 16, 8, 3), QColor(90, 150, 200), 0.5); // screen
            for (double x : {0.0, k.width - 4.5})
                outlined(p, rect(x, -1, 4.5, k.depth + 2, 1.5), wood);
        });
    return recorded([k](QPainter &p) { paintKeys(p, k); });
}

const Registrar reg("keyboard/piano", Viewpoint::Above, drawKeyboard);

} // namespace

} // namespace art::inst
