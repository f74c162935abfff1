#pragma once
// The drawing layer's stream: its shapes stored as seventeen count-prefixed columns of Int32
// grouped by kind (fill colours, fill x and y, two unused oval columns, oval left, top, height
// and width, rectangle end x and y, line end x and y, rectangle start x and y, line start x and
// y), then the eleven working values of the outline tools.
#include "plot/Drawing.h"

#include <QByteArray>

class BinaryStream;

namespace Doc {

QByteArray writeDrawing(const Drawing &drawing);

// Appends the stored shapes to `drawing` and sets its working values. False when the stream is
// damaged: it ends early, a count is negative, or the columns of one kind differ in length. What
// is consistent is kept: of each kind, as many shapes as all its columns hold.
bool readDrawing(BinaryStream &s, Drawing &drawing);

} // namespace Doc
