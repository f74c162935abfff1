#include "platform/WindowFocus.h"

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
}
