// The free-text input list laid out into the band: columns 180 pixels wide and as tall as
// the band, the text running on from one column into the next. A list that needs more
// columns than the window is wide asks for a wider window a column at a time, up to 1800.
#include "output/ListBandLayout.h"

#include "output/ListColumns.h"
#include "output/StyledTextPrinter.h"
#include "platform/Picture.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextDocument>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace {
constexpr int kColumn = kListColumnWidth;
// The text keeps clear of the column lines on either side: the band picture starts 2 pixels
// right of the stage's left edge and each divider lies 2 pixels before a column's end.
constexpr int kTextInset = 2;
constexpr int kTextWidth = kColumn - 10;
// The band fills four columns whatever the window's width; text past the fourth column asks for a
// window wide enough for one column more, up to the last.
constexpr int kColumnsAlways = 4;

// The most lines a band B high shows in a window W wide: four columns, or as many as the
// window is wide enough for up to the last, each holding no more lines than there is room for
// at the font's line height. One line more tells whether text is left over.
qsizetype bandLines(int W, int B, const QFont &font) {
    const qsizetype columns = std::clamp(W / kColumn, kColumnsAlways, kListColumns);
    const qreal lineHeight = std::max<qreal>(1, QFontMetricsF(font).height());
    return columns * qsizetype(std::ceil(B / lineHeight)) + 1;
}

// The first `lines` lines of the list (the plot's list, which is the editor's text whenever
// the list is written) in the editor's font and text options. `whole` says whether that is all
// of it.
std::unique_ptr<QTextDocument> listHead(qsizetype lines, const FreeTextBand &band, bool &whole) {
    const QString &text = band.text;
    // A paragraph ends at a line feed, a return or a paragraph separator, as the text area has it.
    auto breaks = [](QChar c) { return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator; };
    qsizetype end = 0;
    for (qsizetype n = 0; n < lines && end < text.size(); ++n) {
        const auto next = std::find_if(text.cbegin() + end, text.cend(), breaks);
        end = next == text.cend() ? text.size() : (next - text.cbegin()) + 1;
    }
    whole = end >= text.size();
    auto doc = std::make_unique<QTextDocument>();
    doc->setDefaultFont(band.font);
    doc->setDefaultTextOption(band.option);
    doc->setPlainText(whole ? text : text.left(end));
    return doc;
}

// What the band shows of a list: the picture, and the window width that more of it needs.
struct ListBand {
    Picture pic;
    int need = 0;
    bool textLeft = false; // text remains after the last column drawn
};

// The band's columns drawn by `g` from the band picture's top-left, at the stage's scale.
ListBand layOutInto(QPainter &g, const QTextDocument &doc, int W, int B) {
    ListBand band;
    g.fillRect(QRect(2, 0, W - 2, B), Qt::white);
    StyledTextPrinter printer(doc, kTextWidth);
    printer.DrawBlock(g, kTextInset, 0, B);
    for (int x = kColumn; x <= 2 * kColumn && !printer.atEnd(); x += kColumn)
        printer.DrawBlock(g, x + kTextInset, 0, B);
    bool stopped = false;
    // After the column at index c, more text needs a window wide enough for the column after it.
    for (int c = kColumnsAlways - 1; c < kListColumns - 1; ++c) {
        if (printer.atEnd())
            break;
        printer.setWidth(kTextWidth);
        printer.DrawBlock(g, c * kColumn + kTextInset, 0, B);
        if (!printer.atEnd() && W < stageWidthFor(c + 2)) {
            band.need = stageWidthFor(c + 2);
            stopped = true;
            break;
        }
    }
    if (!stopped && !printer.atEnd())
        printer.DrawBlock(g, (kListColumns - 1) * kColumn + kTextInset, 0, B);
    band.textLeft = !printer.atEnd();
    return band;
}

ListBand layOut(const QTextDocument &doc, int W, int B) {
    Picture pic(W - 4, B);
    ListBand band;
    {
        QPainter g(&pic.edit());
        band = layOutInto(g, doc, W, B);
    }
    band.pic = pic;
    return band;
}

// The band shows a few dozen lines: only a head of the list that long is laid out, taken again
// twice as long while the band would show all of it and there is more (a line of another
// script may be lower than the font's own). The time and memory a band takes do not grow
// with the part of the list it does not show.
struct BandHead {
    std::unique_ptr<QTextDocument> doc;
    ListBand band;
};
BandHead bandHead(const FreeTextBand &band) {
    BandHead head;
    for (qsizetype lines = bandLines(band.W, band.B, band.font);; lines *= 2) {
        bool whole = false;
        head.doc = listHead(lines, band, whole);
        head.band = layOut(*head.doc, band.W, band.B);
        if (whole || head.band.textLeft)
            return head;
    }
}
} // namespace

FreeTextBandPicture freeTextBandPicture(const FreeTextBand &band) {
    if (band.B <= 0 || band.W <= 4)
        return {};
    const ListBand laid = bandHead(band).band;
    return {laid.pic, laid.need};
}

void drawFreeTextBand(QPainter &g, const FreeTextBand &band) {
    const int W = band.W;
    const int B = band.B;
    if (B <= 0 || W <= 4)
        return;
    // An empty list is the band's white alone: nothing to lay out.
    const std::optional<BandHead> head = band.text.isEmpty() ? std::nullopt : std::optional(bandHead(band));
    g.save();
    g.setClipRect(QRect(0, 0, W - 4, B), Qt::IntersectClip);
    g.fillRect(QRect(0, 0, W - 4, B), Qt::white);
    if (head)
        layOutInto(g, *head->doc, W, B);
    g.restore();
}
