#pragma once
// The text blocks of a print or export, typeset at its scale on threads of their own while the
// rest of the plot is composed: the output sets every block going at once, and a step of the
// composition waits for a block's image only when it comes to draw it.
//
// Each of those threads lays its blocks out with fonts it loads itself: a font's glyphs are
// cached by the thread that loaded it, and no two threads ever draw through the same font.
#include "plot/TextStyle.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <future>
#include <vector>

namespace NoteImages {
// A text block as an output draws it: its text and style, the size of its picture on the stage,
// and the output's scale.
struct Note {
    QString text;
    TextStyle style;
    QSize box;
    double xs = 1;
    double ys = 1;
};

// The block laid out as its picture on the stage holds it, drawn over the place that picture
// covers at the output's scale (see TextBlockLayout::forPicture and scaled).
TextBlockLayout::Scaled typeset(const Note &note);

// The note's image, ready or still being typeset.
using Pending = std::shared_future<TextBlockLayout::Scaled>;
struct Taken {
    // Where the image lies from the top-left corner of the picture's place at the output's scale,
    // known as soon as the block is laid out, long before it is drawn: a part of the plot it does
    // not reach need not wait for its glyphs. Empty when the block has no ink.
    std::shared_future<QRect> reach;
    Pending image;
};

// Sets typesetting the notes going, those not already under way for this output: every one is
// laid out before any is drawn.
void start(const std::vector<Note> &notes);
// The note as started, or typeset here and now when it never was.
Taken take(const Note &note);
// Forgets the notes of this output not taken (one still being typeset is finished and dropped).
void clear();
} // namespace NoteImages
