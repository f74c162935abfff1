#pragma once
// How each picture of the list band was drawn, kept so that print and export draw the band as
// the stage shows it, at their own scale: a grid page's picture is drawn once from its cells
// when it is written to the stage, and the same drawing, scaled, goes on paper. A picture is
// known by its pixels' identity: a copy (an undo step, a saved state) is the same picture, a
// picture drawn or read anew is another, whose drawing is not known.
#include "platform/Picture.h"
#include "plot/Plot.h"

#include <QPainter>
#include <functional>

namespace BandDrawings {
// Draws a picture's contents from its top-left corner at the stage's scale.
using Drawing = std::function<void(QPainter &)>;

// `drawing` made `picture`.
void remember(const Picture &picture, Drawing drawing);
// The drawing that made `picture`, grid page `index` (0-based) of `plot`'s band, or none: one
// remembered, else one the rebuilder finds (a page read with the plot), else none.
Drawing find(const Plot &plot, const Picture &picture, std::size_t index);
// Finds how a page picture of `plot` not drawn in this session was drawn, or gives none.
void setRebuilder(
    std::function<Drawing(const Plot &plot, std::size_t index, const Picture &picture)> rebuild);
} // namespace BandDrawings
