#pragma once
// The riser pictures, drawn from sizes in stage pixels: the straight (and 90-degree) riser
// composed of a deck seen from above and a front strip, the riser turned by 30 or 60 degrees
// either way with its side and front faces, and the choral riser with its label band.
// Nothing here touches a window: the riser dialog picks the sizes and arms the result.
#include "platform/Picture.h"

#include <QString>
#include <functional>

namespace RiserPictures {

// Units of the riser dialog: pixels per foot or metre (the plot's one scale, whether or not
// new items are drawn smaller), and the unit words of the label.
struct Units {
    int pixelsPerUnit;
    QString longUnit;   // width and depth: "ft." or "m."
    QString shortUnit;  // height: "in." or "cm."
    QString choralUnit; // "ft" or "m"
};
Units unitsFor(bool metric);
// Every height (inches or centimetres) is 0.4 pixel per unit.
constexpr double kHeightScale = 0.4;
// The band the dimension label takes when one is drawn.
constexpr int kLabelBand = 15;

// "8ft. X 4ft. X 25in.": the fields' texts as typed, joined with the unit words.
QString dimensionLabel(const QString &width, const QString &depth, const QString &height, const Units &units);

// Draws `text` in the default font, centred on x with its baseline on y.
void drawCentredText(Picture &on, const QString &text, int x, int baseline);
// How wide drawCentredText draws `text`, in pixels.
int labelWidth(const QString &text);

enum class LabelPlace { None, Above, Below };

// The straight riser (and the 90-degree one, with width and depth swapped by the caller):
// deck of floorW x floorD pixels, front strip frontH high made of the right-hand end of
// `riserFront` mirrored and unmirrored, and the label in a band above or below.
// `mirror` turns a picture left to right. Throws NilObjectException when riserFront is null.
struct Straight {
    Picture floorpic;
    Picture frontpic;
    Picture tempic;
};
Straight buildStraight(int floorW, int floorD, int frontH, const Picture &riserFront, LabelPlace place,
                       const QString &label, const std::function<Picture(const Picture &)> &mirror);

// The four angled builds. Their angle, label rotation and where the label starts differ; the
// mirrored ones (30 and 60, turned the other way) mirror the whole riser before turning it.
enum class Angle { Minus30, Minus60, Plus30, Plus60 };
struct AngledSpec {
    QString annex;        // the view suffix the build hands on
    bool mirrored;        // the riser is mirrored before the turn
    double rotate;        // clockwise degrees handed to the image kit
    double labelRotation; // counter-clockwise degrees of the label (360 - rotate)
    int labelX, labelY;   // where the label's baseline starts in its 250 x 250 picture
    bool whitenMarker;    // the marker pixel found in a row is painted white
};
const AngledSpec &angledSpec(Angle angle);

// The marker of the label band: a 3 x 3 square of this colour, found again after the turn.
constexpr QRgb kMarker = 0xFFFFFFFEu;

// Marker position carried from one build to the next (the label is stamped there when the
// turn lost the marker).
struct MarkerPos {
    int x = 0;
    int y = 0;
};

// The flat, unturned angled riser: deck, side face (rs30) to its right and front face (rf30)
// below, laid out for a label below or above (below wins when both are set), with the marker.
// Throws NilObjectException when a face picture is null.
Picture layOutAngled(double W, double D, double H, bool above, bool below, int band, const Picture &side,
                     const Picture &front);
// The leftmost marker pixel of the lowest row that holds one; `pos` keeps its value when
// none is found. With `whiten`, each row's first marker pixel is painted white.
void findMarker(Picture &turned, MarkerPos &pos, bool whiten);
// The label drawn into a 250 x 250 picture at the angle's rotation, trimmed, white see-through.
Picture angledLabel(const QString &label, const AngledSpec &spec);
// The whole angled build: layout, mirror, turn, marker search, and with `showLabel` the
// label stamped on the marker and the white border trimmed away.
struct Angled {
    Picture riser;
    Picture label; // the turned label (null without one)
};
Angled buildAngled(Angle angle, double W, double D, double H, bool above, bool below, int band,
                   const QString &label, bool showLabel, const Picture &side, const Picture &front,
                   MarkerPos &pos, const std::function<Picture(const Picture &)> &mirror);

// The choral riser: the catalogue picture with, when `label` is not empty, a 15-pixel band
// below holding the label centred, its baseline 12 pixels under the picture.
// Throws NilObjectException when `catalogue` is null.
Picture buildChoral(const Picture &catalogue, const QString &label);
// The catalogue file for a choral size word ("6", "8", "2", "3") and choir setting; empty
// for an unknown word.
QString choralFile(const QString &sizeWord, bool withChoir);

} // namespace RiserPictures
