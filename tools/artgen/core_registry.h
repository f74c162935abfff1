#pragma once
// Finds the drawer for an item's category; a category without one gets a plain
// labelled box of the right size so that every file still exists.
#include "Art.h"

namespace art {

bool hasDrawer(const QString &category);
Drawing drawingFor(const Item &item);
Drawing fallbackDrawing(const Item &item);

// The "WxH" size hint at the start of an item's note, or an invalid size.
QSizeF sizeHint(const QString &note);

} // namespace art
