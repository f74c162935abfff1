#include "core_sound.h"

#include <QtEndian>
#include <cmath>
#include <vector>

namespace art {

namespace {

void putLE32(QByteArray &out, quint32 v) {
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

void putLE16(QByteArray &out, quint16 v) {
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

} // namespace

QByteArray tuningUpWav() {
    // A major chord whose notes enter one after another, each gliding up a little into
    // pitch like a string being tuned, under a soft swell and fade.
    constexpr double pi = 3.14159265358979323846;
    const double notes[] = {220.0, 277.18, 329.63, 440.0}; // A3, C#4, E4, A4
    const double noteGap = 0.18, length = 1.6, glide = 0.12;
    const int frames = int(length * kSoundRate);
    std::vector<double> mix(size_t(frames), 0.0);
    for (int n = 0; n < 4; ++n) {
        const double start = n * noteGap;
        double phase = 0;
        for (int i = int(start * kSoundRate); i < frames; ++i) {
            const double t = double(i) / kSoundRate - start;
            const double bend =
                std::pow(2.0, -0.5 / 12.0 * std::exp(-t / glide)); // a half semitone flat, rising
            phase += 2 * pi * notes[n] * bend / kSoundRate;
            const double attack = std::min(1.0, t / 0.06);
            const double release = std::min(1.0, (length - double(i) / kSoundRate) / 0.5);
            const double env = attack * std::max(0.0, release) * std::exp(-t * 0.8);
            mix[size_t(i)] +=
                env * (std::sin(phase) + 0.25 * std::sin(2 * phase) + 0.08 * std::sin(3 * phase));
        }
    }
    const double peak = 0.3 * 32767 / 2.6; // soft: about a third of full scale at the loudest
    QByteArray data;
    data.reserve(frames * 2);
    for (double v : mix)
        putLE16(data, quint16(qint16(std::lround(std::clamp(v * peak, -32767.0, 32767.0)))));

    QByteArray wav;
    wav.append("RIFF");
    putLE32(wav, quint32(36 + data.size()));
    wav.append("WAVEfmt ");
    putLE32(wav, 16);
    putLE16(wav, 1); // PCM
    putLE16(wav, 1); // mono
    putLE32(wav, kSoundRate);
    putLE32(wav, kSoundRate * 2);
    putLE16(wav, 2);
    putLE16(wav, 16);
    wav.append("data");
    putLE32(wav, quint32(data.size()));
    wav.append(data);
    return wav;
}

} // namespace art
