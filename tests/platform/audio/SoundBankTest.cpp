/*
 * Checks the built-in sound clips against a table of expected names and lengths, and then the
 * recipes and note notation. The first test measures the finished samples of each clip. The second
 * adds up the beats parseNotes gives for each music line, without rendering sound. The third pins
 * down the notation itself and the step from note number to pitch.
 */
#include "platform/audio/SoundBank.h"
#include "platform/audio/ClipRecipes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace triada {
namespace {

struct ClipCase {
    const char* name;
    double seconds;
};

// Lengths follow from the recipes: effects from their tones, music from beats and tempo.
const ClipCase kClips[] = {
    {"jump", 0.18},
    {"shot", 0.14},
    {"hit", 0.16},
    {"coin", 0.32},
    {"explosion", 0.7},
    {"heal", 0.6},
    {"hurt", 0.12},
    {"click", 0.03},
    {"levelup", 0.81},
    {"death", 1.0},
    {"music_menu", 32 * 0.625},
    {"music_level", 16 * 60.0 / 132},
    {"music_arena", 16 * 0.4},
    {"music_art", 18 * 60.0 / 126},
    {"music_kira", 16 * 60.0 / 140},
    {"music_fill", 24 * 60.0 / 104},
    {"rain", 6.0},
    {"music_newyear", 64 * 60.0 / 132},
};

TEST(SoundBankTest, EveryClipHasItsLengthAndIsAudible) {
    const SoundBank& bank = SoundBank::builtIn();
    // Looking up each table entry finds a missing clip; comparing the counts also finds a clip
    // that was added to the bank but not to the table.
    EXPECT_EQ(bank.names().size(), std::size(kClips));
    for (const ClipCase& c : kClips) {
        SCOPED_TRACE(c.name);
        const AudioClip* clip = bank.find(c.name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name, c.name);
        // A length such as 16 * 60 / 132 s need not be a whole number of samples, so two sample
        // periods of rounding are allowed.
        EXPECT_NEAR(clip->duration(), c.seconds, 2.0 / clip->sampleRate);
        int peak = 0;
        double energy = 0;
        for (int16_t s : clip->samples) {
            peak = std::max(peak, std::abs(int(s)));
            energy += double(s) * s;
        }
        double rms = std::sqrt(energy / clip->samples.size());
        EXPECT_GT(peak, 4000) << "loud enough to hear";
        // One full-scale sample of 32767 among 44100 silent ones has an RMS of about 156: it
        // passes the peak check but fails this one.
        EXPECT_GT(rms, 300) << "not one click in silence";
        EXPECT_LT(std::abs(int(clip->samples.back())), 200)
            << "ends quietly, so loops and cut-offs do not click";
    }
    EXPECT_EQ(bank.find("nope"), nullptr);
}

TEST(SoundBankTest, MusicLinesOfALoopHaveTheSameNumberOfBeats) {
    for (const ClipRecipe& r : clipRecipes()) {
        if (r.lines.empty()) continue;
        SCOPED_TRACE(r.name);
        EXPECT_GE(r.lines.size(), 2u) << "a tune and a bass";
        std::vector<double> beats;
        for (const MusicLine& line : r.lines) {
            double total = 0;
            for (const Note& n : parseNotes(line.notes))
                total += n.beats;
            beats.push_back(total);
        }
        // Lines of unequal length would drift apart at the point where the loop repeats.
        for (double b : beats)
            EXPECT_DOUBLE_EQ(b, beats.front());
        EXPECT_GE(beats.front() * 60 / r.bpm, 3.0) << "a few seconds at least";
    }
}

TEST(SoundBankTest, NoteNotation) {
    struct Case {
        const char* text;
        int midi;
        float beats;
    };
    // An octave is 12 steps from C4 = 60, so C#5 is 60 + 12 + 1 = 73. The suffix multiplies or
    // divides one beat, and a rest has midi -1.
    for (Case c : {Case{"A4", 69, 1}, Case{"C4", 60, 1}, Case{"C#5*2", 73, 2}, Case{"A#1/2", 34, 0.5f},
                   Case{"-", -1, 1}, Case{"-*3", -1, 3}}) {
        auto notes = parseNotes(c.text);
        ASSERT_EQ(notes.size(), 1u) << c.text;
        EXPECT_EQ(notes[0].midi, c.midi) << c.text;
        EXPECT_FLOAT_EQ(notes[0].beats, c.beats) << c.text;
    }
    for (const char* bad : {"H4", "C", "C4%2", "C4*0"})
        EXPECT_THROW(parseNotes(bad), std::invalid_argument) << bad;
    EXPECT_NEAR(ToneSynth::midiToHz(69), 440.0, 1e-3);
    EXPECT_NEAR(ToneSynth::midiToHz(81), 880.0, 1e-3);
}

} // namespace
} // namespace triada
