#pragma once
// The labels the plot's items go by: unique within the plot, whatever was deleted since.
#include <QString>

struct Plot;

namespace ItemLabels {
// A label for a new item made from `label`, now handed out: `label` itself, or, when a label
// already handed out is the same (case ignored), `label` with "." and a number.
QString take(Plot &plot, const QString &label);
} // namespace ItemLabels

// A text note ("...") or a badged item ("#..."): may not be resized. The enabling pass marks such
// an item once selected, and the plot saves the mark whether or not it ever was.
bool ineligibleName(const QString &nom);
