// People seen from above, facing the audience, with their instruments: head (hair at
// the back, face at the front), shoulders, arms reaching to the instrument; seated players
// show their knees, standing ones the toes of their shoes.
#include "draw_instruments.h"

#include <QHash>
#include <cmath>
#include <functional>

namespace art::inst {

namespace {

using namespace colour;

enum class Plays {
    Nothing,
    Guitar,
    Bass,
    Acoustic,
    Banjo,
    Dobro,
    Mandolin,
    Violin,
    Cello,
    UprightBass,
    Accordion,
    Keys,
    Keytar,
    Sax,
    BariSax,
    SopranoSax,
    Trumpet,
    Trombone,
    Congas,
    Drums,
    Baton,
    Dance,
    Mic,
    Bagpipes,
    Zinfonia
};
enum class Hair { Short, Long, Bald, Bun };
// How someone with empty hands stands, so the numbered people read as different people and
// not one figure in other colours.
enum class Stance { Down, Folded, Hips, Pointing, Clipboard, HandOnHip, BehindBack, Walking };

struct Person {
    Plays plays;
    QColor shirt;
    QColor hair;
    Hair style = Hair::Short;
    bool seated = false;
    double build = 1.0; // shoulder width factor
    QColor skinTone = skin;
    Stance stance = Stance::Down;
    // An electric guitar's finish when it is not the plain amber: a black, cherry or surf-green
    // body can only be an electric, where an amber one under the arms is easily taken for an
    // acoustic.
    QColor finish = {};
};

const QColor blue{78, 104, 150}, green{84, 124, 84}, purple{112, 84, 140}, red{160, 74, 62},
    charcoal{72, 72, 78}, teal{60, 122, 124}, mustard{190, 150, 60}, plum{130, 60, 90}, brown{120, 90, 60};
const QColor black{34, 30, 28}, darkBrown{78, 50, 32}, auburn{140, 70, 40}, blonde{214, 178, 102},
    grey{150, 150, 150};
const QColor deepSkin{150, 100, 72}, midSkin{196, 146, 108};

const QHash<QString, Person> &people() {
    static const QHash<QString, Person> table = {
        {"Accordionist", {Plays::Accordion, blue, darkBrown}},
        {"AcouSeated", {Plays::Acoustic, teal, black, Hair::Short, true}},
        {"AcouWhite", {Plays::UprightBass, charcoal, grey}},
        {"Acoubassist", {Plays::UprightBass, brown, darkBrown, Hair::Short, false, 1.05, midSkin}},
        {"BanjoPlayer", {Plays::Banjo, mustard, auburn}},
        {"BassistOne", {Plays::Bass, charcoal, black, Hair::Bald, false, 1.05, deepSkin}},
        {"ElecBassist", {Plays::Bass, green, black, Hair::Long}},
        {"ElecGuitarist1",
         {Plays::Guitar, red, darkBrown, Hair::Short, false, 1.0, skin, Stance::Down, QColor(40, 38, 40)}},
        {"Cellist", {Plays::Cello, charcoal, darkBrown, Hair::Short, true}},
        {"Conductor", {Plays::Baton, QColor(40, 40, 46), grey}},
        {"DobroPlayer", {Plays::Dobro, teal, auburn, Hair::Short, true}},
        {"Drummer", {Plays::Drums, red, darkBrown, Hair::Short, true}},
        {"DrummerOne", {Plays::Drums, mustard, black, Hair::Short, true, 1.0, deepSkin}},
        {"ElecGuitarist",
         {Plays::Guitar, blue, darkBrown, Hair::Short, false, 1.0, skin, Stance::Down, QColor(96, 164, 142)}},
        {"FemAcoStand", {Plays::Acoustic, plum, blonde, Hair::Long, false, 0.88}},
        {"femacoustic", {Plays::Acoustic, teal, auburn, Hair::Long, true, 0.88}},
        {"FemGuitarist",
         {Plays::Guitar, purple, black, Hair::Long, false, 0.88, skin, Stance::Down, QColor(150, 36, 40)}},
        {"StandingFemKey", {Plays::Keys, red, blonde, Hair::Long, false, 0.88}},
        {"FemPerc", {Plays::Congas, green, black, Hair::Bun, false, 0.88, midSkin}},
        {"FemKeySeated", {Plays::Keys, blue, auburn, Hair::Long, true, 0.88}},
        {"Generic", {Plays::Nothing, grey, darkBrown}},
        {"Woman4", {Plays::Nothing, teal, black, Hair::Long, false, 0.88, deepSkin, Stance::Walking}},
        {"AcouGuitarist", {Plays::Acoustic, green, darkBrown}},
        {"Keyboardist", {Plays::Keys, purple, darkBrown}},
        {"KeytarPlayer", {Plays::Keytar, teal, black}},
        {"Man1", {Plays::Nothing, blue, darkBrown, Hair::Short, false, 1.0, skin, Stance::Folded}},
        {"Man2", {Plays::Nothing, green, black, Hair::Short, false, 1.0, deepSkin, Stance::Hips}},
        {"Man3", {Plays::Nothing, red, grey, Hair::Bald, false, 1.0, skin, Stance::Pointing}},
        {"MandolinPlayer", {Plays::Mandolin, charcoal, darkBrown}},
        {"Percussionist", {Plays::Congas, red, black, Hair::Short, false, 1.0, midSkin}},
        {"PercussionistOne", {Plays::Congas, blue, black, Hair::Bald, false, 1.0, deepSkin}},
        {"Piper", {Plays::Bagpipes, green, auburn}},
        {"KeyboardistSeated2", {Plays::Keys, charcoal, grey, Hair::Short, true}},
        {"Saxman", {Plays::BariSax, charcoal, black, Hair::Short, false, 1.0, deepSkin}},
        {"Saxophonist", {Plays::Sax, blue, darkBrown}},
        {"KeyboardistSeated", {Plays::Keys, green, darkBrown, Hair::Short, true}},
        {"SopranoSaxPlayer", {Plays::SopranoSax, plum, darkBrown}},
        {"Trombonist", {Plays::Trombone, teal, darkBrown}},
        {"TrumpetPlayer", {Plays::Trumpet, red, black, Hair::Short, false, 1.0, midSkin}},
        {"Violinist", {Plays::Violin, purple, blonde, Hair::Bun, false, 0.88}},
        {"Woman1", {Plays::Nothing, red, auburn, Hair::Long, false, 0.88, skin, Stance::Clipboard}},
        {"Woman2", {Plays::Nothing, blue, blonde, Hair::Bun, false, 0.88, skin, Stance::HandOnHip}},
        {"Woman3", {Plays::Nothing, purple, black, Hair::Long, false, 0.88, midSkin, Stance::BehindBack}},
        {"ZinfoniaPlayer", {Plays::Zinfonia, teal, darkBrown, Hair::Short, true}},
        {"Dancer", {Plays::Dance, plum, black, Hair::Bun, false, 0.86}},
        {"Singer", {Plays::Mic, teal, auburn, Hair::Long, false, 0.88}},
    };
    return table;
}

// Where the figure's parts sit; the shoulders' centre is the origin.
struct Pose {
    QPointF rightHand, leftHand;   // the player's right is the picture's left
    QPointF rightElbow, leftElbow; // empty point: straight arm
    // What is held higher than the shoulders (a violin under the chin), and what lies over the
    // hands (fingers on the valves, a bow across the strings): drawn in their height's turn.
    std::function<void()> onShoulders = {}, overHands = {};
    // the right hand's size (one that only touches the strings shows smaller), and the left's
    double handRadius = 2.1, leftHandRadius = 2.1;
    // long sleeves down to the wrists: each forearm in its sleeve's colour, not bare
    QColor rightSleeve = {}, leftSleeve = {};
    std::function<void()> overHead = {}; // held at the mouth, in front of the face
};

// A hand seen from above: a round of skin in its outline.
void paintHand(QPainter &p, QPointF at, double r, QColor skin) {
    outlined(p, ellipse(at, r, r), skin, 0.8);
}

void paintArm(QPainter &p, const Person &who, QPointF shoulder, QPointF elbow, QPointF hand,
              double handRadius, QColor sleeve = {}) {
    if (elbow.isNull())
        elbow = shoulder + (hand - shoulder) * 0.45;
    const QPointF sleeveEnd = shoulder + (elbow - shoulder) * 0.9;
    limb(p, elbow, hand, 3.0, sleeve.isValid() ? sleeve : who.skinTone);
    limb(p, shoulder, sleeveEnd, 4.6, who.shirt);
    paintHand(p, hand, handRadius, who.skinTone);
}

void paintBody(QPainter &p, const Person &who, double halfWidth) {
    // Shoulders and upper back: a rounded band, a little deeper behind than in front.
    QPainterPath torso;
    torso.addRoundedRect(QRectF(-halfWidth, -6, 2 * halfWidth, 12), 5.5, 5.5);
    outlined(p, torso, who.shirt);
}

void paintHead(QPainter &p, const Person &who) {
    const QPointF c(0, 0.5);
    const double r = 5.6;
    if (who.style == Hair::Long) // hair falling over the shoulders at the back
        outlined(p, rect(-6.2, -5.5, 12.4, 9, 4), who.hair, 0.8);
    for (double x : {-r, r}) // ears
        outlined(p, ellipse(c + QPointF(x, 0.8), 1.3, 1.6), who.skinTone, 0.6);
    const QPainterPath head = ellipse(c, r, r);
    outlined(p, head, who.style == Hair::Bald ? who.skinTone : who.hair);
    // The face: a skin crescent at the front, with a small nose pointing at the audience.
    p.save();
    p.setClipPath(head);
    p.setPen(Qt::NoPen);
    p.setBrush(who.skinTone);
    const double faceTop = who.style == Hair::Bald ? -r : 0.8;
    p.drawEllipse(QRectF(-r * 0.95, faceTop, r * 1.9, r * 2));
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(outline, 1));
    p.drawEllipse(c, r, r);
    if (who.style == Hair::Bun)
        outlined(p, ellipse(c + QPointF(0, -r + 0.3), 2.4, 2), who.hair, 0.8);
    outlined(p, ellipse(c + QPointF(0, r), 1.1, 1.2), who.skinTone, 0.6);
}

void paintLegs(QPainter &p, const Person &who, double halfWidth) {
    if (who.seated) {
        outlined(p, ellipse({0, 2}, halfWidth * 0.75, 7), QColor(44, 44, 48)); // the seat
        for (double x : {-4.0, 4.0}) {
            limb(p, {x, 3}, {x * 1.15, 15}, 5.0, trousers);
            outlined(p, ellipse({x * 1.15, 17.2}, 2.3, 2.0), QColor(40, 34, 30), 0.8); // shoes
        }
    } else if (who.stance == Stance::Walking) { // mid-stride: one shoe ahead, one behind
        outlined(p, ellipse({-4.2, 10}, 2.4, 3.4), QColor(40, 34, 30), 0.8);
        outlined(p, ellipse({4.2, -5}, 2.4, 3.4), QColor(40, 34, 30), 0.8);
    } else {
        for (double x : {-4.2, 4.2})
            outlined(p, ellipse({x, 6.5}, 2.4, 3.4), QColor(40, 34, 30), 0.8);
    }
}

// A player's electric guitar or bass: body centred on the origin, neck along +x, the treble
// side (toward the floor) at +y. Under the arms only a few things show, so they are the ones a
// crew tells the instruments by. The guitar: a broad ivory crescent of plate curving below its
// two dark pickups with the finish showing all round it, knobs at the tail, a small head flaring
// from the neck with six small tuners in a row. The bass: a bigger body, the long neck, a long
// head with four big tuner keys standing apart out of it, four heavy strings, a tortoise plate
// and a split pickup. Neither has anything round and pale
// on its body, which is what a banjo's head looks like from above.
void paintElectric(QPainter &p, const Strung &s) {
    const bool bass = s.strings == 4;
    const bool fine = atPrintScale(p);
    const double L = s.length, W = s.width, nw = s.neckWidth;
    const QColor pickupBlack(36, 36, 38), tuner(58, 58, 62);
    const QPainterPath body = bodyPath(s);

    // The neck and head, under the body's heel.
    const double from = L * 0.42;
    const double head = bass ? 16.0 : 10.0;
    const double to = from + s.neck - head;
    const double headW = nw * (bass ? 1.6 : 1.5);
    const double end = to + head - 0.5; // the head's far end
    if (bass) {
        // four big keys in one row out of the head's upper edge, spaced so each stands apart
        // from its neighbours at 1x: no guitar has these
        for (int i = 0; i < 4; ++i)
            outlined(p, rect(end - 2.5 - (3 - i) * 3.9, -headW / 2 - 3.2, 2.4, 3.6, 0.9), metalLight, 0.6);
        outlined(p, rect(to - 0.5, -headW / 2, head, headW, 1.5), s.fill);
    } else {
        // a small head flaring out from the neck, its six small posts in a row along the
        // upper edge: a fine comb, never the bass's four big keys
        for (int i = 0; i < 6; ++i) {
            p.setPen(Qt::NoPen);
            p.setBrush(tuner);
            p.drawRect(QRectF(end - 6.1 + i * 1.15, -headW / 2 - 1.1, 0.7, 1.3));
        }
        QPainterPath h = rect(end - 7.5, -headW / 2, 7.5, headW, 1.5);
        QPainterPath flare;
        flare.moveTo(to - 0.5, -nw / 2);
        flare.quadTo(end - 8.5, -nw / 2, end - 7, -headW / 2);
        flare.lineTo(end - 7, headW / 2);
        flare.quadTo(end - 8.5, nw / 2, to - 0.5, nw / 2);
        flare.closeSubpath();
        outlined(p, h.united(flare).simplified(), s.fill);
        for (int i = 0; i < 6; ++i) // the keys' posts through the head, dark on the wood
            p.fillPath(ellipse({end - 5.75 + i * 1.15, -headW / 2 + 0.7}, 0.45, 0.45), tuner);
    }
    if (fine && bass) // the posts through the head
        for (int i = 0; i < 4; ++i)
            outlined(p, ellipse({end - 1.3 - (3 - i) * 3.9, -headW / 2 + 0.9}, 0.6, 0.6), metalLight, 0.2);
    outlined(p, rect(from, -nw / 2, to - from, nw), woodDark);
    if (fine)
        for (double x = from + 2; x < to - 1; x += std::max(1.2, (to - from) / 16))
            line(p, {x, -nw / 2 + 0.3}, {x, nw / 2 - 0.3}, metalLight, 0.25);

    outlined(p, body, s.fill);
    // knobs dark on a light finish and bright on a dark one, so they show on either
    const QColor knob = s.fill.lightness() < 80 ? metalLight : pickupBlack;
    double bridgeX;
    if (bass) {
        // a tortoise plate over the front half round the neck's foot, inset from the edge so the
        // red shows round it, with the split pickup on it and the chrome control plate at the tail
        QPainterPathStroker inset;
        inset.setWidth(5.6);
        QPainterPath plate = body.subtracted(inset.createStroke(body));
        QPainterPath front;
        front.moveTo(-L * 0.14, -W);
        front.cubicTo(-L * 0.02, -W * 0.2, -L * 0.06, W * 0.2, L * 0.02, W);
        front.lineTo(L, W);
        front.lineTo(L, -W);
        front.closeSubpath();
        plate = plate.intersected(front).simplified();
        outlined(p, plate, QColor(82, 44, 32), 0.6);
        if (fine) // the shell's mottling
            for (const QPointF c : {QPointF(L * 0.06, -W * 0.18), QPointF(L * 0.2, -W * 0.28),
                                    QPointF(L * 0.12, W * 0.22), QPointF(L * 0.3, -W * 0.14)})
                p.fillPath(ellipse(c, 0.9, 0.6).intersected(plate), QColor(122, 70, 40));
        outlined(p, rect(-L * 0.08, -W * 0.2, 2.4, W * 0.2, 0.6), pickupBlack, 0.5);
        outlined(p, rect(-L * 0.03, 0, 2.4, W * 0.2, 0.6), pickupBlack, 0.5);
        outlined(p, rect(-L * 0.4, W * 0.2, L * 0.22, W * 0.14, 1), metalLight, 0.5);
        for (double x : {-L * 0.35, -L * 0.24})
            outlined(p, ellipse({x, W * 0.27}, 0.9, 0.9), knob, 0.5);
        bridgeX = -L * 0.42;
    } else {
        // the plate lies below and beside the pickups, a broad curved crescent from the neck's
        // foot round toward the tail, the finish showing on both sides of it: a pale wing on the
        // body that a bass's dark plate never makes
        QPainterPath guard(QPointF(L * 0.36, W * 0.1));
        guard.cubicTo(L * 0.24, W * 0.4, -L * 0.15, W * 0.43, -L * 0.3, W * 0.32);
        guard.cubicTo(-L * 0.18, W * 0.12, L * 0.15, W * 0.14, L * 0.36, W * 0.1);
        outlined(p, guard, s.guard, 0.6);
        for (double x : {-L * 0.22, L * 0.12}) // two pickups, dark bars across the strings
            outlined(p, rect(x - 1.1, -W * 0.2, 2.2, W * 0.3, 0.6), pickupBlack, 0.5);
        for (const QPointF c :
             {QPointF(-L * 0.32, W * 0.33), QPointF(-L * 0.4, W * 0.22), QPointF(-L * 0.44, W * 0.08)})
            outlined(p, ellipse(c, 0.95, 0.95), knob, 0.5); // the controls near the tail
        bridgeX = -L * 0.35;
    }
    outlined(p, rect(bridgeX - 0.8, -W * 0.15, 1.6, W * 0.3), metalDark, 0.5);
    // the strings in print only: at 1x they would only pale the neck into a forearm's colour
    if (fine) {
        const int n = bass ? 4 : 6;
        for (int i = 0; i < n; ++i) {
            const double y = -nw / 2 + nw * (i + 0.5) / n;
            line(p, {bridgeX, y * 0.9}, {to, y}, QColor(232, 228, 214), bass ? 0.45 : 0.25);
        }
    }
}

// Paints the instrument under the arms and returns where the hands go.
Pose paintInstrument(QPainter &p, const Person &who, double hw) {
    // `shortened` squeezes it along the neck alone, for one tipped up toward the eye
    auto held = [&](const Strung &s, QPointF at, double angle, double scale = 1.0, double shortened = 1.0) {
        p.save();
        p.translate(at);
        p.rotate(angle);
        p.scale(scale * shortened, scale);
        paintStrung(p, s);
        p.restore();
    };
    auto along = [](QPointF at, double angle, double dist) {
        const double a = qDegreesToRadians(angle);
        return at + QPointF(std::cos(a), std::sin(a)) * dist;
    };
    const double y0 = who.seated ? 11 : 9.5; // the guitar's body sits on the belly or the lap
    switch (who.plays) {
    case Plays::Dobro: {
        // Played lap style: the resonator guitar lies face up and level across both knees, the
        // body on the right thigh and the square neck out past the left one, its small steel
        // cover plate in sight. The picking hand sits neck-side of the plate, and the steel bar
        // is drawn long enough to stand out past the neck on both sides.
        const Strung s = strungFor(QStringLiteral("Dobro"));
        const QPointF at(-5, 17);
        held(s, at, 0);
        const QPointF hand = at + QPointF(-s.length * 0.17 + s.width * 0.36 + 2.4, 0.8 - 2.6);
        const QPointF bar = along(at, 0, s.length * 0.5 + s.neck * 0.42);
        const double reach = s.neckWidth / 2 + 2.2;
        return {hand, bar + QPointF(0.6, -reach - 0.6), {-hw - 1.5, 5}, {hw + 3, 6}, {}, [&p, bar, reach] {
                    // the steel: a heavy chrome rod under the fingers, out past both edges of the neck
                    outlined(p, rect(bar.x() - 1.1, bar.y() - reach, 2.2, 2 * reach, 1.1),
                             QColor(226, 228, 232), 0.7);
                    line(p, {bar.x() - 0.2, bar.y() - reach + 0.8}, {bar.x() - 0.2, bar.y() + reach - 0.8},
                         QColor(246, 246, 248), 0.5);
                }};
    }
    case Plays::Guitar:
    case Plays::Bass:
    case Plays::Acoustic:
    case Plays::Banjo:
    case Plays::Mandolin: {
        static const QHash<int, QString> names = {{int(Plays::Guitar), "ElectricGuitar"},
                                                  {int(Plays::Bass), "P_bass"},
                                                  {int(Plays::Acoustic), "AcousticGuitar"},
                                                  {int(Plays::Banjo), "Banjo"},
                                                  {int(Plays::Dobro), "Dobro"},
                                                  {int(Plays::Mandolin), "Mandolin"}};
        Strung s = strungFor(names.value(int(who.plays)));
        if (who.finish.isValid())
            s.fill = who.finish;
        if (who.plays == Plays::Mandolin) {
            // The small mandolin is held level across the chest below the shoulders, its whole
            // round teardrop in sight and at its full width, a size below any guitar: the
            // picking hand rests just off the tail and the fretting hand takes the short neck
            // near the head, so neither forearm crosses the body. Its big dark oval sound hole
            // and the head's eight tuners are what a guitar does not have.
            const double angle = -12;
            const QPointF at(-3, 13.5);
            const QPointF tail = along(at, angle, -s.length * 0.5);
            const QPointF hole = along(at, angle, s.length * 0.12);
            const QPointF fret = along(at, angle, s.length * 0.5 + s.neck * 0.62) + QPointF(0.4, -2.2);
            Pose pose{tail + QPointF(-1.2, -2.6), fret, {-hw - 2, 7}, {hw + 3, 6}};
            pose.onShoulders = [&p, held, s, at, angle, hole] {
                held(s, at, angle);
                p.save();
                p.translate(hole);
                p.rotate(angle);
                outlined(p, ellipse({0, 0}, 2.6, 3.4), QColor(30, 20, 14), 0.5); // the oval sound hole
                p.restore();
            };
            pose.handRadius = 1.8;
            return pose;
        }
        const double angle = -8;
        QPointF at(-hw * 0.35, y0);
        if (who.plays == Plays::Bass) {
            // The bass's body is bigger than a guitar's, so more of it shows round the arms; it
            // grows toward the neck with the tail and the jack where they were, and the neck gives
            // up what the body takes so the whole is as long as before.
            const double grow = 4.0;
            at = along(at, angle, grow * 0.47) + QPointF(0, 0.15);
            s.length += grow;
            s.width += 2.4;
            s.neck -= grow * 0.875;
        }
        s.width *= 0.8; // seen at a slant across the belly
        if (who.plays == Plays::Guitar || who.plays == Plays::Bass) {
            // the lead out of the jack at the tail, looping down to the floor: the first thing
            // that tells an electric player from an acoustic one at a glance
            const QPointF jack = along(at, angle, -s.length * 0.47);
            QPainterPath lead(jack);
            lead.cubicTo(jack + QPointF(-5, 1), jack + QPointF(-5, 6), jack + QPointF(-1, 7.5));
            p.setPen(QPen(QColor(28, 28, 30), 1.1, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            p.drawPath(lead);
            p.save(); // the instrument over the lead's end
            p.translate(at);
            p.rotate(angle);
            paintElectric(p, s);
            p.restore();
        } else {
            held(s, at, angle);
        }
        // A bass is known by its long neck, so its fretting hand stays nearer the body and the
        // neck runs on clear of the forearm to the head
        const double reach = who.plays == Plays::Bass ? 0.36 : 0.55;
        return {along(at, angle, -s.length * 0.12) + QPointF(0, -1),
                along(at, angle, s.length * 0.42 + s.neck * reach),
                {-hw - 1, 6},
                {hw + 3, 8}};
    }
    case Plays::Violin: {
        // Tucked under the chin on the left shoulder (the picture's right), the neck out
        // forward-left with the left hand at the scroll: at its real two feet it is a small thing
        // beside the body, up at the shoulder where a cello is never held. The bow, longer than the
        // violin, crosses the strings square near the bridge from the right hand.
        const Strung s = strungFor(QStringLiteral("Violin"));
        const double angle = 40;
        const QPointF tail(1.5, 3.5); // under the jaw
        const QPointF at = along(tail, angle, s.length * 0.5);
        const QPointF scroll = along(at, angle, s.length * 0.5 + s.neck - 2);
        const QPointF bridge = along(at, angle, -s.length * 0.12);
        const QPointF frog = along(bridge, angle + 90, 21), tip = along(bridge, angle + 90, -24);
        // The left forearm comes up under the neck, so the violin lies over it; the bow and the
        // fingers that hold it lie over the violin.
        return {frog,
                scroll,
                {-hw - 4, 14},
                {hw + 1, 17},
                {},
                [&p, s, at, angle, held, frog, tip, skinTone = who.skinTone] {
                    held(s, at, angle);
                    // a thin straight stick with its pale hair beside it
                    line(p, frog, tip, QColor(92, 58, 38), 1.1);
                    line(p, frog + QPointF(0.8, 0.6), tip + QPointF(0.8, 0.6), QColor(236, 230, 210), 0.7);
                    paintHand(p, frog + QPointF(-0.6, -0.6), 1.9, skinTone); // the bow hand
                }};
    }
    case Plays::Cello: {
        const Strung s = strungFor(QStringLiteral("Cello"));
        // Leaning back against the chest, the cello is seen shortened; its scroll is by
        // the player's left ear.
        const QPointF at(2, 24);
        held(s, at, -80, 0.7);
        paintBow(p, {-20, 22}, {8, 25});
        return {{-14, 22.5}, {4.5, 8}, {-hw - 2, 12}, {hw + 1, 8}};
    }
    case Plays::UprightBass: {
        // Standing beside the bass at the player's left: it stands taller than the shoulder, so
        // seen from above its neck runs up past the head with the scroll beyond it. A cello is
        // held between a seated player's knees instead.
        const Strung s = strungFor(QStringLiteral("StringBass"));
        const QPointF at(hw + 6, 17);
        // drawn near its real size: at a cello's size beside a player it reads as a cello
        const double angle = -100, scale = 0.82;
        held(s, at, angle, scale);
        return {along(at, angle, 3), along(at, angle, (s.length * 0.4 + s.neck * 0.3) * scale), {-2, 12}, {}};
    }
    case Plays::Zinfonia: {
        // The hurdy-gurdy across the lap on its strap, tail to the player's right. A long pale
        // box with a comb under it, on a square-ended body, read as an accordion's keyboard, so
        // the instrument shows the outline a crew knows: a lute's pear of honey wood, round and
        // broad at the tail and tapering to the pegbox, with the wheel's dark hood standing across
        // the broad end. The keybox is only a narrow dark strip from the hood up the taper with a
        // few small pale key heads out of its front edge under the left hand's fingers, the
        // strings running beside it. The crank is a thin steel L out of the tail's end, its shaft
        // along the instrument and its arm bent back toward the player, and the dark wooden knob
        // at the arm's end stands clear of the right hand that turns it.
        const QColor strap(70, 52, 40), honey(204, 146, 82), side(132, 80, 44), box(96, 58, 36),
            hood(82, 50, 32), hoodLit(232, 178, 112), keyWood(236, 214, 164), string(240, 234, 218),
            steel(226, 228, 234), knob(60, 36, 24);
        limb(p, {-15, 13}, {-hw + 1, 3}, 1.4, strap);
        limb(p, {13, 13}, {hw - 1, 3}, 1.4, strap);
        QPainterPath body;
        body.moveTo(-21.5, 0);
        body.cubicTo(-21.5, -7.0, -19.5, -8, -12.5, -8);
        body.cubicTo(-5, -8, 3, -5.6, 14, -3.6);
        body.lineTo(14, 3.6);
        body.cubicTo(3, 5.6, -5, 8, -12.5, 8);
        body.cubicTo(-19.5, 8, -21.5, 7.0, -21.5, 0);
        body.closeSubpath();
        p.save();
        p.translate(0, 14);
        outlined(p, body, honey);
        // the deep bowl's side in shadow along its front edge
        p.save();
        p.setClipPath(body);
        p.fillPath(body.subtracted(body.translated(0, -1.4)), side);
        p.restore();
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(outline, 1.0));
        p.drawPath(body);
        // the pegbox at the narrow end, its pegs out of both sides
        for (double x : {16.0, 19.0})
            for (double y : {-4.9, 4.9})
                outlined(p, ellipse({x, y}, 0.9, 0.9), keyWood, 0.5);
        outlined(p, rect(13.5, -4.0, 8.5, 8.0, 0.8), box);
        // the strings from the tailpiece over the wheel: the melody strings into the keybox, the
        // drones past it on the player's side to the pegbox
        p.fillRect(QRectF(-21, -1.5, 2, 3), outline); // the tailpiece
        for (double y : {-1.0, 1.0})
            line(p, {-19, y}, {-9, y}, string, 0.6);
        line(p, {-19, -3.5}, {14, -3.0}, string, 0.7);
        // the keybox: a narrow dark strip from the hood to the pegbox, the key heads out of its
        // front edge on whole pixels with the body's wood between them
        outlined(p, rect(-9, -2.5, 23, 5, 0.6), box);
        line(p, {-8.2, -1.5}, {13.4, -1.5}, side, 0.8); // the lid's edge, lit along its top
        for (int x = -6; x <= 8; x += 2)
            p.fillRect(QRectF(x, 3, 1, x % 4 == 0 ? 2 : 1), keyWood);
        // the wheel's hood standing across the broad end, lit along its crown
        outlined(p, rect(-17, -6.4, 5, 12.8, 2.2), hood);
        line(p, {-14.5, -5}, {-14.5, 5}, hoodLit, 1.0);
        // the crank: a thin steel shaft out of the tail's end and its arm bent back toward the
        // player, the knob standing out past the hand
        limb(p, {-21.5, 0}, {-25.5, 0}, 1.4, steel);
        limb(p, {-25.5, 0}, {-25.5, -6.0}, 1.4, steel);
        limb(p, {-25.5, -6.0}, {-30.3, -6.0}, 2.2, knob);
        p.restore();
        return {{-25.3, 7.4}, {10, 19}, {-hw - 5, 1.5}, {hw + 2, 14}, {}, [&p, skinTone = who.skinTone] {
                    for (double x : {4.0, 6.0, 8.0}) // fingertips on the key heads
                        outlined(p, ellipse({x + 0.5, 18.9}, 0.9, 0.9), skinTone, 0.5);
                }};
    }
    case Plays::Accordion: {
        // Worn on the chest by two straps over the shoulders, the piano keys under the right
        // hand (the picture's left) and the bass end pulled out under the left, so the bellows
        // between them open into a fan of folds, wider at the front than at the chest: a
        // keyboard lies flat with even keys, never fanned and never on straps.
        const QColor pearl(184, 44, 52); // the ends' pearloid red, apart from any shirt
        const QPointF backL(-8.5, 6.0), frontL(-8.5, 20.0), backR(4.5, 6.0), frontR(12.0, 20.0);
        const int folds = 7;
        for (int i = 0; i < folds; ++i) {
            const double t0 = double(i) / folds, t1 = double(i + 1) / folds;
            QPolygonF pleat{backL + (backR - backL) * t0, backL + (backR - backL) * t1,
                            frontL + (frontR - frontL) * t1, frontL + (frontR - frontL) * t0};
            p.setPen(QPen(outline, 0.6));
            p.setBrush(i % 2 ? QColor(40, 40, 46) : QColor(70, 70, 78));
            p.drawPolygon(pleat);
        }
        for (int i = 1; i < folds; ++i) { // the folds' pale tape
            const double t = double(i) / folds;
            line(p, backL + (backR - backL) * t, frontL + (frontR - frontL) * t, QColor(220, 214, 200), 0.7);
        }
        // the treble end and its keys along the outer edge
        outlined(p, rect(-14.5, 5, 6, 16, 1), pearl);
        outlined(p, rect(-14.3, 5.7, 2.6, 14.6), whiteKey, 0.5);
        for (double y = 6.6; y < 20; y += 1.6)
            if (int((y - 6.6) / 1.6 + 0.5) % 7 != 2)
                p.fillRect(QRectF(-13.0, y, 1.3, 0.8), QColor(24, 24, 26));
        // the bass end, swung out with the bellows, its rows of buttons
        p.save();
        p.translate(backR);
        p.rotate(-qRadiansToDegrees(std::atan2(frontR.x() - backR.x(), frontR.y() - backR.y())));
        outlined(p, rect(0, -1, 5, 17, 1), pearl);
        for (int c = 0; c < 2; ++c)
            for (double y = 0.8; y < 15; y += 2.2)
                p.fillPath(ellipse({1.6 + c * 2.0, y + (c ? 1.1 : 0)}, 0.6, 0.6), whiteKey);
        p.restore();
        Pose pose{{-10.5, 15}, {15.5, 15}, {-hw - 2, 9}, {hw + 2.5, 9}};
        pose.onShoulders = [&p] { // the two shoulder straps, over the shirt
            const QColor leather(58, 40, 30);
            limb(p, {-7, 6.5}, {-6.5, -5.5}, 1.8, leather);
            limb(p, {5, 6.5}, {6.5, -5.5}, 1.8, leather);
        };
        return pose;
    }
    case Plays::Keys:
    case Plays::Keytar: {
        if (who.plays == Plays::Keytar) {
            p.save();
            p.translate(-hw * 0.3, y0);
            p.rotate(-10);
            // a piano keyboard slung like a guitar: the keys fill most of the body, white keys
            // with their black ones in twos and threes, so a crew sees a keyboard and never a
            // guitar's strings; the short neck carries its ribbon and buttons
            outlined(p, rect(-12, -5, 26, 10, 3), QColor(200, 60, 60));
            outlined(p, rect(-10.5, -4, 23, 7), whiteKey, 0.6);
            static const int blackAfter[] = {0, 1, 3, 4, 5}; // in each octave of seven white keys
            for (int i = 0; i < 15; ++i) {
                const double x = -10.5 + i * (23.0 / 15);
                if (i > 0)
                    line(p, {x, -4}, {x, 3}, QColor(150, 150, 150), 0.3);
                for (int b : blackAfter)
                    if (i % 7 == b && i < 14)
                        p.fillRect(QRectF(x + 23.0 / 15 - 0.5, -4, 1.0, 4.0), QColor(24, 24, 26));
            }
            outlined(p, rect(14, -2, 14, 4, 1.5), QColor(200, 60, 60));
            line(p, {15.5, 0}, {23, 0}, QColor(40, 40, 44), 1.2); // the ribbon
            for (double x : {24.5, 26.3})
                p.fillPath(ellipse({x, 0}, 0.7, 0.7), QColor(236, 226, 200)); // the neck's buttons
            p.restore();
            return {{-hw * 0.3 - 6, y0 - 2}, {hw * 0.3 + 12, y0 - 5}, {-hw - 1, 6}, {hw + 2, 7}};
        }
        Keys k = keysFor(QStringLiteral("PianoSynth"));
        k.stand = Keys::None;
        p.save();
        p.translate(-k.width / 2, who.seated ? 12 : 9);
        paintKeys(p, k);
        p.restore();
        const double ky = (who.seated ? 12 : 9) + 2;
        return {{-8, ky}, {8, ky}, {-hw - 1, ky - 3}, {hw + 1, ky - 3}};
    }
    case Plays::SopranoSax: {
        // The straight soprano held out from the mouth, slanting down and forward to the player's
        // right, so from above its whole length runs out past the body as one slim brass tube: the
        // black mouthpiece under the nose, the left hand high on it and the right hand far down it,
        // round pad cups standing out of its side between and below the hands, and a small flared
        // bell at the far end. Both hands close together on a short horn read as a trumpet
        // player's on the valves, and a tube hanging straight down as a microphone.
        QTransform horn;
        horn.translate(0, 7);
        horn.rotate(34);
        const double bellAt = 31.1, neckHalf = 0.95, bodyHalf = 1.7, flareFrom = bellAt - 5;
        const double upperHand = 9.5, lowerHand = 20;
        p.save();
        p.setTransform(horn, true);
        outlined(p, flaredTube(neckHalf, 1.8, {bodyHalf, flareFrom}, {2.0, bellAt - 1.6}, {3.2, bellAt}),
                 brass);
        line(p, {-0.3, 3}, {-0.7, flareFrom}, brassLight, 0.6);                 // the shine down the bore
        outlined(p, ellipse({0, bellAt}, 3.2, 1.0), QColor(96, 70, 30), 0.6);   // the bell's open mouth
        outlined(p, rect(-0.85, -1.5, 1.7, 3.6, 0.6), QColor(46, 42, 42), 0.5); // the mouthpiece
        outlined(p, rect(-1.1, 1.2, 2.2, 0.8), metalLight, 0.4);                // its ligature
        // Each cup stands a little out from the tube, so at 1x it makes a bump on the tube's edge
        // with its bright face in it rather than melting into the brass.
        for (double y : {upperHand + 3.5, upperHand + 7, lowerHand + 3.5}) {
            const double x = neckHalf + (bodyHalf - neckHalf) * y / flareFrom + 1.2;
            outlined(p, ellipse({x, y}, 1.3, 1.3), brassDark, 0.6);
            p.fillPath(ellipse({x - 0.1, y - 0.1}, 0.75, 0.75), QColor(246, 232, 176)); // the domed face
        }
        p.restore();
        // the right elbow out wide, so its forearm comes in across the horn rather than along it
        return {horn.map(QPointF(-0.5, lowerHand)),
                horn.map(QPointF(0.6, upperHand)),
                {-hw - 4, 9.5},
                {hw + 0.3, 7.3}};
    }
    case Plays::Sax:
    case Plays::BariSax: {
        const bool bari = who.plays == Plays::BariSax;
        // Held upright, the horn is seen foreshortened from above. The baritone hangs a little
        // lower and further out at the player's side, and the ring of its crook stands up by the
        // chin, higher than the hands on the keys, so it is drawn over them: that ring and the big
        // bell are what tell it from a tenor or an alto.
        QTransform horn;
        horn.translate(bari ? 4 : 0, bari ? 9 : 7);
        horn.rotate(bari ? 30 : 18);
        horn.scale(0.62, 0.62);
        p.save();
        p.setTransform(horn, true);
        paintWind(p, bari ? "BaritoneSax" : "Sax");
        p.restore();
        Pose pose{{-4, 14}, {0.5, 10}, {-hw - 1, 9}, {hw, 7}};
        if (bari)
            pose.overHands = [&p, horn] {
                // round the horn's own ring (3.4 wide at 1.4 times the alto's size), a size up
                // and a heavier tube with the light along it, so the loop over the body holds at
                // screen size against the shirt behind it
                p.save();
                p.setTransform(horn, true);
                const QPointF ring(3.6 * 1.4, -3.2 * 1.4);
                const double r = 3.4 * 1.4 + 0.6, tube = 1.6 * 1.4 + 1.0;
                p.setBrush(Qt::NoBrush);
                p.setPen(QPen(outline, tube + 2));
                p.drawEllipse(ring, r, r);
                p.setPen(QPen(brass, tube));
                p.drawEllipse(ring, r, r);
                p.setPen(QPen(brassLight, tube * 0.35));
                p.drawArc(QRectF(ring - QPointF(r, r), QSizeF(2 * r, 2 * r)), 60 * 16, 130 * 16);
                p.restore();
            };
        return pose;
    }
    case Plays::Trumpet: {
        // Level and straight out from the lips, so from above its whole length shows: the
        // mouthpiece, the three valve caps in a row, the loop of tube lying beside the lead pipe and
        // the bell flaring wide at the far end. A soprano sax is one plain tube held angled down.
        const double lips = 6.2, bellEnd = 36;
        outlined(p, rect(-1.1, lips, 2.2, 3.2, 0.6), metalLight, 0.6); // mouthpiece
        limb(p, {0, lips + 3}, {0, 25}, 1.3, brass);                   // lead pipe
        p.setBrush(Qt::NoBrush);                                       // the loop beside it
        p.setPen(QPen(outline, 3.2));
        p.drawRoundedRect(QRectF(1.6, 11, 4.4, 16), 2.2, 2.2);
        p.setPen(QPen(brass, 1.2));
        p.drawRoundedRect(QRectF(1.6, 11, 4.4, 16), 2.2, 2.2);
        QPainterPath bell;
        bell.moveTo(-1.2, 23);
        bell.lineTo(1.2, 23);
        bell.quadTo(1.4, bellEnd - 3, 4.2, bellEnd);
        bell.lineTo(-4.2, bellEnd);
        bell.quadTo(-1.4, bellEnd - 3, -1.2, 23);
        outlined(p, bell, brass);
        outlined(p, ellipse({0, bellEnd}, 4.2, 1.1), brassDark, 0.6);  // the bell's mouth
        outlined(p, rect(-2.4, 13.5, 4.8, 9.5, 1.2), brassLight, 0.8); // valve block
        // the right hand's fingers reach over from the picture's left onto the caps
        return {{-3.8, 18.5}, {6.6, 17}, {-hw - 1, 12}, {hw + 1, 11}, {}, [&p, skinTone = who.skinTone] {
                    for (int i = 0; i < 3; ++i) {
                        const double y = 15.2 + i * 3.0;
                        limb(p, {-3.4, y + 1}, {-1.4, y + 0.4}, 0.9, skinTone);
                        outlined(p, ellipse({0.3, y}, 1.3, 1.3), metalLight, 0.6); // valve cap
                    }
                }};
    }
    case Plays::Trombone: {
        p.save();
        p.translate(0, 6.5);
        paintWind(p, "Trombone");
        p.restore();
        return {{-2, 30}, {1.5, 12}, {-hw + 1, 10}, {hw - 1, 8}};
    }
    case Plays::Congas: {
        // Two tall congas standing in front of the player, seen as the conga alone is: each
        // head in its steel hoop on a deep barrel with its metal bands, tapering to its foot,
        // and the pair standing apart. Two round heads side by side read as bongos, whatever
        // their size, and so do two broad squat barrels touching under the hands: narrower
        // barrels stand taller for their width in the same room, with the floor between them,
        // and the heads still show whole under the hands.
        paintConga(p, {-8.8, 10.3}, 6.0, 12.3, woodMid);
        paintConga(p, {8.8, 10.7}, 5.9, 11.9, wood);
        return {{-9, 7.0}, {9, 7.4}, {-hw - 1, 4}, {hw + 1, 4}};
    }
    case Plays::Drums: {
        // A whole kit round the seated player, so a crew reads a drum set and never one drum or a
        // pair of timbales: across the front the bass drum lying on its side, its shell in the
        // kit's wrap between the chrome hoops of its two heads, with the rack tom mounted over
        // it; the snare between the knees with both sticks on it; the floor tom by the right
        // knee; the hi-hat at the left hand, and a crash and a ride out in front either side.
        const QColor wrap(156, 30, 40), wrapLight(206, 70, 70);
        const QPointF snare(8, 21), hat(17.5, 15), floorTom(-13, 21.5), crash(13, 29), ride(-13, 29);
        // two rack toms side by side on the bass drum's shell, both heads clear of the snare and
        // the sticks: a pair of toms over a bass drum is what no percussionist's set-up shows
        const QPointF rackToms[2] = {{-5, 25}, {2.5, 25.5}};
        for (int i = 0; i < 3; ++i) // the hi-hat's stand
            limb(p, hat, polar(hat, 7.5, 30 + i * 120), 1.0, metal);
        // the bass drum across the front: a wrapped shell seen from above, a hoop at each end
        outlined(p, rect(-8.5, 27, 17, 7, 1), wrap);
        p.fillRect(QRectF(-7.5, 28.4, 15, 1.2), wrapLight); // the light along the shell
        for (double y : {26.6, 33.2})
            outlined(p, rect(-9.1, y, 18.2, 1.6, 0.6), metalLight, 0.6);
        for (double x : {-5.5, -2.0, 2.0, 5.5}) // the lugs down the shell
            outlined(p, rect(x - 0.6, 30.2, 1.2, 1.6), metalLight, 0.4);
        // the toms' heads coated, a shade warmer than the snare's: a lone round white head in a
        // ring is a banjo's
        const QColor coated(222, 208, 178);
        auto drum = [&p, wrap, coated](QPointF c, double r) {
            outlined(p, ellipse(c, r, r), wrap);
            outlined(p, ellipse(c - QPointF(0, r * 0.14), r - 1.3, r - 1.5), coated, 0.6);
        };
        auto cymbal = [&p](QPointF c, double r) {
            outlined(p, ellipse(c, r, r), brass);
            outlined(p, ellipse(c, 1.4, 1.4), brassDark, 0.5);
        };
        cymbal(ride, 5.0);
        cymbal(crash, 4.6);
        for (const QPointF &tom : rackToms)
            drum(tom, 3.8);
        drum(floorTom, 5.5);
        outlined(p, ellipse(snare, 5.2, 5.2), metalLight); // the snare in its chrome hoop
        outlined(p, ellipse(snare, 4.1, 4.1), drumHead, 0.6);
        cymbal(hat, 6.0);
        // Sticks about 16 in long, held a quarter of the way up, crossing to the snare's head.
        const QPointF rightHand(-10, 18.5), leftHand(10, 18);
        const QPointF rightTip = snare + QPointF(1.5, 2.5), leftTip = snare + QPointF(-1.5, 2.5);
        const QColor hickory(236, 198, 136);
        for (const auto &[hand, tip] : {std::pair{rightHand, rightTip}, std::pair{leftHand, leftTip}}) {
            const QPointF dir = towards(hand, tip);
            limb(p, tip - dir * 22.0, tip, 1.3, hickory);
        }
        return {rightHand, leftHand, {-hw - 1, 8}, {hw + 1, 7}};
    }
    case Plays::Baton: {
        // the score on its desk in front of the podium, the baton raised over it
        limb(p, {0, 18}, {0, 21}, 1.2, metalDark);
        outlined(p, rect(-13, 20, 26, 7, 0.5), QColor(60, 60, 64));
        outlined(p, rect(-12, 20.5, 11.5, 6), whiteKey, 0.5);
        outlined(p, rect(0.5, 20.5, 11.5, 6), whiteKey, 0.5);
        for (double y : {22.0, 24.0})
            for (double x : {-11.0, 1.5})
                line(p, {x, y}, {x + 9.5, y}, grey, 0.4);
        limb(p, {-13, 11}, {-21, 18}, 0.7, whiteKey);
        return {{-13, 11}, {12, 12}, {-hw - 3, 5}, {hw + 3, 5}};
    }
    case Plays::Dance: {
        // a twirling skirt flared round the waist, one arm flung up and out, the other low
        QPainterPath skirt;
        for (int i = 0; i <= 24; ++i) {
            const double a = i * M_PI / 12, r = (i % 2 ? 13.0 : 15.5);
            const QPointF pt(r * std::cos(a), 3 + r * 0.8 * std::sin(a));
            i == 0 ? skirt.moveTo(pt) : skirt.lineTo(pt);
        }
        outlined(p, skirt, who.shirt.lighter(140));
        return {{-hw - 9, -9}, {hw + 6, 14}, {-hw - 5, -4}, {hw + 4, 7}};
    }
    case Plays::Mic: {
        // A handheld microphone up at the mouth in the right hand: the black ball of its grille
        // over the chin and the black handle running down out of the fist between the feet.
        // Nothing else a person on a stage holds like that, so the held mic says singer where a
        // hand lowered with a small grey mic beside the chest said nothing.
        const QPointF ball(0, 6.9), butt(0.4, 15.6), fist(0.1, 11.8);
        Pose pose{fist, {hw - 1, 9}, {-hw + 1, 9}, {}};
        pose.overHands = [&p, butt, fist, skinTone = who.skinTone] {
            limb(p, fist, butt, 2.0, QColor(30, 30, 32));
            paintHand(p, fist, 2.1, skinTone); // the fist round the handle
        };
        pose.overHead = [&p, ball] {
            // the same grey ball grille with the light on its crown as the handheld mic's own
            // picture, on a silver band
            limb(p, ball + QPointF(0, 2.3), ball + QPointF(0.05, 3.1), 2.4, metalLight);
            outlined(p, ellipse(ball, 2.8, 2.8), QColor(128, 130, 136), 0.9);
            p.fillPath(ellipse(ball + QPointF(-0.8, -0.8), 1.0, 1.0), QColor(176, 178, 184));
        };
        return pose;
    }
    case Plays::Bagpipes: {
        // The bag in its tartan under the left arm, full and low so its check shows below the
        // forearm; the chanter down in front, held by both hands, flaring to its pale sole; and
        // the three drones fanned apart up over the left shoulder from their stocks on the bag,
        // dark ebony pipes each with pale ring mounts and a flat flared cup on top, tied together by
        // the bright drone cord swinging in a swag across them. A fan of ringed pipes tied by a
        // cord over one shoulder and a chequered bag under the arm are what no fiddle or harp has.
        const QPainterPath bag = ellipse({12, 13.5}, 6.2, 7.2);
        outlined(p, bag, QColor(150, 44, 44));
        p.save();
        p.setClipPath(bag);
        for (double v = 4.5; v <= 20; v += 3.6) {
            p.fillRect(QRectF(v, 4, 1.4, 20), QColor(30, 52, 40));
            p.fillRect(QRectF(4, v + 0.5, 18, 1.4), QColor(30, 52, 40));
        }
        p.restore();
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(outline, 1.0));
        p.drawPath(bag);
        const QColor mount(236, 226, 200);
        // the chanter: a turned pipe down from the bag's neck, flaring to a pale sole
        limb(p, {0, 7}, {0, 22}, 2.2, woodDeep);
        const QPainterPath sole = taper(1.4, 21.5, 2.6, 24.6);
        outlined(p, sole, mount, 0.7);
        limb(p, {0, 7}, {9, 9}, 1.2, woodDeep); // the chanter's stock into the bag
        Pose pose{{-1.4, 18.5}, {1.4, 12.5}, {-hw + 1, 9}, {hw + 1, 9}};
        pose.onShoulders = [&p, mount]() {
            const struct {
                QPointF stock, top;
                double width;
            } drones[] = {
                {{15, 7}, {25, -13}, 2.6}, {{12.5, 6}, {16, -16}, 2.4}, {{10, 6}, {7.5, -13.5}, 2.4}};
            const QColor ebony(44, 38, 36);
            for (const auto &d : drones) {
                const QPointF u = towards(d.stock, d.top), n(-u.y(), u.x());
                limb(p, d.stock, d.top, d.width - 0.4, ebony);
                for (double t : {0.35, 0.7}) { // the ring mounts at its joints
                    const QPointF joint = d.stock + (d.top - d.stock) * t;
                    limb(p, joint, joint + u * 0.7, d.width + 0.9, mount);
                }
                // the top: a flat flared cup, broader than the pipe, square across its end
                QPolygonF cup{d.top - n * 0.8 - u * 1.2, d.top + n * 0.8 - u * 1.2, d.top + n * 2.4 + u * 1.0,
                              d.top - n * 2.4 + u * 1.0};
                outlined(
                    p,
                    [&] {
                        QPainterPath c;
                        c.addPolygon(cup);
                        c.closeSubpath();
                        return c;
                    }(),
                    mount, 0.7);
            }
            // the drone cord, sagging in one swag from the outer drone to the inner one
            const QPointF from = drones[2].stock + (drones[2].top - drones[2].stock) * 0.78;
            const QPointF to = drones[0].stock + (drones[0].top - drones[0].stock) * 0.78;
            QPainterPath cord(from);
            cord.cubicTo(from + QPointF(1, 7), to + QPointF(-3, 7), to);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(outline, 2.2, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(cord);
            p.setPen(QPen(QColor(214, 60, 52), 1.2, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(cord);
        };
        return pose;
    }
    case Plays::Nothing:
        switch (who.stance) {
        case Stance::Down:
            break;
        case Stance::Folded: {
            // Arms folded in long sleeves: each forearm runs across the chest from its elbow to
            // the other arm, in the shirt's colour, the left one lying over the right and a
            // shade lighter where it catches the light, so the two read as crossed. The right
            // hand is tucked away under the left arm; the left one grips the right arm above the
            // elbow, small. Bare forearms side by side made one pale bar held across the chest,
            // which read as a harmonica at the mouth.
            Pose pose{{hw - 2.2, 7.8}, {-hw + 2.2, 4.0}, {-hw - 0.5, 6}, {hw + 0.5, 7.5}};
            pose.handRadius = pose.leftHandRadius = 1.5;
            pose.rightSleeve = who.shirt;
            pose.leftSleeve = who.shirt.lighter(120);
            return pose;
        }
        case Stance::Hips: // elbows out wide, hands on the hips
            return {{-hw + 3, 5}, {hw - 3, 5}, {-hw - 6, 2}, {hw + 6, 2}};
        case Stance::Pointing: // the right arm out straight toward the audience
            return {{-hw - 3, 20}, {hw + 1.5, 7}, {-hw - 2, 10}, {hw + 1, 3}};
        case Stance::Clipboard: {
            // A clipboard held in her left hand against her side, tipped out at a slant: a brown
            // board, a white sheet with a few ragged lines of writing, a small silver clip
            // biting its top edge, her hand over the board's outer edge. Her right arm hangs
            // relaxed. A pale box held level and centred in both hands read as a squeezebox.
            Pose pose{{-hw + 1, 8.5}, {7.6, 11.5}, {-hw, 3.5}, {hw - 1, 6}};
            pose.overHands = [&p, &who, pose] {
                const double w = 8, h = 9.4;
                p.save();
                p.translate(3.6, 10.7);
                p.rotate(20);
                outlined(p, rect(-w / 2, -h / 2, w, h, 0.6), woodMid, 0.8);
                outlined(p, rect(-w / 2 + 1.6, -h / 2 + 1.3, w - 3.2, h - 2.8), QColor(244, 242, 234), 0.5);
                const QColor ink(136, 138, 150);
                for (const auto &[y, end] : {std::pair{-0.8, 1.8}, {0.8, 0.6}, {2.4, 1.4}})
                    line(p, {-1.8, y}, {end, y}, ink, 0.5);
                outlined(p, rect(-2.0, -h / 2 - 0.6, 4.0, 2.0, 0.5), metalLight, 0.8);
                p.restore();
                paintHand(p, pose.leftHand, pose.leftHandRadius, who.skinTone);
            };
            return pose;
        }
        case Stance::HandOnHip:
            // One hand on her hip, its elbow out and the hand back in beside her waist, the
            // other arm hanging down her side in its sleeve: plainly empty-handed and standing,
            // her shoes the nearest thing to the audience. An arm held out level to the side
            // read as holding a flute, and both hands out before her as a seated player's.
            return {{-hw + 1.5, 5}, {hw + 1.5, 7}, {-hw - 5.5, 5}, {hw + 1, 5}};
        case Stance::BehindBack: // hands clasped behind the back
            return {{-1.5, -6.5}, {1.5, -6.5}, {-hw + 1, -4}, {hw - 1, -4}};
        case Stance::Walking: // arms swinging with the stride
            return {{-hw - 1, -6}, {hw + 1, 11}, {-hw - 1.5, -2}, {hw + 1.5, 6}};
        }
        break;
    }
    return {{-hw - 1.5, 7}, {hw + 1.5, 7}, {-hw - 1, 3}, {hw + 1, 3}};
}

void paintPerson(QPainter &p, const Person &who) {
    const double hw = 12.5 * who.build;
    if (who.plays == Plays::Baton) // the conductor stands on a podium
        outlined(p, rect(-15, -12, 30, 30, 1), QColor(92, 80, 70));
    paintLegs(p, who, hw);
    const Pose pose = paintInstrument(p, who, hw);
    paintBody(p, who, hw);
    if (pose.onShoulders)
        pose.onShoulders();
    paintArm(p, who, {-hw + 2.5, 0.5}, pose.rightElbow, pose.rightHand, pose.handRadius, pose.rightSleeve);
    paintArm(p, who, {hw - 2.5, 0.5}, pose.leftElbow, pose.leftHand, pose.leftHandRadius, pose.leftSleeve);
    if (pose.overHands)
        pose.overHands();
    paintHead(p, who);
    if (pose.overHead)
        pose.overHead();
}

Drawing drawPerson(const Item &item) {
    const Person who = people().value(item.label, Person{Plays::Nothing, colour::trousers, darkBrown});
    return recorded([who](QPainter &p) { paintPerson(p, who); });
}

const Registrar reg("person", Viewpoint::Above, drawPerson);

} // namespace

} // namespace art::inst
