// Writing a grid page onto the stage: the page is stored, drawn into a 175 x 130 picture
// from its cells (each in its own font and alignment) and put into its column of the band.
#include "app/Document.h"
#include "app/StageView.h"
#include "inputlist/GridListWindow.h"
#include "inputlist/ListPageLayout.h"
#include "inputlist/ListWriting.h"
#include "output/BandDrawings.h"
#include "output/ListColumns.h"
#include "output/StyledTextPrinter.h"
#include "platform/Announce.h"
#include "platform/CanvasControl.h"
#include "platform/Dialogs.h"
#include "platform/TextAlignment.h"
#include "plot/EditHistory.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QRegularExpression>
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

// The width a cell's text has on the band: its column's less the padding, never past the
// page's text edge.
int textWidthIn(int columnX, int columnWidth) {
    return std::min(columnWidth - 2 * kCellPadding, kTextRight - (columnX + kCellPadding));
}

// A cell's text as its row of the band shows it: whole when its first line fits the width,
// else as much as fits with an ellipsis after it, so that a cut never passes for the text.
QString bandText(const QString &text, const QFont &font, int width) {
    static const QRegularExpression lineEnd(QStringLiteral("[\\r\\n\\x{2028}\\x{2029}]"));
    const qsizetype end = text.indexOf(lineEnd);
    const QFontMetricsF metrics(font);
    if (end < 0 && metrics.horizontalAdvance(text) <= width)
        return text;
    const QString ellipsis(QChar(0x2026));
    QString kept = end < 0 ? text : text.left(end);
    while (!kept.isEmpty() && metrics.horizontalAdvance(kept + ellipsis) > width)
        kept.chop(1);
    return kept + ellipsis;
}

// One cell's text in its row, cut with a mark where it is longer than the row.
void drawCell(QPainter &g, const PageCell &cell) {
    g.fillRect(QRect(cell.x, cell.y, cell.width, kRow), Qt::white);
    if (cell.text.isEmpty())
        return;
    const int x = cell.x + kCellPadding;
    const int width = textWidthIn(cell.x, cell.width);
    if (width < 1)
        return;
    QTextDocument doc;
    QFont font;
    font.fromString(cell.font);
    doc.setDefaultFont(font);
    doc.setPlainText(bandText(cell.text, font, width));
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
BandDrawings::Drawing storedPageDrawing(const Plot &plot, std::size_t index, const Picture &picture) {
    const QStringList *stored = plot.page(int(index) + 1);
    if (!stored || index >= std::size_t(plot.listPageLayouts.size()) ||
        picture.image().size() != QSize(kPicWidth, kPicHeight))
        return {};
    const ListPageLayout::Entry e = ListPageLayout::parse(plot.listPageLayouts.at(qsizetype(index)));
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
            page.push_back({i < stored->size() ? stored->at(i) : QString(), font.toString(),
                            TextAlignment::toQt(code), columns[std::size_t(c)].x, kFirstRowTop + kRow * r,
                            columns[std::size_t(c)].width});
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

void installStoredPageDrawings() {
    BandDrawings::setRebuilder(storedPageDrawing);
}

void GridListWindow::onWriteToStageClicked() {
    StageView &stage = StageView::instance();
    const int page = pageShown();
    const bool widens = page > kPagesOnTheSmallestStage && page <= kListColumns &&
                        stage.canvasSize().width() < stageWidthFor(page);
    // A screen too narrow for the page's column of the band: the stage cannot show the page,
    // nor can print or export, so it is not written, and the user is told so rather than that
    // it was. Nothing changes: the stage keeps its width, and the cells typed are the plot's
    // already.
    const int widest = widestStage(stage);
    if (widens && widest < stageWidthFor(page)) {
        const QString refused =
            QStringLiteral("Input list page %1 cannot be written to the stage on this screen.").arg(page);
        Announce::say(this, refused);
        Dialogs::message(
            this, refused,
            QStringLiteral("The stage can be %1 pixels wide here, which shows pages 1 to %2 of the input "
                           "list; page %3 needs a stage %4 pixels wide. The page's cells are kept with the "
                           "plot.")
                .arg(widest)
                .arg(widest / kListColumnWidth)
                .arg(page)
                .arg(stageWidthFor(page)));
        return;
    }
    if (widens)
        stage.widenWithoutReadout(stageWidthFor(page));
    big_pic = Picture(kPicWidth, kPicHeight);
    Do_write(page - 1);
    Announce::say(this, QStringLiteral("Input list page %1 written to the stage").arg(page));
}

// A cell whose text its row of the band cuts is marked in the window (a tinted cell, its tip
// saying what the band will show), so the cut is seen before the page is written; a reader
// hears it after the cell's text, with the page the cell is on.
void GridListWindow::markCellsCutOnTheBand() {
    if (!pageLabel)
        return; // still being built
    std::vector<PageColumn> columns;
    if (columnHeader1 && columnHeader2 && columnHeader3)
        columns = pageColumns(document.gridColumns, columnHeader1->width(), columnHeader2->width(),
                              columnHeader3->width());
    const QString page = QStringLiteral("Page ") + pageLabel->text();
    const int n = int(columns.size());
    for (int i = 0; i < kCells; ++i) {
        GridCell &cell = *cells[std::size_t(i)];
        QString shown = cell.text();
        if (n > 0 && i < 8 * n && !shown.isEmpty()) {
            const PageColumn &column = columns[std::size_t(i % n)];
            shown = bandText(shown, cell.font(), textWidthIn(column.x, column.width));
        }
        const bool cut = shown != cell.text();
        QPalette pal = cell.palette();
        pal.setColor(QPalette::Base, cut ? QColor(255, 221, 221) : QColor(Qt::white));
        cell.setPalette(pal);
        cell.setToolTip(
            cut ? QStringLiteral("Too long for its column: the stage shows \u201C%1\u201D").arg(shown)
                : QString());
        const QString description =
            cut ? page + QStringLiteral(", printed as \u201C%1\u201D").arg(shown) : page;
        if (cell.accessibleDescription() != description)
            cell.setAccessibleDescription(description);
    }
}

void GridListWindow::Do_write(std::int32_t index) {
    Write_current();
    if (big_pic.isNull())
        big_pic = Picture(kPicWidth, kPicHeight);
    const std::vector<PageColumn> columns = pageColumns(document.gridColumns, columnHeader1->width(),
                                                        columnHeader2->width(), columnHeader3->width());
    // The page as it is now, kept with its picture: print and export draw the same page at
    // their scale, whatever the cells hold later.
    std::vector<PageCell> page;
    const int n = int(columns.size());
    for (int c = 0; c < n; ++c) {
        int y = kFirstRowTop;
        for (int r = 0; r < 8; ++r) {
            const GridCell &cell = *cells[std::size_t(r * n + c)];
            page.push_back({cell.text(), cell.font().toString(), cell.horizontalAlignment(),
                            columns[std::size_t(c)].x, y, columns[std::size_t(c)].width});
            y += kRow;
        }
    }
    {
        QPainter g(&big_pic.edit());
        drawPage(g, page);
    }
    BandDrawings::remember(big_pic, [page = std::move(page)](QPainter &g) { drawPage(g, page); });
    StageView &stage = StageView::instance();
    if (index >= 0 && std::size_t(index) < stage.plot.listPages.size()) {
        stage.plot.listPages[std::size_t(index)] = big_pic;
        document.history.noteEdit();
    }
    stage.repaintStage();
}
