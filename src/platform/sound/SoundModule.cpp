// The sound plug-in: Qt Multimedia behind one entry point, loaded by SoundEffect the first time a
// sound plays.
#include "platform/SoundLibrary.h"

#include <QFile>
#include <QSoundEffect>
#include <QUrl>

namespace {
void *openEffect(const char *file) {
    auto *effect = new QSoundEffect;
    effect->setSource(QUrl::fromLocalFile(QFile::decodeName(file)));
    effect->setLoopCount(1);
    return effect;
}

void playEffect(void *sound) {
    static_cast<QSoundEffect *>(sound)->play();
}

void stopEffect(void *sound) {
    static_cast<QSoundEffect *>(sound)->stop();
}

void closeEffect(void *sound) {
    delete static_cast<QSoundEffect *>(sound);
}
} // namespace

extern "C" __attribute__((visibility("default"))) const SoundLibrary *bl_sound_library() {
    static const SoundLibrary library{
        .open = openEffect, .play = playEffect, .stop = stopEffect, .close = closeEffect};
    return &library;
}
