/*
 * Turns the events Qt sends to one widget into calls of handler functions that its owner sets. A
 * left press decides whether the drag and release after it are reported, and that decision stays
 * in tracking_ until the button comes up. Mouse and key events store their modifiers before a
 * handler runs, so the handler can ask for them. The picture button is made of these same handlers
 * and needs no event code of its own.
 */
#include "platform/CanvasControl.h"

#include "platform/ButtonAccessible.h"
#include "platform/Dispatch.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

CanvasControl::CanvasControl(QWidget *parent, const QString &name) : QWidget(parent) {
    setObjectName(name);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void CanvasControl::setBackdrop(const Picture &picture) {
    backdrop_ = picture;
    update();
}

void CanvasControl::paintEvent(QPaintEvent *) {
    QPainter g(this);
    g.setRenderHint(QPainter::Antialiasing, false);
    if (PaintsBackdrop)
        backdrop_.drawOn(g, 0, 0);
    if (Paint)
        Dispatch::guardedVoid([&] { Paint(g); });
    if (ShowsFocus && hasFocus()) {
        QStyleOptionFocusRect frame;
        frame.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &g, this);
    }
    if (DottedFocus && keyboardInUse_ && hasFocus())
        drawDottedFocus(g);
}

// Dark dots on a light line: the frame shows on a white floor and on a dark one alike.
void CanvasControl::drawDottedFocus(QPainter &g) {
    g.save();
    g.setRenderHint(QPainter::Antialiasing, false);
    g.setBrush(Qt::NoBrush);
    // drawRect reaches one pixel past the rectangle's width and height. On a canvas of 100 by 50
    // the frame is 97 by 47 at (1, 1), so its lines run in columns 1 and 98 and rows 1 and 48, one
    // pixel inside each edge.
    const QRect frame = rect().adjusted(1, 1, -2, -2);
    g.setPen(QPen(QColor(255, 255, 254), 0, Qt::SolidLine));
    g.drawRect(frame);
    g.setPen(QPen(palette().color(QPalette::Highlight).darker(150), 0, Qt::DotLine));
    g.drawRect(frame);
    g.restore();
}

void CanvasControl::focusInEvent(QFocusEvent *e) {
    QWidget::focusInEvent(e);
    const Qt::FocusReason why = e->reason();
    // Focus that comes in another way leaves the flag as it was: a window coming back shows its
    // dots again, and a click does not turn them on.
    if (why == Qt::TabFocusReason || why == Qt::BacktabFocusReason || why == Qt::ShortcutFocusReason)
        keyboardInUse_ = true;
    if (ShowsFocus || DottedFocus)
        update();
}

void CanvasControl::focusOutEvent(QFocusEvent *e) {
    QWidget::focusOutEvent(e);
    // A window deactivated keeps its focus widget; coming back, the keyboard is still in use.
    if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason)
        keyboardInUse_ = false;
    if (ShowsFocus || DottedFocus)
        update();
}

void CanvasControl::mousePressEvent(QMouseEvent *e) {
    mods_ = e->modifiers();
    if (DottedFocus && keyboardInUse_) {
        keyboardInUse_ = false;
        update();
    }
    if (e->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(e);
        return;
    }
    const QPoint p = e->position().toPoint();
    tracking_ = MouseDown ? Dispatch::guarded([&] { return MouseDown(p.x(), p.y()); }) : false;
}

void CanvasControl::mouseMoveEvent(QMouseEvent *e) {
    mods_ = e->modifiers();
    const QPoint p = e->position().toPoint();
    // After a refused press nothing is reported while the left button is held, not even as
    // MouseMove. A move with only the right button held does go to MouseMove.
    if (e->buttons() & Qt::LeftButton) {
        if (tracking_ && MouseDrag)
            Dispatch::guardedVoid([&] { MouseDrag(p.x(), p.y()); });
    } else if (MouseMove) {
        Dispatch::guardedVoid([&] { MouseMove(p.x(), p.y()); });
    }
}

void CanvasControl::mouseReleaseEvent(QMouseEvent *e) {
    mods_ = e->modifiers();
    if (e->button() != Qt::LeftButton || !tracking_)
        return;
    // Cleared first, so that tracking() is already false inside MouseUp.
    tracking_ = false;
    const QPoint p = e->position().toPoint();
    if (MouseUp)
        Dispatch::guardedVoid([&] { MouseUp(p.x(), p.y()); });
}

void CanvasControl::mouseDoubleClickEvent(QMouseEvent *e) {
    mods_ = e->modifiers();
    // The framework raises MouseDown and MouseUp for the second click as well, then DoubleClick.
    mousePressEvent(e);
    // With presses that are accepted the order is MouseDown, MouseUp, MouseDown, DoubleClick,
    // MouseUp: the last one comes with the second release, through the tracking just started.
    const QPoint p = e->position().toPoint();
    if (e->button() == Qt::LeftButton && DoubleClick)
        Dispatch::guardedVoid([&] { DoubleClick(p.x(), p.y()); });
}

void CanvasControl::enterEvent(QEnterEvent *) {
    if (MouseEnter)
        Dispatch::guardedVoid([&] { MouseEnter(); });
}

void CanvasControl::leaveEvent(QEvent *) {
    if (MouseExit)
        Dispatch::guardedVoid([&] { MouseExit(); });
}

void CanvasControl::keyPressEvent(QKeyEvent *e) {
    mods_ = e->modifiers();
    if (DottedFocus && !keyboardInUse_) {
        keyboardInUse_ = true;
        update();
    }
    // When KeyDown returns false the key goes to QWidget, which ignores it, so that the parent
    // gets its turn.
    if (KeyDown && Dispatch::guarded([&] { return KeyDown(e); }))
        return;
    QWidget::keyPressEvent(e);
}

void CanvasControl::dragEnterEvent(QDragEnterEvent *e) {
    if (AcceptDrop && AcceptDrop(e->mimeData(), e->source()))
        e->acceptProposedAction();
    else
        e->ignore();
}

void CanvasControl::dragMoveEvent(QDragMoveEvent *e) {
    if (AcceptDrop && AcceptDrop(e->mimeData(), e->source()))
        e->acceptProposedAction();
    else
        e->ignore();
}

void CanvasControl::dropEvent(QDropEvent *e) {
    if (!DropObject || !AcceptDrop || !AcceptDrop(e->mimeData(), e->source())) {
        e->ignore();
        return;
    }
    const QPoint p = e->position().toPoint();
    Dispatch::guardedVoid([&] { DropObject(e->mimeData(), e->source(), e->modifiers(), p.x(), p.y()); });
    e->acceptProposedAction();
}

void CanvasControl::contextMenuEvent(QContextMenuEvent *e) {
    if (ContextMenu)
        Dispatch::guardedVoid([&] { ContextMenu(e->globalPos()); });
    else
        QWidget::contextMenuEvent(e);
}

// Replaces any MouseDown, MouseUp and KeyDown set before.
void CanvasControl::actAsButton(std::function<void()> act) {
    ButtonAccessible::makeButton(this);
    // Tab alone gives the focus: a click on the button leaves the keys with the widget that had
    // them.
    setFocusPolicy(Qt::TabFocus);
    ShowsFocus = true;
    MouseDown = [](int, int) { return true; };
    // Copies `act`, so this has to come before MouseUp below, which moves it away.
    KeyDown = [act](QKeyEvent *e) {
        const int key = e->key();
        // Enter on the number pad carries KeypadModifier, which is therefore let through.
        // Shift+Space or Ctrl+Return is not taken and goes on to QWidget.
        if ((key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter) ||
            (e->modifiers() & ~Qt::KeypadModifier))
            return false;
        Dispatch::guardedVoid(act);
        return true;
    };
    MouseUp = [act = std::move(act)](int, int) { Dispatch::guardedVoid(act); };
}
