#include "platform/WindowPlacement.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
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

void WindowPlacement::attachSheet(QWidget &sheet, const QWidget &owner) {
    const QWidget &top = *owner.window();
    int below = 0;
    if (const auto *main = qobject_cast<const QMainWindow *>(&top))
        if (const QWidget *bar = main->menuWidget(); bar && bar->isVisible())
            below = bar->geometry().bottom() + 1;
    const QRect content = top.geometry();
    placeOnScreen(sheet, QPoint(content.x() + (content.width() - sheet.width()) / 2, content.y() + below));
}

void WindowPlacement::followOwner(QWidget &tool, QWidget *owner) {
    if (!owner || tool.parentWidget() == owner)
        return;
    const bool shown = tool.isVisible();
    tool.setParent(owner, tool.windowFlags());
    if (shown)
        tool.show();
}
