/*
 * Keeps a single small window that shows the stage's size as text, in one of two forms: a
 * frameless sheet centred at the canvas's top edge, or a titled tool window. sheet_ records the
 * form in force, so window flags are changed only on a switch, and paintEvent draws a border only
 * for the sheet. instance() builds the window on demand with the stage's size already in it.
 */
#include "palettes/StageSizeReadout.h"
#include "platform/CanvasWindow.h"
#include "platform/WindowPlacement.h"

#include "app/StageView.h"
#include "platform/Controls.h"
#include "plot/StageArea.h"

#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <cmath>

namespace {
// Closing deletes the window (WA_DeleteOnClose), which nulls this pointer, so the next instance()
// builds a new one.
QPointer<StageSizeReadout> g_readout;

constexpr Qt::WindowFlags kSheet = Qt::Tool | Qt::FramelessWindowHint;
constexpr Qt::WindowFlags kOwn = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
} // namespace

StageSizeReadout &StageSizeReadout::instance() {
    if (!g_readout) {
        auto *w = new StageSizeReadout(CanvasWindow::widgetOf(StageView::existing()));
        g_readout = w;
        Dispatch::guardedVoid([w] { w->showStageSize(); });
        w->show();
    }
    return *g_readout;
}

StageSizeReadout *StageSizeReadout::existing() {
    return g_readout.data();
}

StageSizeReadout::StageSizeReadout(QWidget *parent) : QWidget(parent, kOwn) {
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setObjectName(QStringLiteral("StageSizeReadout"));
    setWindowTitle(QStringLiteral("Untitled"));
    setFixedSize(135, 62);
    readoutLabel = Controls::make<QLabel>(this, "readoutLabel", 8, 7, 119, 47);
    readoutLabel->setAlignment(Qt::AlignCenter);
    readoutLabel->setWordWrap(false);
    readoutLabel->setTextFormat(Qt::PlainText);
    readoutLabel->setTextInteractionFlags(Qt::NoTextInteraction);
    Controls::setTextSize(readoutLabel, 12);
}

void StageSizeReadout::setText(const QString &text) {
    text_ = text;
    QString shown = text;
    // QLabel breaks plain text at line feeds, so carriage returns are turned into them; text_
    // keeps the text as given.
    shown.replace(QChar(13), QChar(10));
    readoutLabel->setText(shown);
}

void StageSizeReadout::showStageSize() {
    if (const StageView *stage = StageView::existing())
        setText(StageArea::readoutText(stage->canvasSize().width(), stage->canvasSize().height(),
                                       stage->plot.bandHeight(), stage->prefs.metric));
}

void StageSizeReadout::ShowWithin(StageView &parent) {
    // setParent hides the window, so it runs only when the form or stage window changes, and
    // show() must follow.
    if (!sheet_ || parentWidget() != &CanvasWindow::of(parent).widget()) {
        sheet_ = true;
        setParent(&CanvasWindow::of(parent).widget(), kSheet);
    }
    // On a canvas 800 wide the left edge is 400 - 67 = 333.
    const QPoint top = CanvasWindow::of(parent).canvas().mapToGlobal(
        QPoint(parent.canvasSize().width() / 2 - width() / 2, 0));
    move(top);
    WindowPlacement::keepOnScreen(*this);
    show();
    raise();
}

void StageSizeReadout::showOnItsOwn() {
    if (sheet_) {
        sheet_ = false;
        setParent(parentWidget(), kOwn);
    }
    show();
}

void StageSizeReadout::paintEvent(QPaintEvent *e) {
    QWidget::paintEvent(e);
    if (!sheet_)
        return;
    QPainter g(this);
    g.setPen(palette().color(QPalette::Mid));
    // The outline reaches one pixel past the rectangle's size: 134 x 61 just fills the 135 x 62
    // window.
    g.drawRect(rect().adjusted(0, 0, -1, -1));
}
