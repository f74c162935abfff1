// The text palette's six tool icons, 32 x 32 buttons: font, bigger, smaller, bold, colour and edit.
#include "Shapes.h"

#include <QFont>

namespace art {
namespace {
using namespace shapes;

const QColor face{226, 226, 230}, edge{150, 150, 156}, glyph{30, 30, 34};

void upDown(QPainter &p, bool up) {
    // The two triangles mirror each other about the button's middle, y 16: the tip at 7 becomes 25
    // and the base at 13 becomes 19.
    QPolygonF a = up ? QPolygonF({{24, 7}, {29, 13}, {19, 13}}) : QPolygonF({{24, 25}, {29, 19}, {19, 19}});
    poly(p, a, QColor(52, 84, 140), 0.6);
}

// The lambda keeps its own copy of the file name, so painting does not depend on the caller's
// string. Names are matched exactly, extension included, and one that matches no branch gets the
// pencil.
Drawing icon(const QString &file) {
    return drawing(32, 32, [=](QPainter &p) {
        p.setPen(QPen(edge, 1));
        p.setBrush(face);
        // The half-pixel inset keeps the 1-wide edge, centred on the path, within 0 to 32.
        p.drawRoundedRect(QRectF(0.5, 0.5, 31, 31), 4, 4);
        if (file == QLatin1String("icon_font.png")) {
            textIn(p, QRectF(0, 0, 32, 32), QStringLiteral("Aa"), 16, glyph, false, true);
        } else if (file == QLatin1String("icon_bigger.png")) {
            textIn(p, QRectF(0, 2, 22, 30), QStringLiteral("A"), 20, glyph, false);
            upDown(p, true);
        } else if (file == QLatin1String("icon_smaller.png")) {
            textIn(p, QRectF(0, 4, 22, 28), QStringLiteral("A"), 12, glyph, false);
            upDown(p, false);
        } else if (file == QLatin1String("icon_bold.png")) {
            textIn(p, QRectF(0, 0, 32, 32), QStringLiteral("B"), 22, glyph, true);
        } else if (file == QLatin1String("icon_color.png")) {
            textIn(p, QRectF(0, 0, 32, 26), QStringLiteral("A"), 18, glyph, true);
            const QColor bands[] = {{200, 60, 50}, {230, 180, 50}, {70, 150, 80}, {60, 100, 190}};
            // Four bands of 5.5 run from x 5 to 27, leaving 5 on either side.
            for (int i = 0; i < 4; ++i)
                flat(p, QRectF(5 + i * 5.5, 24, 5.5, 4), bands[i]);
        } else { // edit: a pencil over lines of text
            // The lines shorten downwards, 16, 13, then 10 wide.
            for (int i = 0; i < 3; ++i)
                flat(p, QRectF(5, 8 + i * 6, 16 - i * 3, 2), glyph);
            p.save();
            // The pencil is built upright around the origin, then turned about (21, 19), which
            // takes its tip from (0, 10) to about (28, 26), at the lower right.
            p.translate(21, 19);
            p.rotate(-45);
            box(p, QRectF(-3, -10, 6, 15), QColor(236, 186, 70), 0, 0.8);
            poly(p, QPolygonF({{-3, 5}, {3, 5}, {0, 10}}), colour::skin, 0.8);
            flat(p, QRectF(-3, -12, 6, 2.5), QColor(210, 120, 130));
            p.restore();
        }
    });
}

const Registrar reg("text palette icon", Viewpoint::Flat, [](const Item &item) { return icon(item.file); });

} // namespace
} // namespace art
