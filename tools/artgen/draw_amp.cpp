// Guitar, bass and keyboard amplifiers and speaker cabinets, seen from above and a little in
// front: the top (a combo's handle or top panel, a head on its cabinet) fills the back of the
// footprint and the face turned to the audience shows along the bottom, where a crew counts
// the speakers and tells a grille from a control panel. A taller stack shows a taller face.
#include "Shapes.h"

namespace art {
namespace {
using namespace shapes;

const QColor cream{222, 206, 160}, oxblood{122, 72, 54}, silver{176, 178, 176}, voxBrown{108, 78, 56},
    gold{214, 186, 110}, coneFill{46, 46, 50}, dustCap{96, 96, 100}, panelBlack{30, 30, 32},
    piping{206, 190, 150}, surround{88, 86, 84}, jewel{214, 40, 36}, knobSkirt{226, 226, 220},
    // a guitar cabinet's tan basket-weave cloth in white piping, its logo in cream on a black plate
    weave{196, 178, 136}, whitePiping{236, 234, 226}, logoInk{232, 222, 190},
    // a bass cabinet's black perforated metal grille, its cones' rims catching light through it,
    // its badge a black plate in a silver rim with silver letters. Light letters stay readable in
    // the turned views too, where the upright caption reaches past its plate onto the dark cones.
    bassGrille{36, 36, 40}, perforation{20, 20, 22}, coneRim{120, 120, 124}, badge{22, 22, 24},
    badgeInk{210, 212, 216},
    // a head in a deeper black than its cabinet, so the two boxes part
    headTolex{36, 36, 40},
    // a steel-guitar combo's chrome panel and its grey cloth with a silver thread
    chrome{214, 218, 224}, chromeShine{240, 242, 246}, steelCloth{128, 132, 140};

// The badge that names the cabinet: a plate centred at the top of the cloth, wide enough for
// the upright caption ("4x12", "4x10", "8x10") a crew reads the cabinet by.
constexpr double kPlateW = 16, kPlateH = 7;

// What shows on the amp's top, at the back of the footprint.
enum class Top {
    Handle,   // a cabinet or a front-panel combo: only the carry handle
    TopPanel, // a combo whose controls are on top (the panel faces up, toward the player)
    Head,     // a separate head sitting on the cabinet, its own handle on top
};

// One amp as crews name it: speakers per cabinet (columns x rows), stacked cabinets, where
// the controls are, and the few colours that brand it.
struct Amp {
    double w, h; // footprint
    double face; // depth of the front face band; a taller thing shows more of its face
    Top top = Top::Handle;
    bool faceControls = false; // a combo with its control strip along the top of its face
    int cols = 1, rows = 1;    // speakers in each cabinet
    int stacked = 1;           // cabinets one above the other in the face
    int sideBySide = 1;        // cabinets next to each other
    bool horn = false;         // a keyboard amp's tweeter horn beside its woofer
    bool slant = false;        // an angled cabinet: its upper speakers tilt back (the top one of a stack)
    QColor tolex = colour::amp, grille = colour::grille, panel = colour::ampLight;
    bool corners = false;
    // A guitar 4 x 12: the woven cloth framed in piping with the maker's logo on it, and four big
    // round cones in a square, where a bass cabinet's smaller cones spread across a metal grille.
    bool guitarCab = false;
    bool bassCab = false;      // a bass cabinet's black metal grille with its cones in two columns
    bool bassCombo = false;    // a bass combo's one big cone in a black grille, its plate and ports beside it
    bool steelCombo = false;   // a steel-guitar combo's one 15-inch cone centred under a chrome panel
    QString badgeText = {};    // the speaker count and size on each cabinet's badge
    bool badgeCentred = false; // the name across the middle of the amp, inside every turned view
    bool namePlate = false;    // a combo's name on a black plate between its cones
};

// Where each cabinet's face sits in the picture, shared by the painting and the captions.
struct AmpLayout {
    double faceTop, faceY;
    double controlsY = 0; // a combo's control strip along the top of its face
    std::vector<QRectF> cabs;
    // A head is its own box on the cabinet: its top (with the handle) and its front (the control
    // panel) inset a little from the cabinet's sides, and the seam where it sits on the cabinet.
    QRectF headTop, headFront;
    double seam = 0;
};

// A 4 x 12 is 30 in tall and a head about 11 in: of the face band a head takes 11 parts to each
// cabinet's 30, so it reads as a box a third of a cabinet's height, never a strip.
constexpr double kHeadIn = 11, kCabIn = 30, kHeadInset = 2;

AmpLayout layoutOf(const Amp &a) {
    AmpLayout l;
    l.faceTop = std::round(a.h - a.face);
    l.faceY = l.faceTop + 1.5;
    if (a.top == Top::Head) {
        const double headH = std::floor((a.h - l.faceTop) * kHeadIn / (kHeadIn + kCabIn * a.stacked));
        // the cabinet's top shows behind the shallower head
        const double behind = std::max(1.5, std::round(l.faceTop * 0.35 * 2) / 2);
        l.headTop = QRectF(kHeadInset, behind, a.w - 2 * kHeadInset, l.faceTop - behind);
        l.headFront = QRectF(kHeadInset, l.faceTop, a.w - 2 * kHeadInset, headH);
        l.seam = l.faceTop + headH + 0.5;
        l.faceY = l.seam + 1.5;
    }
    if (a.faceControls) {
        l.controlsY = l.faceY;
        l.faceY += 4;
    }
    const double faceBottom = a.h - 1.5;
    const double stackH = (faceBottom - l.faceY) / a.stacked;
    const double cabW = (a.w - 3) / a.sideBySide;
    for (int s = 0; s < a.stacked; ++s)
        for (int c = 0; c < a.sideBySide; ++c)
            l.cabs.emplace_back(1.5 + c * cabW + 1, l.faceY + s * stackH, cabW - 2,
                                stackH - (s + 1 < a.stacked ? 1 : 0));
    return l;
}

// The badge plate on a cabinet's cloth, on whole pixels so its caption sits crisp inside it.
QRectF plateOf(QRectF cab) {
    return QRectF(std::round(cab.center().x() - kPlateW / 2), std::round(cab.top()) + 1, kPlateW, kPlateH);
}

// A combo's name plate: between its cones, in the middle of the cloth.
QRectF namePlateOf(QRectF face) {
    return QRectF(std::round(face.center().x() - kPlateW / 2), std::round(face.center().y() - 3), kPlateW, 6);
}

// A bass combo's plate: in the strip of grille beside its one big cone, at the top.
QRectF comboPlateOf(QRectF face) {
    return QRectF(std::round(face.right() - 11.5), std::round(face.top()) + 1.5, 10, 6);
}

void cornersOf(QPainter &p, QRectF r) {
    for (QPointF c : {r.topLeft(), r.topRight() - QPointF(3, 0), r.bottomLeft() - QPointF(0, 3),
                      r.bottomRight() - QPointF(3, 3)})
        box(p, QRectF(c, QSizeF(3, 3)), colour::metalLight, 0, 0.6);
}

void handle(QPainter &p, QPointF centre, double width) {
    box(p, QRectF(centre.x() - width / 2, centre.y() - 1.5, width, 3), panelBlack, 1.5, 0.8);
}

// A speaker cone behind the cloth, a little squashed as the face is seen from above: dark
// cone, lighter dust cap when there is room for it.
void speaker(QPainter &p, QPointF c, double rx, double ry) {
    ellipse(p, QRectF(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry), coneFill, ry >= 3 ? 0.8 : 0.6);
    if (ry >= 2.1)
        ellipse(p, QRectF(c.x() - rx * 0.32, c.y() - ry * 0.32, rx * 0.64, ry * 0.64), dustCap, 0);
}

// A control strip: a panel with a row of knobs and an input jack at the end, and the red
// jewel of the pilot light at the other. The knobs stand out against their panel (black on a
// light one, light skirts on a black one), so the strip reads as controls, not more grille.
void controls(QPainter &p, QRectF r, QColor panel, int n) {
    box(p, r, panel, 0, 0.6);
    const double y = r.center().y();
    // each knob a square of whole pixels at 1x, so the row stays a row of knobs and never a line;
    // on a black panel the knobs' bright skirts need no outline of their own
    const double x0 = std::round(r.left() + 4), dx = std::round((r.width() - 9) / std::max(1, n - 1));
    const double kr = std::min(1.0, r.height() * 0.3);
    if (panel.lightness() < 100)
        for (int i = 0; i < n; ++i)
            disc(p, {x0 + i * dx, std::round(y)}, kr + 0.1, knobSkirt, 0);
    else
        knobs(p, x0, std::round(y), dx, n, kr, panelBlack);
    jack(p, {r.right() - 2.5, y}, 0.9);
    disc(p, {r.left() + 1.9, y}, 0.9, jewel, 0);
}

// A guitar 4 x 12's face: tan basket-weave cloth framed in white piping, the black logo plate
// at the top centre, and the four 12-inch speakers as big cones, two each side of the plate, each
// in its lighter surround so it reads as the full width of the speaker.
void guitarCabFace(QPainter &p, QRectF r, const Amp &a, bool slanted) {
    box(p, r, a.grille, 0, 0.6);
    if (slanted) // the angled cabinet's upper half leans back and catches more light
        flat(p, QRectF(r.left() + 0.5, r.top() + 0.5, r.width() - 1, r.height() / 2 - 0.5),
             a.grille.lighter(110));
    if (atPrintScale(p)) { // the basket weave, at print size
        p.save();
        p.setClipRect(r.adjusted(0.6, 0.6, -0.6, -0.6));
        for (double x = r.left() + 0.8; x < r.right(); x += 0.9)
            line(p, {x, r.top()}, {x, r.bottom()}, a.grille.darker(114), 0.25);
        for (double y = r.top() + 0.8; y < r.bottom(); y += 0.9)
            line(p, {r.left(), y}, {r.right(), y}, a.grille.darker(108), 0.2);
        p.restore();
    }
    p.setPen(ink(0.7, whitePiping));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0.9, 0.9, -0.9, -0.9));
    const QRectF plate = plateOf(r);
    const double side = (r.width() - plate.width()) / 2; // room each side of the plate
    const double ry = std::max(1.6, (r.height() - 2.4) / 4);
    const double rx = std::max(ry, std::min(side / 2 - 0.9, ry * 2.2));
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 2; ++col) {
            const QPointF c(col ? r.right() - side / 2 : r.left() + side / 2,
                            r.center().y() + (row ? 1 : -1) * (ry + 0.2));
            ellipse(p, QRectF(c.x() - rx - 0.8, c.y() - ry - 0.6, 2 * rx + 1.6, 2 * ry + 1.2), surround, 0.5);
            speaker(p, c, rx, ry);
        }
    box(p, plate, panelBlack, 0.6, 0.5); // the logo plate; its text is the cabinet's caption
}

// The black perforated metal grille of bass cabinets and combos; its holes show at print size.
void perforatedGrille(QPainter &p, QRectF r) {
    box(p, r, bassGrille, 0, 0.6);
    if (atPrintScale(p)) { // the perforations, at print size
        p.save();
        p.setClipRect(r.adjusted(0.6, 0.6, -0.6, -0.6));
        p.setPen(Qt::NoPen);
        p.setBrush(perforation);
        for (double y = r.top() + 0.9; y < r.bottom(); y += 1.0)
            for (double x = r.left() + 0.9 + (int(y) % 2) * 0.5; x < r.right(); x += 1.0)
                p.drawEllipse(QPointF(x, y), 0.22, 0.22);
        p.restore();
    }
}

// The black badge in its silver rim that bass cabinets and combos carry; its text is the caption.
void badgePlate(QPainter &p, QRectF plate) {
    box(p, plate, badge, 0.5, 0.5);
    p.setPen(ink(0.5, colour::metalLight));
    p.setBrush(Qt::NoBrush);
    p.drawRect(plate.adjusted(0.6, 0.6, -0.6, -0.6));
}

// A bass cabinet's face: the black perforated metal grille, the cones' rims showing through it
// in a grid of two columns (either side of the silver badge), silver corners on the cabinet.
void bassCabFace(QPainter &p, QRectF r, const Amp &a) {
    perforatedGrille(p, r);
    const QRectF plate = plateOf(r);
    const double side = (r.width() - plate.width()) / 2;
    const double ch = (r.height() - 1) / a.rows;
    const double ry = std::max(1.3, ch / 2 - 0.6);
    const double rx = std::max(ry, std::min(side / 2 - 0.8, ry * 2.0));
    for (int row = 0; row < a.rows; ++row)
        for (int col = 0; col < 2; ++col) {
            const QPointF c(col ? r.right() - side / 2 : r.left() + side / 2,
                            r.top() + 0.5 + ch * (row + 0.5));
            ellipse(p, QRectF(c.x() - rx - 0.6, c.y() - ry - 0.5, 2 * rx + 1.2, 2 * ry + 1.0), coneRim, 0.4);
            speaker(p, c, rx, ry);
        }
    badgePlate(p, plate);
}

// A bass combo's face: the black perforated grille filled by one big 15-inch cone in its light
// rim, nearly round, so it never reads as a guitar combo's pair of small speakers; the plate
// that names it and the two reflex ports stand in the strip of grille beside the cone.
void bassComboFace(QPainter &p, QRectF r) {
    perforatedGrille(p, r);
    const QRectF plate = comboPlateOf(r);
    const double ry = r.height() / 2 - 1.3;
    const double rx = std::min(ry * 1.12, (plate.left() - r.left()) / 2 - 1.4);
    const QPointF c(r.left() + 1.2 + rx + 0.8, r.center().y());
    ellipse(p, QRectF(c.x() - rx - 1.0, c.y() - ry - 0.9, 2 * rx + 2.0, 2 * ry + 1.8), coneRim, 0.5);
    ellipse(p, QRectF(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry), coneFill, 0.6);
    ellipse(p, QRectF(c.x() - rx * 0.3, c.y() - ry * 0.3, rx * 0.6, ry * 0.6), dustCap, 0.5);
    badgePlate(p, plate);
    for (double y : {plate.bottom() + 3.5, plate.bottom() + 7.5})
        if (y + 1.5 < r.bottom())
            disc(p, {plate.center().x(), y}, 1.5, panelBlack, 0.5);
}

// A pedal-steel combo's face: one 15-inch speaker centred in grey cloth, so big it spans the
// cloth from top to bottom and over half its width, in a light surround. A crew tells it from a
// 2 x 12 by its single cone, and from the bass combo by the cone standing in the middle with no
// badge or ports beside it, under the bright chrome panel that runs across the face above it.
void steelComboFace(QPainter &p, QRectF r, QColor cloth) {
    box(p, r, cloth, 0, 0.6);
    if (atPrintScale(p)) { // the cloth's silver thread, at print size
        p.save();
        p.setClipRect(r.adjusted(0.6, 0.6, -0.6, -0.6));
        for (double x = r.left() + 0.8; x < r.right(); x += 1.1)
            line(p, {x, r.top()}, {x + r.height() * 0.4, r.bottom()}, cloth.lighter(116), 0.25);
        p.restore();
    }
    // the face is seen from above at a slant that squashes it to about half its height, so the
    // round cone shows as an oval twice as wide as tall, over half the width of the cloth
    const QPointF c = r.center();
    const double ry = r.height() / 2 - 0.4;
    const double rx = std::min(r.width() * 0.3, ry * 2.2);
    ellipse(p, QRectF(c.x() - rx - 0.9, c.y() - ry - 0.3, 2 * rx + 1.8, 2 * ry + 0.6), colour::metalLight,
            0.5);
    ellipse(p, QRectF(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry), coneFill, 0.6);
    ellipse(p, QRectF(c.x() - rx * 0.28, c.y() - ry * 0.34, rx * 0.56, ry * 0.68), dustCap, 0.5);
}

// A steel player's chrome control panel: the mirror-bright plate across the top of the face,
// with its row of black knobs and the input jack, framed in a darker chrome edge.
void chromePanel(QPainter &p, QRectF r) {
    box(p, r, chrome, 0, 0.6);
    flat(p, QRectF(r.left() + 0.6, r.top() + 0.6, r.width() - 1.2, r.height() * 0.35), chromeShine);
    const double y = r.center().y() + 0.2;
    knobs(p, r.left() + 4, y, (r.width() - 10) / 7, 8, std::min(1.1, r.height() * 0.3), panelBlack);
    jack(p, {r.right() - 2.5, y}, 0.9);
}

// One cabinet's face: the cloth and its speakers in a grid, with an optional horn.
void cabinetFace(QPainter &p, QRectF r, const Amp &a) {
    box(p, r, a.grille, 0, 0.6);
    if (a.slant) // the angled top half leans back and catches more light
        flat(p, QRectF(r.left() + 0.5, r.top() + 0.5, r.width() - 1, r.height() / 2 - 0.5),
             a.grille.lighter(118));
    double left = r.left(), width = r.width();
    if (a.horn) {
        const double hw = std::min(8.0, width * 0.28);
        poly(p,
             QPolygonF({{r.right() - hw - 1, r.top() + 2},
                        {r.right() - 1.5, r.top() + 2},
                        {r.right() - hw * 0.3 - 1, r.center().y()},
                        {r.right() - hw * 0.7 - 1, r.center().y()}}),
             panelBlack, 0.6);
        width -= hw + 1;
    }
    const double cw = width / a.cols, ch = r.height() / a.rows;
    const double ry = std::max(1.3, ch / 2 - (ch > 8 ? 1.0 : 0.3));
    const double rx = std::max(ry, std::min(cw / 2 - (cw > 8 ? 1.2 : 0.6), ry * 2.2));
    for (int row = 0; row < a.rows; ++row)
        for (int col = 0; col < a.cols; ++col)
            speaker(p, {left + cw * (col + 0.5), r.top() + ch * (row + 0.5)}, rx, ry);
}

Drawing amp(const Amp &a) {
    const AmpLayout l = layoutOf(a);
    std::vector<Caption> captions;
    if (!a.badgeText.isEmpty())
        for (const QRectF &cab : l.cabs)
            captions.push_back({a.badgeCentred ? QPointF(a.w / 2, a.h / 2)
                                : a.bassCombo  ? comboPlateOf(cab).center()
                                : a.namePlate  ? namePlateOf(cab).center()
                                               : plateOf(cab).center(),
                                a.badgeText, 3.5,
                                a.bassCab || a.bassCombo || a.namePlate ? badgeInk : logoInk});
    return drawing(
        a.w, a.h,
        [a, l](QPainter &p) {
            const double faceTop = l.faceTop;
            box(p, QRectF(0, 0, a.w, a.h), a.tolex, 1.5);
            if (a.top != Top::Head) // under a head, the cabinet's front edge is the seam below it
                line(p, {1, faceTop}, {a.w - 1, faceTop}, colour::outline, 0.8); // the front edge of the top

            // the top
            const QRectF top(0, 0, a.w, faceTop);
            if (a.top == Top::Head) {
                // the head: its own box with its own handle, sitting on the cabinet with a dark seam
                // between them, its front a gold panel of knobs in a white-piped frame
                const QRectF ht = l.headTop, hf = l.headFront;
                box(p, ht.united(hf), headTolex, 0.6, 0.9);
                flat(p, ht.adjusted(0.5, 0.5, -0.5, 0), colour::ampLight); // its top catches the light
                line(p, {ht.left() + 0.6, ht.bottom()}, {ht.right() - 0.6, ht.bottom()}, colour::outline,
                     0.7);
                handle(p, {a.w / 2, ht.center().y()}, std::min(12.0, a.w * 0.3));
                // the panel on whole pixels and framed by the head's own black, so it shows as a
                // solid gold band at 1x rather than a piping strip
                const QRectF panelRect = hf.adjusted(1.5, 1, -1.5, -0.5);
                flat(p, panelRect, a.panel);
                if (atPrintScale(p)) { // its white piping, at print size
                    p.setPen(ink(0.5, whitePiping));
                    p.setBrush(Qt::NoBrush);
                    p.drawRect(panelRect.adjusted(0.7, 0.7, -0.7, -0.7));
                }
                const int n = std::min(7, int(panelRect.width() / 6));
                knobs(p, panelRect.left() + 3.5, panelRect.center().y(),
                      (panelRect.width() - 9) / std::max(1, n - 1), n,
                      std::min(1.1, panelRect.height() * 0.3), panelBlack);
                jack(p, {panelRect.right() - 2.2, panelRect.center().y()}, 0.9);
                flat(p, QRectF(0.8, l.seam - 0.5, a.w - 1.6, 1.0), colour::outline); // the seam
                line(p, {1.2, l.seam + 1}, {a.w - 1.2, l.seam + 1}, a.tolex.lighter(140),
                     0.6); // the cabinet's top edge
            } else if (a.top == Top::TopPanel) {
                controls(p, QRectF(2.5, 2, a.w - 5, std::min(5.0, faceTop - 3)), a.panel, 6);
                if (faceTop - 7 >= 3)
                    handle(p, {a.w / 2, top.bottom() - 2.5}, std::min(12.0, a.w * 0.3));
            } else {
                handle(p, {a.w / 2, top.center().y()}, std::min(12.0, a.w * 0.3));
            }
            if (a.faceControls && a.steelCombo)
                chromePanel(p, QRectF(1.5, l.controlsY - 0.5, a.w - 3, 4.5));
            else if (a.faceControls)
                controls(p, QRectF(2.5, l.controlsY, a.w - 5, 3.5), a.panel, 6);

            // the cabinets' faces
            for (size_t i = 0; i < l.cabs.size(); ++i) {
                const QRectF &cab = l.cabs[i];
                if (a.guitarCab)
                    guitarCabFace(p, cab, a, a.slant && i == 0);
                else if (a.bassCab)
                    bassCabFace(p, cab, a);
                else if (a.bassCombo)
                    bassComboFace(p, cab);
                else if (a.steelCombo)
                    steelComboFace(p, cab, a.grille);
                else
                    cabinetFace(p, cab, a);
                if (a.namePlate)
                    badgePlate(p, namePlateOf(cab));
            }
            if (a.corners) // on the cabinet: a head has none of its own
                cornersOf(p, a.top == Top::Head ? QRectF(0, l.seam + 0.5, a.w, a.h - l.seam - 0.5)
                                                : QRectF(0, 0, a.w, a.h));
        },
        captions);
}

Drawing leslie() {
    // The rotating-speaker cabinet: a tall wooden cabinet with darker trim, the horn rotor's
    // louvred slots across the top, the drum rotor's slots lower down.
    return drawing(38, 34, [](QPainter &p) {
        box(p, QRectF(0, 0, 38, 34), colour::woodMid, 1.5);
        box(p, QRectF(1, 1, 36, 3), colour::woodDark, 0, 0.6); // top trim
        for (const QRectF &r : {QRectF(4, 6, 30, 10), QRectF(4, 20, 30, 10)}) {
            box(p, r, colour::woodDeep, 1, 0.8);
            for (double x = r.left() + 2.5; x < r.right() - 1; x += 3)
                flat(p, QRectF(x, r.top() + 1.5, 1.4, r.height() - 3), QColor(34, 26, 20)); // slots
        }
        line(p, {2, 18}, {36, 18}, colour::woodDark, 1.0);
        box(p, QRectF(0, 31, 38, 3), colour::woodDark, 0, 0.6); // plinth
    });
}

// A combo's strap handle on its chrome end caps, on top at the back.
void strapHandle(QPainter &p, QRectF strap, double capHeight) {
    box(p, strap, panelBlack, 1, 0.8);
    for (double x : {strap.left() - 1, strap.right()})
        flat(p, QRectF(x, strap.top(), 1, capHeight), colour::metalLight);
}

// A combo's cloth with its two speakers only darkening it where they sit behind it, centred at
// `left` and `right`: two bold cones side by side read as a floor wedge's drivers.
void clothOverSpeakers(QPainter &p, QRectF cloth, QColor fill, QColor shade, double left, double right,
                       double halfWidth) {
    flat(p, cloth, fill);
    for (double x : {left, right})
        ellipse(p, QRectF(x - halfWidth, cloth.top() + 1, 2 * halfWidth, cloth.height() - 2), shade, 0);
}

// The Vox combo as a crew knows it: the brown cloth with its lattice of pale diamonds, the "VOX"
// logo on its black plate at the top of the cloth between the speakers, and on top the copper
// control panel with its row of knobs behind the strap handle. The two speakers only darken the
// cloth they sit behind: two bold cones side by side read as a floor wedge's drivers.
Drawing voxCombo() {
    constexpr double w = 38, h = 18;
    const QRectF cloth(2, 7, w - 4, 9), logo(13, 8, 13, 7);
    const auto paint = [cloth, logo](QPainter &p) {
        const QColor shade(74, 54, 40), diamond(172, 140, 98);
        box(p, QRectF(0, 0, w, h), colour::amp, 1.5);
        controls(p, QRectF(2.5, 1, w - 5, 3), gold, 6); // the panel on top, at the back
        strapHandle(p, QRectF(13, 4, 12, 2.5), 2);
        line(p, {1, 6.5}, {w - 1, 6.5}, colour::outline, 1.0); // the top's front edge
        clothOverSpeakers(p, cloth, voxBrown, shade, 7.5, 30.5, 5);
        // the lattice of diamonds woven into the cloth, on whole pixels at 1x
        p.save();
        p.setClipRect(cloth);
        if (atPrintScale(p)) {
            const double left = cloth.left(), top = cloth.top(), bottom = cloth.bottom(),
                         rise = cloth.height();
            for (double k = -rise; k < cloth.width() + rise; k += 6) {
                line(p, {left + k, top}, {left + k + rise, bottom}, diamond, 0.35);
                line(p, {left + k, bottom}, {left + k + rise, top}, diamond, 0.35);
            }
        } else {
            for (int y = int(cloth.top()); y < int(cloth.bottom()); ++y)
                for (int x = int(cloth.left()); x < int(cloth.right()); ++x)
                    if ((x + y) % 6 == 0 || (x - y + 60) % 6 == 0)
                        p.fillRect(QRectF(x, y, 1, 1), diamond);
        }
        p.restore();
        box(p, logo, panelBlack, 0.5, 0.5); // the logo's plate; the name is its caption
    };
    return drawing(w, h, paint, {{logo.center(), QStringLiteral("VOX"), 4, gold}});
}

// The blackface Fender 2 x 12 as a crew knows it: one tall box of black tolex holding both the
// amp and its speakers. The top shows only a sliver with the strap handle; the face takes the
// rest: the black control panel across its top with its row of white skirted knobs and the red
// jewel, and under it the silver cloth, framed in tolex on every side, filling most of the
// picture, with its two 12-inch speakers showing through it as grey rounds in their rims, each
// nearly as tall as the cloth, and the chrome script over its upper left. A face of mostly knobs
// over a thin strip of cloth read as a head, and bold black cones on the strip as a DJ
// controller's jog wheels: the speakers show only grey through the weave.
Drawing fenderCombo() {
    constexpr double w = 40, h = 18;
    const QRectF cloth(2.5, 7.5, w - 5, 8.5);
    return drawing(w, h, [cloth](QPainter &p) {
        const QColor rim(80, 82, 84), cone(124, 126, 126), cap(104, 106, 106), thread(158, 160, 158);
        box(p, QRectF(0, 0, w, h), colour::amp, 1.5);
        strapHandle(p, QRectF(14, 1, 12, 2), 2);
        line(p, {1, 3.5}, {w - 1, 3.5}, colour::outline, 1.0); // the top's front edge
        controls(p, QRectF(2.5, 4, w - 5, 3), panelBlack, 6);
        flat(p, cloth, silver);
        // the speakers behind the cloth, each in its rim, with its dust cap
        for (double x : {11.5, 28.5}) {
            const QPointF c(x, cloth.center().y());
            const double rx = 7, ry = cloth.height() / 2 - 0.6;
            ellipse(p, QRectF(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry), cone, 0);
            p.setPen(ink(1.0, rim));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(c, rx - 0.5, ry - 0.5);
            ellipse(p, QRectF(c.x() - 1.5, c.y() - 1, 3, 2), cap, 0);
        }
        // the cloth's weave over them, on whole pixels at 1x
        p.save();
        p.setClipRect(cloth);
        if (atPrintScale(p)) {
            for (double x = cloth.left() + 0.5; x < cloth.right(); x += 1)
                line(p, {x, cloth.top()}, {x, cloth.bottom()}, thread.darker(112), 0.25);
            for (double y = cloth.top() + 0.5; y < cloth.bottom(); y += 1)
                line(p, {cloth.left(), y}, {cloth.right(), y}, thread.darker(106), 0.2);
        } else {
            for (int y = int(cloth.top()); y < int(cloth.bottom() + 0.5); ++y)
                for (int x = int(cloth.left()); x < int(cloth.right() + 0.5); ++x)
                    if ((x + y) % 2 == 0)
                        p.fillRect(QRectF(x, y, 1, 1), QColor(0, 0, 0, 30));
        }
        p.restore();
        p.setPen(ink(0.7, whitePiping)); // the piping round the cloth
        p.setBrush(Qt::NoBrush);
        p.drawRect(cloth.adjusted(0.4, 0.4, -0.4, -0.4));
        // the chrome script logo, a slanting flourish over the cloth's upper left
        const QColor chromeInk(236, 238, 240);
        line(p, {4.5, 10.5}, {7, 9}, chromeInk, 1.0);
        line(p, {7, 9.5}, {10, 9.2}, chromeInk, 1.0);
    });
}

// The table every amp is drawn from: speaker count and layout, where the controls are, head
// on cabinet or combo, and size set each one apart from its neighbours.
Amp combo(double w, double h, int cols, QColor tolex, QColor grille, QColor panel) {
    Amp a{w, h, std::round(h * 0.72)};
    a.faceControls = true;
    a.cols = cols;
    a.tolex = tolex;
    a.grille = grille;
    a.panel = panel;
    return a;
}

Amp guitarCab(double w, double h, double face, Top top, int stacked) {
    Amp a{w, h, face, top};
    a.cols = a.rows = 2;
    a.stacked = stacked;
    a.slant = top == Top::Handle; // the angled cabinet is the one on top, unless a head sits there
    a.grille = weave;
    a.panel = gold;
    a.corners = true;
    a.guitarCab = true;
    a.badgeText = QStringLiteral("4x12");
    return a;
}

// A bass cabinet of 10-inch speakers, `rows` high in two columns; `wide` of them side by side.
Amp bassCab(double w, double h, double face, Top top, int rows, int wide = 1) {
    Amp a{w, h, face, top};
    a.cols = 2;
    a.rows = rows;
    a.sideBySide = wide;
    a.corners = true;
    a.bassCab = true;
    a.badgeText = rows == 4 ? QStringLiteral("8x10") : QStringLiteral("4x10");
    return a;
}

const std::map<QString, Routine> table = {
    // 2 x 12 guitar combos, controls along the face (silver) or on top (Vox, drawn its own way)
    {"FenderAmp", [](const Item &) { return fenderCombo(); }},
    // the blonde bass combo is a 2 x 12 too: only its name tells a bass amp from the guitar
    // combos, so it carries it on a black plate between its cones, as the bass amps do
    {"BlondeBassman",
     [](const Item &) {
         Amp a = combo(40, 20, 2, cream, oxblood, gold);
         a.badgeText = QStringLiteral("BASS");
         a.namePlate = true;
         return amp(a);
     }},
    {"Vox", [](const Item &) { return voxCombo(); }},
    // 1 x 15 steel-guitar combo: a big front-panel combo whose face is nearly all its picture,
    // the chrome panel across the top and the one big cone below it
    {"Nashville",
     [](const Item &) {
         Amp a = combo(38, 20, 1, colour::amp, steelCloth, chrome);
         a.face = 17;
         a.steelCombo = true;
         return amp(a);
     }},
    // keyboard amp: one woofer and a horn, the mixer panel on top; one woofer and a horn make a
    // bass combo too, so it carries its name, as the bass combo does: across its middle, as a
    // maker prints it on the grille, where it stays whole in the turned views
    {"KeyAmp",
     [](const Item &) {
         Amp a{30, 20, 13, Top::TopPanel};
         a.horn = true;
         a.panel = colour::metalDark;
         a.badgeText = QStringLiteral("KEYS");
         a.badgeCentred = true;
         return amp(a);
     }},
    // 1 x 15 bass combo: one big speaker, ports, controls on top; taller and heavier than a
    // guitar combo, so its face is deep
    {"BassAmp",
     [](const Item &) {
         Amp a{36, 28, 20, Top::TopPanel};
         a.bassCombo = true;
         a.corners = true;
         a.panel = colour::metalDark;
         a.badgeText = QStringLiteral("BASS");
         return amp(a);
     }},
    // bass cabinets: 4 x 10 and the tall 8 x 10, whose face fills nearly all its picture
    {"FourTens", [](const Item &) { return amp(bassCab(36, 24, 16, Top::Handle, 2)); }},
    {"EightTens", [](const Item &) { return amp(bassCab(36, 27, 24, Top::Handle, 4)); }},
    // bass head on two 4 x 10s side by side
    {"Ampeg",
     [](const Item &) {
         Amp a = bassCab(62, 27, 21, Top::Head, 2, 2);
         a.panel = silver;
         return amp(a);
     }},
    // 4 x 12 guitar cabinets: angled alone, under a head, stacked two high (the angled one on
    // top, as a full stack stands). A stack is tall, so its face takes nearly all the picture.
    {"Marshall412A", [](const Item &) { return amp(guitarCab(45, 22, 18, Top::Handle, 1)); }},
    {"Marshall", [](const Item &) { return amp(guitarCab(45, 27, 22, Top::Head, 1)); }},
    {"MarshallCabs", [](const Item &) { return amp(guitarCab(45, 36, 32, Top::Handle, 2)); }},
    {"Marshallw/head", [](const Item &) { return amp(guitarCab(45, 42, 38, Top::Head, 2)); }},
    {"Leslie", [](const Item &) { return leslie(); }},
};

const Registrar reg("amplifier/cabinet", Viewpoint::AboveFrontFace, byLabel(table, [](const Item &) {
                        return amp(combo(36, 18, 1, colour::amp, colour::grille, colour::ampLight));
                    }));

} // namespace
} // namespace art
