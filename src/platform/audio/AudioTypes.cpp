/*
 * Makes AudioSource known to the type registry under the names that data uses for its fields and
 * operations. The strings are independent of the C++ members, so renaming a member need not change
 * them.
 */
#include "platform/audio/AudioTypes.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/TypeBuilder.h"

namespace triada {

void registerAudioTypes(TypeRegistry& registry) {
    registry.add<AudioSource>("AudioSource", [](TypeRegistry::Builder<AudioSource>& b) {
        b.field("clip", &AudioSource::clip)
            .field("volume", &AudioSource::volume)
            .field("loop", &AudioSource::loop)
            .field("playOnAwake", &AudioSource::playOnAwake)
            .method("Play", &AudioSource::play)
            .method("Pause", &AudioSource::pause)
            .method("UnPause", &AudioSource::unPause)
            .method("Stop", &AudioSource::stop);
    });
}

} // namespace triada
