#include "platform/BusyCursor.h"

#include <QApplication>
#include <QProgressDialog>

namespace {
int progressAfterMs = 2000;
// Before this much has passed, the estimate of the whole is not worth trusting.
constexpr int kFirstLookMs = 300;
// How often a dialog without a measure is drawn again while the work runs.
constexpr int kRedrawMs = 100;
} // namespace

void BusyCursor::setProgressAfterMs(int ms) {
    progressAfterMs = ms;
}

BusyCursor::BusyCursor(QWidget *window, QString label, int steps)
    : window_(window), label_(std::move(label)), steps_(steps) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    clock_.start();
}

BusyCursor::~BusyCursor() {
    progress_.reset();
    QApplication::restoreOverrideCursor();
    if (window_)
        window_->update();
}

void BusyCursor::step() {
    ++done_;
    if (progress_) {
        if (steps_ > 0) {
            progress_->setValue(std::min(done_, steps_)); // a modal dialog keeps its window drawn meanwhile
        } else if (sinceDrawn_.elapsed() >= kRedrawMs) {
            // No value moves the dialog along: it and its window are drawn now and then.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            sinceDrawn_.restart();
        }
        return;
    }
    const qint64 elapsed = clock_.elapsed();
    if (steps_ <= 0) {
        if (!label_.isEmpty() && elapsed >= progressAfterMs)
            showProgress();
        return;
    }
    if (done_ >= steps_)
        return;
    if (elapsed < std::min(kFirstLookMs, progressAfterMs))
        return;
    const qint64 expected = elapsed * steps_ / std::max(done_, 1);
    if (expected < progressAfterMs)
        return;
    showProgress();
}

void BusyCursor::showProgress() {
    // A count of 0 to 0 is a dialog without a measure (a busy bar).
    const int maximum = std::max(steps_, 0);
    progress_ = std::make_unique<QProgressDialog>(label_, QString(), 0, maximum, window_);
    progress_->setAccessibleName(label_.isEmpty() ? QStringLiteral("Progress") : label_);
    progress_->setWindowModality(Qt::WindowModal);
    progress_->setMinimumDuration(0);
    progress_->setAutoClose(false);
    progress_->setAutoReset(false);
    if (maximum > 0) {
        progress_->setValue(done_);
    } else {
        progress_->show();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        sinceDrawn_.start();
    }
}
