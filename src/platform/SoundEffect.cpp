/*
 * Plays a sound through the plug-in's function table. The first play() opens the file and keeps
 * the handle, which later plays and stop() reuse and the destructor closes.
 */
#include "platform/SoundEffect.h"

#include "platform/ProgramModule.h"
#include "platform/SoundLibrary.h"

#include <QFile>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSound, "bandlayouter.sound")

namespace {
// The plug-in's functions; none when it cannot be loaded (a machine without sound, say).
const SoundLibrary *sound() {
    return ProgramModule::loadedTable<SoundLibrary>(
        QStringLiteral("bl_sound"), "bl_sound_library",
        [](const QString &why) { qCInfo(lcSound) << "no sound:" << why; });
}
} // namespace

SoundEffect::SoundEffect(QObject *parent) : QObject(parent) {}

SoundEffect::~SoundEffect() {
    if (handle_)
        sound()->close(handle_);
}

void SoundEffect::play() {
    // While no handle has been had, each play() tries to open the file again.
    if (!handle_ && source_.isLocalFile() && sound())
        handle_ = sound()->open(QFile::encodeName(source_.toLocalFile()).constData());
    if (handle_)
        sound()->play(handle_);
}

void SoundEffect::stop() {
    if (handle_)
        sound()->stop(handle_);
}
