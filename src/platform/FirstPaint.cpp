/*
 * Holds back a callback until the watched widget's first paint event or a timer, whichever comes
 * first, using an event filter object that deletes itself after the call.
 */
#include "platform/FirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace FirstPaint {
namespace {
class AfterFirstPaint : public QObject {
  public:
    static constexpr int kLatestMs = 1000;
    AfterFirstPaint(QWidget *watched, std::function<void()> start)
        : QObject(QCoreApplication::instance()), start_(std::move(start)) {
        watched->installEventFilter(this);
        QTimer::singleShot(kLatestMs, this, [this] { run(); });
    }
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // The filter sees the event before the widget does, so a direct call would run ahead
            // of the painting.
            QMetaObject::invokeMethod(
                this, [this] { run(); }, Qt::QueuedConnection);
        }
        return false;
    }

  private:
    void run() {
        if (!start_)
            return;
        // Emptied before the call, so the other trigger, even from an event loop inside the
        // callback, finds nothing to run.
        std::exchange(start_, nullptr)();
        deleteLater();
    }
    std::function<void()> start_;
};
} // namespace

void after(QWidget *watched, std::function<void()> run) {
    if (!watched) {
        run();
        return;
    }
    new AfterFirstPaint(watched, std::move(run));
}
} // namespace FirstPaint
