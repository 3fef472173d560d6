#include "platform/audio/StoryClips.h"

#include "platform/audio/ClipRecipes.h"
#include "platform/audio/ToneSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace triada {

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr float kRainSeconds = 6.0f;
constexpr float kSeamSeconds = 0.5f;

struct Noise {
    uint32_t state = 0x9e3779b9u; // fixed seed: the same rain every run
    float next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return float(state % 20001) / 10000.0f - 1.0f;
    }
};

// Soft rain: white noise through two gentle low-pass filters (a steady hiss), with drops,
// short falling sine blips, scattered over it. Made a little longer than the loop, then the
// extra tail is faded into the head so the last sample runs on into the first.
AudioClip rain(int rate) {
    size_t loop = size_t(kRainSeconds * rate);
    size_t seam = size_t(kSeamSeconds * rate);
    std::vector<float> mix(loop + seam, 0.0f);
    Noise noise;
    float lp1 = 0, lp2 = 0;
    for (size_t i = 0; i < mix.size(); ++i) {
        lp1 += 0.18f * (noise.next() - lp1);
        lp2 += 0.35f * (lp1 - lp2);
        mix[i] = lp2 * 0.55f;
    }
    for (size_t at = 0; at + rate / 10 < mix.size();) {
        float hz = 1800 + 1400 * (noise.next() + 1) / 2;
        float gain = 0.05f + 0.05f * (noise.next() + 1) / 2;
        size_t len = size_t(0.03f * rate);
        double phase = 0;
        for (size_t k = 0; k < len; ++k) {
            double env = std::exp(-6.0 * double(k) / len) * std::min(1.0, k / (0.002 * rate));
            mix[at + k] += float(gain * env * std::sin(phase));
            phase += kTwoPi * (hz * (1 - 0.3 * double(k) / len)) / rate;
        }
        at += size_t((0.02f + 0.1f * (noise.next() + 1) / 2) * rate);
    }
    for (size_t i = 0; i < seam; ++i) {
        float w = float(i) / float(seam);
        mix[i] = mix[i] * w + mix[loop + i] * (1 - w);
    }
    mix.resize(loop);
    // The loop is now seamless all round; starting it where the hiss crosses zero also lets a
    // stop or a cut-off end it without a click.
    size_t best = 1;
    for (size_t i = 1; i < loop; ++i)
        if (std::abs(mix[i]) + std::abs(mix[i - 1]) < std::abs(mix[best]) + std::abs(mix[best - 1])) best = i;
    std::rotate(mix.begin(), mix.begin() + long(best), mix.end());
    return AudioClip{"rain", rate, ToneSynth::toPcm(mix)};
}

// "Jingle Bells" for the New Year scenes: sine bells over a soft triangle bass, both lines 64
// beats long; every note ends on its own release, so the loop's end meets its start at silence.
AudioClip newYear(int rate) {
    ToneSynth synth(rate);
    std::vector<float> mix;
    const float bpm = 132;
    const std::string verse = "E5 E5 E5*2 E5 E5 E5*2 E5 G5 C5 D5 E5*4 F5 F5 F5 F5 F5 E5 E5 E5/2 E5/2 ";
    synth.addLine(mix, parseNotes(verse + "E5 D5 D5 E5 D5*2 G5*2 " + verse + "G5 G5 F5 D5 C5*4"), bpm,
                  Tone{Wave::Sine, 0, 0, 0, 0.22f, 6});
    const std::string bass = "C3*2 G2*2 C3*2 G2*2 C3*2 G2*2 C3*2 G2*2 F2*2 C3*2 C3*2 C3*2 ";
    synth.addLine(mix, parseNotes(bass + "D3*2 A2*2 G2*2 D3*2 " + bass + "G2*2 D3*2 C3*2 G2*2"), bpm,
                  Tone{Wave::Triangle, 0, 0, 0, 0.16f, 3});
    return AudioClip{"music_newyear", rate, ToneSynth::toPcm(mix)};
}

} // namespace

const std::vector<StoryClip>& storyClips() {
    static const std::vector<StoryClip> all = {{"rain", rain}, {"music_newyear", newYear}};
    return all;
}

} // namespace triada
