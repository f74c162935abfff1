/*
 * Turns canvas pixels into the stage-area text, with readoutText taking the band off the height
 * before wholeUnits divides by the scale.
 */
#include "stage/StageArea.h"

#include <cmath>

namespace StageArea {

int pixelsPerUnit(bool metric) { return metric ? 59 : 18; }

long long wholeUnits(int pixels, bool metric) {
    // In feet, 35 pixels give 1, and -1, from a band taller than the canvas, gives -1 where
    // integer division would give 0.
    return static_cast<long long>(std::floor(double(pixels) / pixelsPerUnit(metric)));
}

QString readoutText(int width, int height, int bandHeight, bool metric) {
    const QString unit = metric ? QStringLiteral(" meters ") : QStringLiteral(" feet ");
    const QChar cr(13);
    return QStringLiteral("Stage area: ") + cr + QString::number(wholeUnits(width, metric)) + unit +
           QStringLiteral("wide") + cr + QString::number(wholeUnits(height - bandHeight, metric)) + unit +
           QStringLiteral("deep");
}

} // namespace StageArea
