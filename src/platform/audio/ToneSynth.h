#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace triada {

enum class Wave { Square, Triangle, Sine, Noise };

// One voice segment: a wave gliding from `startHz` to `endHz` over `seconds`, shaped by a short
// attack and an exponential decay (`decay` = how many times quieter it is at its end).
struct Tone {
    Wave wave = Wave::Square;
    float startHz = 440;
    float endHz = 440;
    float seconds = 0.1f;
    float gain = 0.5f;
    float decay = 1.0f;
};

// A note of a melody line: MIDI note number (negative = rest) and length in beats.
struct Note {
    int midi = -1;
    float beats = 1;
};

// Writes the samples of waves into a float mix buffer (-1..1) at a fixed sample rate.
class ToneSynth {
public:
    explicit ToneSynth(int sampleRate) : rate_(sampleRate) {}

    // Adds `tone` starting at sample `at`; grows the buffer as needed. Returns its end sample.
    size_t add(std::vector<float>& mix, size_t at, const Tone& tone);
    size_t addSamples(std::vector<float>& mix, size_t at, size_t count, const Tone& tone);
    // Adds a melody line: each note becomes a tone of `shape`'s wave, gain and decay.
    size_t addLine(std::vector<float>& mix, const std::vector<Note>& notes, float bpm, const Tone& shape);

    static float midiToHz(int midi);
    // Clips to 16 bits.
    static std::vector<int16_t> toPcm(const std::vector<float>& mix);

private:
    float sample(Wave w, double phase);
    int rate_;
    uint32_t noise_ = 0x1234567u; // fixed seed: the same clip every run
};

} // namespace triada
