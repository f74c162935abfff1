#include "platform/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

void WindowPlacement::placeOnScreen(QWidget &window, QPoint content) {
    const QRect frame = window.frameGeometry();
    const QPoint frameOffset = window.geometry().topLeft() - frame.topLeft();
    QPoint corner = content - frameOffset;
    const QScreen *screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect avail = screen->availableGeometry();
        const QSize size = frame.size().expandedTo(window.size());
        corner.setX(std::clamp(corner.x(), avail.left(), std::max(avail.left(), avail.right() + 1 - size.width())));
        corner.setY(std::clamp(corner.y(), avail.top(), std::max(avail.top(), avail.bottom() + 1 - size.height())));
    }
    window.move(corner);
}

void WindowPlacement::keepOnScreen(QWidget &window) {
    // A child window's place is its parent's business; only top-level windows are placed.
    if (!window.isWindow())
        return;
    placeOnScreen(window, window.geometry().topLeft());
}

void WindowPlacement::followOwner(QWidget &tool, QWidget *owner) {
    if (!owner || tool.parentWidget() == owner)
        return;
    const bool shown = tool.isVisible();
    tool.setParent(owner, tool.windowFlags());
    if (shown)
        tool.show();
}
