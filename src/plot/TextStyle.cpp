#include "plot/TextStyle.h"

#include "platform/TextAlignment.h"
#include "platform/TextSize.h"

#include <QGlyphRun>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace {
// Room around the lines for the overhang of a slanted or bold letter, taken away again by
// the crop to the ink.
constexpr int kMargin = 4;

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

QFont TextStyle::stageFont() const {
    QFont f;
    if (!font.isEmpty())
        f.setFamily(font);
    f.setPixelSize(TextSize::stagePixels(size));
    f.setBold(bold);
    return f;
}

namespace {
// Where each line of the laid-out document starts, in document positions.
std::vector<int> lineStarts(const QTextDocument &doc) {
    std::vector<int> starts;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        if (const QTextLayout *layout = block.layout())
            for (int i = 0; i < layout->lineCount(); ++i)
                starts.push_back(block.position() + layout->lineAt(i).textStart());
    return starts;
}

void setWrapMode(QTextDocument &doc, QTextOption::WrapMode mode) {
    QTextOption lines = doc.defaultTextOption();
    lines.setWrapMode(mode);
    doc.setDefaultTextOption(lines);
}
} // namespace

TextBlockLayout::TextBlockLayout(const QString &text, const TextStyle &style, int wrapWidth) {
    // The entry's text carries no formats of its own: every character gets the block's style.
    QTextDocument doc;
    doc.setPlainText(text);
    doc.setDefaultFont(style.stageFont());
    QTextCursor all(&doc);
    all.select(QTextCursor::Document);
    QTextCharFormat chars;
    chars.setForeground(style.color);
    all.mergeCharFormat(chars);
    QTextBlockFormat blocks;
    blocks.setAlignment(TextAlignment::toQt(style.alignment));
    all.mergeBlockFormat(blocks);

    // The lines are the ones typed, aligned within the longest of them, so that one line comes
    // out the same under every alignment.
    setWrapMode(doc, QTextOption::NoWrap);
    doc.setDocumentMargin(0);
    doc.setTextWidth(-1);
    const qreal typedWidth = doc.idealWidth();
    doc.setTextWidth(typedWidth);
    if (wrapWidth > 0) {
        // Or those wrapped within the width asked for, where that breaks a line; aligned within
        // the longest of them too, as long as that keeps every line as it broke.
        const std::size_t typedLines = lineStarts(doc).size();
        setWrapMode(doc, QTextOption::WrapAtWordBoundaryOrAnywhere);
        doc.setTextWidth(wrapWidth);
        const std::vector<int> wrapped = lineStarts(doc);
        if (wrapped.size() == typedLines) {
            setWrapMode(doc, QTextOption::NoWrap);
            doc.setTextWidth(typedWidth);
        } else {
            doc.setTextWidth(doc.idealWidth());
            if (lineStarts(doc) != wrapped)
                doc.setTextWidth(wrapWidth);
        }
    }

    const QSizeF size = doc.size();
    // The glyphs of every line where the layout puts them: drawn from these places at every
    // scale, so that a line is as long, and its words where they are, at any scale.
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        if (const QTextLayout *layout = block.layout())
            for (int i = 0; i < layout->lineCount(); ++i)
                for (QGlyphRun run : layout->lineAt(i).glyphRuns()) {
                    QList<QPointF> places = run.positions();
                    for (QPointF &place : places)
                        place += layout->position();
                    run.setPositions(places);
                    runs_.push_back(run);
                }
    color_ = style.color;
    stage_ = QImage(int(std::ceil(size.width())) + 2 * kMargin, int(std::ceil(size.height())) + 2 * kMargin,
                    QImage::Format_RGB32);
    stage_.fill(Qt::white);
    {
        QPainter g(&stage_);
        g.translate(kMargin, kMargin);
        drawRuns(g);
    }
    ink_ = inkOf(stage_);

    // Every line and its words, from the picture's top-left corner.
    const QPointF toPicture(kMargin - ink_.left(), kMargin - ink_.top());
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        if (!layout)
            continue;
        const QPointF at = layout->position() + toPicture;
        const QString blockText = block.text();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            TextBlockLine out;
            out.text = blockText.mid(line.textStart(), line.textLength());
            const double top = at.y() + line.y();
            out.box =
                QRectF(at.x() + line.naturalTextRect().left(), top, line.naturalTextWidth(), line.height());
            const int end = line.textStart() + line.textLength();
            for (int k = line.textStart(); k < end;) {
                if (blockText.at(k).isSpace()) {
                    ++k;
                    continue;
                }
                const int first = k;
                while (k < end && !blockText.at(k).isSpace())
                    ++k;
                const double x0 = line.cursorToX(first);
                const double x1 = line.cursorToX(k);
                out.words.emplace_back(at.x() + std::min(x0, x1), top, std::abs(x1 - x0), line.height());
            }
            lines_.push_back(std::move(out));
        }
    }
}

TextBlockLayout::~TextBlockLayout() = default;
TextBlockLayout::TextBlockLayout(TextBlockLayout &&) noexcept = default;
TextBlockLayout &TextBlockLayout::operator=(TextBlockLayout &&) noexcept = default;

// A block placed from the text palette's entry fills its picture with its lines, wrapped where
// the entry wrapped them. A picture narrower than the typed lines and taller than they are holds
// them wrapped within a width (the entry's, the plot's title's 535 pixels): every width that
// breaks the lines as that one did lays them out alike, and one of them lies within what a
// line's letters overhang or fall short of its ink, so the first of those widths whose lines fill
// the picture exactly is taken, else the one that fills it best.
TextBlockLayout TextBlockLayout::forPicture(const QString &text, const TextStyle &style, QSize box) {
    TextBlockLayout typed(text, style);
    const int slack = std::max(2, TextSize::stagePixels(style.size) / 4);
    if (box.isEmpty() || typed.ink_.isEmpty() || typed.ink_.width() <= box.width() + slack ||
        typed.ink_.height() >= box.height())
        return typed;
    const auto misfit = [box](const TextBlockLayout &l) {
        return std::abs(l.ink_.width() - box.width()) + std::abs(l.ink_.height() - box.height());
    };
    std::vector<int> widths;
    for (int k = 1; k <= slack; ++k)
        widths.push_back(box.width() + k);
    for (int k = 0; k <= slack && box.width() - k > 0; ++k)
        widths.push_back(box.width() - k);
    TextBlockLayout best = std::move(typed);
    for (int width : widths) {
        TextBlockLayout wrapped(text, style, width);
        if (misfit(wrapped) < misfit(best))
            best = std::move(wrapped);
        if (misfit(best) == 0)
            break;
    }
    return best;
}

Picture TextBlockLayout::picture() const {
    Picture pic(ink_.isEmpty() ? QImage(1, 1, QImage::Format_RGB32) : stage_.copy(ink_));
    if (ink_.isEmpty())
        pic.edit().fill(Qt::white);
    pic.setTransparent(1);
    return pic;
}

TextBlockLayout::Scaled TextBlockLayout::scaled(double xs, double ys) const {
    Scaled out;
    if (ink_.isEmpty() || xs <= 0 || ys <= 0)
        return out;
    // The whole layout and its margin: at another scale a glyph may come out a little larger,
    // or a little further along, than its ink on the stage, and none of it is cut.
    const QRectF room = QRectF(stage_.rect()).translated(-ink_.topLeft());
    const QRect at(QPoint(int(std::floor(room.left() * xs)), int(std::floor(room.top() * ys))),
                   QPoint(int(std::ceil(room.right() * xs)), int(std::ceil(room.bottom() * ys))));
    out.image = QImage(at.size(), QImage::Format_ARGB32_Premultiplied);
    if (out.image.isNull())
        return out;
    out.image.fill(Qt::transparent);
    out.offset = at.topLeft();
    QPainter g(&out.image);
    g.setRenderHint(QPainter::Antialiasing, true);
    g.setRenderHint(QPainter::TextAntialiasing, true);
    g.translate(-at.topLeft());
    g.scale(xs, ys);
    g.translate(kMargin - ink_.left(), kMargin - ink_.top());
    drawRuns(g);
    return out;
}

void TextBlockLayout::drawRuns(QPainter &g) const {
    g.setPen(color_);
    for (const QGlyphRun &run : runs_)
        g.drawGlyphRun(QPointF(0, 0), run);
}

Picture renderTextBlock(const QString &text, const TextStyle &style, int wrapWidth) {
    return TextBlockLayout(text, style, wrapWidth).picture();
}
