#include "platform/FontListReader.h"

#include <QFontDatabase>
#include <QStringList>
#include <dlfcn.h>

namespace {
// Qt's GUI library brings fontconfig with it where fontconfig is the font system, so it is in
// the process from its start; the set-up is looked up there rather than linked again. Once
// done, Qt's own call to it returns at once; were both to run together, fontconfig keeps one
// of the two configurations it built.
void setUpFontSystem() {
    using Init = int (*)();
    if (auto init = reinterpret_cast<Init>(::dlsym(RTLD_DEFAULT, "FcInit")))
        (void)init();
}
} // namespace

FontListReader::FontListReader() : thread_([this] { run(); }) {}

FontListReader::~FontListReader() { finish(); }

FontListReader::Reading FontListReader::readFamilies() {
    {
        const std::lock_guard lock(mutex_);
        if (next_ == Next::Wait)
            next_ = Next::ReadFamilies;
    }
    wake_.notify_one();
    return Reading(*this);
}

void FontListReader::finish() {
    {
        const std::lock_guard lock(mutex_);
        if (next_ == Next::Wait)
            next_ = Next::Finish;
    }
    wake_.notify_one();
    if (thread_.joinable())
        thread_.join();
}

void FontListReader::run() {
    setUpFontSystem();
    Next next = Next::Wait;
    {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return next_ != Next::Wait; });
        next = next_;
    }
    if (next == Next::ReadFamilies)
        (void)QFontDatabase::families();
}
