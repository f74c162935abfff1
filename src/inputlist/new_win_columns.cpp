// Grid columns: the radio button of the page's count, the divider drag on the header strip
// and the placing of the cells under the headers.
#include "app/App.h"
#include "inputlist/new_win.h"
#include "platform/CanvasControl.h"

#include <QRadioButton>

namespace {
constexpr int kLeft = 12;      // the strip's and column 1's left edge
constexpr int kStrip = 175;    // the strip's width: the columns' widths add up to it
constexpr int kMinColumn = 20; // a column shrunk by a drag keeps at least this
constexpr int kCellTop = 53;
constexpr int kRowHeight = 16;

void setWidth(QWidget *w, int width) { w->resize(width, w->height()); }
void setLeft(QWidget *w, int left) { w->move(left, w->y()); }
} // namespace

void new_win::Do_button() {
    App &app = theApp();
    QRadioButton *button = nullptr;
    if (app.cnum == QLatin1String("1")) {
        button = RadioButton1;
    } else if (app.cnum == QLatin1String("2")) {
        button = RadioButton2;
    } else {
        app.cnum = QStringLiteral("3");
        button = RadioButton3;
    }
    // The button's action lays the page out: run it also when the button is on already.
    if (button->isChecked())
        chooseColumns(button, button == RadioButton1 ? 1 : button == RadioButton2 ? 2 : 3);
    else
        button->setChecked(true);
}

void new_win::Do_columns() {
    const QString &count = theApp().cnum;
    int n = 0;
    if (count == QLatin1String("1"))
        n = 1;
    else if (count == QLatin1String("2"))
        n = 2;
    else if (count == QLatin1String("3"))
        n = 3;
    else
        return;
    Colmcan2->setVisible(n >= 2);
    Colmcan3->setVisible(n == 3);
    for (int r = 0; r < 8; ++r) {
        int left = kLeft;
        for (int c = 0; c < n; ++c) {
            const int w = (c == 0 ? Colmcan1 : c == 1 ? Colmcan2 : Colmcan3)->width();
            cells[std::size_t(r * n + c)]->setGeometry(left, kCellTop + kRowHeight * r, w, kRowHeight);
            left += w;
        }
    }
    nameCells();
}

// ---- The divider drag: nothing moves while the button is held; the release decides ----

void new_win::Canback_MouseEnter() {
    const QString &count = theApp().cnum;
    const bool split = count == QLatin1String("2") || count == QLatin1String("3");
    Canback->setCursor(split ? Qt::SplitHCursor : Qt::ArrowCursor);
}

void new_win::Canback_MouseExit() { Canback->setCursor(Qt::ArrowCursor); }

bool new_win::Canback_MouseDown(int x, int) {
    const QString &count = theApp().cnum;
    startx = x;
    const int w1 = Colmcan1->width();
    const int w2 = Colmcan2->width();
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

void new_win::Canback_MouseUp(int x, int) {
    const bool three = theApp().cnum == QLatin1String("3");
    const int d = x - startx;
    int w1 = Colmcan1->width();
    int w2 = Colmcan2->width();
    const int L3 = Colmcan3->x();
    if (col1) {
        if (d < 0) {
            w1 = std::max(w1 + d, kMinColumn);
            w2 = three ? L3 - w1 - kLeft : kStrip - w1;
            setLeft(Colmcan2, w1 + kLeft);
        } else if (d > 0) {
            w1 += d;
            if (three) {
                if (w1 > L3 - kMinColumn) {
                    w1 = L3 - 30;
                    w2 = kMinColumn;
                } else {
                    w2 = L3 - x - kLeft;
                }
            } else if (w1 > kStrip - kMinColumn) {
                w1 = kStrip - kMinColumn;
                w2 = kMinColumn;
            } else {
                w2 = kStrip - w1;
            }
            setLeft(Colmcan2, w1 + kLeft);
        }
        setLeft(Colmcan1, kLeft);
        setWidth(Colmcan1, w1);
        setWidth(Colmcan2, w2);
    } else if (col2) {
        int w3 = Colmcan3->width();
        if (d < 0) {
            w2 = std::max(w2 + d, kMinColumn);
            w3 = kStrip - (w1 + w2);
        } else if (d > 0) {
            if (x <= kStrip - kMinColumn) {
                w2 += d;
                w3 = kStrip - (w1 + w2);
            } else {
                w2 = kStrip - kMinColumn - w1;
                w3 = kMinColumn;
            }
        }
        setWidth(Colmcan2, w2);
        setWidth(Colmcan3, w3);
        setLeft(Colmcan2, w1 + kLeft);
        setLeft(Colmcan3, w1 + kLeft + w2);
    }
    col1 = false;
    col2 = false;
    Do_columns();
}
