#include "platform/BusyCursor.h"

#include <QApplication>
#include <QProgressDialog>

namespace {
int progressAfterMs = 2000;
// Before this much has passed, the estimate of the whole is not worth trusting.
constexpr int kFirstLookMs = 300;
} // namespace

void BusyCursor::setProgressAfterMs(int ms) { progressAfterMs = ms; }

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
        progress_->setValue(std::min(done_, steps_)); // a modal dialog keeps its window drawn meanwhile
        return;
    }
    if (steps_ <= 0 || done_ >= steps_)
        return;
    const qint64 elapsed = clock_.elapsed();
    if (elapsed < std::min(kFirstLookMs, progressAfterMs))
        return;
    const qint64 expected = elapsed * steps_ / std::max(done_, 1);
    if (expected < progressAfterMs)
        return;
    progress_ = std::make_unique<QProgressDialog>(label_, QString(), 0, steps_, window_);
    progress_->setAccessibleName(label_.isEmpty() ? QStringLiteral("Progress") : label_);
    progress_->setWindowModality(Qt::WindowModal);
    progress_->setMinimumDuration(0);
    progress_->setAutoClose(false);
    progress_->setAutoReset(false);
    progress_->setValue(done_);
}
