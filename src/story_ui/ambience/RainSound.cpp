/*
 * Starts the rain sound, then pauses or resumes it according to whether game time is stopped.
 */
#include "story_ui/ambience/RainSound.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"

namespace triada {

void RainSound::start() {
    Rainn->play();
}

void RainSound::update() {
    if (time().timeScale() == 0) {
        if (Rainn->isPlaying()) {
            Rainn->pause();
            pausedHere_ = true;
        }
    } else if (pausedHere_) {
        // Reached only after a pause made above; clearing the flag next keeps unPause to one call
        // per stop.
        Rainn->unPause();
        pausedHere_ = false;
    }
}

void RainSound::describe(TypeRegistry& r) {
    r.add<RainSound>("Rain",
                     [](TypeRegistry::Builder<RainSound>& b) { b.field("Rainn", &RainSound::Rainn); });
}

} // namespace triada
