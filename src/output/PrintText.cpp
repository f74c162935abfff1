/*
 * Keeps a text and its style in a Typesetter the caller owns, and makes a styled document of them
 * when a printer is asked for. The setters only store values, so their order is free; printer()
 * reads whatever was set last.
 */
#include "output/PrintText.h"

#include "platform/TextAlignment.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <cmath>

void PrintText::setAlignment(Typesetter &area, int value) {
    area.alignment = value;
}

int PrintText::alignment(const Typesetter &area) {
    return area.alignment;
}

void PrintText::setTextSize(Typesetter &area, double points) {
    // Rounded to a whole pixel and held to at least 1, as QFont takes no pixel size of zero or
    // less: 11.6 gives 12, 0.3 gives 1.
    area.font.setPixelSize(std::max(1, int(std::lround(points))));
}

void PrintText::setBold(Typesetter &area, bool bold) {
    area.font.setBold(bold);
}

void PrintText::setTextColor(Typesetter &area, const QColor &colour) {
    area.colour = colour;
}

void PrintText::setTextFont(Typesetter &area, const QString &family) {
    area.font.setFamily(family);
}

void PrintText::setText(Typesetter &area, const QString &text) {
    area.text = text;
}

void PrintText::reset(Typesetter &area) {
    // The pixel size is not reset: the next text keeps the last one set.
    setText(area, QString());
    setBold(area, false);
    setTextColor(area, Qt::black);
    setAlignment(area, 1);
    setTextFont(area, QStringLiteral("lucida grande"));
}

std::unique_ptr<StyledTextPrinter> PrintText::printer(const Typesetter &area, int width) {
    QTextDocument doc;
    doc.setDocumentMargin(0);
    doc.setDefaultFont(area.font);
    doc.setPlainText(area.text);

    QTextCharFormat chars;
    chars.setFont(area.font);
    chars.setForeground(area.colour);
    QTextBlockFormat block;
    block.setAlignment(TextAlignment::toQt(alignment(area)));
    // The cursor selects the whole document, so every paragraph gets the alignment.
    QTextCursor all(&doc);
    all.select(QTextCursor::Document);
    all.mergeCharFormat(chars);
    all.mergeBlockFormat(block);
    return std::make_unique<StyledTextPrinter>(doc, width);
}
