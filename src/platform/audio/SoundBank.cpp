/*
 * Hands out clips by name and renders them on demand. The constructor only stores a maker function
 * for each recipe and story clip; find() runs it on the first request and keeps the result in the
 * slot, so later calls return the same pointer.
 */
#include "platform/audio/SoundBank.h"

#include "platform/audio/ClipRecipes.h"
#include "platform/audio/StoryClips.h"

namespace triada {

namespace {
constexpr int kSampleRate = 22050;

AudioClip synthesise(const ClipRecipe& r) {
    ToneSynth synth(kSampleRate);
    std::vector<float> mix;
    // Start times become sample positions: 0.5 s is sample 11025.
    for (const TimedTone& t : r.tones)
        synth.add(mix, size_t(t.at * kSampleRate), t.tone);
    for (const MusicLine& line : r.lines)
        synth.addLine(mix, parseNotes(line.notes), r.bpm, line.shape);
    return AudioClip{r.name, kSampleRate, ToneSynth::toPcm(mix)};
}
} // namespace

const SoundBank& SoundBank::builtIn() {
    static const SoundBank bank;
    return bank;
}

SoundBank::SoundBank() {
    // The maker holds a reference to the recipe, so the table must outlive the bank. emplace()
    // keeps the first entry of a name, so a recipe wins over a story clip.
    for (const ClipRecipe& r : clipRecipes())
        clips_.emplace(r.name, Slot{[&r] { return synthesise(r); }, nullptr});
    for (const StoryClip& c : storyClips())
        clips_.emplace(c.name, Slot{[&c] { return c.make(kSampleRate); }, nullptr});
}

const AudioClip* SoundBank::find(std::string_view name) const {
    auto it = clips_.find(name);
    if (it == clips_.end()) return nullptr;
    Slot& slot = it->second;
    if (!slot.clip) slot.clip = std::make_unique<AudioClip>(slot.make());
    return slot.clip.get();
}

std::vector<std::string> SoundBank::names() const {
    std::vector<std::string> out;
    // The map is sorted, so names come out in alphabetical order.
    for (auto& [n, c] : clips_)
        out.push_back(n);
    return out;
}

std::string SoundBank::namesList() const {
    std::string out;
    for (auto& [n, c] : clips_)
        out += (out.empty() ? "" : ", ") + n;
    return out;
}

} // namespace triada
