// The input list in the band of a scaled rendering: the free text as the stage's band lays it
// out, or one page of the paged grid list typeset from its cells in its own column form.
#include "output/ListBandScaled.h"

#include "output/ListBandLayout.h"
#include "output/PrintScale.h"
#include "output/PrintText.h"

#include <QPainter>
#include <vector>

namespace {
using PrintScale::px;

// The leading decimal number of a text, 0 when there is none.
double leadingNumber(const QString &text) {
    const QString t = text.trimmed();
    int end = 0;
    if (end < t.size() && (t[end] == QLatin1Char('-') || t[end] == QLatin1Char('+')))
        ++end;
    bool point = false;
    while (end < t.size() && (t[end].isDigit() || (!point && t[end] == QLatin1Char('.')))) {
        point = point || t[end] == QLatin1Char('.');
        ++end;
    }
    return t.left(end).toDouble();
}

// The text strictly between two 0-based positions; empty when either is missing or out of order.
QString between(const QString &s, qsizetype from, qsizetype to) {
    if (from < 0 || to <= from)
        return {};
    return s.mid(from + 1, to - from - 1);
}

struct Column {
    int firstCell;
    int stride;
    int width;
    int clearX;
    int textX;
    int alignmentChar; // 0-based position in the layout string
};
} // namespace

QPoint freeTextBandOrigin(int H, int B, double xs, double ys) {
    return {px(2 * xs), px((H - B + 2) * ys)};
}

// The free text as the band on the stage shows it, drawn at the scale: the same head of the list
// in the same columns and lines, so the band on paper is the band on the screen, and a long list
// costs no more than the part of it the band shows.
void drawFreeTextBandScaled(QPainter &g, const FreeTextBand &band, int H, double xs, double ys) {
    g.save();
    g.translate(freeTextBandOrigin(H, band.B, xs, ys));
    g.scale(xs, ys);
    drawFreeTextBand(g, band);
    g.restore();
}

void drawGridPageScaled(QPainter &g, const Plot &plot, std::int32_t n, QSize stage, int band, double xs,
                        double ys, std::int32_t &edge, PrintText::Typesetter &typesetter) {
    const int W = stage.width();
    const int H = stage.height();
    const int B = band;
    const int y0 = px(ys * H - ys * B + 2 * ys);
    edge = px(edge + xs);
    const int o = edge;
    g.fillRect(o, y0, px(W * xs), px(B * ys), Qt::white);

    const QStringList *cells = plot.page(n);
    const QString layout =
        (n >= 1 && n <= plot.listPageLayouts.size()) ? plot.listPageLayouts.at(n - 1) : QString();
    const qsizetype p1 = layout.indexOf(QLatin1Char('.'));
    const qsizetype p2 = layout.indexOf(QLatin1Char(','));
    const qsizetype p3 = layout.indexOf(QLatin1Char('!'));
    const double W1 = leadingNumber(between(layout, p1, p2));
    const double W2 = leadingNumber(between(layout, p2, p3));
    const double W3 = p3 < 0 ? 0.0 : leadingNumber(layout.mid(p3 + 1));

    std::vector<Column> columns;
    const QChar digit = layout.isEmpty() ? QChar() : layout.at(0);
    if (digit == QLatin1Char('3')) {
        const int w1 = px(xs * (W1 + 3));
        const int w2 = px(xs * (W2 + 3));
        const int w3 = px(xs * (W3 + 3));
        columns = {{0, 3, w1, o, px(o + xs), 1},
                   {1, 3, w2, px(o + w1 + xs), px(o + w1 + xs), 2},
                   {2, 3, w3, px(o + w1 + w2 - xs), px(o + w1 + w2 - xs), 3}};
    } else if (digit == QLatin1Char('2')) {
        const int w1 = px(xs * W1);
        const int w2 = px(xs * W2);
        columns = {{0, 2, w1, px(o + xs), px(o + xs), 1}, {1, 2, w2, px(o + w1 + xs), px(o + w1 + xs), 3}};
    } else if (digit == QLatin1Char('1')) {
        columns = {{0, 1, px(177 * xs), px(o + xs), o, 1}};
    }

    const int rowHeight = px(16 * ys);
    for (const Column &c : columns) {
        const QChar a = c.alignmentChar < layout.size() ? layout.at(c.alignmentChar) : QChar();
        const int alignment = a.isDigit() ? a.digitValue() : 0;
        int r = -3;
        for (int row = 0; row < 8; ++row) {
            const int index = c.firstCell + row * c.stride;
            // A page the grid editor never wrote has fewer cells: the missing ones are empty.
            const QString text = (cells && index < cells->size()) ? cells->at(index) : QString();
            PrintText::setTextSize(typesetter, 11 * ys);
            g.fillRect(c.clearX, y0 + r, c.width, rowHeight, Qt::white);
            PrintText::setText(typesetter, text);
            PrintText::setAlignment(typesetter, alignment);
            PrintText::printer(typesetter, c.width)->DrawBlock(g, c.textX, y0 + r, rowHeight);
            r = px(r + 16 * ys);
        }
    }
    edge = px(edge - xs + 180 * xs);
}
