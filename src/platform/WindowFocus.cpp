#include "platform/WindowFocus.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {
// Counts the asks for the keys: a later ask has the last word over an earlier one's second try.
int &asks() {
    static int n = 0;
    return n;
}

// No window of the program has the keys, and none is about to: no dialog waits for its answer
// and no menu is open.
bool keysNowhere() {
    return !QApplication::activeWindow() && !QApplication::activeModalWidget() &&
           !QApplication::activePopupWidget();
}

// After the settling time, `window` takes the keys if they are still nowhere and no one asked
// for them since.
void askAgainIfLost(QWidget &window, QWidget *focus) {
    const int ask = ++asks();
    QTimer::singleShot(WindowFocus::kSettle, &window,
                       [ask, w = QPointer<QWidget>(&window), f = QPointer<QWidget>(focus)] {
                           if (!w || !w->isVisible() || ask != asks() || !keysNowhere())
                               return;
                           w->raise();
                           w->activateWindow();
                           if (f && f->window() == w)
                               f->setFocus(Qt::ActiveWindowFocusReason);
                       });
}

// Qt tells a reader of a window's activation as the platform's focus reaches the window, before
// the program has taken it in: the window then reads as not yet active (and the one left as still
// active), and the bridge sends the activation as a deactivation. A reader that believes it has
// no active window, or the old one, drops the focus that follows. Told again once the change is
// in, the window reads as it is.
void tellActivation(QWidget &window) {
    QAccessible::State changed;
    changed.active = true;
    QAccessibleStateChangeEvent told(&window, changed);
    QAccessible::updateAccessibility(&told);
}

// The platform's focus reaching a window that the program made the active one before (see
// FollowTheKeys): Qt tells a reader of the window's activation once more, and a reader told that
// a window became active forgets the focus it had in it. The focus is told again after it.
void platformFocusReached(const QWindow *window) {
    QWidget *active = QApplication::activeWindow();
    if (!active || active->windowHandle() != window || !QAccessible::isActive())
        return;
    QTimer::singleShot(0, active, [w = QPointer<QWidget>(active)] {
        QWidget *focus = QApplication::focusWidget();
        if (!w || QApplication::activeWindow() != w || !focus || focus->window() != w)
            return;
        QAccessibleEvent told(focus, QAccessible::Focus);
        QAccessible::updateAccessibility(&told);
    });
}

class FollowTheKeys : public QObject {
  public:
    FollowTheKeys(QObject *parent, std::function<QWidget *()> home)
        : QObject(parent), home_(std::move(home)) {}
    bool eventFilter(QObject *watched, QEvent *e) override {
        const QEvent::Type t = e->type();
        if (t == QEvent::FocusIn && watched->isWindowType()) {
            platformFocusReached(static_cast<QWindow *>(watched));
            return false;
        }
        if ((t != QEvent::Hide && t != QEvent::WindowActivate && t != QEvent::WindowDeactivate) ||
            !watched->isWidgetType())
            return false;
        auto *w = static_cast<QWidget *>(watched);
        const Qt::WindowType type = w->windowType();
        if (!w->isWindow() || type == Qt::Popup || type == Qt::ToolTip)
            return false;
        QWidget *over = w->parentWidget() ? w->parentWidget()->window() : (home_ ? home_() : nullptr);
        if (over == w || (over && !over->isVisible()))
            over = nullptr;
        if (t == QEvent::WindowActivate && !w->isVisible()) {
            // The platform's focus can reach a window after the program hid it: the keyboard that a
            // menu held comes back to the window the menu was opened from when the menu closes, and
            // the menu's command may have hidden that window meanwhile. Taken as it comes, the
            // hidden window becomes the active one and its next control gets the keys, where nothing
            // can be typed and a reader speaks a control that is gone. The window it was shown over
            // takes the keys instead, before anything moves into the hidden one.
            if (over) {
                // Qt 6.5 marks this call deprecated in favour of activateWindow(), which only asks
                // the window manager; the hand-over must happen before the next key arrives.
                QT_WARNING_PUSH
                QT_WARNING_DISABLE_DEPRECATED
                QApplication::setActiveWindow(over);
                QT_WARNING_POP
            }
            return false;
        }
        if (t != QEvent::Hide) {
            if (QAccessible::isActive())
                tellActivation(*w);
            return false;
        }
        if (over)
            askAgainIfLost(*over, nullptr);
        return false;
    }

  private:
    std::function<QWidget *()> home_;
};
} // namespace

void WindowFocus::takeKeys(QWidget &window, QWidget *first) {
    if (!window.isVisible())
        window.show();
    window.raise();
    window.activateWindow();
    // Given before the activation arrives, the focus is the window's own and goes to that
    // control as soon as the window is active.
    QWidget *target = first && first->window() == &window ? first : &window;
    target->setFocus(Qt::ActiveWindowFocusReason);
    askAgainIfLost(window, target);
}

void WindowFocus::followClosingWindows(std::function<QWidget *()> home) {
    static QPointer<FollowTheKeys> installed;
    if (installed || !qApp)
        return;
    installed = new FollowTheKeys(qApp, std::move(home));
    qApp->installEventFilter(installed);
}
