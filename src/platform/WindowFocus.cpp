#include "platform/WindowFocus.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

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

class ClosingWindows : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *e) override {
        if (e->type() != QEvent::Hide || !watched->isWidgetType())
            return false;
        auto *gone = static_cast<QWidget *>(watched);
        const Qt::WindowType type = gone->windowType();
        if (!gone->isWindow() || type == Qt::Popup || type == Qt::ToolTip)
            return false;
        QWidget *over = gone->parentWidget() ? gone->parentWidget()->window() : nullptr;
        if (over && over->isVisible())
            askAgainIfLost(*over, nullptr);
        return false;
    }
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

void WindowFocus::followClosingWindows() {
    static bool installed = false;
    if (installed || !qApp)
        return;
    installed = true;
    qApp->installEventFilter(new ClosingWindows(qApp));
}
