// The application object: creation, its initial state and the handler bindings.
#include "app/App.h"

#include "document/PlotState.h"
#include "catalogue/ViewDictionary.h"
#include "catalogue/ViewLoader.h"
#include "menus/CommandDispatch.h"
#include "platform/Dispatch.h"
#include "platform/VirtualVolume.h"
#include "document/model/read_streams.h"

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

std::unique_ptr<App> App::create_app() {
    std::unique_ptr<App> app(new App());
    g_app = app.get();
    app->bindHandlers();
    CommandDispatch::setAppEnabler([] {
        if (App *a = App::instance())
            a->Event_EnableMenuItems();
    });
    PlotState::installSettleNet();
    CommandDispatch::setQuitAction([] {
        if (App *a = App::instance())
            a->quitProgram();
    });
    return app;
}

App::App() = default;

App::~App() {
    stopLoading();
    CommandDispatch::setQuitAction(nullptr);
    if (g_app == this)
        g_app = nullptr;
}

// The application's own commands, bound once at start-up by item name.
void App::bindHandlers() {
    CommandDispatch::bindApp(QStringLiteral("FileSave"), [this] { return FileSave_Action(); });
    CommandDispatch::bindApp(QStringLiteral("FileNew"), [this] { return FileNew_Action(); });
    CommandDispatch::bindApp(QStringLiteral("FileOpen"), [this] { return FileOpen_Action(); });
    CommandDispatch::bindApp(QStringLiteral("FileQuit"), [this] { return FileQuit_Action(); });
    CommandDispatch::bindApp(QStringLiteral("FileSaveAs"), [this] { return FileSaveAs_Action(); });
    CommandDispatch::bindApp(QStringLiteral("HelpDocumentation"), [this] { return HelpDocumentation_Action(); });
    CommandDispatch::bindApp(QStringLiteral("FileReverttoSaved"), [this] { return FileReverttoSaved_Action(); });
    CommandDispatch::bindApp(QStringLiteral("OpenRecentClear"), [this] { return OpenRecentClear_Action(); });
}

void App::startLoading() {
    if (!the_dic || loader_ || loadingStopped_)
        return;
    loader_ = std::make_unique<ViewLoader>(*the_dic);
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

std::int32_t App::versionstringtonumber(const QString &s) { return Doc::versionNumber(s); }

QColor App::get_color(const QString &code) { return Doc::colourFromCode(code); }
