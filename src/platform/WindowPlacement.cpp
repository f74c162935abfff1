/*
 * Computes where top-level windows go and moves them there. Each placement starts from the corner
 * wanted for the content, subtracts the margins of the window manager's frame, and fits the whole
 * frame into the screen's available area. placeOnScreen and placeClearOf do the moving;
 * keepOnScreen and attachSheet only choose a corner for placeOnScreen. othersAround builds a list
 * that clearPlace can take, and its order matters, because clearPlace gives up rectangles from the
 * end.
 */
#include "platform/WindowPlacement.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <optional>

// A content of 1000x800 with margins adding 2 and 31 in an area of 800x600 gives a largest content
// of 798x569, and the corner lands on the area's own.
WindowPlacement::FrameFit WindowPlacement::fitFrame(QRect content, QMargins margins, QRect area) {
    const QSize around(margins.left() + margins.right(), margins.top() + margins.bottom());
    const QSize largest = (area.size() - around).expandedTo(QSize(0, 0));
    const QSize frame = content.size().boundedTo(largest) + around;
    const QPoint asked = content.topLeft() - QPoint(margins.left(), margins.top());
    // QRect's right() and bottom() are the last pixel inside, hence the + 1. The inner max keeps
    // the upper bound from falling below the lower one, which std::clamp does not allow.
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

QPoint WindowPlacement::clearPlace(QRect frame, const QList<QRect> &avoid, QRect area) {
    const auto fitted = [&](QPoint corner) {
        return QPoint(
            std::clamp(corner.x(), area.left(), std::max(area.left(), area.right() + 1 - frame.width())),
            std::clamp(corner.y(), area.top(), std::max(area.top(), area.bottom() + 1 - frame.height())));
    };
    // Distances are measured from the fitted corner, not from the one passed in.
    const QPoint asked = fitted(frame.topLeft());
    constexpr int kGap = 5;
    // The rectangles kept clear, all of them first; where no place is clear of them all, the
    // last is let go, and so on (the first, a menu bar, is kept clear longest).
    for (qsizetype kept = avoid.size(); kept >= 0; --kept) {
        // At kept 0 nothing is avoided, so a frame that fits the area returns at once. One larger
        // than the area is never clear and ends at the last return.
        const QList<QRect> clearOf = avoid.mid(0, kept);
        const auto clear = [&](QPoint corner) {
            const QRect r(corner, frame.size());
            return area.contains(r) && std::none_of(clearOf.begin(), clearOf.end(), [&r](const QRect &a) {
                       return !a.isEmpty() && a.intersects(r);
                   });
        };
        if (clear(asked))
            return asked;
        // Beside each rectangle, then beside one again from there (below the menu bar and to
        // the right of a palette under it).
        std::optional<QPoint> best;
        // With a bar 30 high across the area's top and a frame asked for at (100, 10), the place
        // below is (100, 35), at distance 25.
        const auto distance = [&asked](QPoint p) { return (p - asked).manhattanLength(); };
        QList<QPoint> tried{asked};
        for (int round = 0; round < 2; ++round) {
            QList<QPoint> next;
            for (const QPoint from : tried)
                for (const QRect &a : clearOf) {
                    // menuBarOnScreen gives an empty rectangle when no bar shows; it must not
                    // attract the window.
                    if (a.isEmpty())
                        continue;
                    for (const QPoint beside :
                         {QPoint(from.x(), a.bottom() + 1 + kGap), QPoint(a.right() + 1 + kGap, from.y()),
                          QPoint(a.left() - kGap - frame.width(), from.y()),
                          QPoint(from.x(), a.top() - kGap - frame.height())}) {
                        const QPoint corner = fitted(beside);
                        if (clear(corner)) {
                            if (!best || distance(corner) < distance(*best))
                                best = corner;
                        } else {
                            // A blocked corner becomes a start for the second round, which keeps
                            // its x or y while stepping past another rectangle.
                            next << corner;
                        }
                    }
                }
            // A place found in the first round wins, even if a second step might end nearer.
            if (best)
                return *best;
            tried = next;
        }
    }
    return asked;
}

QRect WindowPlacement::menuBarOnScreen(const QWidget &window) {
    const auto *main = qobject_cast<const QMainWindow *>(window.window());
    // menuWidget() only looks; menuBar() would create a bar where there is none.
    const QWidget *bar = main ? main->menuWidget() : nullptr;
    if (!bar || !bar->isVisible())
        return {};
    return QRect(bar->mapToGlobal(QPoint(0, 0)), bar->size());
}

QList<QRect> WindowPlacement::othersAround(const QWidget &owner, const QWidget &self) {
    const QWidget &top = *owner.window();
    // The bar goes in first so that clearPlace lets it go last.
    QList<QRect> around{menuBarOnScreen(top)};
    for (const QWidget *w : top.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (w != &self && w->isWindow() && w->isVisible())
            around << w->frameGeometry();
    return around;
}

void WindowPlacement::placeClearOf(QWidget &window, QPoint content, const QList<QRect> &avoid) {
    const QMargins margins = frameMargins(window);
    const QRect frame(content - QPoint(margins.left(), margins.top()),
                      window.size() +
                          QSize(margins.left() + margins.right(), margins.top() + margins.bottom()));
    const QScreen *screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    // For a window, move() places the frame's corner, not the content's.
    window.move(screen ? clearPlace(frame, avoid, screen->availableGeometry()) : frame.topLeft());
}

// Only the corner of the fit is used: the window is not resized, so one larger than the screen
// still runs over its edge.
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
    // Uses the sheet's present width, so size it first. A sheet wider than the owner starts to the
    // left of it.
    placeOnScreen(sheet, QPoint(content.x() + (content.width() - sheet.width()) / 2, content.y() + below));
}

void WindowPlacement::followOwner(QWidget &tool, QWidget *owner) {
    if (!owner || tool.parentWidget() == owner)
        return;
    // Read before setParent, which hides the widget. The flags are passed along because setParent
    // without them would turn the tool into a plain child.
    const bool shown = tool.isVisible();
    tool.setParent(owner, tool.windowFlags());
    if (shown)
        tool.show();
}
