/*
 * Runs an action through Dispatch when a QTimer expires, once or repeatedly by mode.
 */
#include "platform/Timer.h"

#include "platform/Dispatch.h"

Timer::Timer(QObject *parent, int periodMs, std::function<void()> action)
    : QObject(parent), period_(periodMs), action_(std::move(action)) {
    connect(&timer_, &QTimer::timeout, this, [this] { fire(); });
}

void Timer::setMode(int mode) {
    mode_ = mode;
    timer_.stop();
    if (mode == 1) {
        timer_.setSingleShot(true);
        timer_.start(period_);
    } else if (mode == 2) {
        timer_.setSingleShot(false);
        timer_.start(period_);
    }
}

void Timer::fire() {
    // Cleared before the action runs, so an action that calls setMode(1) to go again keeps its new
    // mode.
    if (mode_ == 1)
        mode_ = 0;
    if (action_)
        Dispatch::guardedVoid(action_);
}
