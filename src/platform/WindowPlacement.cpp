#include "platform/WindowPlacement.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>
#include <algorithm>

WindowPlacement::FrameFit WindowPlacement::fitFrame(QRect content, QMargins margins, QRect area) {
    const QSize around(margins.left() + margins.right(), margins.top() + margins.bottom());
    const QSize largest = (area.size() - around).expandedTo(QSize(0, 0));
    const QSize frame = content.size().boundedTo(largest) + around;
    const QPoint asked = content.topLeft() - QPoint(margins.left(), margins.top());
    const QPoint corner(
        std::clamp(asked.x(), area.left(), std::max(area.left(), area.right() + 1 - frame.width())),
        std::clamp(asked.y(), area.top(), std::max(area.top(), area.bottom() + 1 - frame.height())));
    return {largest, corner};
}

QMargins WindowPlacement::frameMargins(const QWidget &window) {
    const QRect frame = window.frameGeometry(), content = window.geometry();
    return {content.left() - frame.left(), content.top() - frame.top(), frame.right() - content.right(),
            frame.bottom() - content.bottom()};
}

void WindowPlacement::placeOnScreen(QWidget &window, QPoint content) {
    const QMargins margins = frameMargins(window);
    QPoint corner = content - QPoint(margins.left(), margins.top());
    if (const QScreen *screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen())
        corner = fitFrame(QRect(content, window.size()), margins, screen->availableGeometry()).frameTopLeft;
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
