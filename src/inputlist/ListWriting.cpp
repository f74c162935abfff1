#include "inputlist/ListWriting.h"

#include "app/App.h"
#include "app/InputListHooks.h"
#include "app/StageView.h"
#include "platform/BusyCursor.h"
#include "platform/CanvasWindow.h"
#include "plot/EditHistory.h"
#include "plot/Plot.h"

#include <QTextDocument>
#include <QWidget>
#include <utility>

namespace {
// A plot being read hands its list to the input-list window, which keeps it for when it is
// next shown; the stage installs the hooks when it is made, so there is always one.
void handListToEditor(const Plot &plot) {
    const InputListHooks::Hooks &h = InputListHooks::hooks();
    if (h.setText)
        h.setText(plot.listText);
    if (h.hide)
        h.hide();
}

// The list is written as a document is read, not by the user.
bool readingDocument() {
    const App *app = App::instance();
    return app && app->readingDocument;
}

// The editor's font and text options, which the band lays the list out in; without them, a
// text document's own.
std::pair<QFont, QTextOption> listFormat() {
    const InputListHooks::Hooks &h = InputListHooks::hooks();
    if (h.listFormat)
        return h.listFormat();
    const QTextDocument plain;
    return {plain.defaultFont(), plain.defaultTextOption()};
}
} // namespace

FreeTextBand freeTextBand(const Plot &plot, int W, int B) {
    const auto format = listFormat();
    return {plot.listWritten, format.first, format.second, W, B};
}

int layOutBand(StageView &view) {
    const FreeTextBandPicture band =
        freeTextBandPicture(freeTextBand(view.plot, view.canvasSize().width(), view.plot.bandHeight()));
    view.plot.listBand = band.pic;
    view.document.history.noteEdit();
    return band.need;
}

int widestStage(StageView &view) {
    const QWidget &window = CanvasWindow::of(view).widget();
    return window.maximumWidth() - (window.width() - view.canvasSize().width());
}

void writeList(StageView &view) {
    // A long list takes a moment to set: the pointer says so, and the stage repaints after.
    BusyCursor busy(&CanvasWindow::of(view).widget());
    Plot &plot = view.plot;
    const int B = plot.bandHeight();
    // What the band shows from now on is the list as it is typed now.
    view.document.history.noteEdit();
    plot.listWritten = plot.listText;
    if (readingDocument())
        handListToEditor(plot);
    const bool empty = plot.listWritten.isEmpty();

    const int need = layOutBand(view);
    // A window held below the width (the screen's limit) is not widened and keeps what fits.
    if (need > 0 && need <= widestStage(view)) {
        // The widening is not a resize by the user: the size readout stays as it is.
        view.widenWithoutReadout(need);
        if (view.canvasSize().width() >= need)
            writeList(view);
    }

    const QSize canvas = view.canvasSize();
    view.repaintStage(QRect(2, canvas.height() - B, canvas.width() - 2, B));
    if (!readingDocument())
        plot.listBandHasText = !empty;
    CanvasWindow::of(view).canvas().setFocus();
}
