/*
 * Looks up the audio source on its own object once and plays it on request.
 */
#include "story_ui/ambience/SoundPlayer.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

namespace triada {

void SoundPlayer::start() {
    // audio() plays through this reference, so start must have run before it.
    a = gameObject().getComponent<AudioSource>();
    a.setLabel("a (the AudioSource beside rpl)");
}

void SoundPlayer::audio() {
    a->play();
}

void SoundPlayer::describe(TypeRegistry& r) {
    r.add<SoundPlayer>("rpl",
                       [](TypeRegistry::Builder<SoundPlayer>& b) { b.method("audio", &SoundPlayer::audio); });
}

} // namespace triada
