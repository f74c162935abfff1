#pragma once
// Text drawn large for print and export. Glyphs too large for the painter's glyph cache are
// filled as outlines, a whole run of them as one shape, and the painter fills a shape in bands
// of rows, going over all of its outline again for every band: a run of large glyphs cost its
// outline's length times its height, tens of milliseconds for a note stretched far one way.
// Here glyphs that share no pixel are filled apart, each group of touching ones as one shape,
// those of a large block side by side on a few threads.
//
// The outlines are placed in the target's pixels before their curves are cut into lines, and so
// followed to a quarter of a pixel, as the painter follows any shape it fills without a
// transformation. The painter itself cuts a transformed outline to a quarter of a pixel along
// its largest scale in every direction: a glyph stretched far down comes out of it in several
// times the lines, across the stretch far finer than a pixel, for edges no eye tells apart.
// The pixels are the painter's own filling the placed outlines: a pixel only ever takes its
// coverage from the outlines around it (a test compares them).
#include <QGlyphRun>
#include <vector>

class QPainter;

namespace GlyphFill {
// Draws each of `runs` in turn with `g`'s pen where g.drawGlyphRun(QPointF(0, 0), run) would draw.
void draw(QPainter &g, const std::vector<QGlyphRun> &runs);

// Whether draw() fills these glyphs as outlines, group by group, with this painter: where the
// painter would draw them from its glyph cache (or in colour) they are left to it.
bool fillsOutlines(QPainter &g, const std::vector<QGlyphRun> &runs);
} // namespace GlyphFill
