/*
 * Holds the recipes of the game's sounds as data and turns written notes into numbers. The small
 * helpers build either an effect, made of tones placed in seconds, or a music loop, made of lines
 * counted in beats. clipRecipes returns the one shared table, with its music still as text.
 * parseNotes converts such text token by token, and a misspelt note is noticed only when its line
 * is parsed.
 */
#include "platform/audio/ClipRecipes.h"

#include <cctype>
#include <sstream>
#include <stdexcept>

namespace triada {

namespace {

Tone tone(Wave w, float fromHz, float toHz, float seconds, float gain, float decay = 1) {
    return Tone{w, fromHz, toHz, seconds, gain, decay};
}

// Pitch and length stay zero here, since in a music line each note brings its own; only the wave,
// gain and decay matter as the shape.
Tone voice(Wave w, float gain, float decay) {
    return Tone{w, 0, 0, 0, gain, decay};
}

// Leaves bpm at 0 and lines empty, while music leaves tones empty, so a recipe from these helpers
// fills just one of the two forms.
ClipRecipe effect(std::string name, std::vector<TimedTone> tones) {
    ClipRecipe r;
    r.name = std::move(name);
    r.tones = std::move(tones);
    return r;
}

ClipRecipe music(std::string name, float bpm, std::vector<MusicLine> lines) {
    ClipRecipe r;
    r.name = std::move(name);
    r.bpm = bpm;
    r.lines = std::move(lines);
    return r;
}

} // namespace

const std::vector<ClipRecipe>& clipRecipes() {
    using W = Wave;
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // Start times are absolute: the second tone of "coin" starts at 0.07, just as the first ends,
    // while both tones of "explosion" start at 0 and overlap. Names matter beyond lookup:
    // AudioModule::groupVolume treats those starting with "music" as music, and MixerDevice caches
    // by name, so each must be unique. Both lines of a loop add up to the same beats, 32 and 32 in
    // "music_menu" (20 seconds at 96 bpm); a length changed in one needs matching in the other.
    static const std::vector<ClipRecipe> recipes = {
        effect("jump", {{0, tone(W::Square, 280, 720, 0.18f, 0.35f, 4)}}),
        effect("shot",
               {{0, tone(W::Noise, 0, 0, 0.12f, 0.4f, 20)}, {0, tone(W::Square, 900, 180, 0.14f, 0.3f, 8)}}),
        effect("hit", {{0, tone(W::Noise, 0, 0, 0.08f, 0.45f, 10)},
                       {0, tone(W::Triangle, 220, 70, 0.16f, 0.6f, 6)}}),
        effect("coin", {{0, tone(W::Square, 988, 988, 0.07f, 0.3f)},
                        {0.07f, tone(W::Square, 1319, 1319, 0.25f, 0.3f, 10)}}),
        effect("explosion",
               {{0, tone(W::Noise, 0, 0, 0.7f, 0.7f, 40)}, {0, tone(W::Triangle, 120, 30, 0.6f, 0.6f, 20)}}),
        effect("heal", {{0, tone(W::Triangle, 523, 523, 0.1f, 0.5f)},
                        {0.1f, tone(W::Triangle, 659, 659, 0.1f, 0.5f)},
                        {0.2f, tone(W::Triangle, 784, 784, 0.1f, 0.5f)},
                        {0.3f, tone(W::Triangle, 1047, 1047, 0.3f, 0.5f, 8)}}),
        effect("hurt", {{0, tone(W::Square, 620, 240, 0.12f, 0.35f, 6)}, {0, tone(W::Noise, 0, 0, 0.05f, 0.25f, 12)}}),
        effect("click", {{0, tone(W::Square, 1500, 1200, 0.03f, 0.3f, 4)}}),
        effect("levelup", {{0, tone(W::Square, 523, 523, 0.09f, 0.3f)},
                           {0.09f, tone(W::Square, 659, 659, 0.09f, 0.3f)},
                           {0.18f, tone(W::Square, 784, 784, 0.09f, 0.3f)},
                           {0.27f, tone(W::Square, 1047, 1047, 0.09f, 0.3f)},
                           {0.36f, tone(W::Square, 1319, 1319, 0.45f, 0.3f, 12)},
                           {0.36f, tone(W::Triangle, 523, 523, 0.45f, 0.4f, 12)}}),
        effect("death", {{0, tone(W::Square, 440, 330, 0.25f, 0.3f)},
                         {0.25f, tone(W::Square, 330, 220, 0.25f, 0.3f)},
                         {0.5f, tone(W::Square, 220, 70, 0.5f, 0.3f, 10)}}),
        music("music_menu", 96,
              {{voice(W::Triangle, 0.35f, 3), "E5 G5 A5 G5 E5 D5 C5*2 D5 E5 G5 E5 D5*2 - - "
                                              "E5 G5 A5 C6 B5 A5 G5*2 A5 G5 E5 D5 C5*2 - -"},
               {voice(W::Square, 0.12f, 2), "C3*4 A2*4 F2*4 G2*4 C3*4 A2*4 F2*4 G2*4"}}),
        music("music_level", 132,
              {{voice(W::Square, 0.18f, 4), "A4/2 C5/2 E5 A4/2 C5/2 E5 G4/2 B4/2 D5 G4/2 B4/2 D5 "
                                            "F4/2 A4/2 C5 F4/2 A4/2 C5 E4/2 G#4/2 B4 E5*2"},
               {voice(W::Triangle, 0.45f, 2), "A2 A2 A2 A2 G2 G2 G2 G2 F2 F2 F2 F2 E2 E2 E2 E2"}}),
        // The chapters' own loops: a bright march for Art's meadows, a driving city beat for
        // Kira, a dreamy waltz-like line for Fill.
        music("music_art", 126,
              {{voice(W::Square, 0.17f, 4), "G4/2 B4/2 D5 B4/2 D5/2 G5 F#5/2 E5/2 D5 B4 C5*2 "
                                            "A4/2 C5/2 E5 C5/2 E5/2 A5 G5/2 F#5/2 E5 D5 G4*2"},
               {voice(W::Triangle, 0.45f, 2), "G2 D3 G2 D3 C3 G2 C3 G2 G2 A2 E3 A2 E3 D3 A2 D3 G2 G2"}}),
        music("music_kira", 140,
              {{voice(W::Square, 0.15f, 6), "E5/2 -/2 E5/2 G5/2 -/2 E5/2 D5 B4/2 -/2 B4/2 D5/2 E5*2 "
                                            "C5/2 -/2 C5/2 E5/2 -/2 C5/2 B4 G4/2 -/2 A4/2 B4/2 E4*2"},
               {voice(W::Triangle, 0.5f, 3), "E2/2 E3/2 E2/2 E3/2 E2/2 E3/2 E2/2 E3/2 B1/2 B2/2 B1/2 B2/2 B1/2 B2/2 B1/2 B2/2 "
                                             "C2/2 C3/2 C2/2 C3/2 C2/2 C3/2 C2/2 C3/2 B1/2 B2/2 B1/2 B2/2 E2/2 E3/2 E2/2 E3/2"}}),
        music("music_fill", 104,
              {{voice(W::Triangle, 0.32f, 3), "F#5 A5 C#6 B5*2 A5 G#5 E5 F#5*4 "
                                              "D5 F#5 A5 G#5*2 E5 C#5 E5 F#5*4"},
               {voice(W::Square, 0.1f, 2), "F#3*3 D3*3 E3*3 F#3*3 D3*3 B2*3 C#3*3 F#3*3"}}),
        music("music_arena", 150,
              {{voice(W::Square, 0.16f, 6), "D5/2 D5/2 F5 D5/2 G5 F5/2 E5 C5 D5*2 "
                                            "D5/2 D5/2 F5 D5/2 A5 G5/2 F5 E5 D5*2"},
               {voice(W::Triangle, 0.45f, 2),
                "D2/2 D3/2 D2/2 D3/2 D2/2 D3/2 D2/2 D3/2 C2/2 C3/2 C2/2 C3/2 "
                "C2/2 C3/2 C2/2 C3/2 A#1/2 A#2/2 A#1/2 A#2/2 A#1/2 A#2/2 A#1/2 A#2/2 "
                "A1/2 A2/2 A1/2 A2/2 A1/2 A2/2 A1/2 A2/2"}}),
    };
    return recipes;
}

std::vector<Note> parseNotes(const std::string& text) {
    // Semitones above C, indexed from A. A and B are 9 and 11 because an octave number changes at
    // C, not at A.
    static const int kSemitone[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    std::vector<Note> out;
    std::istringstream in(text);
    std::string tok;
    // Any run of whitespace separates tokens, and empty text gives no notes. The space that ends a
    // string piece in the table therefore matters: without it "-" and "E5" would join into "-E5"
    // and be rejected as a bad length.
    while (in >> tok) {
        Note n;
        size_t i = 0;
        if (tok[0] == '-') {
            // A rest leaves midi at its default and can still take a length: "-/2" is a rest of
            // half a beat.
            i = 1;
        } else {
            char letter = char(std::toupper(static_cast<unsigned char>(tok[0])));
            if (letter < 'A' || letter > 'G') throw std::invalid_argument("bad note '" + tok + "'");
            int semi = kSemitone[letter - 'A'];
            i = 1;
            // The sharp is added before the octave is applied, so "B#4" gives 60 + 12 = 72, the
            // same as "C5".
            if (i < tok.size() && tok[i] == '#') ++semi, ++i;
            if (i >= tok.size() || !std::isdigit(static_cast<unsigned char>(tok[i])))
                throw std::invalid_argument("note '" + tok + "' has no octave");
            // The octave is a single digit, and octave 4 starts at 60: "A4" is 12 * 5 + 9 = 69,
            // "G#4" is 12 * 5 + 8 = 68.
            n.midi = 12 * (tok[i] - '0' + 1) + semi;
            ++i;
        }
        if (i < tok.size()) {
            char op = tok[i];
            // With nothing after the operator, as in "C5*", stof itself throws
            // std::invalid_argument. A zero or negative length is refused below, which also keeps
            // 1 / k from dividing by zero.
            float k = std::stof(tok.substr(i + 1));
            if ((op != '*' && op != '/') || k <= 0)
                throw std::invalid_argument("bad length in '" + tok + "'");
            // "G5*2" lasts 2 beats, "A4/2" half a beat.
            n.beats = op == '*' ? k : 1 / k;
        }
        out.push_back(n);
    }
    return out;
}

} // namespace triada
