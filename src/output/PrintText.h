#pragma once
// The stage window's hidden text area used as the typesetter of print and export: its text,
// size, weight, colour, alignment and font are set one at a time and stay on the area
// between uses, so that whatever one layer leaves there is what the next layer typesets
// with. Sizes are in points at 72 to the inch, one point to a pixel of the picture drawn on.
#include "output/StyledTextPrinter.h"

#include <QColor>
#include <QString>
#include <memory>

class QTextEdit;

namespace PrintText {
// Text-area alignment values: 0 the control's default, 1 left, 2 centred, 3 right.
void setAlignment(QTextEdit &area, int alignment);
int alignment(const QTextEdit &area);
void setTextSize(QTextEdit &area, double points);
void setBold(QTextEdit &area, bool bold);
void setTextColor(QTextEdit &area, const QColor &colour);
void setTextFont(QTextEdit &area, const QString &family);
void setText(QTextEdit &area, const QString &text);
// The reset after the plot's notes: no text, plain, black, left-aligned, "lucida grande".
void reset(QTextEdit &area);

// A printer of the area's whole text in its present style, in lines `width` pixels wide.
std::unique_ptr<StyledTextPrinter> printer(const QTextEdit &area, int width);
} // namespace PrintText
