#pragma once

#include "platform/audio/ToneSynth.h"

#include <string>
#include <vector>

namespace triada {

// A tone placed `at` seconds into a sound effect; tones may overlap.
struct TimedTone {
    float at = 0;
    Tone tone;
};

// One melody line of a music loop: the wave shape and its notes written as
// "C5 E5 G5*2 - A4/2" (note and octave, '#' for sharps, '-' for a rest, *n or /n scale the beat).
struct MusicLine {
    Tone shape;
    std::string notes;
};

// How one clip of the SoundBank is made: tones for effects, or lines for a music loop.
struct ClipRecipe {
    std::string name;
    std::vector<TimedTone> tones;
    float bpm = 0;
    std::vector<MusicLine> lines;
};

const std::vector<ClipRecipe>& clipRecipes();
// Parses a MusicLine's note string; throws std::invalid_argument on a bad token.
std::vector<Note> parseNotes(const std::string& text);

} // namespace triada
