// The alignment buttons' glyphs (15 x 15: lines of text set left, centred or right) and the
// grey backdrop that marks the selected button.
#include "Shapes.h"

namespace art {
namespace {
using namespace shapes;

Drawing align(const QString &file) {
    if (file == QLatin1String("grey.png"))
        return drawing(15, 15, [](QPainter &p) { flat(p, QRectF(0, 0, 15, 15), QColor(190, 190, 194)); });
    return drawing(15, 15, [=](QPainter &p) {
        const double lens[] = {13, 9, 11, 7};
        for (int i = 0; i < 4; ++i) {
            const double w = lens[i];
            const double x = file == QLatin1String("aleft.png")    ? 1
                             : file == QLatin1String("aright.png") ? 14 - w
                                                                   : (15 - w) / 2;
            flat(p, QRectF(std::round(x), 2 + i * 3, std::round(w), 2), QColor(30, 30, 34));
        }
    });
}

const Registrar reg("alignment button icon", Viewpoint::Flat,
                    [](const Item &item) { return align(item.file); });

} // namespace
} // namespace art
