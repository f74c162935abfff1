// Writing a grid page onto the stage: the page is stored, drawn into a 175 x 130 picture
// from its cells (each in its own font and alignment) and put into its column of the band.
#include "app/Globals.h"
#include "inputlist/ListPageLayout.h"
#include "inputlist/new_win.h"
#include "output/BandDrawings.h"
#include "output/ListColumns.h"
#include "output/StyledTextPrinter.h"
#include "platform/Announce.h"
#include "platform/CanvasControl.h"
#include "platform/TextAlignment.h"
#include "plot/StageView.h"

#include <QApplication>
#include <QLabel>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <vector>

namespace {
constexpr int kPicWidth = 175;
constexpr int kPicHeight = 130;
constexpr int kRow = 16;
// The rows start at the picture's top: a row drawn from above it would lose the top of its
// letters under the band's top line.
constexpr int kFirstRowTop = 0;
// A cell's text keeps a pixel clear on either side within its column, and the page keeps its
// text clear of the band's column lines: the picture lies 2 pixels right of the line before
// it and 3 pixels left of the line after it.
constexpr int kCellPadding = 1;
constexpr int kPageInset = 1;
constexpr int kTextRight = kPicWidth - 1;

// Page p is written into the band's pth column, which a stage shows once it is wide enough for p
// columns; pages 1 to 4 fit the smallest stage.
constexpr int kPagesOnTheSmallestStage = 4;

// One cell as the page shows it: its text, font and alignment, in its column. The font is kept
// by its description: a drawing may be kept until the program ends, past the font system.
struct PageCell {
    QString text;
    QString font;
    Qt::Alignment alignment;
    int x, y, width;
};

// One cell's text wrapped at the column's width less its padding, and never past the page's
// text edge; only the lines that fit the row are drawn.
void drawCell(QPainter &g, const PageCell &cell) {
    g.fillRect(QRect(cell.x, cell.y, cell.width, kRow), Qt::white);
    if (cell.text.isEmpty())
        return;
    const int x = cell.x + kCellPadding;
    const int width = std::min(cell.width - 2 * kCellPadding, kTextRight - x);
    if (width < 1)
        return;
    QTextDocument doc;
    QFont font;
    font.fromString(cell.font);
    doc.setDefaultFont(font);
    doc.setPlainText(cell.text);
    QTextCursor cursor(&doc);
    cursor.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setAlignment(cell.alignment);
    cursor.mergeBlockFormat(format);
    StyledTextPrinter printer(doc, width);
    printer.DrawBlock(g, x, cell.y, kRow);
}

void drawPage(QPainter &g, const std::vector<PageCell> &cells) {
    g.fillRect(QRect(0, 0, kPicWidth, kPicHeight), Qt::white);
    for (const PageCell &cell : cells)
        drawCell(g, cell);
}

struct PageColumn {
    int x;
    int width;
};

// The columns of a page of `count` columns `w1`, `w2`, `w3` wide, as the page picture has them.
std::vector<PageColumn> pageColumns(const QString &count, int w1, int w2, int w3) {
    const int o = kPageInset;
    if (count == QLatin1String("3"))
        return {{o, w1 + 1}, {o + w1 + 1, w2 + 1}, {o + w1 + w2 + 2, w3 + 1}};
    if (count == QLatin1String("2"))
        return {{o, w1 + 1}, {o + w1 + 1, w2 + 1}};
    if (count == QLatin1String("1"))
        return {{o, w1 + 1}};
    return {};
}

// The alignment selector (0..2) that governs each column, by the page's column count.
constexpr int kColumnSelector[4][3] = {{0, 0, 0}, {1, 0, 0}, {0, 2, 0}, {0, 1, 2}};

// A page picture read with the plot: drawn again from the page's stored cells and layout, in the
// grid's cell font; when that gives exactly the picture, that is how it was drawn.
BandDrawings::Drawing storedPageDrawing(std::size_t index, const Picture &picture) {
    const QStringList *stored = Plot::current().page(int(index) + 1);
    if (!stored || index >= std::size_t(Plot::current().listPageLayouts.size()) ||
        picture.image().size() != QSize(kPicWidth, kPicHeight))
        return {};
    const ListPageLayout::Entry e =
        ListPageLayout::parse(Plot::current().listPageLayouts.at(qsizetype(index)));
    const std::vector<PageColumn> columns = pageColumns(e.count, e.widths[0], e.widths[1], e.widths[2]);
    if (!e.hasWidths || columns.empty())
        return {};
    QFont font = QApplication::font();
    font.setPixelSize(11);
    const int n = int(columns.size());
    std::vector<PageCell> page;
    for (int c = 0; c < n; ++c)
        for (int r = 0; r < 8; ++r) {
            const qsizetype i = r * n + c;
            const int code = e.codes[kColumnSelector[n][c]];
            page.push_back({i < stored->size() ? stored->at(i) : QString(), font.toString(), TextAlignment::toQt(code),
                            columns[std::size_t(c)].x, kFirstRowTop + kRow * r, columns[std::size_t(c)].width});
        }
    QImage again(kPicWidth, kPicHeight, QImage::Format_RGB32);
    {
        QPainter g(&again);
        drawPage(g, page);
    }
    if (again != picture.image().convertToFormat(QImage::Format_RGB32))
        return {};
    return [page = std::move(page)](QPainter &g) { drawPage(g, page); };
}
} // namespace

void installStoredPageDrawings() { BandDrawings::setRebuilder(storedPageDrawing); }

void new_win::PushButton1_Action() {
    big_pic = Picture(kPicWidth, kPicHeight);
    StageView &stage = StageView::instance();
    const int page = pageShown();
    if (page > kPagesOnTheSmallestStage && page <= kListColumns &&
        stage.canvasSize().width() < stageWidthFor(page))
        stage.widenWithoutReadout(stageWidthFor(page));
    Do_write(page - 1);
    Announce::say(this, QStringLiteral("Input list page %1 written to the stage").arg(page));
}

void new_win::Do_write(std::int32_t index) {
    Write_current();
    if (big_pic.isNull())
        big_pic = Picture(kPicWidth, kPicHeight);
    const std::vector<PageColumn> columns =
        pageColumns(G.gridColumns, Colmcan1->width(), Colmcan2->width(), Colmcan3->width());
    // The page as it is now, kept with its picture: print and export draw the same page at
    // their scale, whatever the cells hold later.
    std::vector<PageCell> page;
    const int n = int(columns.size());
    for (int c = 0; c < n; ++c) {
        int y = kFirstRowTop;
        for (int r = 0; r < 8; ++r) {
            const GridCell &cell = *cells[std::size_t(r * n + c)];
            page.push_back({cell.text(), cell.font().toString(), cell.horizontalAlignment(), columns[std::size_t(c)].x, y,
                            columns[std::size_t(c)].width});
            y += kRow;
        }
    }
    {
        QPainter g(&big_pic.edit());
        drawPage(g, page);
    }
    BandDrawings::remember(big_pic, [page = std::move(page)](QPainter &g) { drawPage(g, page); });
    StageView &stage = StageView::instance();
    if (index >= 0 && std::size_t(index) < stage.plot.listPages.size())
        stage.plot.listPages[std::size_t(index)] = big_pic;
    stage.repaintStage();
}
