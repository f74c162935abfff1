// The straight and choral riser pictures, the units table and the label text.
#include "dialogs/RiserPictures.h"

#include "platform/Dispatch.h"
#include "plot/StageArea.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace RiserPictures {

Units unitsFor(bool metric) {
    const int scale = StageArea::pixelsPerUnit(metric);
    if (metric)
        return {scale, QStringLiteral("m."), QStringLiteral("cm."), QStringLiteral("m")};
    return {scale, QStringLiteral("ft."), QStringLiteral("in."), QStringLiteral("ft")};
}

QString dimensionLabel(const QString &width, const QString &depth, const QString &height,
                       const Units &units) {
    return width + units.longUnit + QStringLiteral(" X ") + depth + units.longUnit + QStringLiteral(" X ") +
           height + units.shortUnit;
}

void drawCentredText(Picture &on, const QString &text, int x, int baseline) {
    QPainter g(&on.edit());
    g.setPen(Qt::black);
    const int advance = QFontMetrics(g.font()).horizontalAdvance(text);
    g.drawText(x - advance / 2, baseline, text);
}

int labelWidth(const QString &text) {
    // The font a painter on a picture draws with, as drawCentredText measures it.
    Picture probe(1, 1);
    QPainter g(&probe.edit());
    return QFontMetrics(g.font()).horizontalAdvance(text);
}

namespace {
// A size that would leave a picture without pixels becomes one pixel: a picture with no
// pixels can be neither drawn nor placed.
int atLeastOne(int v) {
    return std::max(1, v);
}

void drawWhole(Picture &on, const Picture &part, int x, int y) {
    if (part.isNull())
        return;
    QPainter g(&on.edit());
    g.drawImage(x, y, part.image());
}
} // namespace

Straight buildStraight(int floorW, int floorD, int frontH, const Picture &riserFront, LabelPlace place,
                       const QString &label, const std::function<Picture(const Picture &)> &mirror) {
    notNil(riserFront.isNull() ? nullptr : &riserFront, "riserfront.png did not load");
    Straight s;
    floorW = atLeastOne(floorW);
    floorD = atLeastOne(floorD);
    s.floorpic = Picture(floorW, floorD);
    {
        QPainter g(&s.floorpic.edit());
        g.fillRect(0, 0, floorW, floorD, QColor(240, 240, 240));
        g.setPen(QPen(Qt::black, 0));
        g.drawRect(0, 0, floorW - 1, floorD - 1);
    }
    // A height under 2.5 units gives no whole pixel row: the riser then has no front strip.
    if (frontH > 0) {
        s.frontpic = Picture(floorW, frontH);
        const int stripW = floorW / 2;
        if (stripW > 0) {
            Picture strip(stripW, frontH);
            {
                QPainter g(&strip.edit());
                g.setRenderHint(QPainter::SmoothPixmapTransform);
                const QRect source(riserFront.width() - stripW, 0, stripW, riserFront.height());
                g.drawImage(QRect(0, 0, stripW, frontH), riserFront.image(), source);
            }
            const Picture mirrored = mirror(strip);
            drawWhole(s.frontpic, mirrored, 0, 0);
            drawWhole(s.frontpic, strip, mirrored.width(), 0);
        }
    }
    const int band = place == LabelPlace::None ? 0 : kLabelBand;
    const int frontHeight = s.frontpic.isNull() ? 0 : s.frontpic.height();
    // A label wider than the deck (a narrow riser, or one turned 90 degrees) widens the picture,
    // the deck centred under it: its white margins are see-through, and the label is whole.
    const int labelW = place == LabelPlace::None ? 0 : labelWidth(label) + 2;
    s.tempic = Picture(std::max(floorW, labelW), floorD + frontHeight + band);
    const int mid = s.tempic.width() / 2;
    const int x = (s.tempic.width() - floorW) / 2;
    switch (place) {
    case LabelPlace::Above:
        drawWhole(s.tempic, s.floorpic, x, band);
        drawWhole(s.tempic, s.frontpic, x, band + floorD);
        drawCentredText(s.tempic, label, mid, 10);
        break;
    case LabelPlace::Below:
        drawWhole(s.tempic, s.floorpic, x, 0);
        drawWhole(s.tempic, s.frontpic, x, floorD);
        drawCentredText(s.tempic, label, mid, band + frontHeight + floorD);
        break;
    case LabelPlace::None:
        drawWhole(s.tempic, s.floorpic, 0, 0);
        drawWhole(s.tempic, s.frontpic, 0, floorD);
        break;
    }
    return s;
}

QString choralFile(const QString &sizeWord, bool withChoir) {
    struct Row {
        const char *word, *plain, *choir;
    };
    static constexpr Row kRows[] = {
        {"6", "choralriser6.png", "smchoir.png"},
        {"8", "choralriser8.png", "choir.png"},
        {"2", "choralriser2.png", "choir.png"},
        {"3", "choralriser3.png", "mchoir.png"},
    };
    for (const Row &r : kRows)
        if (sizeWord == QLatin1String(r.word))
            return QLatin1String(withChoir ? r.choir : r.plain);
    return {};
}

Picture buildChoral(const Picture &catalogue, const QString &label) {
    notNil(catalogue.isNull() ? nullptr : &catalogue, "choral riser picture did not load");
    const bool labelled = !label.isEmpty();
    Picture main(catalogue.width(), catalogue.height() + (labelled ? kLabelBand : 0));
    if (labelled)
        drawCentredText(main, label, catalogue.width() / 2, catalogue.height() + 12);
    QPainter g(&main.edit());
    catalogue.drawOn(g, 0, 0);
    return main;
}

} // namespace RiserPictures
