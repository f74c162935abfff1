// Grid columns: the radio button of the page's count, the divider drag on the header strip
// and the placing of the cells under the headers.
#include "app/Document.h"
#include "inputlist/GridListWindow.h"
#include "platform/CanvasControl.h"

#include <QRadioButton>
#include <algorithm>

namespace {
constexpr int kLeft = 12;      // the strip's and column 1's left edge
constexpr int kStrip = 175;    // the strip's width: the columns' widths add up to it
constexpr int kMinColumn = 20; // a column shrunk by a drag keeps at least this
constexpr int kCellTop = 53;
constexpr int kRowHeight = 16;

void setWidth(QWidget *w, int width) {
    w->resize(width, w->height());
}
void setLeft(QWidget *w, int left) {
    w->move(left, w->y());
}
} // namespace

void GridListWindow::Do_button() {
    QString &count = document.gridColumns;
    QRadioButton *button = nullptr;
    if (count == QLatin1String("1")) {
        button = columns1Button;
    } else if (count == QLatin1String("2")) {
        button = columns2Button;
    } else {
        count = QStringLiteral("3");
        button = columns3Button;
    }
    // The button's action lays the page out: run it also when the button is on already.
    if (button->isChecked())
        chooseColumns(button, button == columns1Button ? 1 : button == columns2Button ? 2 : 3);
    else
        button->setChecked(true);
}

void GridListWindow::Do_columns() {
    const QString &count = document.gridColumns;
    int n = 0;
    if (count == QLatin1String("1"))
        n = 1;
    else if (count == QLatin1String("2"))
        n = 2;
    else if (count == QLatin1String("3"))
        n = 3;
    else
        return;
    columnHeader2->setVisible(n >= 2);
    columnHeader3->setVisible(n == 3);
    for (int r = 0; r < 8; ++r) {
        int left = kLeft;
        for (int c = 0; c < n; ++c) {
            const int w = (c == 0 ? columnHeader1 : c == 1 ? columnHeader2 : columnHeader3)->width();
            cells[std::size_t(r * n + c)]->setGeometry(left, kCellTop + kRowHeight * r, w, kRowHeight);
            left += w;
        }
    }
    nameCells();
    markCellsCutOnTheBand();
}

// ---- The divider drag: nothing moves while the button is held; the release decides ----

void GridListWindow::onColumnHeaderEntered() {
    const QString &count = document.gridColumns;
    const bool split = count == QLatin1String("2") || count == QLatin1String("3");
    Canback->setCursor(split ? Qt::SplitHCursor : Qt::ArrowCursor);
}

void GridListWindow::onColumnHeaderLeft() {
    Canback->setCursor(Qt::ArrowCursor);
}

bool GridListWindow::onColumnHeaderPressed(int x, int) {
    const QString &count = document.gridColumns;
    startx = x;
    const int w1 = columnHeader1->width();
    const int w2 = columnHeader2->width();
    if (count == QLatin1String("3")) {
        col1 = w1 - 5 < x && x < w1 + 5;
        col2 = !col1 && w1 + w2 - 5 < x && x < w1 + w2 + 5;
        return true;
    }
    if (count == QLatin1String("2")) {
        col1 = true;
        return true;
    }
    return count != QLatin1String("1");
}

// The dragged divider moves by the distance between press and release, and only the two
// columns beside it change: their sum stays, so the columns always abut and fill the strip. A
// drag that would leave either of them narrower than the least width stops there.
void GridListWindow::onColumnHeaderReleased(int x, int) {
    const bool three = document.gridColumns == QLatin1String("3");
    const int d = x - startx;
    int w1 = columnHeader1->width();
    int w2 = columnHeader2->width();
    int w3 = three ? columnHeader3->width() : 0;
    if (three && w1 + w2 + w3 != kStrip) // a stored page of other widths: the last column takes the rest
        w3 = std::max(kMinColumn, kStrip - w1 - w2);
    if (col1) {
        const int pair = three ? kStrip - w3 : kStrip;
        w1 = std::clamp(w1 + d, kMinColumn, std::max(kMinColumn, pair - kMinColumn));
        w2 = pair - w1;
    } else if (col2) {
        const int divider =
            std::clamp(w1 + w2 + d, w1 + kMinColumn, std::max(w1 + kMinColumn, kStrip - kMinColumn));
        w2 = divider - w1;
        w3 = kStrip - divider;
    }
    if (col1 || col2) {
        setLeft(columnHeader1, kLeft);
        setWidth(columnHeader1, w1);
        setWidth(columnHeader2, w2);
        setLeft(columnHeader2, kLeft + w1);
        if (three) {
            setWidth(columnHeader3, w3);
            setLeft(columnHeader3, kLeft + w1 + w2);
        }
    }
    col1 = false;
    col2 = false;
    Do_columns();
    keepEdit();
}
