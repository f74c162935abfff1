/*
 * Lays a text out once in a QTextDocument and draws it on a white image, whose non-white bounds
 * become the ink rectangle. The constructor does all of this, so picture() only copies the ink out
 * of that image, while scaled() draws the same document again under a painter transform. Both
 * therefore share one set of lines and one ink origin.
 */
#include "palettes/TextStyle.h"

#include "platform/TextAlignment.h"
#include "platform/TextSize.h"

#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace {
// Room around the lines for the overhang of a slanted or bold letter, taken away again by
// the crop to the ink.
constexpr int kMargin = 4;

// Bounds of the pixels that are not exact white, alpha ignored. Rows are read as QRgb, so the
// image must hold 32-bit pixels. The corners are inclusive: a lone dark pixel at (5, 7) gives a 1
// x 1 rectangle there. With no ink bottom keeps its -1 and the result is a null rectangle.
QRect inkOf(const QImage &image) {
    int top = image.height(), bottom = -1, left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((line[x] & 0xFFFFFF) == 0xFFFFFF)
                continue;
            top = std::min(top, y);
            bottom = y;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    return bottom < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}
} // namespace

bool TextStyle::isSystemFont(const QString &name) {
    return name.isEmpty() || name.compare(QLatin1String("System"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("smallsystem"), Qt::CaseInsensitive) == 0;
}

TextStyle TextStyle::of(const QString &font, double size, bool bold, const QColor &color, int alignment) {
    TextStyle s;
    s.font = isSystemFont(font) ? QString() : font;
    s.size = size;
    s.bold = bold;
    s.color = color;
    s.alignment = alignment;
    return s;
}

TextBlockLayout::TextBlockLayout(const QString &text, const TextStyle &style) : doc_(new QTextDocument) {
    // The entry's text carries no formats of its own: every character gets the block's style.
    QTextDocument &doc = *doc_;
    doc.setPlainText(text);
    QFont font;
    if (!style.font.isEmpty())
        font.setFamily(style.font);
    // A pixel size, unlike a point size, does not follow a device's resolution, so in scaled() the
    // painter's scale alone enlarges the text.
    font.setPixelSize(TextSize::stagePixels(style.size));
    font.setBold(style.bold);
    doc.setDefaultFont(font);
    QTextCursor all(&doc);
    all.select(QTextCursor::Document);
    QTextCharFormat chars;
    chars.setForeground(style.color);
    all.mergeCharFormat(chars);
    QTextBlockFormat blocks;
    blocks.setAlignment(TextAlignment::toQt(style.alignment));
    all.mergeBlockFormat(blocks);

    // The lines are the ones typed: none is wrapped, and they are aligned within the longest
    // of them, so that one line comes out the same under every alignment.
    QTextOption lines = doc.defaultTextOption();
    lines.setWrapMode(QTextOption::NoWrap);
    doc.setDefaultTextOption(lines);
    doc.setDocumentMargin(0);
    doc.setTextWidth(-1);
    // The width of -1 set first lets idealWidth() measure the longest line; fixing that width then
    // gives shorter lines something to be aligned within.
    doc.setTextWidth(doc.idealWidth());

    const QSizeF size = doc.size();
    // Rounded up so that no fraction of a line is lost: a 100.2 x 14 layout gets a 109 x 22 image.
    stage_ = QImage(int(std::ceil(size.width())) + 2 * kMargin, int(std::ceil(size.height())) + 2 * kMargin,
                    QImage::Format_RGB32);
    stage_.fill(Qt::white);
    {
        // The inner scope ends the painter before inkOf() reads the pixels.
        QPainter g(&stage_);
        g.translate(kMargin, kMargin);
        doc.drawContents(&g);
    }
    // Counted in stage_ pixels, so kMargin is included and scaled() has to allow for it.
    ink_ = inkOf(stage_);
}

// Defaulted here because unique_ptr needs the complete QTextDocument to delete it.
TextBlockLayout::~TextBlockLayout() = default;
TextBlockLayout::TextBlockLayout(TextBlockLayout &&) noexcept = default;
TextBlockLayout &TextBlockLayout::operator=(TextBlockLayout &&) noexcept = default;

Picture TextBlockLayout::picture() const {
    // Copying a null rectangle would return the whole image, margin and all, so a block without
    // ink gets its own single pixel.
    Picture pic(ink_.isEmpty() ? QImage(1, 1, QImage::Format_RGB32) : stage_.copy(ink_));
    if (ink_.isEmpty())
        pic.edit().fill(Qt::white);
    pic.setTransparent(1);
    return pic;
}

QImage TextBlockLayout::scaled(double xs, double ys, QSize size) const {
    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    if (out.isNull())
        return out;
    out.fill(Qt::transparent);
    if (ink_.isEmpty())
        return out;
    QPainter g(&out);
    g.setRenderHint(QPainter::Antialiasing, true);
    g.setRenderHint(QPainter::TextAntialiasing, true);
    g.scale(xs, ys);
    // Called after scale(), so the shift is in unscaled units. With the ink's left at 6, the shift
    // is 4 - 6 = -2, which brings the ink at layout x 2 to 0.
    g.translate(kMargin - ink_.left(), kMargin - ink_.top());
    doc_->drawContents(&g);
    return out;
}

Picture renderTextBlock(const QString &text, const TextStyle &style) { return TextBlockLayout(text, style).picture(); }
