#pragma once
// The labels the plot's items go by: unique within the plot, whatever was deleted since.
#include <QString>

struct Plot;

namespace ItemLabels {
// A label for a new item made from `label`, now handed out: `label` itself, or, when a label
// already handed out is the same (case ignored), `label` with "." and a number.
QString take(Plot &plot, const QString &label);
} // namespace ItemLabels
