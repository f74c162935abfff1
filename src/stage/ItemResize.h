#pragma once
// The resize grip's side of rebuilding an item at the size dragged to (plot/ItemEdits.h,
// resizeTo): where the new picture comes from, and whether the plot can hold it.
#include "plot/ItemEdits.h"

#include <QSize>

class QWidget;
struct Plot;

namespace ItemResize {

// The first import from index 1 up whose name equals the label and that holds a picture, and
// the catalogue view under the label.
ItemEdits::PictureSources sources();
// Whether `item` may take `size` within the plot's pixel budget; the user is told (over
// `parent`) when it may not, and the item keeps its size.
bool fits(const Plot &plot, const StageItem &item, QSize size, QWidget *parent);

} // namespace ItemResize
