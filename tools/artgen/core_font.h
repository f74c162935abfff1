#pragma once
// A 5-pixel-high capital font, drawn pixel by pixel so 1x captions stay crisp.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QString>

namespace art {

constexpr int kPixelFontHeight = 5;

// Width in pixels of the text (1 px between letters); lower case is drawn as capitals.
int pixelTextWidth(const QString &text);

// Draws the text with its box centred on `centre` (pixel coordinates of the image).
void drawPixelText(QImage &image, QPoint centre, const QString &text, const QColor &colour);

// Paints the same text through a painter in its own coordinates, one unit square a pixel, so it
// turns with a drawing's view: lettering printed on a subject rather than an upright caption.
void paintPixelText(QPainter &painter, QPoint centre, const QString &text, const QColor &colour);

} // namespace art
