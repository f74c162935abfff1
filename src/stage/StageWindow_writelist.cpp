// The free-text input list laid out into the band: columns 180 pixels wide and as tall as
// the band, the text running on from one column into the next. A list that needs more
// columns than the window is wide widens the window a column at a time, up to 1800.
#include "app/Globals.h"
#include "platform/BusyCursor.h"
#include "stage/InputListHooks.h"
#include "stage/StageWindow.h"
#include "stage/StyledTextPrinter.h"

#include <QFont>
#include <QTextDocument>

namespace {
constexpr int kColumn = 180;
// After the column at x, more text needs a window `need` wide.
struct Widening {
    int x;
    int need;
};
constexpr Widening kWidenings[] = {{540, 900},   {720, 1080},  {900, 1260},
                                   {1080, 1440}, {1260, 1620}, {1440, 1800}};
constexpr int kLastColumn = 1620;

// The text to lay out is the input-list window's text area; a plot being read puts its list
// there first. The stage window installs the hooks when it is made, so there is always one.
const QTextDocument &listDocument(const QTextDocument &none) {
    const InputListHooks::Hooks &h = InputListHooks::hooks();
    if (G.loading_doc && h.setText)
        h.setText(G.list_text);
    QTextDocument *area = h.textArea ? h.textArea() : nullptr;
    if (G.loading_doc && h.hide)
        h.hide();
    return area ? *area : none;
}
} // namespace

void StageWindow::WriteList() {
    // A long list takes a moment to set: the pointer says so, and the stage repaints after.
    BusyCursor busy(this);
    const int W = Canvas1->width();
    const int B = G.band_height;
    const QTextDocument none;
    const QTextDocument &doc = listDocument(none);
    const bool empty = doc.isEmpty();

    if (B > 0 && W > 4) {
        Picture pic(W - 4, B);
        int need = 0;
        {
            QPainter g(&pic.edit());
            g.fillRect(QRect(2, 0, W - 2, B), Qt::white);
            StyledTextPrinter printer(doc, kColumn);
            printer.DrawBlock(g, 0, 0, B);
            for (int x = kColumn; x <= 2 * kColumn && !printer.atEnd(); x += kColumn)
                printer.DrawBlock(g, x, 0, B);
            bool stopped = false;
            for (const Widening &row : kWidenings) {
                if (printer.atEnd())
                    break;
                printer.setWidth(kColumn);
                printer.DrawBlock(g, row.x, 0, B);
                if (!printer.atEnd() && W < row.need) {
                    need = row.need;
                    stopped = true;
                    break;
                }
            }
            if (!stopped && !printer.atEnd())
                printer.DrawBlock(g, kLastColumn, 0, B);
        }
        inlist = pic;
        // A window held below the width (the screen's limit) is not widened and keeps what fits.
        const int widest = maximumWidth() - (width() - Canvas1->width());
        if (need > 0 && need <= widest) {
            // The widening is not a resize by the user: the size readout stays as it is.
            const bool wasSquelched = squelch;
            squelch = true;
            setStageSize(need, Canvas1->height());
            squelch = wasSquelched;
            if (Canvas1->width() >= need) {
                WriteList();
                squelch = true;
                size_it();
                squelch = wasSquelched;
            }
        }
    } else {
        inlist = Picture();
    }

    const int H = Canvas1->height();
    Canvas1->update(QRect(2, H - B, Canvas1->width() - 2, B));
    if (!G.loading_doc)
        islist = !empty;
    Canvas1->setFocus();
}
