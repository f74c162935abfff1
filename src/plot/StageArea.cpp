/*
 * Turns canvas pixels into feet or metres, recognises a floor's unit and prepares the stage-size
 * texts and their place. Grid step, whole-unit counts and unit detection draw on pixelsPerUnit, so
 * they agree on the current scale. No function keeps state.
 */
#include "plot/StageArea.h"

#include <algorithm>
#include <cmath>

namespace StageArea {

int pixelsPerUnit(bool metric) {
    return metric ? 59 : 18;
}

// Half a metre is 29.5 pixels, hence the double; rounding it would let grid lines drift from the
// scale.
double gridUnit(bool metric) {
    return metric ? pixelsPerUnit(true) / 2.0 : pixelsPerUnit(false);
}

long long wholeUnits(int pixels, bool metric) {
    return static_cast<long long>(std::floor(double(pixels) / pixelsPerUnit(metric)));
}

QString readoutText(int width, int height, int bandHeight, bool metric) {
    const QString unit = metric ? QStringLiteral(" meters ") : QStringLiteral(" feet ");
    const QChar cr(13);
    return QStringLiteral("Stage area: ") + cr + QString::number(wholeUnits(width, metric)) + unit +
           QStringLiteral("wide") + cr + QString::number(wholeUnits(height - bandHeight, metric)) + unit +
           QStringLiteral("deep");
}

std::optional<bool> unitOfFloor(int widthPx, int heightPx, double width, double depth) {
    if (widthPx <= 0 || heightPx <= 0 || width <= 0 || depth <= 0)
        return std::nullopt;
    // The tolerance is relative: 18 accepts 16.56 to 19.44. Both axes must fit the same scale, so
    // 360 x 216 pixels for 20 x 12 means feet.
    const auto near = [](double scale, double target) { return std::abs(scale - target) <= 0.08 * target; };
    const double across = widthPx / width, deep = heightPx / depth;
    for (const bool metric : {false, true}) {
        const double now = pixelsPerUnit(metric), before = metric ? 73.25 : 22.5;
        for (const double scale : {now, before})
            if (near(across, scale) && near(deep, scale))
                return metric;
    }
    return std::nullopt;
}

std::optional<std::int32_t> wholeSize(const QString &text) {
    bool ok = false;
    const double v = QString(text.trimmed()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    // The negated test also refuses NaN, and the upper bound keeps the cast in range; 0.5 passes
    // and rounds to 1.
    if (!ok || !(v >= 0.5) || v > 99999)
        return std::nullopt;
    return static_cast<std::int32_t>(std::round(v));
}

QString unitMark(bool metric) {
    return metric ? QStringLiteral("m.") : QStringLiteral("'");
}

QString labelText(const QString &width, const QString &depth, bool metric) {
    return QStringLiteral("Stage area: %1%2 X %3%2").arg(width, unitMark(metric), depth);
}

QPoint labelPlace(QRect label, QRect floor, QSize edges) {
    constexpr int kClear = 2; // between the frame and the label's box
    if (floor.isEmpty())
        return label.topLeft();
    const int side = edges.width() + kClear;
    const QRect inside = floor.adjusted(side, kClear, -side, -(edges.height() + kClear));
    if (inside.width() < label.width() || inside.height() < label.height())
        return label.topLeft();
    // QRect's right() is the last pixel inside, hence the + 1. The size check above keeps the
    // clamp's bounds in order.
    return {std::clamp(label.x(), inside.left(), inside.right() + 1 - label.width()),
            inside.bottom() + 1 - label.height()};
}

} // namespace StageArea
