#include "platform/WindowFocus.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

void WindowFocus::takeKeys(QWidget &window, QWidget *first) {
    if (!window.isVisible())
        window.show();
    window.raise();
    window.activateWindow();
    // Given before the activation arrives, the focus is the window's own and goes to that
    // control as soon as the window is active.
    QWidget *target = first && first->window() == &window ? first : &window;
    target->setFocus(Qt::ActiveWindowFocusReason);
    // A window manager may drop an activation asked for while another window (a file dialog, a
    // closed stage window) is still going away, which leaves no window with the keys and a screen
    // reader with nothing to say: asked once more when that has settled, if still no window of
    // the program is active.
    QTimer::singleShot(kSettle, &window, [w = QPointer<QWidget>(&window), f = QPointer<QWidget>(target)] {
        if (!w || !w->isVisible() || QApplication::activeWindow())
            return;
        w->raise();
        w->activateWindow();
        if (f)
            f->setFocus(Qt::ActiveWindowFocusReason);
    });
}
