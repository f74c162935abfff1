#pragma once
// The picture generator's contract between its core (table, views, cropping, clean-up,
// writing files) and the drawing routines, one per category of subject.
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QtMath>
#include <cmath>
#include <functional>
#include <vector>

namespace art {

// One row of the picture table (resources/catalogue.tsv) plus the generator's own
// per-item parameters.
struct Item {
    QString file;  // exact file name, e.g. "AccordionLA.png"
    QString kind;  // "transparent" or "opaque"
    QString label; // item label (first of them when the table lists two)
    QString view;  // front, L, LA, R, RA, Back, BackLA, BackRA; the marker kind; empty for interface pictures
    QString role;  // item, marker, interface, interface+item-front
    QString category; // drawing category, e.g. "person", "monitor"
    QString menu;     // menu path, e.g. "Keys > Accordion" (helps a drawer tell items apart)
    QString note;     // size hints and remarks
};

// An upright caption: drawn after the view's turn at the turned point, never rotated.
struct Caption {
    QPointF at; // centre, in the front drawing's coordinates (1x pixels)
    QString text;
    double pixelSize = 5; // at 1x
    QColor colour{0, 0, 0};
};

// A front-view drawing: its footprint in 1x pixels (18 px per foot) and a routine that
// paints it into a painter whose coordinates are 1x pixels, origin at the footprint's
// top-left corner (the core sets up scale and rotation). Captions are returned apart.
struct Drawing {
    QSizeF size;
    std::function<void(QPainter &)> paint;
    std::vector<Caption> captions;
};

// A drawing routine for one category: makes the front view of the item. Drawers run on
// several threads at once, so they must not keep mutable shared state.
//
// How the core uses the drawing depends on the item's role: an "item" (or
// "interface+item-front") is turned to its view, cropped to its subject and cleaned; a
// "marker", "interface" or "cursor" picture is written at exactly its size (rounded up),
// unturned and uncropped, so its users' fixed canvases and hot spots hold.
using Drawer = std::function<Drawing(const Item &)>;

// How every picture of a category is seen. One rule per category, so that a crew reads
// every picture of a kind the same way on the plan; the rule is declared with the drawer.
enum class Viewpoint {
    // Straight down, audience at the bottom: people, stands, furniture, keyboards, and
    // instruments held or lying down (a saxophone on the floor shows its side).
    Above,
    // From above and a little in front: the top, then the face turned to the audience as a
    // band along the footprint's bottom edge (a grille with its speakers, a drum's shell), so a
    // crew can count speakers and see a drum's depth. The footprint stays the item's own.
    AboveFrontFace,
    // Interface pictures (palette icons, handles, banners): drawn at the size their users take.
    Flat,
};
QString viewpointText(Viewpoint viewpoint);

// Registers a category's drawer (called from each draw_*.cpp through a static registrar).
void registerDrawer(const QString &category, Viewpoint viewpoint, Drawer drawer);
struct Registrar {
    Registrar(const QString &category, Viewpoint viewpoint, Drawer drawer) {
        registerDrawer(category, viewpoint, std::move(drawer));
    }
};

// Pictures are drawn at real size: 18 px per foot at 1x.
inline constexpr double kPixelsPerFoot = 18.0;

// True when the painter draws at print scale (3x), where hairline detail is worth drawing; at
// 1x the same detail would only smear a picture's few pixels.
inline bool atPrintScale(const QPainter &p) {
    return std::abs(p.worldTransform().determinant()) > 3.5;
}

// The point `r` from `c` at `degrees` (clockwise from the picture's right, as y points down).
inline QPointF polar(QPointF c, double r, double degrees) {
    const double a = qDegreesToRadians(degrees);
    return {c.x() + r * std::cos(a), c.y() + r * std::sin(a)};
}

// The unit vector pointing from one point to another.
inline QPointF towards(QPointF from, QPointF to) {
    const QPointF d = to - from;
    return d / std::hypot(d.x(), d.y());
}

// A shape symmetric about x = 0, straight-sided: `topHalf` either side of the middle at y `top`,
// `bottomHalf` at y `bottom` (a handle, a sole, a reed, a cone).
inline QPainterPath taper(double topHalf, double top, double bottomHalf, double bottom) {
    QPainterPath path;
    path.moveTo(-topHalf, top);
    path.lineTo(topHalf, top);
    path.lineTo(bottomHalf, bottom);
    path.lineTo(-bottomHalf, bottom);
    path.closeSubpath();
    return path;
}

// A tube symmetric about x = 0 that runs straight from `topHalf` either side of the middle at y
// `top` to `neck`, then bends out through `bend` to the rim of its bell at `bell` (each point the
// right-hand side's; the left mirrors it).
inline QPainterPath flaredTube(double topHalf, double top, QPointF neck, QPointF bend, QPointF bell) {
    QPainterPath path;
    path.moveTo(-topHalf, top);
    path.lineTo(topHalf, top);
    path.lineTo(neck);
    path.quadTo(bend, bell);
    path.lineTo(-bell.x(), bell.y());
    path.quadTo(-bend.x(), bend.y(), -neck.x(), neck.y());
    path.closeSubpath();
    return path;
}

// Shared palette (muted fills; nothing is pure white).
namespace colour {
inline const QColor outline{0, 0, 0};
inline const QColor wood{206, 130, 62}, woodMid{178, 118, 68}, woodDark{120, 76, 46}, woodDeep{92, 58, 38};
inline const QColor bassRed{140, 66, 46};
inline const QColor amp{54, 54, 58}, ampLight{72, 72, 78}, grille{112, 110, 104};
inline const QColor metal{150, 152, 158}, metalLight{192, 194, 198}, metalDark{116, 118, 124};
inline const QColor steelBlue{120, 134, 152};
inline const QColor brass{214, 176, 80}, brassDark{170, 132, 52}, brassLight{236, 210, 132};
inline const QColor skin{228, 186, 152}, trousers{62, 68, 88};
inline const QColor drumHead{240, 236, 224}, pickguard{244, 240, 228}, whiteKey{252, 251, 246};
inline const QColor riserDeck{230, 222, 202};
} // namespace colour

} // namespace art
