/*
 * Keeps one small readout window, shown either as a titled tool window or as a frameless sheet at
 * the top centre of the canvas. instance() makes it on demand and fills it through Event_Open().
 * ShowWithin() and showOnItsOwn() switch between the two forms, and sheet_ records the current one
 * for them and for paintEvent().
 */
#include "palettes/sizewindow.h"
#include "platform/WindowPlacement.h"

#include "app/Globals.h"
#include "app/StageView.h"
#include "platform/Controls.h"
#include "plot/StageArea.h"

#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <cmath>

namespace {
// Closing deletes the widget, which clears this pointer; the next instance() then makes a new
// window.
QPointer<sizewindow> g_readout;

constexpr Qt::WindowFlags kSheet = Qt::Tool | Qt::FramelessWindowHint;
constexpr Qt::WindowFlags kOwn = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
} // namespace

sizewindow &sizewindow::instance() {
    if (!g_readout) {
        auto *w = new sizewindow(StageView::existingWidget());
        // Stored before Event_Open() runs, so a call to instance() during the opening finds this
        // window and does not make a second.
        g_readout = w;
        Dispatch::guardedVoid([w] { w->Event_Open(); });
        w->show();
    }
    return *g_readout;
}

sizewindow *sizewindow::existing() { return g_readout.data(); }

sizewindow::sizewindow(QWidget *parent) : QWidget(parent, kOwn) {
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setObjectName(QStringLiteral("sizewindow"));
    setWindowTitle(QStringLiteral("Untitled"));
    setFixedSize(135, 62);
    StaticText1 = Controls::make<QLabel>(this, "StaticText1", 8, 7, 119, 47);
    StaticText1->setAlignment(Qt::AlignCenter);
    StaticText1->setWordWrap(false);
    StaticText1->setTextFormat(Qt::PlainText);
    StaticText1->setTextInteractionFlags(Qt::NoTextInteraction);
    Controls::setTextSize(StaticText1, 12);
}

void sizewindow::setText(const QString &text) {
    text_ = text;
    QString shown = text;
    // The label breaks lines at line feeds, so carriage returns are swapped for display only;
    // text_ keeps what was passed.
    shown.replace(QChar(13), QChar(10));
    StaticText1->setText(shown);
}

void sizewindow::Event_Open() {
    if (const StageView *stage = StageView::existing())
        setText(StageArea::readoutText(stage->canvasSize().width(), stage->canvasSize().height(),
                                       stage->plot.bandHeight(), G.metric));
}

void sizewindow::ShowWithin(StageView &parent) {
    if (!sheet_ || parentWidget() != &parent.widget()) {
        sheet_ = true;
        // setParent() hides the window, so it is called only when the form or the parent changes,
        // and show() must follow.
        setParent(&parent.widget(), kSheet);
    }
    // Centred by whole pixels: on a canvas 512 wide, the 135-wide window starts at 256 - 67 = 189.
    const QPoint top = parent.canvas().mapToGlobal(QPoint(parent.canvasSize().width() / 2 - width() / 2, 0));
    move(top);
    WindowPlacement::keepOnScreen(*this);
    show();
    raise();
}

void sizewindow::showOnItsOwn() {
    if (sheet_) {
        sheet_ = false;
        setParent(parentWidget(), kOwn);
    }
    show();
}

void sizewindow::paintEvent(QPaintEvent *e) {
    QWidget::paintEvent(e);
    if (!sheet_)
        return;
    QPainter g(this);
    g.setPen(palette().color(QPalette::Mid));
    // A one-pixel outline reaches one pixel past the rectangle's size, so it is shrunk by one to
    // keep the right and bottom edges inside the window.
    g.drawRect(rect().adjusted(0, 0, -1, -1));
}
