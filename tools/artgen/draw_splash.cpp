// The splash picture, the About box banner (140 px wide) and the logo of the logo box (64 x 64).
#include "Shapes.h"

#include <QFont>
#include <QLinearGradient>

namespace art {
namespace {
using namespace shapes;

// Paints three branding pictures that share one small stage scene and one night-and-gold palette.
// The registrar at the end ties the routine to its label, and that routine picks a picture by the
// item's file name. Each picture fills its own background first, then has the scene scaled into a
// rectangle and sets its lettering beside or below it.
const QColor night{24, 30, 52}, nightLight{46, 58, 96}, deck{230, 222, 202}, deckEdge{150, 136, 110},
    title{246, 214, 96};

// A tiny stage plot: the deck, a kit, two wedges, a mic and an amp, scaled to `r`.
void miniStage(QPainter &p, QRectF r) {
    p.save();
    // Move first, then scale: the other way round the offset would be scaled too, and the splash's
    // left edge of 90 would land at 135.
    p.translate(r.topLeft());
    // The scene is laid out on a 200 x 110 grid and stretched separately each way. The splash's
    // 300 x 165 gives 1.5 both ways; the banner's 44 x 33 gives 0.22 by 0.3, so circles turn into
    // upright ovals.
    p.scale(r.width() / 200, r.height() / 110);
    poly(p, QPolygonF({{20, 0}, {180, 0}, {200, 110}, {0, 110}}), deck, 2);
    flat(p, QRectF(2, 104, 196, 5), deckEdge);
    box(p, QRectF(78, 8, 44, 30), colour::riserDeck.darker(110), 0, 1.5); // drum riser
    drumTop(p, {92, 28}, 8, colour::wood);
    drumTop(p, {108, 28}, 8, colour::wood);
    cymbalTop(p, {80, 36}, 7);
    cymbalTop(p, {121, 36}, 7);
    box(p, QRectF(34, 22, 26, 14), colour::amp, 2, 1.5);
    flat(p, QRectF(36, 32, 22, 3), colour::grille);
    box(p, QRectF(140, 22, 26, 14), colour::amp, 2, 1.5);
    flat(p, QRectF(142, 32, 22, 3), colour::grille);
    for (double x : {60.0, 118.0}) {
        poly(p, QPolygonF({{x, 80}, {x + 24, 80}, {x + 20, 96}, {x + 4, 96}}), colour::amp, 1.5);
        disc(p, {x + 9, 86}, 4, colour::ampLight, 1);
    }
    // These x values are the wedges' centres, 60 + 12 and 118 + 12.
    for (double x : {72.0, 130.0}) {
        disc(p, {x, 66}, 6, QColor(70, 96, 140), 1.5);
        disc(p, {x, 64}, 3.6, QColor(70, 52, 40), 1.2);
    }
    p.restore();
}

Drawing splash() {
    return drawing(480, 300, [](QPainter &p) {
        QLinearGradient g(0, 0, 0, 300);
        g.setColorAt(0, nightLight);
        g.setColorAt(1, night);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRect(QRectF(0, 0, 480, 300));
        miniStage(p, QRectF(90, 30, 300, 165));
        textIn(p, QRectF(0, 205, 480, 50), QStringLiteral("Bandlayouter"), 40, title);
        textIn(p, QRectF(0, 252, 480, 24), QStringLiteral("stage plots for bands and crews"), 15,
               QColor(210, 214, 226), false);
    });
}

Drawing banner() {
    return drawing(140, 43, [](QPainter &p) {
        flat(p, QRectF(0, 0, 140, 43), night);
        miniStage(p, QRectF(4, 5, 44, 33));
        // The text box starts at 48, where the scene ends (4 + 44).
        textIn(p, QRectF(48, 0, 92, 43), QStringLiteral("Bandlayouter"), 12, title);
    });
}

Drawing logo() {
    return drawing(64, 64, [](QPainter &p) {
        p.setPen(ink(1.5));
        p.setBrush(night);
        p.drawRoundedRect(QRectF(1, 1, 62, 62), 10, 10);
        miniStage(p, QRectF(7, 12, 50, 34));
        textIn(p, QRectF(0, 46, 64, 16), QStringLiteral("BL"), 13, title);
    });
}

Drawing byFile(const Item &item) {
    if (item.file == QLatin1String("BandlayouterBanner.png"))
        return banner();
    if (item.file == QLatin1String("bandlayouterleft.png"))
        return logo();
    // Any other file name falls through to the splash.
    return splash();
}

const Registrar reg("splash/banner/logo", Viewpoint::Flat, byFile);

} // namespace
} // namespace art
