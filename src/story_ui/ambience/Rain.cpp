/*
 * Plays the rain sound and holds it while the time scale is zero.
 */
#include "story_ui/ambience/Rain.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"

namespace triada {

void Rain::start() { Rainn->play(); }

void Rain::update() {
    if (time().timeScale() == 0) {
        if (Rainn->isPlaying()) {
            Rainn->pause();
            // Remembers that the pause came from here, so a sound already silent is not resumed
            // later.
            pausedHere_ = true;
        }
    } else if (pausedHere_) {
        Rainn->unPause();
        pausedHere_ = false;
    }
}

void Rain::describe(TypeRegistry& r) {
    r.add<Rain>("Rain", [](TypeRegistry::Builder<Rain>& b) { b.field("Rainn", &Rain::Rainn); });
}

} // namespace triada
