/*
 * Synthesises the sound effects as lists of doubles and packs one at a time into a complete WAV
 * file in memory. MakeSoundWave takes the length from the sound table, has one generator fill that
 * many samples, then scales them by their own peak, so the levels inside the generators set only
 * the balance within a sound. Each generator here seeds its own Random with a fixed number.
 */
#include "tools/generator/Sounds.h"

#include "sound/SoundTable.h"
#include "tools/generator/Paint.h"
#include "tools/generator/Raster.h"
#include "tools/generator/Reward.h"

#include <cmath>

namespace {

constexpr double RATE = SOUND_SAMPLE_RATE;

// A swoosh: noise through a resonant filter whose pitch sweeps up and back down.
std::vector<double> Clear(int n) {
    Random rnd(0x5EED0001);
    std::vector<double> out(n);
    double low = 0, band = 0;
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / n;
        // Sweeps from 300 Hz at the start to 2900 Hz at t = 0.5 and back.
        const double cutoff = 300 + 2600 * std::sin(PI * t) * std::sin(PI * t);
        const double f = 2 * std::sin(PI * cutoff / RATE);
        const double q = 0.35;
        const double input = rnd.Range(-1, 1);
        // low and band carry over from sample to sample, and the order matters: high needs the new
        // low but the old band.
        low += f * band;
        const double high = input - low - q * band;
        band += f * high;
        // The power 0.7 moves the loudest point forward, to about t = 0.37.
        const double envelope = std::pow(std::sin(PI * std::pow(t, 0.7)), 1.5);
        out[i] = band * envelope * 0.9;
    }
    return out;
}

// A rip: bursts of bright noise that crackle faster as the sticker comes free.
std::vector<double> Peel(int n) {
    Random rnd(0x5EED0002);
    std::vector<double> out(n);
    double previous = 0, gate = 1;
    int next = 0;
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / n;
        // True at i = 0, so the first gate is drawn at once; each is then held until next.
        if (i >= next) {
            gate = rnd.Range(0.25, 1.0);
            next = i + rnd.Int(25, 90);
        }
        const double noise = rnd.Range(-1, 1);
        const double bright = noise - 0.6 * previous; // a rough high-pass: papery
        previous = noise;
        const double envelope = std::fmin(1.0, t * 12) * std::pow(1 - t, 0.6);
        out[i] = bright * gate * envelope * 0.75;
    }
    return out;
}

// A soft pop: a short falling tone with a tiny click at the start.
std::vector<double> Stick(int n) {
    Random rnd(0x5EED0003);
    std::vector<double> out(n);
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        const double t = i / RATE;
        const double freq = 140 + 420 * std::exp(-t * 90);
        // Phase is summed step by step because freq falls from 560 towards 140 Hz; multiplying the
        // current freq by t would bend the pitch wrongly.
        phase += 2 * PI * freq / RATE;
        const double envelope = std::fmin(1.0, i / 30.0) * std::exp(-t * 70);
        const double click = i < 40 ? rnd.Range(-0.3, 0.3) * (1 - i / 40.0) : 0;
        out[i] = std::sin(phase) * envelope * 0.9 + click;
    }
    return out;
}

// A light click: a bright tick that dies away at once.
std::vector<double> Select(int n) {
    Random rnd(0x5EED0004);
    std::vector<double> out(n);
    for (int i = 0; i < n; ++i) {
        // Seconds, not a fraction of the length, so a longer n adds tail without slowing the
        // decay.
        const double t = i / RATE;
        const double tone = std::sin(2 * PI * 1760 * t) * 0.5 + std::sin(2 * PI * 2640 * t) * 0.25;
        const double tick = i < 25 ? rnd.Range(-0.6, 0.6) : 0;
        out[i] = (tone + tick) * std::exp(-t * 160) * 0.8;
    }
    return out;
}

// Appends exactly four characters without the terminating zero, hence the space in "fmt ".
void PutTag(std::vector<uint8_t>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

} // namespace

const char* SoundFileName(int sound) {
    static const char* const names[5] = {"clear.wav", "peel.wav", "stick.wav", "select.wav",
                                         "reward.wav"};
    return names[sound];
}

std::vector<uint8_t> MakeSoundWave(int sound) {
    const uint32_t n = static_cast<uint32_t>(SoundTable[sound].sampleBytes);
    const int count = static_cast<int>(n);
    const std::vector<double> samples = sound == SOUND_CLEAR    ? Clear(count)
                                        : sound == SOUND_PEEL   ? Peel(count)
                                        : sound == SOUND_STICK  ? Stick(count)
                                        : sound == SOUND_REWARD ? RewardSamples(count)
                                                                : Select(count);
    // Starts above zero so that silent samples cannot cause a division by zero.
    double peak = 1e-9;
    for (double s : samples)
        peak = std::fmax(peak, std::fabs(s));
    const double gain = (sound == SOUND_SELECT ? 0.6 : 0.85) / peak;
    const uint32_t pad = n % 2; // chunks are word-aligned
    std::vector<uint8_t> out;
    PutTag(out, "RIFF");
    // Counts everything after this field: for n = 1001 it is 4 + 24 + 8 + 1001 + 1 = 1038. The
    // data chunk's own size leaves the pad out.
    AppendLE32(out, 4 + 24 + 8 + n + pad);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    AppendLE32(out, 16);
    AppendLE16(out, 1); // PCM
    AppendLE16(out, 1); // mono
    AppendLE32(out, SOUND_SAMPLE_RATE);
    AppendLE32(out, SOUND_SAMPLE_RATE); // bytes a second
    AppendLE16(out, 1);
    AppendLE16(out, 8);
    PutTag(out, "data");
    AppendLE32(out, n);
    for (double s : samples) {
        // Eight-bit samples are unsigned with silence at 128: a peak of 0.85 becomes 236, and
        // -0.85 becomes 20.
        const long v = std::lround(128 + 127 * std::fmax(-1.0, std::fmin(1.0, s * gain)));
        out.push_back(static_cast<uint8_t>(v));
    }
    if (pad)
        out.push_back(128);
    return out;
}
