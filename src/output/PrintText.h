#pragma once
// The typesetter of print and export: its text, size, weight, colour, alignment and font are
// set one at a time and stay on it between uses, so that whatever one layer leaves there is
// what the next layer typesets with. Sizes are in points at 72 to the inch, one point to a
// pixel of the picture drawn on.
#include "output/StyledTextPrinter.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <memory>

namespace PrintText {
// What the typesetter holds between uses.
struct Typesetter {
    QFont font;
    QString text;
    int alignment = 0; // 0 the default, 1 left, 2 centred, 3 right
    QColor colour = Qt::black;
};

void setAlignment(Typesetter &area, int alignment);
int alignment(const Typesetter &area);
void setTextSize(Typesetter &area, double points);
void setBold(Typesetter &area, bool bold);
void setTextColor(Typesetter &area, const QColor &colour);
void setTextFont(Typesetter &area, const QString &family);
void setText(Typesetter &area, const QString &text);
// The reset after the plot's notes: no text, plain, black, left-aligned, "lucida grande".
void reset(Typesetter &area);

// A printer of the typesetter's whole text in its present style, in lines `width` pixels wide.
std::unique_ptr<StyledTextPrinter> printer(const Typesetter &area, int width);
} // namespace PrintText
