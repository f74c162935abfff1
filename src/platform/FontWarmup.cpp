#include "platform/FontWarmup.h"

#include <QFontDatabase>
#include <QStringList>
#include <dlfcn.h>

namespace {
FontWarmup *g_running = nullptr; // the warm-up of this run, while it lasts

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

void FontWarmup::run() {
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
}

void FontWarmup::applicationReady() {
    {
        const std::lock_guard lock(mutex_);
        decided_ = true;
        applicationReady_ = true;
    }
    changed_.notify_all();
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
    }
    changed_.notify_all();
    thread_.join();
}
