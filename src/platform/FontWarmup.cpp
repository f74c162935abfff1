#include "platform/FontWarmup.h"

#include "platform/StartupHeap.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>
#include <dlfcn.h>
#include <sys/resource.h>
#include <unistd.h>
#include <utility>

namespace {
FontWarmup *g_running = nullptr;      // the warm-up of this run, while it lasts
FontWarmup *g_startedEarly = nullptr; // made by startEarly(), not yet taken over

// fontconfig's FcInit, from the copy the Qt libraries already loaded (none when Qt finds its
// fonts another way). fontconfig is thread-safe (since 2.10.91): its default configuration is
// published atomically, and a call after it has been loaded does nothing, as Qt's own call does
// later. A call while another thread is still loading it loads it again: awaitConfiguration().
void initFontconfig() {
    using Init = int (*)();
    if (auto init = reinterpret_cast<Init>(::dlsym(RTLD_DEFAULT, "FcInit")))
        init();
}
} // namespace

FontWarmup::FontWarmup() : thread_([this] { run(); }) { g_running = this; }

void FontWarmup::startEarly() {
    if (!g_startedEarly && !g_running)
        g_startedEarly = new FontWarmup();
}

std::unique_ptr<FontWarmup> FontWarmup::takeStarted() {
    return std::unique_ptr<FontWarmup>(std::exchange(g_startedEarly, nullptr));
}

void FontWarmup::run() {
    // The warm-up gives way to the main thread wherever the two contend for a processor: it only
    // has to be ahead of the first text, and the main thread's own start is the critical path
    // (start to first paint 2-4 % sooner, measured by turns against the thread at full priority).
    ::setpriority(PRIO_PROCESS, ::gettid(), 10);
    // fontconfig's configuration and the font list fill this thread's first 2 MB of memory.
    StartupHeap::prepareThisThread();
    initFontconfig();
    {
        std::unique_lock lock(mutex_);
        configured_ = true;
        changed_.notify_all();
        changed_.wait(lock, [this] { return decided_; });
        if (!applicationReady_)
            return;
    }
    // Qt's font database is thread-safe; filled here, it is ready when the main thread asks.
    (void)QFontDatabase::families();
    measureFirstText();
}

void FontWarmup::measureFirstText() {
    QFont font;
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return fontGiven_ || finishing_; });
        if (!fontGiven_)
            return;
        // A font of this thread's own, made from the description: the main thread's copy shares
        // its private part with the controls that use it.
        font.fromString(font_);
    }
    (void)QFontMetrics(font).horizontalAdvance(QStringLiteral("File Edit View"));
}

void FontWarmup::applicationReady() {
    {
        const std::lock_guard lock(mutex_);
        decided_ = true;
        applicationReady_ = true;
    }
    changed_.notify_all();
}

void FontWarmup::warmFont(const QFont &font) {
    if (FontWarmup *w = g_running) {
        {
            const std::lock_guard lock(w->mutex_);
            w->font_ = font.toString();
            w->fontGiven_ = true;
        }
        w->changed_.notify_all();
    }
}

void FontWarmup::awaitConfiguration() {
    if (FontWarmup *w = g_running) {
        std::unique_lock lock(w->mutex_);
        w->changed_.wait(lock, [w] { return w->configured_; });
    }
}

void FontWarmup::finish() {
    if (g_running == this)
        g_running = nullptr;
    if (!thread_.joinable())
        return;
    {
        const std::lock_guard lock(mutex_);
        decided_ = true;
        finishing_ = true;
    }
    changed_.notify_all();
    thread_.join();
}
