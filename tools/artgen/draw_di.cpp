// DI boxes, cables and adaptors, stage boxes, video ports and power drops. What a shape
// cannot tell (the kind of plug, the voltage) goes into a short upright caption.
#include "Shapes.h"

namespace art {
namespace {
using namespace shapes;

// Turns an item's label into a small picture: a table entry calls one of a few builders (cable, DI
// box, power drop, stage box, video port) with fixed parameters, and the builder returns a Drawing
// made of a size, a painting lambda and a positioned caption. The builders lean on small painters
// such as plug, receptacle and rca, which draw at a given point and keep no state. Later shapes
// cover earlier ones, so paint order matters throughout. The registrar at the end hands the table
// over and has to stay below it.
const QColor rubber{46, 46, 50}, boot{36, 36, 40}, light{236, 236, 232}, vgaBlue{60, 90, 150},
    rcaRed{190, 60, 50}, rcaGreen{70, 150, 80}, rcaBlue{60, 90, 170}, rcaYellow{226, 190, 60};

// The plug kind decides the drawing alone; XlrF and XlrM share a shell and differ in their
// contacts, Ts and Trs share a shaft and differ by one ring mark.
enum class End { XlrF, XlrM, Ts, Trs };

// A plug lying across: boot toward the cable, contacts toward the outside (left or right).
void plug(QPainter &p, double x, double y, bool pointsLeft, End e) {
    // Distances below are measured outward from x, the cable side of the boot, so one set of
    // numbers serves both directions. A quarter-inch plug's shaft ends 12.5 out: cable puts the
    // left plug at 12.5 and the right one at 35.5, so their tips land on 0 and 48, the picture's
    // edges.
    const double s = pointsLeft ? -1 : 1; // outward direction
    // Gives only a horizontal span; callers take left and width and supply their own y and height.
    // The min and abs keep the width positive when pointing left: with x 12.5, the span 6 to 10
    // becomes left 2.5, width 4.
    auto rx = [&](double a, double b) {
        return QRectF(std::min(x + s * a, x + s * b), 0, std::abs(b - a), 0);
    };
    const bool xlr = e == End::XlrF || e == End::XlrM;
    QRectF bootR = rx(0, 6);
    box(p, QRectF(bootR.left(), y - 2.5, bootR.width(), 5), boot, 1, 0.8);
    if (xlr) {
        QRectF sh = rx(6, 10);
        box(p, QRectF(sh.left(), y - 3, sh.width(), 6), colour::metalLight, 0.5, 0.8);
        // Male pins stick out past the shell, from 10 to 11.5, while female contacts are dots at
        // 9.2, inside the shell that ends at 10.
        if (e == End::XlrM)
            for (double dy : {-1.5, 0.0, 1.5})
                line(p, {x + s * 10, y + dy}, {x + s * 11.5, y + dy}, colour::outline, 0.6);
        else
            for (double dy : {-1.5, 0.0, 1.5})
                disc(p, {x + s * 9.2, y + dy}, 0.45, colour::outline, 0);
    } else {
        QRectF sh = rx(6, 8.5);
        box(p, QRectF(sh.left(), y - 1.8, sh.width(), 3.6), colour::metalLight, 0, 0.7);
        rod(p, {x + s * 8.5, y}, {x + s * 12.5, y}, 1.0, colour::metalLight);
        // The mark both jacks carry, near the tip; Trs adds a second one at 9.7, nearer the
        // collar, which sets it apart from Ts.
        line(p, {x + s * 11, y - 1}, {x + s * 11, y + 1}, colour::outline, 0.6);
        if (e == End::Trs)
            line(p, {x + s * 9.7, y - 1}, {x + s * 9.7, y + 1}, colour::outline, 0.6);
    }
}

// A cable: the ends on each side (one or two plugs), a lazy curve between, caption above.
Drawing cable(std::vector<End> left, std::vector<End> right, const QString &caption) {
    // Each side takes one or two ends. The plug loops index the heights by end number, and ys
    // never yields more than two, so a third end would read past them.
    const double w = 48, h = 20;
    return drawing(w, h,
                   [=](QPainter &p) {
                       auto ys = [&](size_t n) {
                           // A lone plug sits at 14 and a pair at 10.5 and 16.5, which keeps both
                           // cases below the caption at height 3.
                           return n == 1 ? std::vector<double>{14} : std::vector<double>{10.5, 16.5};
                       };
                       const auto ly = ys(left.size()), ry = ys(right.size());
                       // Without this the painter would fill the area under each open curve with
                       // whatever brush was set before.
                       p.setBrush(Qt::NoBrush);
                       // Joining every left end to every right end makes the fan of a splitter or
                       // merge: one left and two right ends give two curves, from height 14 to
                       // 10.5 and to 16.5.
                       for (double a : ly)
                           for (double b : ry) {
                               QPainterPath c;
                               c.moveTo(12, a);
                               // The control points pull the curve down near its left end and up
                               // near its right one; for two ends at 14 they lie at 18 and 11, a
                               // shallow S.
                               c.cubicTo(22, a + 4, 26, b - 3, 36, b);
                               p.setPen(ink(1.4, boot));
                               p.drawPath(c);
                           }
                       // Plugs come after the curves, which run from 12 to 36 and so reach half a
                       // unit into each boot; the boots hide the cut ends.
                       for (size_t i = 0; i < left.size(); ++i)
                           plug(p, 12.5, ly[i], true, left[i]);
                       for (size_t i = 0; i < right.size(); ++i)
                           plug(p, 35.5, ry[i], false, right[i]);
                   },
                   {{{w / 2, 3}, caption}});
}

Drawing diBox(bool stereo) {
    const double w = stereo ? 30 : 18, h = stereo ? 16 : 12;
    return drawing(w, h,
                   [=](QPainter &p) {
                       box(p, QRectF(0, 0, w, h), colour::steelBlue, 2);
                       const int n = stereo ? 2 : 1;
                       for (int i = 0; i < n; ++i) {
                           // Divides the height evenly with equal margins: a mono box puts its
                           // jacks at 6 of 12, a stereo box at about 5.3 and 10.7 of 16.
                           const double y = h / (n + 1) * (i + 1);
                           jack(p, {2.5, y}, 1.4);
                           jack(p, {w - 2.5, y}, 1.4);
                       }
                   },
                   {{{w / 2, h / 2}, stereo ? "ST DI" : "DI", 5, QColor(20, 20, 24)}});
}

// Holds just the faces receptacle can draw; the UK outlets are painted whole by ukDrop. A new
// value needs its own case there, since the switch has no default and would draw nothing.
enum class Socket { US, Euro };

// Both faces reach 4 above and below c, so powerDrop can place either at the same height, clear of
// the caption.
void receptacle(QPainter &p, QPointF c, Socket s) {
    switch (s) {
    case Socket::US:
        box(p, QRectF(c.x() - 3.5, c.y() - 4, 7, 8), light, 2, 0.7);
        flat(p, QRectF(c.x() - 2, c.y() - 2.5, 0.9, 2.6), colour::outline);
        flat(p, QRectF(c.x() + 1.1, c.y() - 2.5, 0.9, 2.6), colour::outline);
        disc(p, {c.x(), c.y() + 2}, 0.7, colour::outline, 0);
        break;
    case Socket::Euro:
        disc(p, c, 4, light, 0.7);
        disc(p, {c.x() - 1.7, c.y()}, 0.8, colour::outline, 0);
        disc(p, {c.x() + 1.7, c.y()}, 0.8, colour::outline, 0);
        flat(p, QRectF(c.x() - 0.5, c.y() - 4, 1, 1.2), colour::metalDark);
        break;
    }
}

Drawing powerDrop(int outlets, Socket s, const QString &volts) {
    // Only four outlets get the wide box; any other count gets the width meant for two.
    const double w = outlets == 4 ? 38 : 20, h = 22;
    return drawing(
        w, h,
        [=](QPainter &p) {
            rod(p, {w / 2, 0.5}, {w / 2, 3}, 2, rubber); // the cord out of the back
            box(p, QRectF(0, 2, w, h - 2), rubber, 2);
            // Centres split the width evenly, and a pair is pushed half a unit further apart each
            // way: in a box 20 wide, 6.67 and 13.33 become 6.17 and 13.83. Four outlets in 38
            // stand at 7.6, 15.2, 22.8 and 30.4, with no push.
            for (int i = 0; i < outlets; ++i)
                receptacle(p, {w / (outlets + 1) * (i + 1) + (outlets == 2 ? (i ? 0.5 : -0.5) : 0), 9}, s);
        },
        {{{w / 2, 17.5}, volts, 5, light}});
}

// A UK drop box: a black box with its flex leaving the top through a gland, and a white
// faceplate of square sockets, each with the three oblong pin slots (earth upright on top,
// live and neutral flat below) and its rocker switch, lit red, beside it. The light plate, the
// slots and the switches are what a crew knows the mains by: nothing round that could pass for
// a loudspeaker.
Drawing ukDrop(int outlets) {
    // The widths follow from the pitch of 9 per outlet plus a margin of 1 at each side: 2 x 9 + 2
    // = 20 and 4 x 9 + 2 = 38. Changing the pitch means changing these too.
    const double w = outlets == 4 ? 38 : 20, h = 22;
    const QColor plate(246, 245, 240), slot(30, 30, 34), rocker(200, 46, 40);
    return drawing(w, h,
                   [=](QPainter &p) {
                       rod(p, {w / 2, 0.5}, {w / 2, 2.5}, 2.2, rubber);          // the flex
                       box(p, QRectF(w / 2 - 2.2, 1.4, 4.4, 2), boot, 0.4, 0.5); // its gland
                       box(p, QRectF(0, 3, w, h - 3), rubber, 1.6, 1);           // the box
                       flat(p, QRectF(1, 4, w - 2, 10), plate);                  // the faceplate
                       for (int i = 0; i < outlets; ++i) { // on whole pixels, so the slots stay crisp at 1x
                           // An outlet is a socket 7 wide and a rocker 3 wide sharing one unit,
                           // hence 9. The last of four starts at 28 and its rocker ends at 37,
                           // right at the faceplate's edge.
                           const double x = 1 + 9 * i;
                           box(p, QRectF(x, 5, 7, 8), plate, 0, 1);     // the socket
                           flat(p, QRectF(x + 3, 7, 1, 2), slot);       // earth
                           flat(p, QRectF(x + 1, 10, 2, 1), slot);      // live
                           flat(p, QRectF(x + 4, 10, 2, 1), slot);      // neutral
                           // Painted after the socket because it overlaps the socket's right edge
                           // by one unit, so the two share a border.
                           box(p, QRectF(x + 6, 6, 3, 6), plate, 0, 1); // the rocker
                           flat(p, QRectF(x + 7, 7, 1, 2), rocker);     // switched on
                       }
                   },
                   {{{w / 2, 17.5}, "240V", 5, light}});
}

Drawing stageBox(int channels) {
    // Rows come from integer division, so the count has to fill its columns exactly: 8 gives 2
    // rows of 4, 12 gives 2 of 6, 16 and 24 give 2 and 3 of 8. A remainder would get no socket
    // though the caption still counts it.
    const int cols = channels == 8 ? 4 : channels == 12 ? 6 : 8, rows = channels / cols;
    // Six units per socket plus 5 leaves 5.5 from the outer socket centres to either side; the 12
    // extra in height makes room for the caption under the panel.
    const double w = cols * 6 + 5, h = rows * 6 + 12;
    return drawing(w, h,
                   [=](QPainter &p) {
                       box(p, QRectF(0, 0, w, h), colour::metal, 1);
                       box(p, QRectF(2, 2, w - 4, rows * 6 + 1), colour::amp, 0, 0.6);
                       for (int r = 0; r < rows; ++r)
                           for (int c = 0; c < cols; ++c) {
                               const QPointF at(5.5 + c * 6, 5.5 + r * 6);
                               disc(p, at, 2.3, colour::metalLight, 0.6);
                               disc(p, at, 0.8, colour::outline, 0);
                           }
                   },
                   {{{w / 2, h - 4.5}, QString::number(channels) + " CH"}});
}

// A video port's face above its name.
Drawing port(const QString &name, std::function<void(QPainter &)> face) {
    // The face paints in the picture's own coordinates, over the dark 24 x 12 panel, with the name
    // below it. It must hold a callable, as calling an empty std::function throws.
    return drawing(24, 20,
                   [face = std::move(face)](QPainter &p) {
                       box(p, QRectF(0, 0, 24, 12), colour::amp, 1.5);
                       face(p);
                   },
                   {{{12, 16.5}, name}});
}

// Largest disc first, since each smaller one is laid on top; the outer colour is what tells one
// signal's socket from another's.
void rca(QPainter &p, QPointF c, QColor ring0) {
    disc(p, c, 2.6, ring0, 0.7);
    disc(p, c, 1.2, colour::metalLight, 0.5);
    disc(p, c, 0.4, colour::outline, 0);
}

// Several entries share a shape and differ only in caption, such as XLR and XLRpowered. Nothing
// ties a caption to its drawing, so socket type and voltage text have to be kept matching here by
// hand.
const std::map<QString, Routine> table = {
    {"DI", [](const Item &) { return diBox(false); }},
    {"StereoDI", [](const Item &) { return diBox(true); }},
    {"Electric110v", [](const Item &) { return powerDrop(2, Socket::US, "110V"); }},
    {"Electric110v(4)", [](const Item &) { return powerDrop(4, Socket::US, "110V"); }},
    {"Electric230v", [](const Item &) { return powerDrop(2, Socket::Euro, "230V"); }},
    {"Electric230v(4)", [](const Item &) { return powerDrop(4, Socket::Euro, "230V"); }},
    {"240UK", [](const Item &) { return ukDrop(2); }},
    {"240UK4", [](const Item &) { return ukDrop(4); }},
    {"StageBox8", [](const Item &) { return stageBox(8); }},
    {"StageBox12", [](const Item &) { return stageBox(12); }},
    {"StageBox16", [](const Item &) { return stageBox(16); }},
    {"StageBox24", [](const Item &) { return stageBox(24); }},
    {"XLR", [](const Item &) { return cable({End::XlrF}, {End::XlrM}, "XLR"); }},
    {"XLRmale", [](const Item &) { return cable({End::XlrM}, {End::XlrM}, "XLR M-M"); }},
    {"XLRpowered", [](const Item &) { return cable({End::XlrF}, {End::XlrM}, "XLR 48V"); }},
    {"XLRsplitter",
     [](const Item &) {
         return cable({End::XlrF}, {End::XlrM, End::XlrM}, "SPLIT");
     }},
    {"XLRmerge",
     [](const Item &) {
         return cable({End::XlrF, End::XlrF}, {End::XlrM}, "MERGE");
     }},
    {"DoubleXLRfemale",
     [](const Item &) {
         return cable({End::XlrF, End::XlrF}, {End::XlrM, End::XlrM}, "2 XLR");
     }},
    {"DoubleXLRmale",
     [](const Item &) {
         return cable({End::XlrM, End::XlrM}, {End::XlrM, End::XlrM}, "2 XLR M");
     }},
    {"XLR to 1/4\"", [](const Item &) { return cable({End::XlrF}, {End::Ts}, "XLR-1/4\""); }},
    {"XLR to 1/4\"TRS", [](const Item &) { return cable({End::XlrF}, {End::Trs}, "XLR-TRS"); }},
    {"1/4\"male", [](const Item &) { return cable({End::Ts}, {End::Ts}, "1/4\""); }},
    {"1/4\"male_balanced", [](const Item &) { return cable({End::Trs}, {End::Trs}, "TRS"); }},
    {"1/4\" to XLR", [](const Item &) { return cable({End::Ts}, {End::XlrM}, "1/4\"-XLR"); }},
    {"1/4\" to XLR Balanced", [](const Item &) { return cable({End::Trs}, {End::XlrM}, "TRS-XLR"); }},
    {"HDMI",
     [](const Item &) {
         return port("HDMI", [](QPainter &p) {
             poly(p, QPolygonF({{5, 3}, {19, 3}, {19, 6}, {16, 9}, {8, 9}, {5, 6}}), colour::metalLight, 0.7);
             flat(p, QRectF(7, 5, 10, 1.5), colour::outline);
         });
     }},
    {"VGA",
     [](const Item &) {
         return port("VGA", [](QPainter &p) {
             poly(p, QPolygonF({{3, 2.5}, {21, 2.5}, {19, 9.5}, {5, 9.5}}), vgaBlue, 0.7);
             // The rows hold 5, 5 and 4 pins: in the last row the comparison counts as 1, dropping
             // a pin and shifting the rest by 1.3, about half the 2.7 pitch, so they sit between
             // those above.
             for (int r = 0; r < 3; ++r)
                 for (int c = 0; c < 5 - (r == 2); ++c)
                     disc(p, {6.5 + c * 2.7 + (r == 2) * 1.3, 4.3 + r * 2.2}, 0.45, colour::outline, 0);
         });
     }},
    {"S-VIDEO",
     [](const Item &) {
         return port("S-VID", [](QPainter &p) {
             disc(p, {12, 6}, 4.5, colour::metalDark, 0.7);
             for (QPointF d : {QPointF(10.4, 5), QPointF(13.6, 5), QPointF(10.2, 7.4), QPointF(13.8, 7.4)})
                 disc(p, d, 0.5, colour::outline, 0);
         });
     }},
    {"Component",
     [](const Item &) {
         return port("YPBPR", [](QPainter &p) {
             // Left to right the colours follow the caption: green for Y, blue for PB, red for PR.
             rca(p, {5.5, 6}, rcaGreen);
             rca(p, {12, 6}, rcaBlue);
             rca(p, {18.5, 6}, rcaRed);
         });
     }},
    {"Composite",
     [](const Item &) {
         // the yellow RCA socket with a composite cable's plug in it, its cord led away, so it
         // reads as the cable's connection and not a box
         return port("VIDEO", [](QPainter &p) {
             rca(p, {7, 6}, rcaYellow);
             QPainterPath cord;
             cord.moveTo(17, 6);
             // Runs out of the panel and down the right edge to 19.5, just inside the picture's
             // height of 20 and to the side of the caption.
             cord.cubicTo(21, 6, 23.5, 8, 23.5, 19.5);
             outlinedPath(p, cord, 2.6, rcaYellow, 1.2);
             // Drawn over the cord, whose start at 17 lies inside the boot's span of 12 to 18 and
             // is hidden by it.
             box(p, QRectF(12, 4, 6, 4), rcaYellow, 1, 0.7);           // the plug's boot
             flat(p, QRectF(10.5, 5.3, 1.6, 1.4), colour::metalLight); // its sleeve, in the next socket
         });
     }},
};

// Namespace-scope objects in one source file are initialised from top to bottom, so the table is
// already filled when this constructor runs; moving it above the table would break that. The
// second argument to byLabel draws the mono DI box.
const Registrar reg("DI/cable/connector/power", Viewpoint::Above,
                    byLabel(table, [](const Item &) { return diBox(false); }));

} // namespace
} // namespace art
