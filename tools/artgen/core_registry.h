#pragma once
// Finds the drawer for an item's category; a category without one gets a plain
// labelled box of the right size so that every file still exists.
#include "Art.h"

#include <optional>

namespace art {

bool hasDrawer(const QString &category);
// The viewpoint the category's drawer declared; none for a category without a drawer.
std::optional<Viewpoint> viewpointOf(const QString &category);
Drawing drawingFor(const Item &item);
Drawing fallbackDrawing(const Item &item);

// The "WxH" size hint at the start of an item's note, or an invalid size.
QSizeF sizeHint(const QString &note);

} // namespace art
