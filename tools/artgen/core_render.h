#pragma once
// Turns a front drawing into a picture: scale, the view's turn, upright captions,
// clean edges on a pure white ground, and a crop to the subject.
#include "Art.h"

#include <QImage>
#include <QRect>

namespace art {

constexpr int kMinSide = 16;

// The view's turn in degrees, clockwise on screen (as QTransform::rotate); 0 for views
// that are not turns (front, marker kinds, interface pictures).
double viewAngle(const QString &view);

// Whether pictures of this role are turned and cropped (items) or written at their
// exact size (markers, interface pictures, cursors).
bool isFittedRole(const QString &role);

// Composites a premultiplied ARGB drawing onto pure white: faint edge pixels (every
// channel >= 250 where the drawing was not fully opaque) become ground, and subject
// pixels that came out pure white become 254. Returns an RGB32 image.
QImage cleanOntoWhite(const QImage &drawing);

// The smallest rectangle holding every pixel that is not pure white (empty if none).
QRect subjectBounds(const QImage &image);

// Crops to the subject, then pads with white (centred) so no side is under minSide.
QImage cropToSubject(const QImage &image, int minSide = kMinSide);

// Exact pixel turn by quarter turns clockwise (1 = +90 degrees).
QImage turnQuarters(const QImage &image, int quarters);

// Renders a drawing at `scale` turned by `angle` degrees. `fitted` pictures get a
// margin while drawing and are cropped to the subject; the others keep their size.
QImage renderDrawing(const Drawing &drawing, double angle, double scale, bool fitted);

// The item's picture at `scale` (1 for files), from its category's drawer. Cursors keep
// an alpha channel (transparent around the shape); every other picture is opaque RGB.
QImage renderItem(const Item &item, double scale);

} // namespace art
