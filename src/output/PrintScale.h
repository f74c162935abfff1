#pragma once
// Positions and sizes of a scaled rendering (print, export, the big list): a stage value
// times the scale, made a whole pixel by the framework's Double-to-Int32 rule.
#include "plot/StageItem.h"

namespace PrintScale {
inline int px(double v) {
    return toInt32(v);
}
} // namespace PrintScale
