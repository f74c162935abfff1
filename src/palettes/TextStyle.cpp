#include "palettes/TextStyle.h"

#include "platform/ImageKit.h"
#include "platform/TextAlignment.h"
#include "platform/TextSize.h"
#include "stage/StyledTextPrinter.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

Picture renderTextBlock(const QString &text, const TextStyle &style, int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    Picture pic(width, height);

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

    {
        QPainter g(&pic.edit());
        StyledTextPrinter printer(doc, width);
        printer.DrawBlock(g, 0, 0, height);
    }

    ImageKit kit(pic);
    pic = Picture();
    kit.trim(Qt::white, 0.0);
    Picture trimmed = kit.CopyPicture();
    trimmed.setTransparent(1);
    return trimmed;
}
