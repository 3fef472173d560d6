/*
 * Renders waves into a float buffer by adding to what is there, so overlapping tones sum and only
 * toPcm() clips them. add() and addLine() both work out a sample range and leave glide and
 * envelope to addSamples(). The noise state runs on from tone to tone, so the order of noise tones
 * changes their samples.
 */
#include "platform/audio/ToneSynth.h"

#include <algorithm>
#include <cmath>

namespace triada {

namespace {
constexpr double kTwoPi = 6.283185307179586;
constexpr double kAttackSeconds = 0.004; // keeps note starts from clicking
} // namespace

float ToneSynth::sample(Wave w, double phase) {
    double p = phase - std::floor(phase);
    switch (w) {
    case Wave::Square:
        return p < 0.5 ? 1.0f : -1.0f;
    case Wave::Triangle:
        // Rises from -1 at p = 0 through 0 at 0.25 to 1 at 0.5, then falls back the same way.
        return float(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
    case Wave::Sine:
        return float(std::sin(kTwoPi * p));
    case Wave::Noise:
        // These shifts would keep a zero state at zero forever, so the seed must not be zero.
        noise_ ^= noise_ << 13;
        noise_ ^= noise_ >> 17;
        noise_ ^= noise_ << 5;
        return float(noise_ % 20001) / 10000.0f - 1.0f;
    }
    return 0;
}

size_t ToneSynth::add(std::vector<float>& mix, size_t at, const Tone& tone) {
    return addSamples(mix, at, size_t(std::max(0.0f, tone.seconds) * rate_), tone);
}

size_t ToneSynth::addSamples(std::vector<float>& mix, size_t at, size_t count, const Tone& tone) {
    if (mix.size() < at + count) mix.resize(at + count, 0.0f);
    double phase = 0;
    // Chosen so the envelope nears 1/decay at the end: with decay 4 it is 1/2 halfway. Values
    // below 1 count as 1, so a tone never grows.
    double decayRate = count > 0 ? std::log(std::max(1.0f, tone.decay)) / count : 0;
    size_t attack = size_t(kAttackSeconds * rate_);
    for (size_t i = 0; i < count; ++i) {
        // Runs from 0 to 1 so the last sample reaches endHz; a single sample would divide by zero.
        double k = count > 1 ? double(i) / (count - 1) : 0;
        double hz = tone.startHz + (tone.endHz - tone.startHz) * k;
        double env = std::exp(-decayRate * i);
        if (i < attack) env *= double(i) / attack;
        size_t left = count - i;
        // The end fades out over the same length as the attack, 88 samples at 22050 Hz. In a very
        // short tone both ramps multiply.
        if (left < attack) env *= double(left) / attack;
        mix[at + i] += float(tone.gain * env) * sample(tone.wave, phase);
        // Summing the phase step by step keeps the wave continuous while the pitch glides.
        phase += hz / rate_;
    }
    return at + count;
}

// Note starts are placed from the running beat count, so rounding never drifts one line of a
// loop against another.
size_t ToneSynth::addLine(std::vector<float>& mix, const std::vector<Note>& notes, float bpm,
                          const Tone& shape) {
    double samplesPerBeat = 60.0 / bpm * rate_;
    double beats = 0;
    size_t at = 0;
    for (const Note& n : notes) {
        beats += n.beats;
        size_t end = size_t(std::lround(beats * samplesPerBeat));
        // Rests grow the buffer too, so a closing rest counts towards the loop's length.
        if (mix.size() < end) mix.resize(end, 0.0f);
        if (n.midi >= 0) {
            Tone t = shape;
            // The note sets pitch and length; the shape's own frequencies and seconds are ignored.
            t.startHz = t.endHz = midiToHz(n.midi);
            addSamples(mix, at, end - at, t);
        }
        at = end;
    }
    return at;
}

float ToneSynth::midiToHz(int midi) {
    // Note 69 is 440 Hz and every 12 notes double it, so 81 is 880 Hz.
    return 440.0f * std::pow(2.0f, (midi - 69) / 12.0f);
}

std::vector<int16_t> ToneSynth::toPcm(const std::vector<float>& mix) {
    std::vector<int16_t> out(mix.size());
    for (size_t i = 0; i < mix.size(); ++i)
        out[i] = int16_t(std::clamp(mix[i], -1.0f, 1.0f) * 32767.0f);
    return out;
}

} // namespace triada
