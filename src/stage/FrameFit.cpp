#include "stage/FrameFit.h"

#include "platform/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace {
// How long after the program gives the window a size the window manager may still move it.
constexpr int kSettlingMs = 3000;
// When, within that time, the window is looked at again.
constexpr int kLookAgainMs[] = {200, 800, 2000};
} // namespace

FrameFit::FrameFit(QWidget &window) : window_(window) {}

void FrameFit::keepOnScreen() {
    QWidget &w = window_;
    const QScreen *shownOn = w.screen() ? w.screen() : QGuiApplication::primaryScreen();
    if (!shownOn)
        return;
    fitted_ = WindowPlacement::frameMargins(w);
    const bool heldW = w.maximumWidth() < QWIDGETSIZE_MAX, heldH = w.maximumHeight() < QWIDGETSIZE_MAX;
    if (!heldW && !heldH)
        return;
    const auto fit = WindowPlacement::fitFrame(w.geometry(), fitted_, shownOn->availableGeometry());
    w.setMaximumSize(heldW ? fit.largestContent.width() : QWIDGETSIZE_MAX,
                     heldH ? fit.largestContent.height() : QWIDGETSIZE_MAX);
    if (fit.frameTopLeft != w.frameGeometry().topLeft())
        w.move(fit.frameTopLeft);
}

void FrameFit::later() {
    if (queued_ || !window_.isVisible())
        return;
    queued_ = true;
    QTimer::singleShot(0, &window_, [this] {
        queued_ = false;
        keepOnScreen();
    });
}

void FrameFit::gaveSize(QSize asked) {
    given_ = asked.isValid() ? asked : window_.size();
    // A window manager frames and places a new size a moment after it is asked for; a place it
    // gives meanwhile (the frame's top above the screen) is still the program's to put right.
    settling_ = QDeadlineTimer(kSettlingMs);
    later();
    // The manager may frame the window without moving its content (its frame grows above it,
    // past the screen's top), which no event tells: it is looked at again meanwhile.
    for (const int ms : kLookAgainMs)
        QTimer::singleShot(ms, &window_, [this] {
            if (window_.isVisible() &&
                (WindowPlacement::frameMargins(window_) != fitted_ || !wholeOnScreen()))
                keepOnScreen();
        });
}

bool FrameFit::atGivenSize() const {
    return given_.isValid() && window_.size() == given_;
}

void FrameFit::resized() {
    if (window_.size() == given_) {
        later();
        return;
    }
    // Another size than the program gave: the user's (or the desktop's). Coming back to the
    // size the program gave later on is the user's size too, not the program's: Undo and Redo
    // leave it as it is.
    given_ = QSize();
}

void FrameFit::moved() {
    if (!window_.isVisible())
        return;
    if (WindowPlacement::frameMargins(window_) != fitted_ || (!settling_.hasExpired() && !wholeOnScreen()))
        later();
}

bool FrameFit::wholeOnScreen() const {
    const QScreen *shownOn = window_.screen() ? window_.screen() : QGuiApplication::primaryScreen();
    return !shownOn || shownOn->availableGeometry().contains(window_.frameGeometry());
}
