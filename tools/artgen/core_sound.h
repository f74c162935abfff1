#pragma once
// The short, soft rising chord the program plays ("tuning_up.wav"), synthesised.
#include <QByteArray>

namespace art {

constexpr int kSoundRate = 22050;

// A complete 16-bit mono PCM WAV file.
QByteArray tuningUpWav();

} // namespace art
