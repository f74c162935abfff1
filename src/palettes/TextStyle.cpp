#include "palettes/TextStyle.h"

#include "platform/ImageKit.h"
#include "platform/TextAlignment.h"
#include "platform/TextSize.h"

#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>
#include <cmath>

Picture renderTextBlock(const QString &text, const TextStyle &style) {
    // The entry's text carries no formats of its own: every character gets the block's style.
    QTextDocument doc;
    doc.setPlainText(text);
    QFont font;
    if (!style.font.isEmpty())
        font.setFamily(style.font);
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
    // of them, so that one line comes out the same under every alignment. The picture holds
    // them all, with a margin for the overhang of a slanted or bold letter that the trim
    // takes away again.
    QTextOption lines = doc.defaultTextOption();
    lines.setWrapMode(QTextOption::NoWrap);
    doc.setDefaultTextOption(lines);
    doc.setDocumentMargin(0);
    doc.setTextWidth(-1);
    doc.setTextWidth(doc.idealWidth());
    constexpr int kMargin = 4;
    const QSizeF size = doc.size();
    Picture pic(int(std::ceil(size.width())) + 2 * kMargin, int(std::ceil(size.height())) + 2 * kMargin);
    {
        QPainter g(&pic.edit());
        g.translate(kMargin, kMargin);
        doc.drawContents(&g);
    }

    ImageKit kit(pic);
    pic = Picture();
    kit.trim(Qt::white, 0.0);
    Picture trimmed = kit.CopyPicture();
    trimmed.setTransparent(1);
    return trimmed;
}
