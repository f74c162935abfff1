#pragma once
// Qt Multimedia's sound effects, through the sound plug-in (bl_sound), loaded by SoundEffect the
// first time a sound plays. A sound is a handle the plug-in made.
struct SoundLibrary {
    void *(*open)(const char *file) = nullptr;
    void (*play)(void *sound) = nullptr;
    void (*stop)(void *sound) = nullptr;
    void (*close)(void *sound) = nullptr;
};
