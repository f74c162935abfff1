/*
 * Both functions size by proportions: a stage or plot counts only through its height-to-width
 * ratio.
 */
#include "output/PageSize.h"

#include "plot/StageItem.h"

QSize PageSize::of(int W0, int H0, double xs, double ys) {
    // Guards the division; the default QSize returned is -1 x -1, which isEmpty() reports.
    if (W0 <= 0 || H0 <= 0)
        return {};
    const double r = double(H0) / double(W0);
    const bool wide = H0 < W0;
    const bool fitsTall = 576.0 * r <= 720.0;
    if (r == 0.8)
        return {toInt32(720.0 * xs), toInt32(576.0 * ys)};
    if (wide)
        return {toInt32(720.0 * xs), toInt32(720.0 * r * ys)};
    if (fitsTall)
        return {toInt32(576.0 * xs), toInt32(576.0 * r * ys)};
    // Here r exceeds 1.25: a 600 x 900 stage gives k = 720 / 864, hence 480 x 720 units.
    const double k = 720.0 / (576.0 * r);
    return {toInt32(576.0 * xs * k), toInt32(576.0 * r * ys * k)};
}

QRectF PageSize::fitCentred(QSizeF plot, QRectF area) {
    if (plot.isEmpty() || area.isEmpty())
        return {};
    const QSizeF size = plot.scaled(area.size(), Qt::KeepAspectRatio);
    return {area.center() - QPointF(size.width() / 2.0, size.height() / 2.0), size};
}
