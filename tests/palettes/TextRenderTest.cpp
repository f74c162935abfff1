// Rendering a text block: cropped to the ink, every line as typed, in its size, weight, colour
// and alignment; exact white is its only transparency.
#include "plot/TextStyle.h"

#include <gtest/gtest.h>

namespace {
// The smallest rectangle of the rows [top, bottom) that holds every pixel that is not white.
QRect inkIn(const Picture &p, int top = 0, int bottom = -1) {
    if (bottom < 0)
        bottom = p.height();
    int l = p.width(), r = -1, t = -1, b = -1;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < p.width(); ++x)
            if (!p.isPureWhite(x, y)) {
                l = std::min(l, x);
                r = std::max(r, x);
                if (t < 0)
                    t = y;
                b = y;
            }
    return r < 0 ? QRect() : QRect(l, t, r - l + 1, b - t + 1);
}

int darkPixels(const Picture &p) {
    int n = 0;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x)
            if (qGray(p.pixel(x, y)) < 128)
                ++n;
    return n;
}

TextStyle style(double size = 12, bool bold = false, QColor color = Qt::black, int alignment = 1) {
    TextStyle s;
    s.size = size;
    s.bold = bold;
    s.color = color;
    s.alignment = alignment;
    return s;
}

// A title longer than the palette's entry is wide.
const QString kTitle = QStringLiteral("The Midnight Ramblers - Spring Tour 2027 - Main Stage Plot");

// How tall one line of 18-point text is, and how far apart two lines stand.
struct LineHeights {
    int one;
    int spacing;
};
LineHeights lineHeights() {
    const int one = renderTextBlock(QStringLiteral("Ly"), style(18)).height();
    return {one, renderTextBlock(QStringLiteral("Ly\nLy"), style(18)).height() - one};
}
} // namespace

TEST(TextRender, PictureIsCroppedToTheInkAndDrawsWhiteTransparent) {
    const Picture p = renderTextBlock(QStringLiteral("\n   Stage left"), style());
    ASSERT_FALSE(p.isNull());
    EXPECT_EQ(p.Transparent(), 1);
    EXPECT_LT(p.width(), 290);
    EXPECT_LT(p.height(), 40);
    // No blank margin: ink touches all four edges.
    EXPECT_EQ(inkIn(p), QRect(0, 0, p.width(), p.height()));
}

TEST(TextRender, BiggerTextMakesABiggerPicture) {
    const Picture small = renderTextBlock(QStringLiteral("Mon 1"), style(12));
    const Picture big = renderTextBlock(QStringLiteral("Mon 1"), style(36));
    EXPECT_GT(big.height(), small.height() * 2);
    EXPECT_GT(big.width(), small.width() * 2);
}

TEST(TextRender, BoldLaysDownMoreInk) {
    const Picture plain = renderTextBlock(QStringLiteral("Drum riser"), style(20, false));
    const Picture bold = renderTextBlock(QStringLiteral("Drum riser"), style(20, true));
    EXPECT_GT(darkPixels(bold), darkPixels(plain) * 11 / 10);
}

TEST(TextRender, InkTakesTheTextColour) {
    const Picture p = renderTextBlock(QStringLiteral("HHHH"), style(24, true, QColor(200, 0, 0)));
    int red = 0, other = 0;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) {
            const QRgb c = p.pixel(x, y);
            if (c == qRgb(200, 0, 0))
                ++red;
            else if (qRed(c) < qGreen(c) || qRed(c) < qBlue(c))
                ++other;
        }
    EXPECT_GT(red, 50);
    EXPECT_EQ(other, 0);
}

TEST(TextRender, PureWhiteTextLeavesNoInk) {
    const Picture p = renderTextBlock(QStringLiteral("ghost"), style(24, false, Qt::white));
    EXPECT_TRUE(inkIn(p).isNull());
    EXPECT_LE(p.width() * p.height(), 1);
}

// A long line over a short one: the alignment shows in where the short line's ink lies.
TEST(TextRender, AlignmentPlacesTheShorterLine) {
    const QString text = QStringLiteral("WWWWWWWWWW\nI");
    struct Case {
        int alignment;
        const char *where;
    };
    for (const Case c : {Case{1, "left"}, Case{2, "centre"}, Case{3, "right"}, Case{0, "default"}}) {
        SCOPED_TRACE(c.where);
        const Picture p = renderTextBlock(text, style(20, false, Qt::black, c.alignment));
        const QRect shortLine = inkIn(p, p.height() / 2 + 2);
        ASSERT_FALSE(shortLine.isNull());
        const int mid = shortLine.center().x();
        if (c.alignment == 2)
            EXPECT_NEAR(mid, p.width() / 2, 4);
        else if (c.alignment == 3)
            EXPECT_GE(shortLine.right(), p.width() - 4);
        else
            EXPECT_LE(shortLine.left(), 4);
    }
}

TEST(TextRender, OneLineIsTheSamePictureUnderEveryAlignment) {
    const QImage left = renderTextBlock(QStringLiteral("Keys"), style(18, false, Qt::black, 1)).image();
    for (int a : {2, 3})
        EXPECT_EQ(renderTextBlock(QStringLiteral("Keys"), style(18, false, Qt::black, a)).image(), left);
}

// Without a width the block keeps the lines the user typed, however long or many: none is
// wrapped and none is left out.
TEST(TextRender, EveryLineIsKeptAsTyped) {
    const QString &title = kTitle;
    const auto [one, spacing] = lineHeights();
    ASSERT_GT(spacing, 10);
    struct Case {
        const char *name;
        QString text;
        int lines;
    };
    const Case cases[] = {
        {"one long title", title, 1},
        {"a long title over a short line", title + QStringLiteral("\nFOH"), 2},
        {"twelve short lines", QStringLiteral("Ly\n").repeated(11) + QStringLiteral("Ly"), 12},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Picture p = renderTextBlock(c.text, style(18));
        // Lines of the same font stand one spacing apart: the height counts them.
        EXPECT_NEAR(p.height(), one + (c.lines - 1) * spacing, spacing / 2);
        if (c.text.startsWith(title)) {
            EXPECT_GT(p.width(), 290 * 3 / 2) << "wider than the entry's box, on one line";
            const Picture alone = renderTextBlock(title, style(18));
            EXPECT_EQ(p.width(), alone.width());
        }
    }
}

// Within the entry's width a line too long for it wraps there, as the entry shows it, and no line
// is left out below the entry's height; a block whose lines fit is the picture it always was.
TEST(TextRender, ALineLongerThanTheWidthWrapsWithinIt) {
    const QString &title = kTitle;
    const int width = 282;
    const auto [one, spacing] = lineHeights();
    struct Case {
        const char *name;
        QString text;
        int alignment;
    };
    const Case cases[] = {
        {"one long title", title, 1},
        {"centred over a short line", title + QStringLiteral("\nFOH"), 2},
        {"right, below twelve short lines", QStringLiteral("Ly\n").repeated(12) + title, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const TextStyle s = style(18, false, Qt::black, c.alignment);
        const TextBlockLayout wrapped(c.text, s, width);
        const TextBlockLayout typed(c.text, s);
        ASSERT_GT(wrapped.lines().size(), typed.lines().size());
        const Picture p = renderTextBlock(c.text, s, width);
        EXPECT_EQ(p.image(), wrapped.picture().image());
        EXPECT_LE(p.width(), width);
        EXPECT_NEAR(p.height(), one + int(wrapped.lines().size() - 1) * spacing, spacing / 2);
        QString text;
        for (const TextBlockLine &line : wrapped.lines())
            text += line.text;
        EXPECT_EQ(text, QString(c.text).remove(QLatin1Char('\n'))) << "every letter, in order";
    }
    for (int alignment : {0, 1, 2, 3}) {
        SCOPED_TRACE(alignment);
        const QString fits = QStringLiteral("Drum riser 8 x 8\nKeys");
        const TextStyle s = style(18, true, Qt::black, alignment);
        EXPECT_EQ(renderTextBlock(fits, s, width).image(), renderTextBlock(fits, s).image());
    }
}
