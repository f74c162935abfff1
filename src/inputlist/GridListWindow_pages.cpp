// Grid pages: the page shown is stored into the application's input list and pages are
// loaded back, by the page arrows and when the window opens or a document is read.
#include "app/Document.h"
#include "inputlist/GridListWindow.h"
#include "inputlist/ListPageLayout.h"
#include "platform/AccessibleQuiet.h"
#include "platform/Announce.h"
#include "platform/CanvasControl.h"
#include "platform/Timer.h"
#include "plot/EditHistory.h"
#include "plot/Plot.h"

#include <QCheckBox>
#include <QLabel>
#include <algorithm>

namespace {
constexpr int kPages = 10;
constexpr int kHeaderLeft = 12;
} // namespace

// The layout entry and the 24 cell texts of the page shown go into its page list.
void GridListWindow::storeShown(bool raiseBlocks, bool emptyCells) {
    const int n = pageShown();
    QStringList *list = plot.page(n);
    if (!list)
        return;
    document.history.noteEdit();
    if (plot.listPageLayouts.size() < n)
        plot.listPageLayouts.resize(n);
    plot.listPageLayouts[n - 1] =
        ListPageLayout::format(document.gridColumns, col_one, col_two, col_three, columnHeader1->width(),
                               columnHeader2->width(), columnHeader3->width());
    if (raiseBlocks && plot.listPageCount < n)
        plot.listPageCount = n;
    list->clear();
    for (GridCell *cell : cells) {
        list->append(cell->text());
        if (emptyCells)
            cell->clear();
    }
}

void GridListWindow::Write_current() {
    storeShown(true, false);
}

// Count, header widths (for two and three columns), the column layout and the alignments.
void GridListWindow::applyLayout(const QString &entry) {
    const ListPageLayout::Entry e = ListPageLayout::parse(entry);
    document.gridColumns = e.count;
    const bool three = document.gridColumns == QLatin1String("3");
    if (e.hasWidths && (three || document.gridColumns == QLatin1String("2"))) {
        columnHeader1->resize(e.widths[0], columnHeader1->height());
        columnHeader2->resize(e.widths[1], columnHeader2->height());
        columnHeader2->move(kHeaderLeft + columnHeader1->width(), columnHeader2->y());
        if (three) {
            columnHeader3->resize(e.widths[2], columnHeader3->height());
            columnHeader3->move(columnHeader2->x() + columnHeader2->width(), columnHeader3->y());
        }
    }
    calling = true;
    Do_button();
    Align_first(e.codes[0], false);
    Align_second(e.codes[1], false);
    Align_third(e.codes[2], false);
}

// A page takes its layout when it has one, whether its cells came from typing or from a file
// (which holds every page's 24 cells, empty or not): a page never laid out keeps the window's
// layout, whether it is shown again, opened or turned to.
void GridListWindow::applyLayoutOf(int n) {
    if (const QString layout = plot.listPageLayouts.value(n - 1); !layout.isEmpty())
        applyLayout(layout);
}

// The page shown, taken again from the plot's pages: its layout when it has one, its cells
// whatever they hold.
void GridListWindow::showStored() {
    const ShowingPlot showing(*this);
    const int n = pageShown();
    applyLayoutOf(n);
    const QStringList *list = plot.page(n);
    for (int i = 0; i < kCells; ++i)
        cells[std::size_t(i)]->setText(list ? list->value(i) : QString());
}

void GridListWindow::First_page() {
    const ShowingPlot showing(*this);
    applyLayoutOf(1);
    if (!plot.page(1)->isEmpty())
        for (int i = 0; i < kCells; ++i)
            cells[std::size_t(i)]->setText(plot.page(1)->value(i));
    pageLabel->setText(QStringLiteral("1"));
    nameCells();
}

// ---- Turning pages ----

void GridListWindow::step(int delta) {
    const int p = pageShown();
    const int target = p + delta;
    if (target < 1 || target > kPages) {
        // Nothing changes on the screen: a reader is told why.
        Announce::say(this, target < 1 ? QStringLiteral("Page 1 is the first page")
                                       : QStringLiteral("Page %1 is the last page").arg(kPages));
        return;
    }
    // The page left is the plot's already (every edit went into it); the page turned to is
    // shown as the plot holds it. A turn changes nothing in the plot.
    const ShowingPlot showing(*this);
    CanvasControl *pressed = delta < 0 ? canlast : cannext;
    {
        // Laying the page out moves the keys from cell to cell (each alignment takes them to its
        // column) and on past the cells it hides: a reader would be told of every stop, and the
        // keys could end on any control. It is done unheard, with the keys kept on the arrow.
        const AccessibleQuiet quiet(AccessibleQuiet::Everything);
        if (focusWidget())
            pressed->setFocus(Qt::OtherFocusReason);
        for (GridCell *cell : cells)
            cell->clear();
        applyLayoutOf(target);
        if (const QStringList *list = plot.page(target))
            for (int i = 0; i < kCells; ++i)
                cells[std::size_t(i)]->setText(list->value(i));
        pageLabel->setText(QString::number(target));
        nameCells();
        if (focusWidget() != pressed)
            pressed->setFocus(Qt::OtherFocusReason);
    }
    // The keys go to the page's first cell, in one move from the arrow.
    cells[0]->setFocus(Qt::OtherFocusReason);
    Announce::say(this, QStringLiteral("Page %1 of %2").arg(target).arg(std::max(target, lastPageHeld())));
}

// The last page that holds any text (0: none).
int GridListWindow::lastPageHeld() const {
    for (int n = kPages; n >= 1; --n)
        if (const QStringList *list = plot.page(n))
            for (const QString &text : *list)
                if (!text.isEmpty())
                    return n;
    return 0;
}

void GridListWindow::Do_last() {
    if (pageShown() > 1)
        adjusting = false;
    step(-1);
}

void GridListWindow::Do_next() {
    step(+1);
}

void GridListWindow::onPreviousPageClicked(int, int) {
    if (numberToBox->isChecked())
        donetimer->setMode(1);
    Do_last();
}

void GridListWindow::onNextPageClicked(int, int) {
    if (numberToBox->isChecked())
        donetimer->setMode(1);
    Do_next();
}
