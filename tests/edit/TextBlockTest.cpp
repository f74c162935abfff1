// Text blocks on the stage as a user meets them: taken by a click anywhere in their box, taken
// into the text palette with its Edit tool and given back whole when the palette closes, and
// kept line for line as the palette showed it, and on the stage, however long a title is.
#include "FlowFixture.h"
#include "document/PlotState.h"

#include "common/EntryLines.h"
#include "common/StageSession.h"
#include "menus/MenuMarks.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <functional>

class TextBlocks : public FlowTest {
  protected:
    // A pure white pixel of the block's box with ink on either side of it in its row: a gap
    // between two letters.
    static QPoint gapBetweenLetters(const InstrumentPtr &block) {
        const Picture &p = block->p;
        for (int y = 0; y < p.height(); ++y) {
            bool inkBefore = false;
            for (int x = 0; x < p.width(); ++x) {
                if (!p.isPureWhite(x, y)) {
                    inkBefore = true;
                    continue;
                }
                if (!inkBefore)
                    continue;
                for (int after = x + 1; after < p.width(); ++after)
                    if (!p.isPureWhite(after, y))
                        return QPoint(block->left + x, block->top + y);
            }
        }
        return {};
    }
    QImage screenNow() { return StageSession::canvasOnScreen(*w); }
};

// Shift-click toggles the block under the pointer: a press anywhere in the box takes it, a
// press beside it does not.
TEST_F(TextBlocks, AClickAnywhereInTheBoxTakesTheBlock) {
    emptyPlot();
    const InstrumentPtr block = placeText(QStringLiteral("I I I\n\nI I I"), {300, 250});
    ASSERT_TRUE(block && block->note);
    const QRect box = block->box();
    ASSERT_GT(box.height(), 30);
    const QPoint gap = gapBetweenLetters(block);
    ASSERT_FALSE(gap.isNull());
    ASSERT_TRUE(block->p.isPureWhite(gap.x() - block->left, gap.y() - block->top));
    struct Case {
        const char *name;
        QPoint at;
        bool takes;
    };
    const Case cases[] = {
        {"between letters", gap, true},
        {"on the blank line", QPoint(box.center().x(), box.top() + box.height() / 2), true},
        {"the top left corner", box.topLeft(), true},
        {"the bottom right corner", QPoint(box.left() + block->width - 1, box.top() + block->height - 1),
         true},
        {"just right of the box", QPoint(box.left() + block->width + 1, box.center().y()), false},
        {"just above the box", QPoint(box.center().x(), box.top() - 2), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        block->selected = false;
        click(c.at, Qt::ShiftModifier);
        EXPECT_EQ(block->selected, c.takes);
    }
    // A double-click in a gap selects the block alone, ready for the Edit tool.
    block->selected = false;
    doubleClick(gap);
    EXPECT_TRUE(block->selected);
}

// Whichever way the palette goes away, the block taken into it for editing is back on the
// stage where it was and as it was, on the screen too, and Undo and Redo take back and bring
// back its placing as before.
TEST_F(TextBlocks, ClosingThePaletteAfterTheEditToolPutsTheBlockBack) {
    struct Case {
        const char *name;
        std::function<void(TextPalette &)> close;
    };
    const Case cases[] = {
        {"Close", [](TextPalette &p) { p.closeButton->click(); }},
        {"Close with SaveStyle",
         [](TextPalette &p) {
             p.CheckStyle->setChecked(true);
             p.closeButton->click();
         }},
        {"Close with SaveText",
         [](TextPalette &p) {
             p.CheckText->setChecked(true);
             p.closeButton->click();
         }},
        {"Close with both boxes",
         [](TextPalette &p) {
             p.CheckStyle->setChecked(true);
             p.CheckText->setChecked(true);
             p.closeButton->click();
         }},
        {"Window > Text", [this](TextPalette &) { ASSERT_TRUE(choose("windowText")); }},
        {"the window's close box", [](TextPalette &p) { p.close(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        emptyPlot();
        addItem(100, 100, 40, 40, QStringLiteral("Amp"));
        const InstrumentPtr block = placeText(QStringLiteral("Lead vocal\nmic 1"), {400, 300});
        ASSERT_TRUE(block && block->note);
        settle();
        const QPoint was(block->left, block->top);
        const QImage before = screenNow();
        PlotState::markSaved();

        select(block);
        TextPalette &palette = *TextPalette::existing();
        // The Window > Text mark is on while the palette is in use.
        if (!MenuMarks::checked("WindowText")) {
            ASSERT_TRUE(choose("windowText"));
        }
        clickWidget(palette.canedit);
        ASSERT_FALSE(block->seen) << "taken into the palette";
        ASSERT_EQ(palette.textplace1->toPlainText(), QStringLiteral("Lead vocal\nmic 1"));

        c.close(palette);
        settle();
        EXPECT_TRUE(TextPalette::existing() == nullptr || !TextPalette::existing()->isVisible());
        ASSERT_NE(std::find(Plot::current().items.begin(), Plot::current().items.end(), block),
                  Plot::current().items.end());
        EXPECT_TRUE(block->seen);
        EXPECT_EQ(QPoint(block->left, block->top), was);
        EXPECT_EQ(block->message, QStringLiteral("Lead vocal\nmic 1"));
        EXPECT_FALSE(PlotState::changed());
        EXPECT_EQ(screenNow(), before) << "the stage shows it again";

        // Undo takes back its placing, which shows; Redo brings it back.
        ASSERT_TRUE(choose("EditUndo"));
        EXPECT_EQ(std::find(Plot::current().items.begin(), Plot::current().items.end(), block),
                  Plot::current().items.end());
        EXPECT_NE(screenNow(), before);
        ASSERT_TRUE(choose("EditRedo"));
        EXPECT_NE(std::find(Plot::current().items.begin(), Plot::current().items.end(), block),
                  Plot::current().items.end());
        EXPECT_EQ(screenNow(), before);

        if (TextPalette *p = TextPalette::existing())
            p->close();
        settle();
    }
}

// A title typed longer than the palette's box wraps within the box as the user types it, the
// block placed holds those same lines (and the lines typed below them, none left out), and it
// lands whole on the stage wherever the click is.
TEST_F(TextBlocks, ALongTitleWrapsAsThePaletteShowsItAndStaysOnTheStage) {
    const QString title = QStringLiteral("The Midnight Ramblers - Spring Tour 2027 - Main Stage Plot");
    const int stageWidth = w->stageCanvas->width();
    struct Case {
        const char *name;
        QStringList lines; // typed with Return between them
        int x;
    };
    const Case cases[] = {
        {"by the right edge", {title}, stageWidth - 5},
        {"by the left edge", {title}, 5},
        {"in the middle", {title}, stageWidth / 2},
        {"over a second line", {title, QStringLiteral("FOH left")}, stageWidth - 5},
        {"below the box's height", QStringList(12, QStringLiteral("Ly")) << title, stageWidth / 2},
    };
    emptyPlot();
    const InstrumentPtr line = placeText(QStringLiteral("Ly"), {300, 100});
    const InstrumentPtr two = placeText(QStringLiteral("Ly\nLy"), {300, 200});
    ASSERT_TRUE(line && two);
    const int spacing = two->height - line->height;
    ASSERT_GT(spacing, 8);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(choose("EditAddText"));
        TextPalette &palette = *TextPalette::existing();
        palette.textplace1->clear();
        for (int n = 0; n < c.lines.size(); ++n) {
            if (n > 0)
                QTest::keyClick(palette.textplace1, Qt::Key_Return);
            QTest::keyClicks(palette.textplace1, c.lines[n]);
        }
        settle();
        const QString typed = c.lines.join(QLatin1Char('\n'));
        ASSERT_EQ(palette.textplace1->toPlainText(), typed);
        const int shown = linesShown(*palette.textplace1);
        ASSERT_GT(shown, c.lines.size()) << "the title wraps in the box";
        const int room = palette.textplace1->lineWidth();
        palette.acceptButton->click();
        settle();
        click({c.x, 300});
        const InstrumentPtr block = Plot::current().items.back();
        ASSERT_TRUE(block->note);
        EXPECT_EQ(block->message, typed);
        EXPECT_LE(block->width, room) << "no wider than the box's lines";
        EXPECT_NEAR(block->height, line->height + (shown - 1) * spacing, spacing / 2)
            << "the lines the box showed";
        EXPECT_GE(block->left, 0);
        EXPECT_LE(block->left + block->width, stageWidth) << "whole on the stage";
        EXPECT_GE(block->top, 0);
        EXPECT_LE(block->top + block->height, w->stageCanvas->height()) << "whole on the stage";
        if (c.x == stageWidth / 2 && c.lines.size() == 1) {
            EXPECT_NEAR(block->left + block->width / 2, c.x, 1) << "centred on the click where it fits";
        }
    }
}
