// Marker badges: letters and numbers in a closed (solid) or open (ring) style, drawn into
// 28 x 28, and the monitor-mix numbers drawn into 22 x 22 as solid tags with no white corners.
// The number, letter or mix comes from the file name, as the table names them.
#include "Shapes.h"

#include <QFont>
#include <QRegularExpression>

namespace art {
namespace {
using namespace shapes;

const QColor navy{30, 44, 88}, paleFill{250, 246, 232}, tagFill{242, 200, 64};

int numberFromWords(const QString &stem) {
    static const QStringList units = {"",        "one",     "two",       "three",    "four",
                                      "five",    "six",     "seven",     "eight",    "nine",
                                      "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                                      "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
    static const QStringList tens = {"",      "",      "twenty",  "thirty", "forty",
                                     "fifty", "sixty", "seventy", "eighty", "ninety"};
    for (int n = 1; n < 100; ++n) {
        const QString w = n < 20 ? units[n] : tens[n / 10] + units[n % 10];
        if (w == stem)
            return n;
    }
    return 0;
}

// The text a badge shows, from its marker kind and file name.
QString badgeText(const Item &item) {
    QString stem = item.file;
    stem.chop(4); // ".png"
    if (item.view == QLatin1String("letter-closed"))
        return stem == QLatin1String("Drum") ? QStringLiteral("D") : stem;
    if (item.view == QLatin1String("letter-open"))
        return stem.left(1);
    if (item.view == QLatin1String("number-open"))
        return stem.mid(4);
    if (item.view == QLatin1String("mix")) {
        const auto m = QRegularExpression(QStringLiteral("(\\d+)$")).match(stem);
        return m.hasMatch() ? m.captured(1) : stem;
    }
    const int n = numberFromWords(stem);
    return n > 0 ? QString::number(n) : stem;
}

void centredText(QPainter &p, QRectF r, const QString &text, QColor c, double px) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(int(px));
    if (text.size() > 1)
        f.setStretch(86);
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, Qt::AlignCenter, text);
}

Drawing badge(const Item &item) {
    const QString text = badgeText(item);
    if (item.view == QLatin1String("mix")) {
        return drawing(22, 22, [=](QPainter &p) {
            box(p, QRectF(0, 0, 22, 22), tagFill, 0, 1.5);
            centredText(p, QRectF(0, 0, 22, 22.5), text, colour::outline, text.size() > 1 ? 12 : 14);
        });
    }
    const bool open = item.view.endsWith(QLatin1String("-open"));
    return drawing(28, 28, [=](QPainter &p) {
        if (open) {
            disc(p, {14, 14}, 14, paleFill, 2.5);
            centredText(p, QRectF(0, 0, 28, 28.5), text, navy, text.size() > 1 ? 14 : 17);
        } else {
            disc(p, {14, 14}, 14, navy, 1);
            centredText(p, QRectF(0, 0, 28, 28.5), text, QColor(250, 248, 240), text.size() > 1 ? 14 : 17);
        }
    });
}

const Registrar reg("marker badge", Viewpoint::Flat, badge);

} // namespace
} // namespace art
