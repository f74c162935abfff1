// The sound plug-in: Qt Multimedia behind four plain entry points, loaded by SoundEffect the
// first time a sound plays.
#include <QFile>
#include <QSoundEffect>
#include <QUrl>

#define BL_SOUND_EXPORT extern "C" __attribute__((visibility("default")))

BL_SOUND_EXPORT void *bl_sound_open(const char *file) {
    auto *effect = new QSoundEffect;
    effect->setSource(QUrl::fromLocalFile(QFile::decodeName(file)));
    effect->setLoopCount(1);
    return effect;
}

BL_SOUND_EXPORT void bl_sound_play(void *handle) { static_cast<QSoundEffect *>(handle)->play(); }

BL_SOUND_EXPORT void bl_sound_stop(void *handle) { static_cast<QSoundEffect *>(handle)->stop(); }

BL_SOUND_EXPORT void bl_sound_close(void *handle) { delete static_cast<QSoundEffect *>(handle); }
