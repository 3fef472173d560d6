#pragma once

#include "platform/audio/AudioClip.h"

#include <vector>

namespace triada {

// The ambience loops: "rain" and the New Year tune "music_newyear". Both start and end on the
// same sound, so they loop without a click.
std::vector<AudioClip> storyClips(int sampleRate);

} // namespace triada
