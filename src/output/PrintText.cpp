#include "output/PrintText.h"

#include "platform/TextAlignment.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVariant>
#include <cmath>

namespace {
// The alignment and colour have no home on a QTextEdit that outlives the text: they ride on
// the widget as properties.
constexpr char kAlignment[] = "bl_alignment";
constexpr char kColour[] = "bl_textColor";
} // namespace

void PrintText::setAlignment(QTextEdit &area, int value) {
    area.setProperty(kAlignment, value);
}

int PrintText::alignment(const QTextEdit &area) {
    const QVariant v = area.property(kAlignment);
    return v.isValid() ? v.toInt() : 0;
}

void PrintText::setTextSize(QTextEdit &area, double points) {
    QFont f = area.font();
    f.setPixelSize(std::max(1, int(std::lround(points))));
    area.setFont(f);
}

void PrintText::setBold(QTextEdit &area, bool bold) {
    QFont f = area.font();
    f.setBold(bold);
    area.setFont(f);
}

void PrintText::setTextColor(QTextEdit &area, const QColor &colour) {
    area.setProperty(kColour, colour);
}

void PrintText::setTextFont(QTextEdit &area, const QString &family) {
    QFont f = area.font();
    f.setFamily(family);
    area.setFont(f);
}

void PrintText::setText(QTextEdit &area, const QString &text) {
    area.setPlainText(text);
}

void PrintText::reset(QTextEdit &area) {
    setText(area, QString());
    setBold(area, false);
    setTextColor(area, Qt::black);
    setAlignment(area, 1);
    setTextFont(area, QStringLiteral("lucida grande"));
}

std::unique_ptr<StyledTextPrinter> PrintText::printer(const QTextEdit &area, int width) {
    QTextDocument doc;
    doc.setDocumentMargin(0);
    doc.setDefaultFont(area.font());
    doc.setPlainText(area.toPlainText());

    const QVariant c = area.property(kColour);
    QTextCharFormat chars;
    chars.setFont(area.font());
    chars.setForeground(c.isValid() ? c.value<QColor>() : QColor(Qt::black));
    QTextBlockFormat block;
    block.setAlignment(TextAlignment::toQt(alignment(area)));
    QTextCursor all(&doc);
    all.select(QTextCursor::Document);
    all.mergeCharFormat(chars);
    all.mergeBlockFormat(block);
    return std::make_unique<StyledTextPrinter>(doc, width);
}
