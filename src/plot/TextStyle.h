#pragma once
// The five whole-entry settings of a text block and its one layout: the text laid out once, at
// the stage's scale, every line as the user typed it or wrapped within the width of the entry it
// was written in (no line is left out), each glyph in its place. The stage shows that layout's
// picture (cropped to the ink, exact white its only transparency) and print and export draw the
// same glyphs from the same places at their own scale, so that a block has the same lines and
// words everywhere.
#include "platform/Picture.h"

#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QImage>
#include <QRect>
#include <QRectF>
#include <QString>
#include <vector>

class QPainter;

struct TextStyle {
    QString font;     // family name; empty: the system font
    double size = 12; // points
    bool bold = false;
    QColor color = Qt::black;
    int alignment = 0; // 0 default, 1 left, 2 centre, 3 right

    // A block's style from its stored settings: the old platform's own font names ("System",
    // "smallsystem", none) stand for the desktop's font.
    static TextStyle of(const QString &font, double size, bool bold, const QColor &color, int alignment);
    static bool isSystemFont(const QString &name);
    // The letters at the stage's scale: the entry that shows the block and the block's layout
    // take the same, so that a line breaks where the entry shows it break.
    QFont stageFont() const;
};

// One line of a laid-out block: its text, and where it and each of its words lie, in stage
// pixels from the top-left corner of the block's picture (its ink's top-left).
struct TextBlockLine {
    QString text;
    QRectF box;                // the line's advance: its first letter's left to its last one's right
    std::vector<QRectF> words; // each run of letters between spaces, left to right
};

// A text block laid out into lines once, at the stage's scale: the stage shows its picture, and
// every output draws the same lines, glyph for glyph, at its own scale. The lines never depend
// on the scale they are drawn at, so an output shows every line and word the stage shows.
class TextBlockLayout {
  public:
    // The lines as typed, none wrapped; with a `wrapWidth` (stage pixels) also wrapped within it,
    // as an entry of that width wraps them. Either way the lines are aligned within the longest
    // of them, so that the same lines make the same picture whatever the width they broke at.
    TextBlockLayout(const QString &text, const TextStyle &style, int wrapWidth = 0);
    ~TextBlockLayout();
    TextBlockLayout(TextBlockLayout &&) noexcept;
    TextBlockLayout &operator=(TextBlockLayout &&) noexcept;

    // The block laid out as a placed item shows it in a picture of `box` (its size on the
    // stage): its lines as typed, or, where the picture holds the text wrapped within a width
    // (a block made in the text palette's entry, which wraps its lines, the plot's title), wrapped so.
    static TextBlockLayout forPicture(const QString &text, const TextStyle &style, QSize box);

    // Where the block's ink lies at the stage's scale, from the layout's origin; empty when
    // the block has no ink.
    QRect ink() const { return ink_; }
    // The lines, top to bottom, with their words (see TextBlockLine).
    const std::vector<TextBlockLine> &lines() const { return lines_; }
    // The block at the stage's scale cropped to its ink: its picture on the stage.
    Picture picture() const;

    // The block drawn `xs` x `ys` times the stage's size on a transparent ground, with room
    // around its lines for every glyph however it comes out at that scale: `offset` is where
    // the image's top-left lies from the picture's top-left corner at that scale.
    struct Scaled {
        QImage image;
        QPoint offset;
    };
    Scaled scaled(double xs, double ys) const;

  private:
    void drawRuns(QPainter &g) const;

    std::vector<QGlyphRun> runs_; // every glyph in its place at the stage's scale
    QColor color_;
    QImage stage_; // the layout drawn at the stage's scale, with its margin
    QRect ink_;
    std::vector<TextBlockLine> lines_;
};

// The text drawn in the style on a white picture as large as its lines (wrapped within
// `wrapWidth` stage pixels when it is given), then trimmed to the ink (an inkless picture keeps
// one white pixel). Transparent is 1.
Picture renderTextBlock(const QString &text, const TextStyle &style, int wrapWidth = 0);
