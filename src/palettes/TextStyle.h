#pragma once
// The five whole-entry settings of a text block and its rendering into a picture: the text
// laid out as the entry shows it, every line as the user typed it (no line is wrapped or left
// out), then cropped to the ink. Exact white is the picture's only transparency.
#include "platform/Picture.h"

#include <QColor>
#include <QString>

struct TextStyle {
    QString font;            // family name; empty: the system font
    double size = 12;        // points
    bool bold = false;
    QColor color = Qt::black;
    int alignment = 0;       // 0 default, 1 left, 2 centre, 3 right
};

// The text drawn in the style on a white picture as large as its lines, then trimmed to the
// ink (an inkless picture keeps one white pixel). Transparent is 1.
Picture renderTextBlock(const QString &text, const TextStyle &style);
