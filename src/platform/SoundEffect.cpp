#include "platform/SoundEffect.h"

#include "platform/ProgramModule.h"

#include <QFile>
#include <QLibrary>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSound, "bandlayouter.sound")

namespace {
// The plug-in's entry points (see sound/SoundModule.cpp).
struct Module {
    void *(*open)(const char *file) = nullptr;
    void (*play)(void *) = nullptr;
    void (*stop)(void *) = nullptr;
    void (*close)(void *) = nullptr;
    bool ok() const { return open && play && stop && close; }
};

const Module &module() {
    static const Module m = [] {
        Module found;
        QLibrary lib;
        if (!ProgramModule::load(lib, QStringLiteral("bl_sound"))) {
            qCInfo(lcSound) << "no sound:" << lib.errorString();
            return found;
        }
        found.open = reinterpret_cast<void *(*)(const char *)>(lib.resolve("bl_sound_open"));
        found.play = reinterpret_cast<void (*)(void *)>(lib.resolve("bl_sound_play"));
        found.stop = reinterpret_cast<void (*)(void *)>(lib.resolve("bl_sound_stop"));
        found.close = reinterpret_cast<void (*)(void *)>(lib.resolve("bl_sound_close"));
        if (!found.ok())
            qCWarning(lcSound) << "sound plug-in without its entry points:" << lib.fileName();
        return found;
    }();
    return m;
}
} // namespace

SoundEffect::SoundEffect(QObject *parent) : QObject(parent) {}

SoundEffect::~SoundEffect() {
    if (handle_)
        module().close(handle_);
}

void SoundEffect::play() {
    if (!handle_ && source_.isLocalFile() && module().ok())
        handle_ = module().open(QFile::encodeName(source_.toLocalFile()).constData());
    if (handle_)
        module().play(handle_);
}

void SoundEffect::stop() {
    if (handle_)
        module().stop(handle_);
}
