#pragma once
// The five whole-entry settings of a text block and its one layout: the text laid out as the
// entry shows it, every line as the user typed it (no line is wrapped or left out), and drawn
// from that one layout on the stage (cropped to the ink, exact white its only transparency) and
// at any scale for print and export, so that it has the same lines everywhere.
#include "platform/Picture.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <memory>

class QTextDocument;

struct TextStyle {
    QString font;            // family name; empty: the system font
    double size = 12;        // points
    bool bold = false;
    QColor color = Qt::black;
    int alignment = 0;       // 0 default, 1 left, 2 centre, 3 right

    // A block's style from its stored settings: the old platform's own font names ("System",
    // "smallsystem", none) stand for the desktop's font.
    static TextStyle of(const QString &font, double size, bool bold, const QColor &color, int alignment);
    static bool isSystemFont(const QString &name);
};

class TextBlockLayout {
  public:
    TextBlockLayout(const QString &text, const TextStyle &style);
    ~TextBlockLayout();
    TextBlockLayout(TextBlockLayout &&) noexcept;
    TextBlockLayout &operator=(TextBlockLayout &&) noexcept;

    // Where the block's ink lies at the stage's scale, from the layout's origin; empty when
    // the block has no ink.
    QRect ink() const { return ink_; }
    // The block at the stage's scale cropped to its ink: its picture on the stage.
    Picture picture() const;
    // The block `xs` x `ys` times the stage's size on a transparent ground, its ink's top-left
    // at (0, 0), in a `size` picture (the block's place at that scale).
    QImage scaled(double xs, double ys, QSize size) const;

  private:
    std::unique_ptr<QTextDocument> doc_;
    QImage stage_; // the layout drawn at the stage's scale, with its margin
    QRect ink_;
};

// The text drawn in the style on a white picture as large as its lines, then trimmed to the
// ink (an inkless picture keeps one white pixel). Transparent is 1.
Picture renderTextBlock(const QString &text, const TextStyle &style);
