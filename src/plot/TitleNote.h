#pragma once
// The plot's name as a text note on the stage, as a plot from an older version shows it.
#include <QColor>
#include <QString>
#include <memory>

class StageItem;
using InstrumentPtr = std::shared_ptr<StageItem>;
struct Plot;

// The note of `name` in the font `family` at `pointSize` (bold or not, in `color`), at the
// stage's left and `top`, added on top of the plot's items.
InstrumentPtr addTitleNote(Plot &plot, const QString &name, const QString &family, double pointSize,
                           bool bold, const QColor &color, int top);
