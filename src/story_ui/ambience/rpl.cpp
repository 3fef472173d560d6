/*
 * Lets a registered method play the audio source found on the same object.
 */
#include "story_ui/ambience/rpl.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

namespace triada {

void rpl::start() {
    // Fetched once here; audio() depends on it being set.
    a = gameObject().getComponent<AudioSource>();
    a.setLabel("a (the AudioSource beside rpl)");
}

void rpl::audio() { a->play(); }

void rpl::describe(TypeRegistry& r) {
    r.add<rpl>("rpl", [](TypeRegistry::Builder<rpl>& b) { b.method("audio", &rpl::audio); });
}

} // namespace triada
