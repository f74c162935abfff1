// The text blocks of an output are typeset on threads of their own: each comes out as it would
// typeset on the calling thread, whichever way Qt draws its glyphs at that scale (from its
// glyph cache when small, as outlines when large), stretched over a picture of another size or
// not, with no ink at all; and blocks that are the same are typeset once for both.
#include "output/NoteImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

namespace {
struct NoteCase {
    const char *what;
    const char *text;
    const char *font;
    double size;
    bool bold;
    QColor colour;
    int alignment;
    QSize box; // empty: the block's own picture, as the text palette places it
    double xs, ys;
};

NoteImages::Note noteOf(const NoteCase &c) {
    NoteImages::Note n;
    n.text = QString::fromUtf8(c.text);
    n.style = TextStyle::of(QString::fromLatin1(c.font), c.size, c.bold, c.colour, c.alignment);
    n.box = c.box.isEmpty() ? renderTextBlock(n.text, n.style).image().size() : c.box;
    n.xs = c.xs;
    n.ys = c.ys;
    return n;
}

// Sizes and scales no other test of this program uses, so that no glyph drawn before on this
// thread at a nearby place stands in for one drawn here.
const std::vector<NoteCase> kCases = {
    {"large glyphs, drawn as outlines",
     "DRUM RISER\nstage left",
     "DejaVu Sans",
     31,
     false,
     Qt::black,
     0,
     {},
     4.1,
     4.1},
    {"small glyphs, from the glyph cache",
     "Vocal mic",
     "DejaVu Serif",
     9,
     true,
     QColor(200, 30, 60),
     2,
     {},
     1.3,
     1.3},
    {"stretched over another picture",
     "Keys",
     "DejaVu Sans Mono",
     17,
     false,
     Qt::blue,
     3,
     {37, 91},
     3.7,
     2.3},
    {"shrunk", "Monitor mix\n2", "System", 13, false, Qt::black, 1, {}, 0.7, 0.7},
    {"no ink", "   ", "DejaVu Sans", 13, false, Qt::black, 0, {20, 10}, 3.3, 3.3},
};

// The same block: the same size and place, and the same pixels but for the shading of glyph
// edges, which Qt's font engine can antialias a shade differently after other text on the same
// thread (a misplaced, missing or garbled glyph differs by far more).
void expectSame(const TextBlockLayout::Scaled &threaded, const TextBlockLayout::Scaled &here,
                const char *what) {
    EXPECT_EQ(threaded.offset, here.offset) << what;
    ASSERT_EQ(threaded.image.size(), here.image.size()) << what;
    int most = 0;
    for (int y = 0; y < here.image.height(); ++y)
        for (int x = 0; x < here.image.width(); ++x) {
            const QRgb a = threaded.image.pixel(x, y), b = here.image.pixel(x, y);
            for (int shift : {0, 8, 16, 24})
                most = std::max(most, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
        }
    EXPECT_LE(most, 40) << what;
}
} // namespace

TEST(NoteImagesTest, TypesetOnThreadsOfTheirOwnAsHere) {
    std::vector<NoteImages::Note> notes;
    for (const NoteCase &c : kCases)
        notes.push_back(noteOf(c));
    NoteImages::start(notes);
    std::vector<NoteImages::Taken> taken;
    for (const NoteImages::Note &n : notes)
        taken.push_back(NoteImages::take(n));
    NoteImages::clear();
    for (std::size_t i = 0; i < kCases.size(); ++i) {
        const TextBlockLayout::Scaled here = NoteImages::typeset(notes[i]);
        const TextBlockLayout::Scaled &threaded = taken[i].image.get();
        expectSame(threaded, here, kCases[i].what);
        EXPECT_EQ(here.image.isNull(), i + 1 == kCases.size())
            << kCases[i].what << ": ink is drawn, no ink is not";
        // Known before the image is drawn, and exactly where it lies: a strip left out by it
        // would lose the edge of a glyph.
        EXPECT_EQ(taken[i].reach.get(),
                  threaded.image.isNull() ? QRect() : QRect(threaded.offset, threaded.image.size()))
            << kCases[i].what;
    }
}

TEST(NoteImagesTest, TheSameBlockTwiceIsTypesetOnceAndOneNeverStartedIsTypesetHere) {
    const NoteImages::Note note = noteOf(kCases[0]);
    NoteImages::start({note, note});
    const NoteImages::Taken first = NoteImages::take(note);
    const NoteImages::Taken second = NoteImages::take(note);
    EXPECT_EQ(first.image.get().image.cacheKey(), second.image.get().image.cacheKey())
        << "one image for both";

    // Both were taken: a third block is a new one, typeset where it is asked for.
    const NoteImages::Taken third = NoteImages::take(note);
    ASSERT_EQ(third.image.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    expectSame(third.image.get(), first.image.get(), "typeset here");
    EXPECT_EQ(third.reach.get(), first.reach.get());

    // A block started but never taken is dropped with the output.
    NoteImages::start({noteOf(kCases[1])});
    NoteImages::clear();
    const NoteImages::Taken dropped = NoteImages::take(noteOf(kCases[1]));
    EXPECT_EQ(dropped.image.wait_for(std::chrono::seconds(0)), std::future_status::ready)
        << "typeset anew, here";
    NoteImages::clear();
}
