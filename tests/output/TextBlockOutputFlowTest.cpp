// Text blocks placed through the text palette as a user places them, at every size its buttons
// reach, plain and bold, in a few installed fonts, then exported to JPEG and PDF and printed:
// every output shows every line and every word the stage shows, the last word whole.
#include "OutputFixture.h"

#include "common/EntryLines.h"

#include "app/Document.h"
#include "menus/MenuBar.h"
#include "palettes/TextPalette.h"
#include "palettes/TextPaletteEntry.h"
#include "plot/TextStyle.h"

#include <QFontDatabase>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <cmath>

namespace {
// The sizes the palette's Bigger button reaches from a new block's 12.
std::vector<int> paletteSizes() {
    std::vector<int> sizes;
    for (int size = 12; size <= 48; size += 2)
        sizes.push_back(size);
    return sizes;
}

void click(QWidget *target, QPoint at = QPoint(5, 5)) {
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, QPointF(at), target->mapToGlobal(QPointF(at)), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {});
        QApplication::sendEvent(target, &e);
    }
}

// Where ink lies over `area` (stage pixels) of an output whose pixels are `kx` x `ky` stage
// pixels: how many of its pixels are dark, and how far right (stage pixels) the dark ones reach.
struct InkOver {
    int pixels = 0;
    double right = -1;
};
InkOver inkOver(const QImage &image, const QRectF &area, double kx, double ky) {
    InkOver ink;
    const QRect at(QPoint(int(std::floor(area.left() * kx)), int(std::floor(area.top() * ky))),
                   QPoint(int(std::ceil(area.right() * kx)), int(std::ceil(area.bottom() * ky))));
    for (int y = at.top(); y <= at.bottom(); ++y)
        for (int x = at.left(); x <= at.right(); ++x)
            if (image.valid(x, y) && qGray(image.pixel(x, y)) < 160) {
                ++ink.pixels;
                ink.right = std::max(ink.right, (x + 1) / kx);
            }
    return ink;
}

struct Placed {
    InstrumentPtr item;
    int size;
    int lines; // as the palette's entry showed them
};

// One plot of the table: a text in a font, plain or bold, at some of the palette's sizes.
struct Row {
    const char *text;
    const char *font; // nullptr: the palette's own font
    bool bold;
    std::vector<int> sizes;
};
} // namespace

class TextBlockFlowTest : public OutputTest {
  protected:
    void SetUp() override {
        OutputTest::SetUp();
        StageCommands::bindPalettes(*w);
        bindEditCommands(*w, TA::editGestures(*w));
        w->setStageSize(kWidth, kHeight);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    }

    // The block typed into the palette, styled with its tools, armed with OK and placed with a
    // click whose point puts its top-left at (left, top); `shown` is how many lines the entry
    // showed it in. The palette is as wide as it goes, so that most blocks keep their lines.
    InstrumentPtr placeBlock(const Row &row, int size, int left, int top, int &shown) {
        if (!CommandDispatch::run(QStringLiteral("EditAddText")))
            return {};
        TextPalette *palette = TextPalette::existing();
        if (!palette)
            return {};
        palette->resize(palette->maximumWidth(), palette->height());
        TextPaletteEntry *entry = palette->textplace1;
        entry->setFocus();
        const QStringList lines = QString::fromUtf8(row.text).split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i) {
            if (i > 0)
                QTest::keyClick(entry, Qt::Key_Return);
            QTest::keyClicks(entry, lines[i]);
        }
        if (row.font) {
            click(palette->canfont);
            QMenu *fonts = MenuBar::instance().fontsMenu()->menu();
            for (QAction *a : fonts->actions())
                if (a->text() == QLatin1String(row.font)) {
                    a->trigger();
                    break;
                }
            fonts->hide();
        }
        if (row.bold)
            click(palette->canbold);
        while (entry->textSize() < size)
            click(palette->canbig);
        if (entry->textSize() != size || entry->bold() != row.bold ||
            (row.font && entry->style().font != QLatin1String(row.font)))
            return {}; // the tools did not give the style asked for
        QApplication::processEvents();
        shown = linesShown(*entry);
        palette->acceptButton->click();
        QApplication::processEvents();
        const QSize pending = Document::open().pending.pick_pic.image().size();
        const QPoint at(left + pending.width() / 2, top + pending.height() / 2);
        const std::size_t before = Plot::current().items.size();
        click(w->stageCanvas, at);
        QApplication::processEvents();
        return Plot::current().items.size() == before + 1 ? Plot::current().items.back() : InstrumentPtr();
    }

    // Every block of the row, one under the other down the stage.
    std::vector<Placed> placeRow(const Row &row) {
        std::vector<Placed> placed;
        int top = 8;
        for (int size : row.sizes) {
            int lines = 0;
            InstrumentPtr item = placeBlock(row, size, 8, top, lines);
            if (!item) {
                ADD_FAILURE() << row.text << " at " << size << " was not placed";
                return placed;
            }
            placed.push_back({item, size, lines});
            top = item->top + item->p.height() + 12;
        }
        EXPECT_LT(top, kHeight - Plot::current().bandHeight()) << "the row fits above the band";
        return placed;
    }

    // The row taken off the stage again, through Edit > Select All and Edit > Delete.
    void clearStage() {
        // The stage in front again, so that Edit acts on its items and not on the palette's text.
        w->activateWindow();
        w->stageCanvas->setFocus();
        QApplication::processEvents();
        CommandDispatch::run(QStringLiteral("EditSelectAll"));
        CommandDispatch::run(QStringLiteral("EditDelete"));
        QApplication::processEvents();
    }

    // The block's lines and words as the one layout gives them, checked against what the stage
    // holds: its picture is the layout's, and it holds every line and word as typed.
    static TextBlockLayout layoutOf(const StageItem &it) {
        return TextBlockLayout::forPicture(
            it.message, TextStyle::of(it.fontname, it.notesize, it.notebold, it.notecolor, it.lined),
            it.p.image().size());
    }

    // Every word of every block shows in `out` (its pixels `kx` x `ky` stage pixels), and the
    // last word of each block reaches as far right as it does on the stage.
    static void expectEveryWord(const char *output, const QImage &out, double kx, double ky,
                                const QImage &onStage, const std::vector<Placed> &placed) {
        for (const Placed &b : placed) {
            const StageItem &it = *b.item;
            const TextBlockLayout layout = layoutOf(it);
            const QPointF at(it.left, it.top);
            for (const TextBlockLine &line : layout.lines())
                for (const QRectF &word : line.words) {
                    const QRectF place = word.translated(at);
                    EXPECT_GT(inkOver(out, place, kx, ky).pixels, 0)
                        << output << ": a word of \"" << line.text.toStdString() << "\" at size " << b.size;
                }
            const QRectF last = layout.lines().back().words.back().translated(at).adjusted(-1, 1, 4, -1);
            const double stageRight = inkOver(onStage, last, 1, 1).right;
            const double outRight = inkOver(out, last, kx, ky).right;
            EXPECT_NEAR(outRight, stageRight, 1.5 + 1 / kx)
                << output << ": the last word of \"" << it.message.toStdString() << "\" at size " << b.size;
        }
    }

    static constexpr int kWidth = 1240;
    static constexpr int kHeight = 1000;
};

TEST_F(TextBlockFlowTest, EveryOutputShowsEveryLineAndWordTheStageShows) {
    const char *sentence = "Monitor world SR two wedges";
    const char *list = "Vox 1 SL\nGtr amp, 2 wedges\nKeys";
    std::vector<int> even, odd; // the palette's sizes, every other one, so that a row fits the stage
    for (int size : paletteSizes())
        (((size - 12) / 2) % 2 == 0 ? even : odd).push_back(size);
    std::vector<Row> rows;
    for (const char *font : {static_cast<const char *>(nullptr), "DejaVu Serif", "URW Gothic"}) {
        if (font && !QFontDatabase::hasFamily(QLatin1String(font)))
            continue; // not installed on this machine
        for (bool bold : {false, true}) {
            rows.push_back({sentence, font, bold, even});
            rows.push_back({sentence, font, bold, odd});
        }
    }
    rows.push_back({list, nullptr, false, {12, 26, 48}});
    rows.push_back({list, "DejaVu Serif", true, {14, 30, 46}});
    ASSERT_GE(rows.size(), 6u);

    int n = 0;
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(row.text) + " in " + (row.font ? row.font : "the palette's font") +
                     (row.bold ? ", bold" : ""));
        const std::vector<Placed> placed = placeRow(row);
        ASSERT_EQ(placed.size(), row.sizes.size());

        // The one layout: the stage shows its picture, and it holds the lines the entry showed
        // and every word typed, in order.
        const QString typed = QString::fromUtf8(row.text);
        for (const Placed &b : placed) {
            const TextBlockLayout layout = layoutOf(*b.item);
            EXPECT_EQ(layout.picture().image(), b.item->p.image()) << b.size;
            ASSERT_EQ(layout.lines().size(), std::size_t(b.lines)) << b.size;
            QString text;
            std::size_t words = 0;
            for (const TextBlockLine &line : layout.lines()) {
                text += line.text;
                words += line.words.size();
            }
            EXPECT_EQ(text, QString(typed).remove(QLatin1Char('\n'))) << b.size;
            EXPECT_EQ(words,
                      std::size_t(
                          typed.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts).size()))
                << b.size;
        }
        const QImage onStage = screen();
        expectEveryWord("the stage", onStage, 1, 1, onStage, placed);

        const QString jpg = path(QStringLiteral("row%1.jpg").arg(n));
        const QString pdf = path(QStringLiteral("row%1.pdf").arg(n));
        ++n;
        ScriptedDialogs dialogs;
        dialogs.saveFiles = {jpg, pdf};
        ASSERT_TRUE(CommandDispatch::run(QStringLiteral("ExportAsJPG")));
        ASSERT_TRUE(CommandDispatch::run(QStringLiteral("ExportAsPDF")));
        QFile::remove(printed());
        EXPECT_FALSE(CommandDispatch::run(QStringLiteral("FilePrint")));
        ASSERT_TRUE(dialogs.shown.isEmpty()) << dialogs.shown.join(QLatin1Char('|')).toStdString();

        const QImage jpeg = QImage(jpg).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(jpeg.isNull());
        expectEveryWord("JPEG", jpeg, double(jpeg.width()) / kWidth, double(jpeg.height()) / kHeight, onStage,
                        placed);
        for (const auto &[output, file] : {std::pair{"PDF", pdf}, std::pair{"paper", printed()}}) {
            const QImage page = pdfImage(readAll(file));
            ASSERT_FALSE(page.isNull()) << output;
            expectEveryWord(output, page, double(page.width()) / kWidth, double(page.height()) / kHeight,
                            onStage, placed);
        }
        clearStage();
        ASSERT_TRUE(Plot::current().items.empty());
    }
}

// A note line longer than the palette's entry, typed through Edit > Add Text on a stage of the
// smallest size: the entry wraps it, the block placed has the entry's lines and stays whole on
// the stage wherever it is clicked, and the PDF shows every word of it, the last one whole.
TEST_F(TextBlockFlowTest, ALongNoteLineWrapsAsTheEntryShowsItOnTheStageAndInThePdf) {
    w->setStageSize(720, 576);
    QApplication::processEvents();
    const QString crew =
        QStringLiteral("Stage crew: all power from PWR1-PWR5 only, no extension leads across the "
                       "downstage edge, gaffer every cable run");
    const QString longer = crew + QStringLiteral(", tape every wedge line to the deck and keep the SR wing "
                                                 "clear for the quick change at the top of the second set");
    struct Case {
        const char *name;
        QString text;
        int x; // where the stage is clicked
    };
    const Case cases[] = {
        {"the crew's note by the right edge", crew, 700},
        {"a longer note in the middle", longer, 360},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(CommandDispatch::run(QStringLiteral("EditAddText")));
        TextPalette *palette = TextPalette::existing();
        ASSERT_NE(palette, nullptr);
        TextPaletteEntry *entry = palette->textplace1;
        entry->setFocus();
        QTest::keyClicks(entry, c.text);
        QApplication::processEvents();
        ASSERT_EQ(entry->toPlainText(), c.text);
        const int shown = linesShown(*entry);
        EXPECT_GT(shown, 1) << "the entry wraps the line: the user sees how long it runs";
        palette->acceptButton->click();
        QApplication::processEvents();
        click(w->stageCanvas, QPoint(c.x, 200));
        QApplication::processEvents();
        ASSERT_FALSE(Plot::current().items.empty());
        const InstrumentPtr block = Plot::current().items.back();
        ASSERT_TRUE(block->note);
        EXPECT_EQ(block->message, c.text);
        EXPECT_GE(block->left, 0);
        EXPECT_LE(block->left + block->width, w->stageCanvas->width()) << "whole on the stage";

        const TextBlockLayout layout = layoutOf(*block);
        EXPECT_EQ(layout.picture().image(), block->p.image());
        EXPECT_EQ(layout.lines().size(), std::size_t(shown)) << "the lines the entry showed";
        QString text;
        for (const TextBlockLine &line : layout.lines())
            text += line.text;
        EXPECT_EQ(text, c.text) << "every word, in order";

        const QImage onStage = screen();
        const std::vector<Placed> placed{{block, 12, shown}};
        expectEveryWord("the stage", onStage, 1, 1, onStage, placed);
        const QString pdf = path(QStringLiteral("note%1.pdf").arg(n++));
        ScriptedDialogs dialogs;
        dialogs.saveFiles = {pdf};
        ASSERT_TRUE(CommandDispatch::run(QStringLiteral("ExportAsPDF")));
        ASSERT_TRUE(dialogs.shown.isEmpty()) << dialogs.shown.join(QLatin1Char('|')).toStdString();
        const QImage page = pdfImage(readAll(pdf));
        ASSERT_FALSE(page.isNull());
        expectEveryWord("PDF", page, double(page.width()) / 720, double(page.height()) / 576, onStage,
                        placed);
        clearStage();
    }
}

// At any scale an output draws the block's one layout whole: its ink keeps within the picture
// the layout hands over (nothing of a glyph is cut at its edges), and spans the stage's ink
// times the scale, give or take what a glyph drawn finer than the stage's pixels comes to.
TEST(TextBlockLayoutTest, AtEveryScaleTheWholeBlockIsDrawn) {
    const auto inkOf = [](const QImage &image) {
        QRect r;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) > 0)
                    r |= QRect(x, y, 1, 1);
        return r;
    };
    for (const char *font : {"", "DejaVu Sans", "DejaVu Serif", "URW Gothic"})
        for (bool bold : {false, true})
            for (int size : paletteSizes())
                for (double scale : {4.0, 7.3}) {
                    TextStyle style;
                    style.font = QLatin1String(font);
                    style.size = size;
                    style.bold = bold;
                    const TextBlockLayout layout(QStringLiteral("Monitor world SR two wedges"), style);
                    const TextBlockLayout::Scaled out = layout.scaled(scale, scale);
                    ASSERT_FALSE(out.image.isNull());
                    const QRect ink = inkOf(out.image);
                    const std::string c = std::string(font) + (bold ? " bold " : " ") + std::to_string(size) +
                                          " x" + std::to_string(scale);
                    EXPECT_GT(ink.left(), 0) << c;
                    EXPECT_GT(ink.top(), 0) << c;
                    EXPECT_LT(ink.right(), out.image.width() - 1) << c;
                    EXPECT_LT(ink.bottom(), out.image.height() - 1) << c;
                    const QRectF onStage(QPointF(0, 0), QSizeF(layout.ink().size()) * scale);
                    const QRectF drawn = QRectF(ink).translated(out.offset);
                    EXPECT_NEAR(drawn.left(), onStage.left(), 2 * scale) << c;
                    EXPECT_NEAR(drawn.right(), onStage.right(), 2 * scale) << c;
                    EXPECT_NEAR(drawn.top(), onStage.top(), 2 * scale) << c;
                    EXPECT_NEAR(drawn.bottom(), onStage.bottom(), 2 * scale) << c;
                }
}

// A block whose picture holds its text wrapped within a width (the plot's title within its 535
// pixels, a block made where the entry wrapped its lines) is drawn in those same lines, not in
// the lines as typed squeezed into the picture.
TEST(TextBlockLayoutTest, APictureOfWrappedLinesKeepsThemInEveryOutput) {
    struct Case {
        const char *text;
        int width;
        int size;
        bool bold;
        int alignment;
    };
    for (const Case &c :
         {Case{"Spring tour 2026, Riverside Hall main stage, load in at noon sharp", 535, 18, false, 1},
          Case{"Spring tour 2026, Riverside Hall main stage, load in at noon sharp", 535, 24, true, 1},
          Case{"Monitor world SR two wedges and a side fill", 290, 16, false, 1},
          Case{"Drum riser 8 x 8\nKeys on a 4 x 8 riser, stage left of the drums", 290, 20, true, 1},
          Case{"Stage crew: all power from PWR1-PWR5 only, no extension leads across the downstage edge, "
               "gaffer every cable run",
               282, 12, false, 2},
          Case{"Stage crew: all power from PWR1-PWR5 only, no extension leads across the downstage edge, "
               "gaffer every cable run",
               282, 14, true, 3},
          Case{"SR wing: https://example.org/riders/the-midnight-ramblers/spring-tour-2027/stage-plot-v12",
               282, 12, false, 2}}) {
        SCOPED_TRACE(c.text);
        TextStyle style;
        style.size = c.size;
        style.bold = c.bold;
        style.alignment = c.alignment;
        const TextBlockLayout made(QString::fromLatin1(c.text), style, c.width);
        const TextBlockLayout typed(QString::fromLatin1(c.text), style);
        ASSERT_GT(made.lines().size(), typed.lines().size()) << "the case wraps";
        const Picture shown = made.picture();
        const TextBlockLayout drawn =
            TextBlockLayout::forPicture(QString::fromLatin1(c.text), style, shown.image().size());
        ASSERT_EQ(drawn.lines().size(), made.lines().size());
        for (std::size_t i = 0; i < made.lines().size(); ++i)
            EXPECT_EQ(drawn.lines()[i].text, made.lines()[i].text);
        EXPECT_EQ(drawn.picture().image(), shown.image());
    }
    // Lines as typed stay as typed in a picture of their own size.
    TextStyle style;
    style.size = 30;
    const TextBlockLayout typed(QStringLiteral("Monitor world SR two wedges"), style);
    EXPECT_EQ(TextBlockLayout::forPicture(QStringLiteral("Monitor world SR two wedges"), style,
                                          typed.picture().image().size())
                  .lines()
                  .size(),
              1u);
}
