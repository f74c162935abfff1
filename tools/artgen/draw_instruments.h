#pragma once
// Instruments and body parts shared by the people and the instrument drawers. Each
// instrument is drawn in its own coordinates (1x pixels) so a player can hold it at any
// angle and the instrument's own item draws it alone.
#include "Art.h"

#include <QPainterPath>
#include <QPicture>

namespace art::inst {

// A closed shape: flat fill, 1-px black outline.
inline void outlined(QPainter &p, const QPainterPath &path, const QColor &fill, double pen = 1.0) {
    p.setPen(QPen(colour::outline, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(path);
}

inline QPainterPath ellipse(QPointF c, double rx, double ry) {
    QPainterPath path;
    path.addEllipse(c, rx, ry);
    return path;
}

inline QPainterPath rect(double x, double y, double w, double h, double radius = 0) {
    QPainterPath path;
    if (radius > 0)
        path.addRoundedRect(QRectF(x, y, w, h), radius, radius);
    else
        path.addRect(QRectF(x, y, w, h));
    return path;
}

// A round-ended bar with a black rim (arms, tubes, necks, stand legs).
inline void limb(QPainter &p, QPointF a, QPointF b, double width, const QColor &fill) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour::outline, width + 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
    p.setPen(QPen(fill, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
}

// A thin line of detail (strings, frets, keys), no rim.
inline void line(QPainter &p, QPointF a, QPointF b, const QColor &c, double width = 0.5) {
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(a, b);
}

// Wraps a routine drawn around any origin into a drawing whose footprint is the
// routine's bounding box.
inline Drawing recorded(const std::function<void(QPainter &)> &routine, std::vector<Caption> captions = {}) {
    QPicture picture;
    {
        QPainter p(&picture);
        routine(p);
    }
    const QRectF bounds = QRectF(picture.boundingRect()).adjusted(-1, -1, 1, 1);
    Drawing d;
    d.size = bounds.size();
    const QPointF shift = -bounds.topLeft();
    d.paint = [routine, shift](QPainter &p) {
        p.translate(shift);
        routine(p);
    };
    for (Caption &c : captions) {
        c.at += shift;
        d.captions.push_back(c);
    }
    return d;
}

// --- string instruments: body centre at the origin, neck along +x ---------------------
enum class Body {
    Electric,
    Acoustic,
    Violin,
    Round,
    Teardrop,
    Triangle,
    Gourd,
    Resonator,
    Harp,
    Steel,
    LapSteel
};
// What sets an instrument apart from the look-alike of its body shape.
enum class Mark {
    None,
    TwelveString, // six tuners a side on a steel-string head, paired strings, a pickguard
    Lute,         // the pegbox bent back from the neck, a carved rose
    Bouzouki,     // a pear-shaped flat top with a rosette round the hole, four pairs of pegs on a flat head
    Saz,      // a small deep one-piece bowl, a very long thin neck with tied frets, side pegs on a plain head
    Oud,      // a big round ribbed bowl, three rosettes, a short fretless neck and a bent-back pegbox
    Mandolin, // an A-style sunburst teardrop, two f-holes, four tuners a side
    Dobro,    // a wooden resonator guitar: a small steel cover plate in the lower bout, wood all round it
    Viola,    // the violin's outline on a bigger body, its tall ribs a dark band round the top
};
struct Strung {
    Body body;
    double length; // body length along the neck's axis
    double width;  // body width
    double neck;   // neck length beyond the body, head included
    double neckWidth;
    QColor fill;
    int strings; // shown at 3x only as a hint of count
    QColor guard = colour::pickguard;
    Mark mark = Mark::None;
};
// The instrument of the given item label (ElectricGuitar, P_bass, Violin, Cello, …).
Strung strungFor(const QString &label);
void paintStrung(QPainter &p, const Strung &s);
// The outline of the body alone, as paintStrung draws it.
QPainterPath bodyPath(const Strung &s);
// How far from the body's centre the strings leave the neck for the head (the nut).
double nutAt(const Strung &s);
// A violin-family bow from a to b.
void paintBow(QPainter &p, QPointF a, QPointF b);

// --- hand drums: a conga standing, seen from above and a little in front, so its tall barrel
// with metal bands shows below the head (head centre `head`, radius r, barrel `length` long).
void paintConga(QPainter &p, QPointF head, double r, double length, const QColor &shell);

// --- winds: drawn with the mouthpiece at the origin and the instrument along +y ------
void paintWind(QPainter &p, const QString &label);

// --- keyboards: the instrument in the rectangle r, keys along its top edge (the
// player's side), low notes at the right ---------------------------------------------------
struct Keys {
    double width, depth; // footprint
    QColor body;
    int manuals = 1; // rows of keys
    enum Stand { None, XStand, Legs, Console } stand = XStand;
    enum Panel { Synth, Organ, Piano, Plain, Accordion } panel = Synth;
    QColor accent = colour::metal; // panel strip
};
Keys keysFor(const QString &label);
void paintKeys(QPainter &p, const Keys &k);
// A row of keys in r, facing up (the player's side), low notes at the right.
void paintKeyRow(QPainter &p, const QRectF &r);

// --- grand-piano shapes: keys along the top, straight bass side on the right, tail at the
// bottom; `open` shows the plate and strings, otherwise the closed lid. ------------------------
struct Grand {
    double width, length;
    bool open = true;
    QColor caseColour = colour::woodDeep;
    double tailTaper = 0.42; // how far the bent side pulls in (harpsichords are narrower)
    bool bench = true;
};
void paintGrand(QPainter &p, const Grand &g);

} // namespace art::inst
