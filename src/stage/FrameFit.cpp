#include "stage/FrameFit.h"

#include "platform/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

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

void FrameFit::gaveSize() {
    given_ = window_.size();
    later();
}

bool FrameFit::atGivenSize() const { return given_.isValid() && window_.size() == given_; }

void FrameFit::resized() {
    if (window_.size() == given_)
        later();
}

void FrameFit::moved() {
    if (window_.isVisible() && WindowPlacement::frameMargins(window_) != fitted_)
        later();
}
