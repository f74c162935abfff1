// The application object: the one instance, its initial state and the view-loading threads.
// Making it with its commands bound is the program's (src/program).
#include "app/App.h"

#include "catalogue/ViewDictionary.h"
#include "catalogue/ViewLoader.h"
#include "platform/Dispatch.h"
#include "platform/VirtualVolume.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>

namespace {
App *g_app = nullptr;
} // namespace

App *App::instance() { return g_app; }

App &theApp() { return *notNil(App::instance(), "the application object does not exist"); }

App::App() {
    g_app = this;
}

App::~App() {
    stopLoading();
    if (ViewDictionary::inUse() == dictionary_.get())
        ViewDictionary::setInUse(nullptr);
    if (g_app == this)
        g_app = nullptr;
}

void App::startLoading() {
    ViewDictionary *dictionary = ViewDictionary::inUse();
    if (!dictionary || loader_ || loadingStopped_)
        return;
    loader_ = std::make_unique<ViewLoader>(*dictionary);
    loader_->start();
}

void App::stopLoading() {
    loadingStopped_ = true;
    if (loader_)
        loader_->stop();
    loader_.reset();
}

namespace {
// Runs `start` once, queued behind the watched widget's first paint, or after kLatestMs when
// no paint comes (a window that is never exposed), whichever is first.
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
            QMetaObject::invokeMethod(this, [this] { run(); }, Qt::QueuedConnection);
        }
        return false;
    }

  private:
    void run() {
        if (!start_)
            return;
        std::exchange(start_, nullptr)();
        deleteLater();
    }
    std::function<void()> start_;
};
} // namespace

// The loading threads compete with the stage's first paint for the processor; started right
// after it, they still fill the dictionary while the splash shows.
void App::startLoadingAfterFirstPaint(QWidget *stage) {
    if (!stage) {
        startLoading();
        return;
    }
    afterFirstPaint(stage, [] {
        if (App *a = App::instance())
            a->startLoading();
    });
}

void App::afterFirstPaint(QWidget *watched, std::function<void()> run) {
    if (!watched) {
        run();
        return;
    }
    new AfterFirstPaint(watched, std::move(run));
}
