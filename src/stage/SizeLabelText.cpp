/*
 * Rounds the canvas's pixels down to whole units, so a part-filled foot or metre is not counted.
 */
#include "stage/SizeLabelText.h"

#include "plot/Plot.h"
#include "plot/StageArea.h"

#include <cmath>

std::optional<QString> openingSizeLabelText(const Plot &plot, QSize canvas, int band, bool metric) {
    if (!plot.sizeLabelShown || plot.showAs)
        return std::nullopt;
    const int k = StageArea::pixelsPerUnit(metric);
    const int W = static_cast<int>(std::floor(double(canvas.width()) / k));
    // With a band, 28 pixels are added back: if k were 20, 600 - 128 + 28 = 500 would give 25.
    const int D = plot.listOff ? static_cast<int>(std::floor(double(canvas.height()) / k))
                               : static_cast<int>(std::floor(double(canvas.height() - band + 28) / k));
    return StageArea::labelText(QString::number(W), QString::number(D), metric);
}
