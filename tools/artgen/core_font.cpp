/*
 * Turns text into small block letters from a built-in table of glyph patterns. Both drawing
 * functions go through forEachInkPixel, which measures the text, places its box around the centre
 * and reports each inked pixel; they differ just in what they do with that pixel. One sets it in
 * an image, the other fills a unit square through a painter. Layout and measuring share the same
 * glyph lookup, so a width from pixelTextWidth agrees with what is drawn.
 */
#include "core_font.h"

#include <QHash>

namespace art {

namespace {

// Each glyph is five rows; '#' is ink. Rows of one glyph share a width.
struct Glyph {
    // The array length must stay equal to kPixelFontHeight, since the drawing loop indexes rows up
    // to that constant.
    const char *rows[5];
};

// Widths vary by glyph: a full stop takes 1 column, most letters 3, N 4, and M and W 5. Letters
// are stored as capitals alone because the lookup raises its character first.
const QHash<QChar, Glyph> &glyphs() {
    static const QHash<QChar, Glyph> table = {
        {'A', {{".#.", "#.#", "###", "#.#", "#.#"}}},
        {'B', {{"##.", "#.#", "##.", "#.#", "##."}}},
        {'C', {{".##", "#..", "#..", "#..", ".##"}}},
        {'D', {{"##.", "#.#", "#.#", "#.#", "##."}}},
        {'E', {{"###", "#..", "##.", "#..", "###"}}},
        {'F', {{"###", "#..", "##.", "#..", "#.."}}},
        {'G', {{".##", "#..", "#.#", "#.#", ".##"}}},
        {'H', {{"#.#", "#.#", "###", "#.#", "#.#"}}},
        {'I', {{"###", ".#.", ".#.", ".#.", "###"}}},
        {'J', {{"..#", "..#", "..#", "#.#", ".#."}}},
        {'K', {{"#.#", "#.#", "##.", "#.#", "#.#"}}},
        {'L', {{"#..", "#..", "#..", "#..", "###"}}},
        {'M', {{"#...#", "##.##", "#.#.#", "#...#", "#...#"}}},
        {'N', {{"#..#", "##.#", "#.##", "#..#", "#..#"}}},
        {'O', {{".#.", "#.#", "#.#", "#.#", ".#."}}},
        {'P', {{"##.", "#.#", "##.", "#..", "#.."}}},
        {'Q', {{".#.", "#.#", "#.#", "##.", ".##"}}},
        {'R', {{"##.", "#.#", "##.", "#.#", "#.#"}}},
        {'S', {{".##", "#..", ".#.", "..#", "##."}}},
        {'T', {{"###", ".#.", ".#.", ".#.", ".#."}}},
        {'U', {{"#.#", "#.#", "#.#", "#.#", "###"}}},
        {'V', {{"#.#", "#.#", "#.#", "#.#", ".#."}}},
        {'W', {{"#...#", "#...#", "#.#.#", "##.##", "#...#"}}},
        {'X', {{"#.#", "#.#", ".#.", "#.#", "#.#"}}},
        {'Y', {{"#.#", "#.#", ".#.", ".#.", ".#."}}},
        {'Z', {{"###", "..#", ".#.", "#..", "###"}}},
        {'0', {{".#.", "#.#", "#.#", "#.#", ".#."}}},
        {'1', {{".#", "##", ".#", ".#", ".#"}}},
        {'2', {{"##.", "..#", ".#.", "#..", "###"}}},
        {'3', {{"##.", "..#", ".#.", "..#", "##."}}},
        {'4', {{"#.#", "#.#", "###", "..#", "..#"}}},
        {'5', {{"###", "#..", "##.", "..#", "##."}}},
        {'6', {{".##", "#..", "###", "#.#", "###"}}},
        {'7', {{"###", "..#", ".#.", ".#.", ".#."}}},
        {'8', {{"###", "#.#", "###", "#.#", "###"}}},
        {'9', {{"###", "#.#", "###", "..#", "##."}}},
        {' ', {{"..", "..", "..", "..", ".."}}},
        {'-', {{"...", "...", "###", "...", "..."}}},
        {'+', {{"...", ".#.", "###", ".#.", "..."}}},
        {'.', {{".", ".", ".", ".", "#"}}},
        {'/', {{"..#", "..#", ".#.", "#..", "#.."}}},
        {'"', {{"#.#", "#.#", "...", "...", "..."}}},
        {'\'', {{"#", "#", ".", ".", "."}}},
        {'(', {{".#", "#.", "#.", "#.", ".#"}}},
        {')', {{"#.", ".#", ".#", ".#", "#."}}},
        {'&', {{".#.", "#.#", ".#.", "#.#", ".##"}}},
        {'#', {{"#.#", "###", "#.#", "###", "#.#"}}},
        {'?', {{"##.", "..#", ".#.", "...", ".#."}}},
        {':', {{".", "#", ".", "#", "."}}},
    };
    return table;
}

// Finds the glyph for one UTF-16 unit, so a character outside the basic plane comes out as two
// question marks.
const Glyph &glyphFor(QChar c) {
    const auto &table = glyphs();
    auto it = table.constFind(c.toUpper());
    // The '?' entry must stay in the table: it is dereferenced here without a check, for any
    // character that has no glyph.
    return it != table.constEnd() ? *it : *table.constFind(QLatin1Char('?'));
}

// Measures the top row and trusts the others to be as long; a shorter row would be read past its
// end by the drawing loop.
int glyphWidth(const Glyph &g) {
    return int(qstrlen(g.rows[0]));
}

} // namespace

// Adds one blank column after each glyph, then takes the last one off. "AB" gives 3+1+3+1 = 8,
// less 1, so 7; empty text gives 0 rather than -1.
int pixelTextWidth(const QString &text) {
    int width = 0;
    for (QChar c : text)
        width += glyphWidth(glyphFor(c)) + 1;
    return width > 0 ? width - 1 : 0;
}

namespace {

// Calls `ink(x, y)` for every inked pixel of the text whose box is centred on `centre`.
template <typename Ink> void forEachInkPixel(QPoint centre, const QString &text, Ink ink) {
    // Integer halving decides the side for even widths. With centre x 10, a width of 7 starts at 7
    // and covers 7 to 13, evenly around 10; a width of 6 also starts at 7 and covers 7 to 12, one
    // column heavier on the left.
    int x = centre.x() - pixelTextWidth(text) / 2;
    // Five rows halve to 2, so the text runs from two rows above the centre to two below it.
    const int top = centre.y() - kPixelFontHeight / 2;
    for (QChar c : text) {
        const Glyph &g = glyphFor(c);
        const int w = glyphWidth(g);
        for (int row = 0; row < kPixelFontHeight; ++row)
            for (int col = 0; col < w; ++col)
                if (g.rows[row][col] == '#')
                    ink(x + col, top + row);
        x += w + 1;
    }
}

} // namespace

void drawPixelText(QImage &image, QPoint centre, const QString &text, const QColor &colour) {
    const QRgb rgb = colour.rgb();
    // Pixels outside the image are skipped one by one, so a caption too wide for its picture is
    // cut at the edge. The colour's alpha is dropped by rgb(), which makes each pixel opaque.
    forEachInkPixel(centre, text, [&](int px, int py) {
        if (image.rect().contains(px, py))
            image.setPixel(px, py, rgb);
    });
}

void paintPixelText(QPainter &painter, QPoint centre, const QString &text, const QColor &colour) {
    // The painter's transform applies to each square, so a pixel grows with the scale and tilts
    // with the rotation; the colour keeps its alpha here.
    forEachInkPixel(centre, text, [&](int px, int py) { painter.fillRect(QRectF(px, py, 1, 1), colour); });
}

} // namespace art
