#pragma once
// The labels the plot's items go by: unique within the plot, whatever was deleted since.
#include <QString>

struct Plot;
class StageItem;

namespace ItemLabels {
// A label for a new item made from `label`, now handed out: `label` itself, or, when a label
// already handed out is the same (case ignored), `label` with "." and a number.
QString take(Plot &plot, const QString &label);
} // namespace ItemLabels

// A text note ("...") or a badged item ("#..."): may not be resized. The plot saves the mark
// with every such item.
bool ineligibleName(const QString &nom);
// The item may not be resized or rotated: marked so (a numbered monitor as placed, or as a
// document stored it), or by its label.
bool resizeBarred(const StageItem &item);
