#pragma once

#include "platform/audio/AudioClip.h"

#include <string>
#include <vector>

namespace triada {

// The ambience loops: "rain" and the New Year tune "music_newyear". Both start and end on the
// same sound, so they loop without a click. Each is made only when the bank is first asked for it.
struct StoryClip {
    std::string name;
    AudioClip (*make)(int sampleRate);
};
const std::vector<StoryClip>& storyClips();

} // namespace triada
